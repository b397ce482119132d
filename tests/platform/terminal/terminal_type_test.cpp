#include "platform/terminal/terminal_type.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace dw::test {
namespace {

// NO_COLOR refuses colour when it holds anything at all; set to nothing it is as if unset.
TEST(ColourRefused, ByANoColorThatHoldsAnything) {
    struct Case {
        std::optional<std::string> noColor;
        bool refused;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {"", false},
        {"1", true},
        {"0", true},
        {"no", true},
    };
    const char* before = std::getenv("NO_COLOR");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noColor.value_or("(unset)"));
        if (c.noColor) {
            setenv("NO_COLOR", c.noColor->c_str(), 1);
        } else {
            unsetenv("NO_COLOR");
        }
        EXPECT_EQ(colourRefused(), c.refused);
    }
    if (saved) {
        setenv("NO_COLOR", saved->c_str(), 1);
    } else {
        unsetenv("NO_COLOR");
    }
}

}  // namespace
}  // namespace dw::test
