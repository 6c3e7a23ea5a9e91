#include "story/SeenPictures.h"

#include <string>

#include "platform/storage/PreferencesStore.h"
#include "story/Define.h"

namespace yonkai {

namespace {

constexpr char kSeparator = ',';

// A damaged text (stray commas, names the game does not know) is only ever
// read name by name, so it cannot unlock a picture that was not seen.
bool ListHolds(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const std::size_t end = list.find(kSeparator);
        if (list.substr(0, end) == name) {
            return true;
        }
        if (end == std::string_view::npos) {
            break;
        }
        list.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

bool IsPictureSeen(const engine::PreferencesStore& prefs, std::string_view name) {
    return !name.empty() && ListHolds(prefs.GetString(Define::seenPictures), name);
}

void MarkPictureSeen(engine::PreferencesStore& prefs, std::string_view name) {
    if (name.empty() || name.find(kSeparator) != std::string_view::npos) {
        return;
    }
    std::string list = prefs.GetString(Define::seenPictures);
    if (ListHolds(list, name)) {
        return;
    }
    if (!list.empty()) {
        list += kSeparator;
    }
    list += name;
    prefs.SetString(Define::seenPictures, list);
}

}  // namespace yonkai
