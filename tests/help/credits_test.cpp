/*
 * Plays the credits pages on a recorded machine and reads back the frames it drew. Each test
 * installs a hook that types keys when a chosen picture appears, runs showCredits, and then looks
 * through the recorded frames for the pictures and times it expects. Random draws are scripted
 * where positions matter, so the two symbols on page 1 meet at known steps. The keys must be
 * arranged before the run, since showCredits returns only after a key has ended each of the three
 * pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/credits.hpp"
#include "presentation/styles.hpp"
#include "presentation/frame_recorder.hpp"
#include "state/game.hpp"

namespace dw::test {
namespace {

constexpr unsigned char heart = 3, diamond = 4, club = 5, spade = 6, star = 15;

// ---- the pages --------------------------------------------------------------------------------

struct CreditsRun : testing::Test {
    RecordedPc rec;
    Game game;

    void SetUp() override {
        // The times expected further down, 0.201, 0.301 and one second, are those of a run at this
        // pacing.
        game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
        game.pacing.soundLevel = SoundLevel::All;
        rec.pc.keys.maxVirtualSeconds = 600;  // a missing key must not animate for hours
    }
    // Types all the keys at the first frame that satisfies the test, and none after that. The
    // pages take them one by one, so "abc" typed on page 1 serves all three. Setting the hook
    // replaces an earlier one.
    void typeOnFirstFrame(bool (*when)(const TextScreen&), const std::string& keys) {
        // The hook runs after this method has returned, so it keeps copies of when and keys;
        // mutable lets typed be remembered between frames.
        rec.recorder.onFrame = [this, when, keys, typed = false](const Frame& frame) mutable {
            if (typed || !when(frame.screen)) return;
            typed = true;
            rec.pc.type(keys);
        };
    }
    void run() { showCredits(game, rec.platform); }
    // Returns a pointer into the recorded frames, or nullptr when no frame at or after the given
    // index fits. The pointer is good only while no frame is added, so use it after run.
    const Frame* firstFrame(bool (*when)(const TextScreen&), std::size_t from = 0) const {
        const auto& frames = rec.recorder.frames;
        for (std::size_t i = from; i < frames.size(); ++i) {
            if (when(frames[i].screen)) return &frames[i];
        }
        return nullptr;
    }
    // The frame must come from firstFrame and not be null: the index is its distance from the
    // start of the same vector.
    std::size_t indexOf(const Frame* frame) const {
        return static_cast<std::size_t>(frame - rec.recorder.frames.data());
    }
};

bool glyphIs(const TextScreen& s, TrackPlace at, unsigned char glyph, int colour) {
    const Cell& cell = s.cell(at.row, at.column);
    return cell.glyph == glyph && cell.foreground == colour;
}

TEST_F(CreditsRun, PageOneShowsTheCreditsTheFrameAndTheRedBanner) {
    typeOnFirstFrame([](const TextScreen&) { return true; }, "abc");
    run();
    ASSERT_FALSE(rec.recorder.frames.empty());
    const TextScreen& page = rec.recorder.frames.front().screen;

    // One corner, thirty edge characters and one corner fill columns 24 to 55, which leaves
    // columns 25 to 54 for the banner and the track.
    EXPECT_EQ(page.textAt(2, 24, 32), "\xD5" + std::string(30, '\xCD') + "\xB8");
    EXPECT_EQ(page.textAt(7, 24, 32), "\xD4" + std::string(30, '\xCD') + "\xBE");
    for (int row = 3; row <= 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(page.textAt(row, 24, 1), "\xB3");
        EXPECT_EQ(page.textAt(row, 55, 1), "\xB3");
        EXPECT_EQ(page.cell(row, 24).foreground, color::blue);
    }
    EXPECT_EQ(page.textAt(4, 25, 30).substr(11, 8), "DEALWISE");
    EXPECT_EQ(page.textAt(5, 25, 30), "         Version 2.2          ");
    EXPECT_EQ(page.cell(4, 36).foreground, color::red);
    EXPECT_EQ(page.cell(5, 34).foreground, color::red);
    EXPECT_EQ(page.textAt(23, 9, 25), "Press any key to continue");
    EXPECT_EQ(page.cell(23, 9).foreground, color::blue);

    // Every credit line at its place, blue, none running off the right edge onto the next row.
    struct Place {
        int row, column;
    };
    const Place places[] = {{9, 31}, {10, 31}, {13, 17}, {14, 17}, {15, 17}, {16, 25}, {18, 30}, {19, 29}, {20, 28}};
    std::string all;
    for (const Place& p : places) {
        SCOPED_TRACE(p.row);
        EXPECT_NE(page.cell(p.row, p.column).glyph, ' ');
        EXPECT_EQ(page.textAt(p.row, p.column - 1, 1), " ") << "starts exactly at its column";
        EXPECT_EQ(page.cell(p.row, p.column).foreground, color::blue);
        EXPECT_EQ(page.textAt(p.row + 1, 1, 8), "        ");
        all += page.rowText(p.row);
    }
    EXPECT_NE(all.find("DEALWISE"), std::string::npos);
    EXPECT_NE(all.find("jacks-or-better"), std::string::npos);
    EXPECT_NE(all.find("strategy"), std::string::npos);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            EXPECT_EQ(page.cell(row, column).background, color::lightGrey) << "row " << row << " column " << column;
        }
    }
}

// The licence the LICENSE file gives, under the banner, in the place of the line it took.
TEST_F(CreditsRun, PageOneNamesTheLicence) {
    typeOnFirstFrame([](const TextScreen&) { return true; }, "abc");
    run();
    ASSERT_FALSE(rec.recorder.frames.empty());
    const TextScreen& page = rec.recorder.frames.front().screen;
    // 30 + 25 + 25 makes the full 80 columns, so the row must hold nothing else, and the text
    // starts at column 31.
    EXPECT_EQ(page.rowText(9), std::string(30, ' ') + "Free to copy: MIT licence" + std::string(25, ' '));
    EXPECT_EQ(page.cell(9, 31).foreground, color::blue);
}

TEST_F(CreditsRun, TheSymbolsStartInTheirHalvesOfTheTrackAsARedHeartAndARedDiamond) {
    struct Case {
        double firstDraw, secondDraw;
        int firstAfterOneStep, secondAfterOneStep;
    };
    // The draws pick starts in 1 to 25 and in 30 to 54: 0.5 gives 1 + floor(12.5) = 13 and 30 + 12
    // = 42. The first frame already shows one step forward, hence 14 and 43.
    const Case cases[] = {{0.0, 0.0, 2, 31}, {0.9999, 0.9999, 26, 55}, {0.5, 0.5, 14, 43}};
    const CreditTrack track = buildCreditTrack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstAfterOneStep);
        // A machine of its own for each case: the frames and scripted draws of an earlier case
        // would otherwise carry over.
        RecordedPc local;
        local.pc.keys.maxVirtualSeconds = 600;
        local.pc.random.script(c.firstDraw);
        local.pc.random.script(c.secondDraw);
        local.recorder.onFrame = [&local, typed = false](const Frame&) mutable {
            if (!typed) local.pc.type("abc");
            typed = true;
        };
        showCredits(game, local.platform);
        const TextScreen& first = local.recorder.frames.front().screen;
        EXPECT_TRUE(glyphIs(first, track[c.firstAfterOneStep], heart, color::red));
        EXPECT_TRUE(glyphIs(first, track[c.secondAfterOneStep], diamond, color::red));
    }
}

// Draws: the two starts, then per step the turn chances in their order (the first symbol's,
// then the second's; a chance is only drawn when its rule applies) and the looks at a meeting.
// The symbols meet at 28 and 29 on step 3 and, having crossed, again at 29 and 30 on step 4.
void scriptTwoMeetings(ScriptedRandom& random) {
    // Positions after each step: 26 and 31, then 27 and 30, then 28 and 29, then 29 and 30. The
    // second keeps on after step 3 and yet goes from 29 to 30, because the meeting has turned it
    // round. Draws are used up in this order, so one added or dropped shifts every later one. A
    // choice among n is scripted as a fraction: 5.5 / 6 falls in the last of six equal parts, look
    // 6.
    for (double r : {0.98, 0.0,                // starts 25 and 30
                     0.0, 1.05 / 21,           // step 1: the first keeps on, the second turns back
                     0.0, 1.5 / 16, 1.05 / 21,  // step 2: the second turns forward and at once back
                     5.5 / 6,                  // step 3 meets: look 6, a black club and spade
                     1.5 / 23, 0.0,            // step 3: the first turns forward again
                     0.0,                      // step 3: the second keeps on
                     0.0,                      // step 4 meets: look 1, a red heart and a black club
                     0.0, 0.0}) {              // step 4: neither turns
        random.script(r);
    }
}

// Plain functions, since firstFrame and typeOnFirstFrame take function pointers. Cell (3, 52) is
// track position 28 and (4, 53) is 29, where the first symbol stands at the two meetings. It is a
// club from the first meeting to the second, so a heart at 29 means that the second change of
// looks has been drawn.
bool bannerYellow(const TextScreen& s) { return s.cell(4, 36).foreground == color::yellow; }
bool firstStar(const TextScreen& s) { return s.cell(3, 52).glyph == star; }
bool secondStar(const TextScreen& s) { return s.cell(4, 53).glyph == star; }
bool afterFirstMeeting(const TextScreen& s) { return s.cell(3, 52).glyph == club; }
bool afterSecondMeeting(const TextScreen& s) { return s.cell(4, 53).glyph == heart; }

TEST_F(CreditsRun, AMeetingFlashesTheBannerShowsAStarWaitsASecondAndChangesTheSymbols) {
    scriptTwoMeetings(rec.pc.random);
    const CreditTrack track = buildCreditTrack();
    typeOnFirstFrame(afterSecondMeeting, "abc");  // read at the end of step 4
    run();

    // The second symbol also starts at 30, but the first frame comes after step 1 and shows it at
    // 31, so the first match is step 2.
    const Frame* beforeMeeting = firstFrame([](const TextScreen& s) { return s.cell(5, 53).glyph == diamond; });
    ASSERT_NE(beforeMeeting, nullptr) << "step 2: the second symbol has come back to 30";
    EXPECT_TRUE(glyphIs(beforeMeeting->screen, track[27], heart, color::red));

    const Frame* flash = firstFrame(bannerYellow);
    ASSERT_NE(flash, nullptr);
    for (int column = 25; column <= 54; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(flash->screen.cell(4, column).foreground, color::yellow);
        EXPECT_EQ(flash->screen.cell(5, column).foreground, color::yellow);
    }
    const Frame* starFrame = firstFrame(firstStar, indexOf(flash));
    ASSERT_NE(starFrame, nullptr);
    EXPECT_TRUE(glyphIs(starFrame->screen, track[28], star, color::yellow)) << "at the first symbol's place";
    EXPECT_EQ(starFrame->screen.cell(4, 36).foreground, color::red) << "the banner is red again";
    EXPECT_EQ(starFrame->screen.cell(5, 34).foreground, color::red);
    EXPECT_NEAR(starFrame->time - flash->time, 0.201, 1e-3);

    const Frame* after = firstFrame(afterFirstMeeting);
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(after->time - starFrame->time, 1.0, 0.01) << "the one-second wait";
    EXPECT_TRUE(glyphIs(after->screen, track[28], club, color::black));
    EXPECT_TRUE(glyphIs(after->screen, track[29], spade, color::black));

    // The first turned forward again on step 3, so they meet once more at once.
    const Frame* again = firstFrame(secondStar, indexOf(after));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->screen.cell(3, 52).glyph, ' ') << "the old places are blanked";
    const Frame* last = firstFrame(afterSecondMeeting);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(glyphIs(last->screen, track[29], heart, color::red));
    EXPECT_TRUE(glyphIs(last->screen, track[30], club, color::black));
}

TEST_F(CreditsRun, AKeyDuringTheMeetingEndsTheWaitAndThePageAtTheEndOfThatStep) {
    scriptTwoMeetings(rec.pc.random);
    // Typed at the star, the keys are there for the one-second wait, which is cut short; the page
    // still draws the new looks and makes its pause before page 2.
    typeOnFirstFrame(firstStar, "abc");
    run();
    const Frame* starFrame = firstFrame(firstStar);
    ASSERT_NE(starFrame, nullptr);
    const Frame* symbols = firstFrame(afterFirstMeeting);
    ASSERT_NE(symbols, nullptr);
    EXPECT_LT(symbols->time - starFrame->time, 0.01) << "the wait ended at once";
    // By the script the symbols would meet again on step 4 with a star at position 29, so its
    // absence shows that step 4 was not made.
    EXPECT_EQ(firstFrame(secondStar), nullptr) << "no further step was made";
    const Frame* pageTwo = firstFrame([](const TextScreen& s) { return s.textAt(5, 9, 8) == "DEALWISE"; });
    ASSERT_NE(pageTwo, nullptr);
    EXPECT_NEAR(pageTwo->time - symbols->time, 0.301, 0.02) << "only the step's own pause";
}

TEST_F(CreditsRun, PagesTwoAndThreeEachEndWithAKeyAndReturnAfterTheThird) {
    // One key more than there are pages: the fourth must be left over, and is read back below.
    typeOnFirstFrame([](const TextScreen&) { return true; }, "abcd");
    run();
    EXPECT_EQ(rec.pc.random.reseeds.size(), 1u) << "page 1 reseeds the random source";
    EXPECT_EQ(rec.pc.keys.keysRead(), 3u) << "one key per page";
    EXPECT_EQ(rec.platform.readKey(), Key{'d'});

    const Frame* about = firstFrame([](const TextScreen& s) { return s.textAt(5, 9, 8) == "DEALWISE"; });
    ASSERT_NE(about, nullptr);
    const TextScreen& two = about->screen;
    for (int row = 5; row <= 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NE(two.cell(row, 9).glyph, ' ');
        EXPECT_EQ(two.cell(row, 9).foreground, color::blue);
        EXPECT_EQ(two.textAt(row, 73, 8), "        ") << "within the margins";
    }
    // These two lines end at column 72, the right margin, whatever their length.
    for (int row : {20, 21}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(two.textAt(row, 9, 8), "        ") << "set flush right by leading blanks";
        EXPECT_NE(two.cell(row, 72).glyph, ' ');
        EXPECT_EQ(two.textAt(row, 73, 8), "        ");
    }
    EXPECT_EQ(two.textAt(23, 9, 25), "Press any key to continue");

    // The screen as it stands after the return: page 3 is left in place for the caller.
    const TextScreen& three = rec.screen();
    EXPECT_EQ(three.textAt(3, 37, 8), "DEALWISE");
    EXPECT_EQ(three.textAt(3, 36, 1) + three.textAt(3, 45, 1), "  ");
    EXPECT_EQ(three.cell(3, 37).foreground, color::red);
    EXPECT_EQ(three.textAt(4, 34, 11), "Version 2.2");
    EXPECT_EQ(three.cell(4, 34).foreground, color::red);
    const std::vector<std::string> rules = {
        "DEALWISE simulates nonprogressive, nothing wild, no gimmicks,",
        "straight Video Poker with the following payoffs... Low Pair=0,",
        "High Pair=1, Two Pair=2, Three of a Kind=3, Straight=4, Flush",
        "=6, Full House=9, Four of a Kind=25, Straight Flush=50, and",
        "Royal Flush=800. This is the game we recommend playing at the",
        "casinos. On the average, it is the least expensive Video Poker",
        "game with a house advantage of only 0.6%. The strategies that",
        "you learn with this simulation will work with the progressive",
        "Video Poker machines, whose jackpot keeps growing. This",
        "simulation is technically correct in all its responses and",
        "follows its strategy chart for: Royal Flush = 800, Flush = 6,",
        "and Full House = 9.",
    };
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const int row = 6 + static_cast<int>(i);
        SCOPED_TRACE(row);
        // One column more than the text is read, so that the blank proves the line ends there.
        EXPECT_EQ(three.textAt(row, 10, static_cast<int>(rules[i].size()) + 1), rules[i] + " ");
        EXPECT_EQ(three.cell(row, 10).foreground, color::blue);
    }
    EXPECT_EQ(three.textAt(23, 9, 25), "Press any key to continue");
    EXPECT_EQ(three.foreground(), color::black);
    EXPECT_EQ(three.background(), color::lightGrey);
}

}  // namespace
}  // namespace dw::test
