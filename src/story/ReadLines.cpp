#include "story/ReadLines.h"

#include <cstdint>

#include "platform/storage/PreferencesStore.h"
#include "story/Define.h"
#include "story/StoryData.h"

namespace yonkai {

namespace {

// 64-bit FNV-1a over UTF-16 units: stable across builds and machines, which
// std::hash is not. With about two thousand lines in the game a collision,
// which would count a new line as read, is as good as impossible.
constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

void Mix(std::uint64_t& hash, std::uint16_t unit) {
    hash = (hash ^ (unit & 0xffU)) * kPrime;
    hash = (hash ^ (unit >> 8U)) * kPrime;
}

// Each part ends with a unit no script text holds, so that moving text from
// the speaker into the line (or digits between the numbers) changes the key.
constexpr std::uint16_t kSeparator = 0xffff;

void MixPart(std::uint64_t& hash, std::u16string_view part) {
    for (char16_t unit : part) {
        Mix(hash, static_cast<std::uint16_t>(unit));
    }
    Mix(hash, kSeparator);
}

}  // namespace

std::string ReadLineKey(int chapter, int section, std::u16string_view speaker,
                        std::u16string_view text) {
    std::uint64_t hash = kOffsetBasis;
    const std::string where = std::to_string(chapter) + "-" + std::to_string(section);
    MixPart(hash, std::u16string(where.begin(), where.end()));
    MixPart(hash, speaker);
    MixPart(hash, text);

    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key(Define::readLine);
    for (int shift = 60; shift >= 0; shift -= 4) {
        key += kDigits[(hash >> static_cast<unsigned>(shift)) & 0xfU];
    }
    return key;
}

bool MarkLineRead(engine::PreferencesStore& prefs, int chapter, int section,
                  const StoryData& line) {
    if (line.talkText.empty()) {
        return true;
    }
    const std::string key = ReadLineKey(chapter, section, line.actorName, line.talkText);
    if (prefs.GetInt(key, 0) != 0) {
        return true;
    }
    prefs.SetInt(key, 1);
    return false;
}

}  // namespace yonkai
