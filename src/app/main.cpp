#include <malloc.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
    // Pictures come and go in blocks of megabytes. glibc would serve such a
    // block from the heap after the first one was freed, and a heap seldom
    // shrinks, so a picture let go would stay resident; with a fixed
    // threshold every large block is mapped on its own and goes back to the
    // system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto commandLine = yonkai::ParseCommandLine(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "yonkai: %s\n%s", error.c_str(), yonkai::kUsage);
        return 2;
    }
    if (commandLine->help) {
        std::fputs(yonkai::kUsage, stdout);
        return 0;
    }
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", ec);
    try {
        return yonkai::RunGame(*commandLine,
                               ec ? std::filesystem::current_path() : executable.parent_path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "yonkai: %s\n", e.what());
        return 1;
    }
}
