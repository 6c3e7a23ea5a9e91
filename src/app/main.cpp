/*
 * Parses the arguments, hands RunGame the executable's directory and turns the outcome into an
 * exit status: 2 for a bad command line, 1 for an exception, 0 for help.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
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
    // With an error_code a failed lookup does not throw; the current directory is passed instead.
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
