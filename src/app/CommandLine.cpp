/*
 * Turns the program's arguments into one CommandLine value, or into a message naming the first
 * mistake. The arguments are walked once from left to right: an option that takes a value also
 * uses up the argument after it, and a mistake ends the walk at once. The rule that ties some
 * options to --headless is checked after the walk, so the order of the options does not matter to
 * it. The help text is plain text beside the option chain, so a new option has to be added to
 * both.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace yonkai {

namespace {

// Accepts only text that is a whole number from its first character to its last: "12" and "-3"
// pass, while "12x", " 12", "+12", "" and a number too large for int fail. On "12x" `value`
// already holds 12 when false is returned, so callers must go by the result.
bool ParseInt(std::string_view text, int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

std::optional<CommandLine::Warp> ParseWarp(std::string_view text) {
    const std::size_t first = text.find(':');
    // With no first colon, npos is handed on as `second`, so the one test below covers both a
    // missing first and a missing second colon.
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    CommandLine::Warp warp;
    // For "2:0:15" the colons are at 1 and 3, which gives "2", "0" and "15". A third colon would
    // stay in the last piece, where ParseInt refuses it. Chapter and section may be 0, but the
    // line starts at 1.
    if (!ParseInt(text.substr(0, first), warp.chapter) ||
        !ParseInt(text.substr(first + 1, second - first - 1), warp.section) ||
        !ParseInt(text.substr(second + 1), warp.line) || warp.chapter < 0 || warp.section < 0 ||
        warp.line < 1) {
        return std::nullopt;
    }
    return warp;
}

}  // namespace

// The 3600 in this text repeats kDefaultHeadlessFrames in GameRun.cpp; change the two together.
const char* const kUsage =
    "usage: yonkai [options]\n"
    "  --assets DIR        game data folder (default: beside the program, then the source tree)\n"
    "  --data-dir DIR      folder for saves, settings and the log\n"
    "  --scene NAME        first scene (default: the splash screen)\n"
    "  --fullscreen        start in fullscreen (F11 or Alt+Enter toggles)\n"
    "  --renderer KIND     auto, software or hardware\n"
    "  --verbose           echo the log to standard error\n"
    "  --warp C:S:L        start the game at chapter C, section S, line L (from 1)\n"
    "  --flag NAME=VALUE   before the game starts, set a script flag (FLAG20=1), one of the\n"
    "                      map's counters (FLAG1, FLAG3) or a key of the store (NOW_MAP=9)\n"
    "  --headless          no window, no audio, fixed 1/60 s frames; with:\n"
    "    --frames N        stop after N frames (default 3600)\n"
    "    --until-log TEXT  stop after the frame that logged TEXT (exit 3 if N frames pass first)\n"
    "    --input FILE      scripted input: lines of FRAME click X Y | press NAME | key NAME | "
    "wheel DY\n"
    "    --trace           print every log line as FRAME<TAB>LEVEL<TAB>MESSAGE\n"
    "  --help              this text\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the loop does not read it as an option next. Whatever
        // follows is taken, even if it starts with dashes: "--scene --trace" asks for a scene
        // called "--trace". `arg` still names the option afterwards, as it refers to the element
        // and not to `i`.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--trace") {
            line.trace = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--fullscreen") {
            line.fullscreen = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (v == nullptr) {
                return std::nullopt;
            }
            std::uint64_t n = 0;
            // The number is read as unsigned, so "-5" fails to parse instead of wrapping to a huge
            // count; 0 parses and needs its own test.
            const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || ptr != v->data() + v->size() || n == 0) {
                error = "--frames needs a positive whole number, not \"" + *v + "\"";
                return std::nullopt;
            }
            line.frames = n;
        } else if (arg == "--warp" || arg == "--flag") {
            const std::string* v = value();
            if (v == nullptr) {
                return std::nullopt;
            }
            if (arg == "--warp") {
                line.warp = ParseWarp(*v);
                if (!line.warp) {
                    error = "--warp takes CHAPTER:SECTION:LINE (line from 1), not \"" + *v + "\"";
                    return std::nullopt;
                }
                continue;
            }
            const std::size_t equals = v->find('=');
            int flagValue = 0;
            // The first equals sign splits the text: "FLAG20=1" has it at 6, giving the name
            // "FLAG20" and the value 1. "A=B=1" fails, because "B=1" is not a number.
            if (equals == 0 || equals == std::string::npos ||
                !ParseInt(std::string_view(*v).substr(equals + 1), flagValue)) {
                error = "--flag takes NAME=VALUE with a whole number, not \"" + *v + "\"";
                return std::nullopt;
            }
            // Repeated flags are all kept in the order given, unlike the single-value options,
            // where the last one wins.
            line.flags.emplace_back(v->substr(0, equals), flagValue);
        } else if (arg == "--until-log" || arg == "--input" || arg == "--scene" ||
                   arg == "--assets" || arg == "--data-dir" || arg == "--renderer") {
            const std::string* v = value();
            if (v == nullptr) {
                return std::nullopt;
            }
            if (arg == "--until-log") {
                line.untilLog = *v;
            } else if (arg == "--input") {
                line.inputFile = *v;
            } else if (arg == "--scene") {
                line.scene = *v;
            } else if (arg == "--assets") {
                line.assets = *v;
            } else if (arg == "--data-dir") {
                // Only --renderer can reach this point. An option added to the outer condition
                // needs its own branch above, or its value would be checked as a renderer name.
                line.dataDir = *v;
            } else if (*v == "auto" || *v == "software" || *v == "hardware") {
                line.renderer = *v == "auto"       ? CommandLine::Renderer::Auto
                                : *v == "software" ? CommandLine::Renderer::Software
                                                   : CommandLine::Renderer::Hardware;
            } else {
                error = "--renderer takes auto, software or hardware";
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (!line.headless && (line.frames || line.untilLog || line.inputFile || line.trace)) {
        error = "--frames, --until-log, --input and --trace need --headless";
        return std::nullopt;
    }
    return line;
}

}  // namespace yonkai
