#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "story/EnumNames.h"

namespace yonkai {

// One clip per member of an enumeration, in value order; an entry is null
// where no audio resource of the member's name exists.
template <typename E>
using ClipTable = std::array<std::shared_ptr<const engine::AudioClip>, MemberCount<E>()>;

// Loads `folder` + member name for every member. Members without a clip are
// named in one info line (missing sounds are silent, not an error), leaving
// out those that are never meant to have one.
template <typename E>
ClipTable<E> LoadClipTable(engine::AudioOutput& audio, std::string_view folder, engine::Log& log,
                           std::initializer_list<E> soundless) {
    ClipTable<E> table;
    std::string missing;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto member = static_cast<E>(i);
        const std::string_view name = NameOf(member);
        table[i] = audio.Load(std::string(folder) + std::string(name));
        const bool expected =
            std::find(soundless.begin(), soundless.end(), member) != soundless.end();
        if (table[i] == nullptr && !expected) {
            missing += missing.empty() ? "" : ", ";
            missing += name;
        }
    }
    if (!missing.empty()) {
        log.Info(std::string(folder) + " に音声がありません (無音): " + missing);
    }
    return table;
}

// The clip of a member; null for an empty entry or a number that is no
// member.
template <typename E>
std::shared_ptr<const engine::AudioClip> ClipOf(const ClipTable<E>& table, E member) {
    const auto index = static_cast<long long>(member);
    if (index < 0 || index >= static_cast<long long>(table.size())) {
        return nullptr;
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace yonkai
