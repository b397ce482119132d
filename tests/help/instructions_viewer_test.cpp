/*
 * Drives the instructions viewer with typed keys and prepared files, then checks the screen, the
 * entry it leads to, the keys it read and the files still open. A test fills a ViewerRig first and
 * then calls run() with the whole key sequence. A result of std::nullopt means the viewer was
 * still waiting for a key when the sequence ended, so the screen can be examined at that point.
 * The failures table serves two tests: one stops at the error screen, the other adds one more key
 * to leave it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "help/viewer_rig.hpp"

namespace dw::test {
namespace {

constexpr char esc = 27;

// Row and column count from 1, and the column is that of the first character.
struct PlacedText {
    int row;
    int column;
    std::string text;
};

const std::vector<PlacedText> selectionTexts{
    {7, 29, "*  SELECT BY NUMBER  *"},
    {10, 24, "1. Display instructions on screen"},
    {12, 24, "2. Print instructions to printer "},
};

const std::vector<PlacedText> errorTexts{
    {10, 20, "An error has been detected. Check that"},
    {12, 20, "the program disk is in the default drive."},
    {14, 20, "Also check that the printer is properly"},
    {16, 20, "connected if you are trying to use it."},
    {23, 40, "Press Enter to try again"},
};

// Looks only at the cells the texts cover, and at the colour of the first cell of each. Stray text
// elsewhere goes unnoticed, so callers that care about clearing check a further row themselves.
void expectTexts(const ViewerRig& rig, const std::vector<PlacedText>& texts) {
    for (const PlacedText& placed : texts) {
        EXPECT_EQ(rig.text(placed.row, placed.column, static_cast<int>(placed.text.size())), placed.text);
        const Cell& first = rig.platform.screen().cell(placed.row, placed.column);
        EXPECT_EQ(first.foreground, color::blue) << placed.text;
        EXPECT_EQ(first.background, color::lightGrey) << placed.text;
    }
}

// Three pages of different lengths, so that a page that did not clear the one before shows.
const std::vector<std::string> threePages{
    "Page one, line 1", "Page one, line 2", pageMarker,
    "Page two, the only line", pageMarker,
    "Page three, line 1", "Page three, line 2", "Page three, line 3", pageMarker,
};

// ---- the selection screen ------------------------------------------------------------------

TEST(InstructionsSelection, ClearsAndOffersBothChoicesInBlueOnLightGrey) {
    ViewerRig rig;
    rig.platform.screen().setColor(color::red, color::black);
    // Row 11 lies between the two choices and holds no selection text, so only clearing the screen
    // can remove this.
    rig.platform.screen().printAt(11, 26, "left over from the main menu");
    rig.platform.screen().setColor(color::blue, color::lightGrey);

    EXPECT_EQ(rig.run(""), std::nullopt) << "it waits for a choice";
    expectTexts(rig, selectionTexts);
    EXPECT_EQ(rig.row(11), "");
    // The bottom right corner holds no text, so its colours show that clearing reached the last
    // cell in blue on light grey.
    const Cell& blank = rig.platform.screen().cell(25, 80);
    EXPECT_EQ(blank.background, color::lightGrey);
    EXPECT_EQ(blank.foreground, color::blue);
}

TEST(InstructionsSelection, KeysOtherThanOneTwoAndEscDoNothing) {
    ViewerRig rig;
    const std::string ignored = "03456789xX \r\tq";
    EXPECT_EQ(rig.run(ignored), std::nullopt);
    // All 14 keys must have been read: an ignored key is consumed, not left waiting.
    EXPECT_EQ(rig.pc.keys.keysRead(), ignored.size());
    EXPECT_TRUE(rig.files.opened.empty());
    expectTexts(rig, selectionTexts);
}

TEST(InstructionsSelection, EscAsksToQuitWithNothingOpened) {
    ViewerRig rig;
    // The "x" is ignored and Esc ends the selection, which makes two keys read. The "1" would open
    // the file if the viewer read on.
    EXPECT_EQ(rig.run(std::string("x") + esc + "1"), Entry::ConfirmQuit);
    EXPECT_TRUE(rig.files.opened.empty());
    EXPECT_EQ(rig.pc.keys.keysRead(), 2u) << "the key after Esc is left for the next screen";
}

// ---- paging the screen file ----------------------------------------------------------------

TEST(InstructionsPaging, EachPageStartsOnRowOneAndWaitsForAKey) {
    struct Case {
        const char* name;
        std::string keys;
        std::optional<Entry> want;
        std::vector<std::string> wantRows;  // rows 1.. while a page waits; the next row is blank
    };
    // The first key picks the screen version and each later one leaves a page. Blank, Enter and
    // "q" all turn pages, and the last page waits for its key as well. Cases that leave the viewer
    // have no rows to compare.
    const std::vector<Case> cases{
        {"first page", "1", std::nullopt, {"Page one, line 1", "Page one, line 2", pageMarker}},
        {"second page, shorter", "1 ", std::nullopt, {"Page two, the only line", pageMarker}},
        {"third page", "1 \r", std::nullopt,
         {"Page three, line 1", "Page three, line 2", "Page three, line 3", pageMarker}},
        {"after the third page", "1 \rq", Entry::TitleAndMenu, {}},
        {"Esc on the first page", std::string("1") + esc, Entry::ConfirmQuit, {}},
        {"Esc on the second page", std::string("1 ") + esc, Entry::ConfirmQuit, {}},
        {"Esc on the last page", std::string("1 \r") + esc, Entry::ConfirmQuit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerRig rig;
        rig.pc.files.files["dwsinstr.txt"] = fileOf(threePages);
        EXPECT_EQ(rig.run(c.keys), c.want);
        // This holds for the cases that end while a page waits, too: stopping the run in the
        // middle of a page must also release the file.
        EXPECT_EQ(rig.pc.files.openFiles, 0) << "every way out closes the file";
        EXPECT_EQ(rig.files.opened, std::vector<std::string>{"dwsinstr.txt"});
        EXPECT_EQ(rig.pc.keys.keysRead(), c.keys.size());
        for (std::size_t i = 0; i < c.wantRows.size(); ++i) {
            EXPECT_EQ(rig.row(static_cast<int>(i) + 1), c.wantRows[i]) << "row " << i + 1;
        }
        // Page two fills rows 1 and 2. Without clearing, row 3 would still show the marker of page
        // one.
        if (!c.wantRows.empty()) {
            EXPECT_EQ(rig.row(static_cast<int>(c.wantRows.size()) + 1), "");
        }
    }
}

TEST(InstructionsPaging, OnlyTheExactMarkerEndsAPage) {
    const std::vector<std::string> lookAlikes{
        "Press any key to continue",            // no leading blanks
        "      Press any key to continue",      // six
        "        Press any key to continue",    // eight
        "       Press any key to continue ",    // a trailing blank
        "       press any key to continue",     // another case
        "       Press any key to continue.",
    };
    // The look-alikes form the text of page one, and a real marker follows them.
    std::vector<std::string> lines = lookAlikes;
    lines.push_back(pageMarker);
    lines.push_back("The second page");
    lines.push_back(pageMarker);

    ViewerRig onFirstPage;
    onFirstPage.pc.files.files["dwsinstr.txt"] = fileOf(lines);
    EXPECT_EQ(onFirstPage.run("1"), std::nullopt);
    for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
        SCOPED_TRACE(lookAlikes[i]);
        // Exactly 40 columns are read, so the expected line is padded with blanks and cut to the
        // same width. The longest look-alike has 33 characters, so none loses text.
        EXPECT_EQ(onFirstPage.text(static_cast<int>(i) + 1, 1, 40), (lookAlikes[i] + std::string(40, ' ')).substr(0, 40));
    }
    // Six look-alikes fill rows 1 to 6, which puts the real marker on row 7.
    EXPECT_EQ(onFirstPage.row(static_cast<int>(lookAlikes.size()) + 1), pageMarker);

    ViewerRig onSecondPage;
    onSecondPage.pc.files.files["dwsinstr.txt"] = fileOf(lines);
    // One key after the choice is enough to reach the second page, so no look-alike asked for a
    // key of its own.
    EXPECT_EQ(onSecondPage.run("1 "), std::nullopt);
    EXPECT_EQ(onSecondPage.row(1), "The second page");
}

TEST(InstructionsPaging, AnEmptyFileGoesBackToTheMenuAtOnce) {
    ViewerRig rig;
    rig.pc.files.files["dwsinstr.txt"] = "";
    // No key follows the choice. A file that ends where a page would begin is a normal end, unlike
    // one that ends within a page, which leads to the error screen.
    EXPECT_EQ(rig.run("1"), Entry::TitleAndMenu);
    EXPECT_EQ(rig.pc.files.openFiles, 0);
    expectTexts(rig, selectionTexts);  // not even a cleared page came up
}

// ---- printing ------------------------------------------------------------------------------

TEST(InstructionsPrinting, CopiesTheFileLineByLineAtEightyColumns) {
    ViewerRig rig;
    // 100 characters at a width of 80 give two printed lines, 80 of "a" and 20 of "b", so four
    // file lines come out as five. The empty line has to be printed too.
    const std::string wide = std::string(80, 'a') + std::string(20, 'b');
    rig.pc.files.files["dwsinstr.doc"] = fileOf({"DEALWISE", "", wide, "The end"});
    EXPECT_EQ(rig.run("2"), Entry::TitleAndMenu);
    EXPECT_EQ(rig.pc.files.printed,
              (std::vector<std::string>{"DEALWISE", "", std::string(80, 'a'), std::string(20, 'b'), "The end"}));
    // The width is set once for the whole job, not for every line.
    EXPECT_EQ(rig.files.lineWidths, std::vector<int>{80});
    // The order matters here: the file is opened before the printer.
    EXPECT_EQ(rig.files.opened, (std::vector<std::string>{"dwsinstr.doc", "printer"}));
    EXPECT_EQ(rig.pc.files.openFiles, 0);
    expectTexts(rig, selectionTexts);  // nothing else is shown while it prints
}

// ---- the error screen ----------------------------------------------------------------------

struct Failure {
    // Shown in the trace when a check fails, to tell the table entries apart.
    const char* name;
    std::function<void(ViewerRig&)> arrange;
    std::string keys;  // the keys that lead to the failure
};

const std::vector<Failure> failures{
    {"screen file missing", [](ViewerRig&) {}, "1"},
    {"printer file missing",
     [](ViewerRig& rig) { rig.pc.files.files["dwsinstr.txt"] = fileOf(threePages); }, "2"},
    {"printer switched off",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b"});
         rig.pc.files.printerReady = false;
     },
     "2"},
    {"printer fails on close",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b"});
         // Both lines can be written before this failure appears, so the viewer has to notice an
         // error from closing the printer as well as from writing.
         rig.pc.files.printerFailsOnClose = true;
     },
     "2"},
    {"printer fails on the second line",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b", "c"});
         rig.files.failingWrite = 2;
     },
     "2"},
    {"printer file unreadable",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b", "c"});
         // "a" and "b" are read and the third read fails, at a time when printing is already under
         // way.
         rig.files.unreadableFrom = 3;
     },
     "2"},
    {"screen file unreadable on the second page",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.txt"] = fileOf(threePages);
         // Page one takes three reads, two lines and the marker, so the fourth is the first of
         // page two. The keys therefore need a blank after the "1".
         rig.files.unreadableFrom = 4;
     },
     "1 "},
    {"last page without its marker",
     [](ViewerRig& rig) { rig.pc.files.files["dwsinstr.txt"] = fileOf({"one", pageMarker, "two"}); }, "1 "},
};

TEST(InstructionsErrors, EveryFailureShowsTheErrorScreenAndWaitsForAKey) {
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        ViewerRig rig;
        failure.arrange(rig);
        EXPECT_EQ(rig.run(failure.keys), std::nullopt);
        expectTexts(rig, errorTexts);
        // Row 7 held the heading of the selection screen, and the error screen puts nothing there.
        EXPECT_EQ(rig.row(7), "") << "the screen was cleared first";
    }
}

TEST(InstructionsErrors, AnyKeyThenClosesEverythingAndLeadsToTheTitleAndMenu) {
    for (const Failure& failure : failures) {
        // Esc is among the keys because here it must act like any other key and not lead to the
        // quit question.
        for (const std::string key : {"x", "\r", "\x1b"}) {
            // The key appears as its character code, such as 13 for Enter, since a control
            // character would be unreadable in the trace.
            SCOPED_TRACE(std::string(failure.name) + ", key " + std::to_string(key[0]));
            ViewerRig rig;
            failure.arrange(rig);
            EXPECT_EQ(rig.run(failure.keys + key), Entry::TitleAndMenu);
            EXPECT_EQ(rig.pc.files.openFiles, 0);
            EXPECT_EQ(rig.pc.keys.keysRead(), failure.keys.size() + 1);
        }
    }
}

TEST(InstructionsErrors, FilesStayOpenUntilTheErrorScreenHasItsKey) {
    ViewerRig rig;
    rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b", "c"});
    rig.files.failingWrite = 2;
    // Stays at -1 if the error screen is never seen, which cannot be mistaken for a count of open
    // files.
    int openWhileWaiting = -1;
    // Only takes a note and returns false, so it does not stop the run itself. The text is
    // compared first because the count matters only while the error screen is up.
    rig.pc.keys.stopWhen = [&] {
        if (rig.text(10, 20, 11) == "An error ha") openWhileWaiting = rig.pc.files.openFiles;
        return false;
    };
    EXPECT_EQ(rig.run("2"), std::nullopt);
    EXPECT_EQ(openWhileWaiting, 2) << "the file and the printer, closed after the key";
    // No key came, yet both are closed once the run has been stopped.
    EXPECT_EQ(rig.pc.files.openFiles, 0);
}

TEST(InstructionsErrors, ALastPageWithoutMarkerIsShownBeforeTheErrorScreen) {
    ViewerRig rig;
    rig.pc.files.files["dwsinstr.txt"] = fileOf({"First page", pageMarker, "Last page, line 1", "Last page, line 2"});
    EXPECT_EQ(rig.run("1 "), std::nullopt);

    // The error screen wipes the page, so the page can be checked only in the copy of the screen
    // taken when the read failed. The assertion comes first because the next line dereferences the
    // optional.
    ASSERT_TRUE(rig.files.screenAtFailedRead.has_value());
    const TextScreen& atFailure = *rig.files.screenAtFailedRead;
    EXPECT_EQ(atFailure.textAt(1, 1, 17), "Last page, line 1");
    EXPECT_EQ(atFailure.textAt(2, 1, 17), "Last page, line 2");
    // Row 3 is where the marker would stand. The viewer must not add one that the file lacks.
    EXPECT_EQ(atFailure.textAt(3, 1, 10), std::string(10, ' '));
    expectTexts(rig, errorTexts);
}

}  // namespace
}  // namespace dw::test
