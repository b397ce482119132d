// The coach's keys on the table: H shows all 32 holds of the hand on a screen of its own and
// gives the table back as it was; T opens a line to type a hand on and plays it as the
// player's own cards. The game without the coach reads both as it always has: not at all.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "coach/appraise.hpp"
#include "coach/hold_ranking.hpp"
#include "session/dealt_hand.hpp"
#include "session/learner_table.hpp"

namespace dw::test {
namespace {

constexpr std::string_view highCards = "2c Qc Kc As Js | 2d 3d 4d 6d 7d";
const std::string coachKeys = "H shows all 32 holds of this hand    T deals a hand you type in";

// A table dealt and at its hold selection, the coach on or off.
void deal(PlayTable& table, bool coach) {
    if (coach) switchCoachOn(table.game);
    table.scriptDeal(highCards);
    EXPECT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
}

// The screen as it stood at the first key read after `when` came true.
struct Snapshot {
    std::optional<TextScreen> screen;
};

void snapshotWhen(PlayTable& table, Snapshot& snapshot, std::function<bool(const TextScreen&)> when) {
    table.pc.keys.stopWhen = [&table, &snapshot, when] {
        if (!snapshot.screen && when(table.pc.screen())) snapshot.screen = table.pc.screen();
        return false;
    };
}

TEST(CoachKeys, TheGameWithoutTheCoachLeavesHAndTUnread) {
    PlayTable pressed;
    deal(pressed, false);
    PlayTable untouched;
    deal(untouched, false);
    pressed.pressLater("hHtT");
    untouched.pressLater("qQqQ");
    EXPECT_EQ(pressed.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_EQ(untouched.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_TRUE(pressed.pc.screen().sameContent(untouched.pc.screen()));
    EXPECT_EQ(pressed.game, untouched.game);
    EXPECT_EQ(pressed.text(25, 1, 80), std::string(80, ' '));
}

TEST(CoachKeys, TheCoachNamesItsKeysOnTheTable) {
    PlayTable table;
    deal(table, true);
    table.pressLater("");
    EXPECT_EQ(table.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_EQ(table.text(25, 1, 80), rowWith({{2, coachKeys}}));
}

TEST(CoachKeys, HShowsEveryHoldBestFirstAndAnyKeyGivesTheTableBack) {
    PlayTable viewed;
    deal(viewed, true);
    PlayTable untouched;
    deal(untouched, true);
    Snapshot view;
    snapshotWhen(viewed, view, [](const TextScreen& screen) { return screen.textAt(2, 3, 12) == "All 32 holds"; });
    // The first card held, then H, then any key back.
    viewed.pressLater("chx");
    untouched.pressLater("cqq");
    EXPECT_EQ(viewed.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_EQ(untouched.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_TRUE(viewed.pc.screen().sameContent(untouched.pc.screen())) << "the table exactly as it was";
    EXPECT_EQ(viewed.game, untouched.game);

    ASSERT_TRUE(view.screen.has_value());
    const TextScreen& screen = *view.screen;
    const DealAppraisal deal = appraise(highCards.substr(0, 14));
    const std::vector<RankedHold> ranked = rankedHolds(deal, heldOf("HDDDD"));
    // 16 a column, left then right; the number, the cards kept, the worth, the marks.
    for (int rank = 1; rank <= 32; ++rank) {
        const RankedHold& hold = ranked[static_cast<std::size_t>(rank - 1)];
        const int row = 5 + (rank - 1) % 16;
        const int column = rank <= 16 ? 3 : 43;
        SCOPED_TRACE(rank);
        EXPECT_EQ(screen.textAt(row, column, 3), (rank < 10 ? " " : "") + std::to_string(rank) + ".");
        const std::string worth = screen.textAt(row, column + 22, 9);
        EXPECT_EQ(worth.substr(worth.find_first_not_of(' ')), hold.worth);
        std::string marks = screen.textAt(row, column + 32, 3);
        marks = marks.substr(0, marks.find(' '));
        EXPECT_EQ(marks, std::string(hold.yours ? "Y" : "") + (hold.chart ? "C" : "") + (hold.best ? "B" : ""));
        // The player's own hold stands out.
        EXPECT_EQ(screen.cell(row, column).foreground, hold.yours ? color::red : color::blue);
    }
    EXPECT_EQ(screen.textAt(5, 22 + 3 + 1, 8), "  2.9787") << "the best, A J Q K: 140/47 a coin";
    EXPECT_EQ(screen.textAt(24, 3, 37), "Press any key to go back to the table");
}

std::string heldText(const PlayTable& table) {
    std::string text;
    for (int slot = 1; slot <= 5; ++slot) text += (slot > 1 ? " " : "") + cardText(table.game.table.hand.slot(slot));
    return text;
}

TEST(CoachKeys, TTypesAHandThatIsPlayedAsTheOwnCardsAndTheTableComesBackAfter) {
    PlayTable table;
    deal(table, true);
    switchRecordOn(table.game, table.pc);
    const Hand interrupted = table.game.table.hand;
    // A card too many, taken back, and Enter.
    table.pressLater(std::string("tas kd 5s 5h 2c 3") + char(keyBackspace) + char(keyBackspace) + char(keyEnter));
    EXPECT_EQ(table.step(Entry::HoldSelection), Entry::OwnCardsCompletion);
    EXPECT_EQ(heldText(table), "As Kd 5s 5h 2c");
    EXPECT_EQ(table.game.table.putAsideHand, interrupted);
    ASSERT_EQ(table.runUntil(Entry::OwnCardsCompletion, Entry::HoldSelection), Entry::HoldSelection);
    expectTenDifferentCards(table.game.table.hand);
    EXPECT_EQ(heldText(table), "As Kd 5s 5h 2c");
    // Judged, coached and recorded as the player's own cards; not counted.
    table.pressLater("nb ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(recordedHandAt(table.pc, 1).kind, HandKind::OwnCards);
    EXPECT_EQ(table.game.stats.handsPlayed, 0);
    EXPECT_EQ(table.text(21, 2, 5), "YOURS");
    // The hand interrupted is dealt again after them.
    table.pressLater(" ", 2.0);
    ASSERT_EQ(table.runUntil(Entry::Settle, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(table.game.table.hand, interrupted);
}

TEST(CoachKeys, ATypedHandThatIsNoHandSaysWhyAndEscGivesTheTableBack) {
    PlayTable typed;
    deal(typed, true);
    PlayTable untouched;
    deal(untouched, true);
    Snapshot refused;
    snapshotWhen(typed, refused, [](const TextScreen& screen) { return screen.textAt(24, 2, 7) == "2 cards"; });
    typed.pressLater(std::string("tAs Kd") + char(keyEnter) + char(keyEsc));
    untouched.pressLater("qqqqqqqq");
    EXPECT_EQ(typed.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_EQ(untouched.step(Entry::HoldSelection), Entry::Exit);
    ASSERT_TRUE(refused.screen.has_value());
    EXPECT_EQ(refused.screen->textAt(24, 1, 80), rowWith({{2, "2 cards: a hand has five, a blank apart"}}));
    EXPECT_EQ(refused.screen->cell(24, 2).foreground, color::red);
    EXPECT_EQ(refused.screen->textAt(25, 1, 80), rowWith({{2, "> As Kd_"}}));
    EXPECT_TRUE(typed.pc.screen().sameContent(untouched.pc.screen())) << "the table exactly as it was";
    EXPECT_EQ(typed.game, untouched.game);
}

}  // namespace
}  // namespace dw::test
