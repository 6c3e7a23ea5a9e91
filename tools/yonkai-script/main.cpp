// yonkai-script: shows script authors what the game makes of a story script.
//
//   yonkai-script parse FILE   the rows the CSV reader makes, one JSON array per line
//   yonkai-script load FILE    the line records the loader makes, one JSON object per line
//
// The loader's complaints go to standard error as FILE:LINE: message. Exit
// status 0, 1 when the file could not be read or the loader complained, 2 on
// a wrong command line.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "StoryJson.h"
#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/StoryScript.h"

namespace {

constexpr const char* kUsage =
    "usage: yonkai-script parse FILE   print the CSV rows, one JSON array per line\n"
    "       yonkai-script load FILE    print the line records, one JSON object per line\n";

void Print(const nlohmann::ordered_json& value) {
    std::cout << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::string_view(argv[1]) != "parse" && std::string_view(argv[1]) != "load")) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view command = argv[1];
    const std::string file = argv[2];

    std::ifstream in(file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        std::cerr << file << ": cannot read the file\n";
        return 1;
    }
    const std::u16string script = engine::ToUtf16(content);
    const yonkai::CSVReader reader;

    if (command == "parse") {
        for (const yonkai::CSVRow& row : reader.ParseCSV(script)) {
            Print(yonkai::RowToJson(row));
        }
        return 0;
    }

    engine::Log log;
    bool complained = false;
    log.Subscribe([&complained](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) {
            std::cerr << line.message << '\n';
            complained = true;
        }
    });
    for (const yonkai::StoryData& data : yonkai::ReadStoryLines(script, reader, file, log)) {
        Print(yonkai::StoryDataToJson(data));
    }
    return complained ? 1 : 0;
}
