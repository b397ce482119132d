// The instruction files that ship with the program: their format, and the screen version
// paged by the real viewer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "help/viewer_rig.hpp"

namespace dw::test {
namespace {

std::string readSourceFile(const std::string& name) {
    std::ifstream in(std::string(DEALWISE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name << " is missing";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using Page = std::vector<std::string>;  // its text lines, without the marker

std::vector<Page> pagesOf(const std::vector<std::string>& lines) {
    std::vector<Page> pages(1);
    for (const std::string& line : lines) {
        if (line == pageMarker) {
            pages.emplace_back();
        } else {
            pages.back().push_back(line);
        }
    }
    return pages;  // the last one holds what follows the last marker
}

std::string trimmedBothEnds(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Printable ASCII only: the same glyphs in code page 437 and in every terminal, no tabs
// (the screen does not expand them), no carriage returns.
void expectPlainLines(const std::vector<std::string>& lines, const char* file) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(std::string(file) + " line " + std::to_string(i + 1) + ": " + lines[i]);
        EXPECT_LE(lines[i].size(), 80u);
        for (char c : lines[i]) {
            ASSERT_TRUE(c >= ' ' && c <= '~') << "character " << static_cast<int>(static_cast<unsigned char>(c));
        }
        EXPECT_TRUE(lines[i].empty() || lines[i].back() != ' ') << "trailing blanks";
    }
}

TEST(InstructionFiles, TheScreenVersionIsPagedByExactMarkers) {
    const std::string text = readSourceFile("dwsinstr.txt");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), pageMarker) << "the last page ends with the marker too";

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == pageMarker) continue;
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_NE(trimmedBothEnds(lines[i]), "Press any key to continue")
            << "a marker with other spacing does not end its page";
        EXPECT_TRUE(lines[i].empty() || lines[i].back() != ' ');
    }
    std::vector<std::string> textLines;
    for (const std::string& line : lines) {
        if (line != pageMarker) textLines.push_back(line);
    }
    expectPlainLines(textLines, "dwsinstr.txt");

    const std::vector<Page> pages = pagesOf(lines);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(pages.back().empty()) << "nothing after the last marker";
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_FALSE(pages[p].empty());
        // The marker's own line end moves the cursor down a row; on row 25 it would scroll the
        // first line of the page away, so a page keeps to 23 lines and its marker.
        EXPECT_LE(pages[p].size(), 23u);
    }
}

TEST(InstructionFiles, ThePrinterVersionFitsTheLineWidth) {
    const std::string text = readSourceFile("dwsinstr.doc");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_GT(lines.size(), 100u);
    expectPlainLines(lines, "dwsinstr.doc");
    for (const std::string& line : lines) EXPECT_NE(line, pageMarker) << "no screen prompts on paper";
}

// Each page of the shipped file, as the viewer shows it: its first line on row 1 and its
// marker right below its last line; after the last page, the title and menu.
TEST(InstructionFiles, EveryPageOfTheScreenVersionFitsTheScreen) {
    const std::string text = readSourceFile("dwsinstr.txt");
    const std::vector<Page> pages = pagesOf(linesOf(text));
    ASSERT_GE(pages.size(), 2u);
    const std::size_t pageCount = pages.size() - 1;

    for (std::size_t p = 0; p < pageCount; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        ViewerRig rig;
        rig.pc.files.files["dwsinstr.txt"] = text;
        EXPECT_EQ(rig.run("1" + std::string(p, ' ')), std::nullopt);
        for (std::size_t i = 0; i < pages[p].size(); ++i) {
            EXPECT_EQ(rig.row(static_cast<int>(i) + 1), pages[p][i]) << "row " << i + 1;
        }
        EXPECT_EQ(rig.row(static_cast<int>(pages[p].size()) + 1), pageMarker);
    }

    ViewerRig rig;
    rig.pc.files.files["dwsinstr.txt"] = text;
    EXPECT_EQ(rig.run("1" + std::string(pageCount, ' ')), Entry::TitleAndMenu);
    EXPECT_EQ(rig.pc.files.openFiles, 0);
}

TEST(InstructionFiles, ThePrinterVersionPrintsWholeAndInOrder) {
    const std::string text = readSourceFile("dwsinstr.doc");
    ViewerRig rig;
    rig.pc.files.files["dwsinstr.doc"] = text;
    EXPECT_EQ(rig.run("2"), Entry::TitleAndMenu);
    EXPECT_EQ(rig.pc.files.printed, linesOf(text)) << "no line is wrapped or lost";
}

}  // namespace
}  // namespace dw::test
