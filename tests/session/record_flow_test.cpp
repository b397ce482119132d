// The learner's record in the hand cycle: every hand the player plays is written as it is
// judged, once, with its kind; nothing when the computer plays, with --no-record or in the
// plain game; a record not wholly ours is left byte for byte and the game says so; a folder
// that cannot be written ends the recording with a message and the game goes on; and a game
// killed mid-write leaves a record the next game reads with every judged hand.
#include <gtest/gtest.h>

#include <cmath>

#include "coach/appraise.hpp"
#include "learner/record_format.hpp"
#include "session/learner_table.hpp"

namespace dw::test {
namespace {

constexpr std::string_view lowPair = "6d 5c Jh 5d 2s | 2d 3d 4d 6h 7d";
constexpr std::string_view quads = "9s 9h 9d 9c Kd | 2d 3d 4d 6d 7d";
constexpr std::string_view straightDraw = "Kc Qd Js Th 3c | 2d 3d 4d 6d 7d";
constexpr std::string_view acesUp = "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d";

const std::string header(recordHeader);

double epochNow(PlayTable& table) { return table.pc.clock.secondsSinceEpoch(); }

// From the deal to the verdict: the entry after it is the draw.
void dealAndPlay(PlayTable& table, std::string_view hand, std::string_view keys) {
    table.scriptDeal(hand);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater(keys);
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Draw), Entry::Draw);
}

