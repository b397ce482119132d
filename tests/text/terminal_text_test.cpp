#include "text/terminal_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dw::test {
namespace {

TEST(EscapeControls, WritesEveryByteThatCouldDriveATerminalAsAnEscape) {
    struct Case {
        std::string text;
        const char* want;
    };
    const Case cases[] = {
        {"plain text, 10 % off", "plain text, 10 % off"},
        {"", ""},
        // C0 and DEL
        {"\x1b[2J", "\\x1b[2J"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"\x7f", "\\x7f"},
        // C1, raw and as UTF-8 encodes it: CSI and OSC
        {"\x9b" "31m", "\\x9b31m"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},
        {"\xc2\x9d" "0;title\x07", "\\xc2\\x9d0;title\\x07"},
        // well-formed characters stay as they are, the first after C1 too
        {"caf\xc3\xa9 \xe2\x99\xa5 \xf0\x9f\x82\xa1", "caf\xc3\xa9 \xe2\x99\xa5 \xf0\x9f\x82\xa1"},
        {"\xc2\xa0", "\xc2\xa0"},
        // bytes that start no well-formed character: each one alone
        {"\xc3", "\\xc3"},                  // cut short
        {"\xc3(", "\\xc3("},
        {"\xe2\x99", "\\xe2\\x99"},
        {"\x80", "\\x80"},                  // a continuation on its own
        {"\xc0\xaf", "\\xc0\\xaf"},         // an overlong slash
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xff\xfe", "\\xff\\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(escapeControls(c.text), c.want);
    }
}

TEST(EscapeControls, CutsAfterWholeCharactersOnly) {
    struct Case {
        std::string text;
        std::size_t characters;
        const char* want;
        bool cut;
    };
    const Case cases[] = {
        {"Tccccc", 4, "Tccc", true},
        {"Tccc", 4, "Tccc", false},
        {"\xe2\x99\xa5\xe2\x99\xa6\xe2\x99\xa3", 2, "\xe2\x99\xa5\xe2\x99\xa6", true},
        {"ab\xe2\x99\xa5", 3, "ab\xe2\x99\xa5", false},
        {"ab\xe2\x99\xa5", 2, "ab", true},
        {"\x1b\x1b\x1b", 2, "\\x1b\\x1b", true},
        {"\xc2\x9b\xc2\x9b", 1, "\\xc2\\x9b", true},
        {"\xe2\x99z", 2, "\\xe2\\x99", true},  // stray bytes count one each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        const CutText cut = escapeControls(c.text, c.characters);
        EXPECT_EQ(cut.text, c.want);
        EXPECT_EQ(cut.cut, c.cut);
    }
}

}  // namespace
}  // namespace dw::test
