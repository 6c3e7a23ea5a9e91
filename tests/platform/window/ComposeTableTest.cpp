/*
 * Checks that SkipComposeTable points XCOMPOSEFILE at /dev/null when the variable is unset and
 * leaves a value that is already there.
 */
#include "platform/window/ComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

TEST(ComposeTable, IsEmptiedUnlessThePlayerNamedOne) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {nullptr, "/dev/null"},
        {"my.compose", "my.compose"},
    };
    for (const Case& c : cases) {
        if (c.before == nullptr) {
            unsetenv("XCOMPOSEFILE");
        } else {
            setenv("XCOMPOSEFILE", c.before, 1);
        }
        SkipComposeTable();
        const char* now = std::getenv("XCOMPOSEFILE");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(std::string(now), c.after) << (c.before != nullptr ? c.before : "unset");
    }
    // The environment belongs to the whole process, so the variable must not stay set for later
    // tests.
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace engine
