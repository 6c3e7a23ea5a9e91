/*
 * Parses a text script into steps filed by frame number, then plays them back as input events.
 * Parse reads one step per line and gives up at the first bad one, putting its line number in the
 * error. Feed pushes the events of the steps filed under the frame it is given, and looks up
 * widgets named by press steps only at that moment.
 */
#include "platform/headless/ScriptedInput.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/widgets/Widget.h"

namespace engine {

namespace {

// Accepts a word only when the whole of it is a number: "12" passes, while "12px" stops at the p
// and is refused. Use `out` only when this returns true.
template <class T>
bool ParseNumber(const std::string& word, T& out) {
#ifndef __cpp_lib_to_chars
    if constexpr (std::is_floating_point_v<T>) {
        // This standard library (the browser toolchain's) reads no floating
        // point with from_chars: strtod, held to from_chars's plain form.
        if (word.empty() || word.front() == '+' || std::isspace(static_cast<unsigned char>(word.front()))) {
            return false;
        }
        char* end = nullptr;
        // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a
        // good number.
        errno = 0;
        const double value = std::strtod(word.c_str(), &end);
        if (end != word.c_str() + word.size() || errno == ERANGE) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    } else
#endif
    {
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, out);
        return ec == std::errc() && ptr == end && !word.empty();
    }
}

// Both halves are queued together, so a scripted click begins and ends in the same frame.
void PushClick(Input& input, Vec2 point) {
    input.Push({InputEvent::Type::PointerDown, point});
    input.Push({InputEvent::Type::PointerUp, point});
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string& error) {
    ScriptedInput script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string frameWord;
        std::string action;
        // Blank and comment-only lines are skipped after being counted, so error messages keep the
        // script's own line numbers.
        if (!(words >> frameWord)) {
            continue;
        }
        // Sets the error and yields nullopt, so each check can leave Parse in one statement; the
        // steps read so far are dropped.
        auto fail = [&](const std::string& what) {
            error = std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        std::uint64_t frame = 0;
        // Frame numbers count from 1. A minus sign is refused as well, because the target type is
        // unsigned.
        if (!ParseNumber(frameWord, frame) || frame == 0) {
            return fail("フレーム番号が正しくありません: " + frameWord);
        }
        // With no action on the line this stays empty and ends in the unknown-action branch below.
        words >> action;
        Step step{};
        // Kept so that Feed can name the script line when a press finds no widget.
        step.line = lineNumber;
        std::string a;
        std::string b;
        if (action == "click" || action == "rclick") {
            step.action = action == "click" ? Step::Action::Click : Step::Action::RightClick;
            if (!(words >> a >> b) || !ParseNumber(a, step.point.x) ||
                !ParseNumber(b, step.point.y)) {
                return fail(action + " には X Y が必要です");
            }
        } else if (action == "press") {
            step.action = Step::Action::Press;
            if (!(words >> step.widget)) {
                return fail("press にはウィジェット名が必要です");
            }
        } else if (action == "key") {
            step.action = Step::Action::Key;
            const auto key = (words >> a) ? KeyFromName(a) : std::nullopt;
            if (!key) {
                return fail("知らないキーです: " + a);
            }
            step.key = *key;
        } else if (action == "pad") {
            step.action = Step::Action::Pad;
            const auto pad = (words >> a) ? PadButtonFromName(a) : std::nullopt;
            if (!pad) {
                return fail("知らないコントローラーのボタンです: " + a);
            }
            step.pad = *pad;
        } else if (action == "stick") {
            step.action = Step::Action::Stick;
            if (!(words >> a >> b) || !ParseNumber(a, step.point.x) ||
                !ParseNumber(b, step.point.y)) {
                return fail("stick には X Y が必要です");
            }
        } else if (action == "wheel") {
            step.action = Step::Action::Wheel;
            if (!(words >> a) || !ParseNumber(a, step.wheel)) {
                return fail("wheel には DY が必要です");
            }
        } else {
            return fail("知らない操作です: " + action);
        }
        // Each branch has read just the words it needs, so one more is an error: in "5 click 10 20
        // 30" the 30 is reported.
        if (words >> a) {
            return fail("余分な引数があります: " + a);
        }
        // Filed by frame, so the script's lines need not be in frame order.
        script.steps.emplace(frame, std::move(step));
    }
    return script;
}

// Steps stay in the list after they are played, and those of a frame number that is never fed are
// never played.
void ScriptedInput::Feed(std::uint64_t frame, Input& input, Widget& root, Log& log) {
    const auto [first, last] = steps.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const Step& step = it->second;
        switch (step.action) {
            case Step::Action::Click:
                PushClick(input, step.point);
                break;
            case Step::Action::RightClick:
                input.Push({InputEvent::Type::SecondaryClick, step.point});
                break;
            case Step::Action::Press:
                if (Widget* widget = root.FindDescendant(step.widget, true)) {
                    // Clicks the middle of the widget: a rectangle at 100, 200 of size 40 by 20 is
                    // clicked at 120, 210.
                    PushClick(input, widget->CanvasRect().Centre());
                } else {
                    // A missing widget is only logged; the frame's other steps still run.
                    log.Error("入力スクリプト " + std::to_string(step.line) +
                              "行: 表示中のウィジェット \"" + step.widget + "\" がありません");
                }
                break;
            case Step::Action::Key:
                input.Push({InputEvent::Type::KeyDown, {}, 0.0f, step.key});
                input.Push({InputEvent::Type::KeyUp, {}, 0.0f, step.key});
                break;
            case Step::Action::Wheel:
                input.Push({InputEvent::Type::Wheel, {}, step.wheel});
                break;
            case Step::Action::Pad:
                PushPadButton(input, step.pad, true);
                PushPadButton(input, step.pad, false);
                break;
            case Step::Action::Stick:
                // Unlike a key or pad step, this pushes no release: the script returns the stick
                // to the centre with a step of its own, such as "stick 0 0".
                stick.Move(StickArrows::Axis::X, step.point.x, input);
                stick.Move(StickArrows::Axis::Y, step.point.y, input);
                break;
        }
    }
}

}  // namespace engine
