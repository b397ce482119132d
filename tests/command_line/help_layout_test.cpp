#include "command_line/help_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace dw::test {
namespace {

std::size_t columns(const std::string& line) {
    std::size_t count = 0;
    for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The words back in one line, to see that filling lost or moved none.
std::string words(const std::string& text) {
    std::istringstream in(text);
    std::string all;
    for (std::string word; in >> word;) all += (all.empty() ? "" : " ") + word;
    return all;
}

TEST(HelpLayout, FillsParagraphsWithinTheWidth) {
    struct Case {
        std::string text;
        std::size_t indent;
        std::size_t lines;
    };
    const std::string longWord(100, 'x');
    const std::string sentence = "the quick brown fox jumps over the lazy dog, ";
    const Case cases[] = {
        {"", 0, 0},
        {"one line", 0, 1},
        {std::string(78, 'a') + " b", 0, 2},
        {std::string(77, 'a') + " b", 0, 1},  // exactly 79 columns
        {sentence + sentence + sentence + sentence, 24, 4},
        {"before " + longWord + " after", 0, 3},
        // a suit symbol is one column, three bytes
        {std::string(76, 'a') + " \xe2\x99\xa5\xe2\x99\xa5", 0, 1},
        {"  blanks   between  words ", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = filled(c.text, c.indent);
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), c.lines) << text;
        EXPECT_EQ(words(text), words(c.text));
        EXPECT_TRUE(text.empty() || text.back() == '\n');
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(longWord) == std::string::npos) {
                EXPECT_LE(columns(line), helpWidth) << line;
            }
            EXPECT_EQ(line.find_first_not_of(' '), c.indent) << line;
        }
    }
}

TEST(HelpLayout, ParagraphsAreFilledApartFromEachOther) {
    EXPECT_EQ(filledParagraphs({"one", std::string(60, 'a') + " " + std::string(30, 'b'), "three"}),
              "one\n\n" + std::string(60, 'a') + "\n" + std::string(30, 'b') + "\n\nthree\n");
}

TEST(HelpLayout, ListsTheOptionsBesideWhatTheyDoAndHelpAndVersionLast) {
    const std::vector<OptionInfo> options{
        {"--fast", "-f", "", "go fast"},
        {"--a-rather-long-option", "", "VALUE", "its help goes on the next line"},
        {"--pay", "", "LIST", "a help long enough to need a second line of its own, which starts under the first"},
        {"--tint", "", "SHADE", "a value that may be left out", true},
    };
    EXPECT_EQ(optionsHelp(options),
              "Options:\n"
              "  -f, --fast            go fast\n"
              "  --a-rather-long-option=VALUE\n"
              "                        its help goes on the next line\n"
              "  --pay=LIST            a help long enough to need a second line of its own,\n"
              "                        which starts under the first\n"
              "  --tint[=SHADE]        a value that may be left out\n"
              "  -h, --help            show this help and exit\n"
              "  --version             show the version and the licence and exit\n");
}

}  // namespace
}  // namespace dw::test