// The draw, the result and the settle, to the next deal.
void finishHand(PlayTable& table) {
    ASSERT_EQ(table.runUntil(Entry::Draw, Entry::Settle), Entry::Settle);
    table.pressLater(" ", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
}

RecordedHand expectedHand(std::string_view ten, const char* hold, bool mistake, HandKind kind, std::int64_t time) {
    const PlayAppraisal play = appraisePlay(appraise(ten.substr(0, 14)), heldOf(hold), mistake);
    return recordedHand(play, time, "test-session", kind);
}

TEST(RecordInPlay, EveryHandPlayedIsWrittenOnceAsItIsJudged) {
    PlayTable table;
    switchRecordOn(table.game, table.pc);
    EXPECT_TRUE(table.game.learner.record.writing);
    EXPECT_TRUE(table.pc.record.files.empty()) << "no file before the first hand";
    struct Play {
        std::string_view hand;
        std::string_view keys;
        const char* hold;
        bool mistake;
    };
    const Play plays[] = {
        {lowPair, " ", "DDDDD", true},
        {quads, "cvbnm ", "HHHHH", true},
        {straightDraw, "cvbn ", "HHHHD", false},
    };
    for (std::size_t i = 0; i < std::size(plays); ++i) {
        SCOPED_TRACE(plays[i].hand);
        const double dealt = epochNow(table);
        dealAndPlay(table, plays[i].hand, plays[i].keys);
        // On the record with the verdict, before the draw.
        const std::vector<std::string> lines = recordLines(table.pc);
        ASSERT_EQ(lines.size(), i + 2);
        EXPECT_EQ(lines[0], header);
        const RecordedHand hand = recordedHandAt(table.pc, i + 1);
        EXPECT_GE(hand.time, static_cast<std::int64_t>(std::floor(dealt)));
        EXPECT_LE(hand.time, static_cast<std::int64_t>(std::floor(epochNow(table))));
        EXPECT_EQ(hand, expectedHand(plays[i].hand, plays[i].hold, plays[i].mistake, HandKind::Fresh, hand.time));
        finishHand(table);
        EXPECT_EQ(recordLines(table.pc).size(), i + 2) << "the draw and the settle write nothing";
    }
    EXPECT_EQ(table.pc.record.files.size(), 1u);
    EXPECT_EQ(table.game.stats.handsPlayed, 3);
    EXPECT_EQ(table.game.learner.tally.lines[9].hands, 1);
    EXPECT_EQ(table.game.learner.tally.lines[9].right, 0);
}

TEST(RecordInPlay, TryAgainsReplaysAndOwnCardsAreMarkedAsSuch) {
    PlayTable table;
    switchRecordOn(table.game, table.pc);
    dealAndPlay(table, acesUp, "c ");
    ASSERT_EQ(table.runUntil(Entry::Draw, Entry::Settle), Entry::Settle);
    // X after the result: the same cards again.
    table.pressLater("x", 3.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::Show);
    ASSERT_EQ(table.step(Entry::Show), Entry::HoldSelection);
    table.pressLater("cv ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Draw), Entry::Draw);
    finishHand(table);
    // X before playing the next hand: the previous hand comes back.
    table.scriptDeal(lowPair);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("x");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("cv ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Draw), Entry::Draw);
    // The player's own cards, as the card editor leaves them.
    table.game.table.hand = handOf(straightDraw);
    table.game.table.ownCardsPending = true;
    table.game.play.previousHandMode = true;
    table.pc.random.scriptCards({40, 41, 42, 43, 44});
    ASSERT_EQ(table.runUntil(Entry::OwnCardsCompletion, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("cvbn ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Draw), Entry::Draw);

    const std::vector<std::string> lines = recordLines(table.pc);
    ASSERT_EQ(lines.size(), 5u);
    const struct {
        HandKind kind;
        std::string_view hand;
        const char* hold;
        bool mistake;
    } expected[] = {
        {HandKind::Fresh, acesUp, "HDDDD", true},
        {HandKind::TryAgain, acesUp, "HHDDD", false},
        {HandKind::Replay, acesUp, "HHDDD", false},
        {HandKind::OwnCards, straightDraw, "HHHHD", false},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        const RecordedHand hand = recordedHandAt(table.pc, i + 1);
        EXPECT_EQ(hand, expectedHand(expected[i].hand, expected[i].hold, expected[i].mistake, expected[i].kind, hand.time));
    }
    // Only the first looks count for the drill: the fresh hand and the player's own cards.
    int counted = 0;
    for (const LineTally& line : table.game.learner.tally.lines) counted += line.hands;
    EXPECT_EQ(counted, 2);
}

TEST(RecordInPlay, NothingIsWrittenWhenTheComputerPlaysOrWithoutTheRecord) {
    {
        SCOPED_TRACE("the computer plays");
        PlayTable table(PlayMode::ComputerPlays);
        switchRecordOn(table.game, table.pc);
        table.scriptDeal(straightDraw);
        ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::Settle), Entry::Settle);
        EXPECT_EQ(table.game.stats.handsPlayed, 1);
        EXPECT_TRUE(table.pc.record.files.empty());
        EXPECT_EQ(table.game.learner.tally, LearnerTally{});
    }
    {
        SCOPED_TRACE("--drill --no-record: counted for the drill, written nowhere");
        PlayTable table;
        switchDrillOn(table.game);
        openTheRecord(table.game, table.pc.platform());
        EXPECT_FALSE(table.game.learner.record.writing);
        table.pc.random.script(0.99);  // the drill's third at random: the scripted deal
        dealAndPlay(table, lowPair, " ");
        EXPECT_TRUE(table.pc.record.files.empty());
        EXPECT_EQ(table.game.learner.tally.lines[9].hands, 1);
    }
    {
        SCOPED_TRACE("the plain game");
        PlayTable starting;
        starting.pc.record.unreadable = true;  // would be reported, were the record read at all
        starting.step(Entry::FullStart);
        EXPECT_EQ(starting.game.learner, LearnerState{});
        PlayTable table;
        dealAndPlay(table, lowPair, " ");
        finishHand(table);
        EXPECT_TRUE(table.pc.record.files.empty());
        EXPECT_EQ(table.game.learner, LearnerState{});
    }
}

TEST(RecordInPlay, ARecordNotWhollyOursIsKeptByteForByteAndTheGameSaysSo) {
    const std::string good = handLine(expectedHand(lowPair, "DHDHD", false, HandKind::Fresh, 1709553600));
    struct Case {
        std::string what;
        std::map<std::string, std::string> files;
        bool unreadable;
        std::string trouble, notice;
        bool noPlace = false;
    };
    const Case cases[] = {
        {"a damaged line", {{"old.hands", header + "\n" + good + "\nnot a hand\n" + good + "\n"}}, false,
         "Your record has a file this game cannot read: it is not recorded",
         "the record in the record in memory: old.hands line 3 is not a hand: 1 field where a hand has 11 (1 line of "
         "it left out, its other hands read)"},
        {"another program's file", {{"a.hands", header + "\n" + good + "\n"}, {"b.hands", "{\"json\": true}\n"}}, false,
         "Your record has a file this game cannot read: it is not recorded",
         "the record in the record in memory: b.hands is not a DEALWISE record: its first line is \"{\"json\": true}\""},
        {"a folder that cannot be read", {}, true,
         "Your record cannot be read: this game is not recorded (more when it ends)",
         "the record in the record in memory: cannot read the record in memory: permission denied"},
        // No HOME: the problem says so itself, with no place to name before it.
        {"no place for the record", {}, false,
         "Your record cannot be read: this game is not recorded (more when it ends)",
         "there is no folder to keep the record in", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.pc.record.files = c.files;
        table.pc.record.unreadable = c.unreadable;
        table.pc.record.noPlace = c.noPlace;
        switchRecordOn(table.game, table.pc);
        const RecordState& record = table.game.learner.record;
        EXPECT_FALSE(record.writing);
        EXPECT_EQ(record.trouble, c.trouble);
        ASSERT_EQ(record.notices.size(), 2u);
        EXPECT_EQ(record.notices[0], c.notice);
        EXPECT_EQ(record.notices[1], "the record is left as it is, and this game was not recorded");
        for (const auto& hand : {lowPair, straightDraw}) {
            dealAndPlay(table, hand, " ");
            finishHand(table);
        }
        EXPECT_EQ(table.game.stats.handsPlayed, 2);
        EXPECT_EQ(table.pc.record.files, c.files);
        EXPECT_EQ(record.notices.size(), 2u) << "said once";
        // The main menu says it in a few words, in the warnings' red.
        ASSERT_EQ(table.step(Entry::TitleAndMenu), Entry::Exit);
        const int column = static_cast<int>(80 - c.trouble.size()) / 2 + 1;
        EXPECT_EQ(table.text(25, column, static_cast<int>(c.trouble.size())), c.trouble);
        EXPECT_EQ(table.foreground(25, column), color::red);
    }
}

TEST(RecordInPlay, AFolderThatCannotBeWrittenEndsTheRecordingAndTheGameGoesOn) {
    struct Case {
        std::string what;
        bool readOnly;
        bool fullFromSecondHand;
        std::size_t linesKept;
        std::string notice;
    };
    const Case cases[] = {
        {"a read-only folder", true, false, 0,
         "cannot create a file in the record in memory: read-only file system; the rest of this game was not recorded"},
        {"a disk that fills up", false, true, 2,
         "cannot write to the record in memory: no space left on device; the rest of this game was not recorded"},
    };
    const std::string trouble = "Your record cannot be written: the rest of this game is not recorded";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        switchRecordOn(table.game, table.pc);
        table.pc.record.readOnly = c.readOnly;
        dealAndPlay(table, lowPair, " ");
        if (c.fullFromSecondHand) {
            finishHand(table);
            table.pc.record.full = true;
            dealAndPlay(table, quads, "cvbnm ");
        }
        // Said at once, on the row above the cards, while the verdict shows.
        EXPECT_EQ(table.text(3, 2, static_cast<int>(trouble.size())), trouble);
        EXPECT_EQ(table.foreground(3, 2), color::red);
        EXPECT_EQ(table.text(13, 36, 11), "WRONG PLAY!");
        const RecordState& record = table.game.learner.record;
        EXPECT_FALSE(record.writing);
        ASSERT_EQ(record.notices.size(), 1u);
        EXPECT_EQ(record.notices[0], c.notice);
        // The game goes on, and tries no more.
        table.pc.record.readOnly = false;
        table.pc.record.full = false;
        finishHand(table);
        dealAndPlay(table, straightDraw, "cvbn ");
        finishHand(table);
        EXPECT_EQ(table.game.stats.handsPlayed, c.fullFromSecondHand ? 3 : 2);
        EXPECT_EQ(recordLines(table.pc).size(), c.linesKept);
        EXPECT_EQ(record.notices.size(), 1u);
        ASSERT_EQ(table.step(Entry::TitleAndMenu), Entry::Exit);
        EXPECT_EQ(table.text(25, 7, static_cast<int>(trouble.size())), trouble);
    }
}

// A game killed while it wrote its fourth hand leaves that line torn. The next game reads
// the three judged hands, warns of the torn one, and writes a file of its own.
TEST(RecordInPlay, AKilledGamesRecordReadsBackWithEveryJudgedHand) {
    PlayTable first;
    switchRecordOn(first.game, first.pc);
    for (const auto& hand : {lowPair, quads, straightDraw}) {
        dealAndPlay(first, hand, " ");
        finishHand(first);
    }
    std::map<std::string, std::string> files = first.pc.record.files;
    const std::string inFlight = handLine(expectedHand(acesUp, "HHDDD", false, HandKind::Fresh, 1709560000));
    files["game-1.hands"] += inFlight.substr(0, 30);

    PlayTable next;
    next.pc.record.files = files;
    switchRecordOn(next.game, next.pc);
    const RecordState& record = next.game.learner.record;
    EXPECT_TRUE(record.writing) << "a torn last line is no damage";
    ASSERT_EQ(record.notices.size(), 1u);
    EXPECT_EQ(record.notices[0], "the record in the record in memory: game-1.hands ends in a line cut short (the game "
                                 "ended while writing it): that hand is left out");
    EXPECT_EQ(record.trouble, "");
    int counted = 0;
    for (const LineTally& line : next.game.learner.tally.lines) counted += line.hands;
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(next.game.learner.tally.lines[9].hands, 1);

    dealAndPlay(next, acesUp, "cv ");
    EXPECT_EQ(next.pc.record.files.at("game-1.hands"), files.at("game-1.hands"));
    ASSERT_EQ(recordLines(next.pc, "game-2.hands").size(), 2u);
    EXPECT_EQ(recordedHandAt(next.pc, 1, "game-2.hands").cards, appraise(acesUp.substr(0, 14)).cards);
}

TEST(RecordInPlay, TheMainMenuSaysWhatIsOn) {
    struct Case {
        std::string what;
        bool record, drill;
        std::string row23, row25;
    };
    const Case cases[] = {
        {"the plain game", false, false, std::string(80, ' '), std::string(80, ' ')},
        {"recorded", true, false, std::string(80, ' '),
         "     Every hand you play is recorded: dealwise --progress shows how you do      "},
        {"drilled and recorded", true, true,
         "         --drill is on: two hands in three from the lines you miss most         ",
         "     Every hand you play is recorded: dealwise --progress shows how you do      "},
        {"drilled with --no-record", false, true,
         "         --drill is on: two hands in three from the lines you miss most         ", std::string(80, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        if (c.drill) switchDrillOn(table.game);
        if (c.record) {
            switchRecordOn(table.game, table.pc);
        } else {
            openTheRecord(table.game, table.pc.platform());
        }
        ASSERT_EQ(table.step(Entry::TitleAndMenu), Entry::Exit);
        EXPECT_EQ(table.text(23, 1, 80), c.row23);
        EXPECT_EQ(table.text(25, 1, 80), c.row25);
        EXPECT_EQ(table.text(16, 26, 23), "2. You play Video Poker");
    }
}

}  // namespace
}  // namespace dw::test
