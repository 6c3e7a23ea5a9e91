#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace yonkai {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Each enumeration of the game specialises this with `members`, every member
// with the text of its name, in value order from 0. Member names double as
// resource names and parts of stored keys, so this table is their one
// spelling; NameOf and MemberCount read nothing else.
template <typename E>
struct EnumTable;

template <typename E>
constexpr bool MembersInValueOrder() {
    const auto& members = EnumTable<E>::members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (static_cast<std::size_t>(members[i].value) != i) {
            return false;
        }
    }
    return true;
}

template <typename E>
constexpr int MemberCount() {
    static_assert(MembersInValueOrder<E>(),
                  "an enumeration's table lists every value from 0 in order");
    return static_cast<int>(EnumTable<E>::members.size());
}

// The text of a member's name; empty for a number that is no member (a
// damaged stored value, for instance).
template <typename E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<long long>(value);
    if (index < 0 || index >= MemberCount<E>()) {
        return {};
    }
    return EnumTable<E>::members[static_cast<std::size_t>(index)].name;
}

}  // namespace yonkai
