// How fast the coach is, against its bars. It must not slow the game at all:
//  - the value engine's tables are built off the path of the first hand, on a thread of their
//    own: they are to be ready before the game first reads a key, which its five-second
//    calibration puts some seconds into the start;
//  - once they are, one hand's values (the counts of its 32 holds from the tables, the deal
//    appraised, the player's hold judged) take at most 2 us; the verdict's texts and the
//    panel on the screen come on top of that, and are shown beside it;
//  - a hand valued before the tables are ready takes a pass over the deck instead.
//   bench_coach_speed
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "advisor/chart.hpp"
#include "coach/panel.hpp"
#include "coach/value_engine.hpp"
#include "ev/suit_classes.hpp"
#include "presentation/coach_panel.hpp"
#include "support/scripted_session.hpp"

#include "bench_timing.hpp"

namespace {

using namespace dw;
using bench::Clock;
using bench::secondsSince;
using bench::timeRuns;
using bench::Timing;

constexpr double valuesBarMicroseconds = 2;

const char* verdict(bool within) { return within ? "ok" : "OVER"; }

// A hand as the game has it when the coach speaks: the cards on the table, the chart's hold
// and row, and the hold the player chose.
struct TableHand {
    DealtCards cards{};
    HeldSet chartHeld = heldNone;
    int chartRow = 0;
    HeldSet yours = heldNone;
};

TableHand tableHand(const DealtCards& cards, std::mt19937& random) {
    FiveValues values{};
    FiveSuits suits{};
    for (std::size_t i = 0; i < 5; ++i) {
        values[i] = cardValue(cards[i]);
        suits[i] = cardSuit(cards[i]);
    }
    const Advice advice = adviseHand(values, suits);
    TableHand hand{cards, heldSetOf(advice.correctPlay), advice.row, heldNone};
    // Most players keep what the chart keeps; the others anything at all.
    hand.yours = random() % 3 == 0 ? static_cast<HeldSet>(random() % holdCount) : hand.chartHeld;
    return hand;
}

PlayAppraisal judge(const ValueEngine& engine, const TableHand& hand) {
    const DealAppraisal deal = appraiseDeal(hand.cards, engine.count(hand.cards), hand.chartHeld, hand.chartRow);
    return appraisePlay(deal, hand.yours, hand.yours != hand.chartHeld);
}

// Virtual seconds from the program's start to its first key read: its five-second
// calibration comes first, and no hand can be dealt before that read.
double virtualSecondsToFirstKeyRead() {
    HeadlessPc pc;
    Game game;
    pc.keys.stopWhen = [] { return true; };
    test::runScripted(game, pc, Entry::FullStart);
    return pc.clock.now();
}

void tablesInTheBackground() {
    const double bar = virtualSecondsToFirstKeyRead();
    const Timing build = timeRuns(5, [] {
        const ValueEngine engine;
        while (!engine.tablesReady()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
    std::printf("tables built in the background, from the engine's start to tablesReady: best %.1f ms, median "
                "%.1f ms (bar: before the game's first key read, %.1f s into its start)  %s\n",
                build.best * 1e3, build.median * 1e3, bar, verdict(build.median <= bar));
}

// A fresh engine for each measure, asked at once: its tables have only just begun.
void firstHandBeforeTheTables(const std::vector<TableHand>& hands) {
    std::vector<double> times;
    int early = 0;
    std::size_t holds = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        const ValueEngine engine;
        const TableHand& hand = hands[i * hands.size() / 9];
        const auto start = Clock::now();
        holds += verdictPanel(judge(engine, hand)).holds.size();
        times.push_back(secondsSince(start));
        early += engine.tablesReady() ? 0 : 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("a hand valued before the tables are ready (a pass over the deck), with its verdict: best %.1f ms, "
                "median %.1f ms, worst %.1f ms (%d of %zu done before the tables were; no bar of its own: the "
                "tables are ready long before a hand can be dealt)\n",
                times.front() * 1e3, times[times.size() / 2] * 1e3, times.back() * 1e3, early, times.size());
    if (holds == 0) std::printf("(no panel had a hold)\n");
}

void handsFromTheTables(const std::vector<TableHand>& hands) {
    ValueEngine engine;
    engine.waitForTables();
    const double count = static_cast<double>(hands.size());
    std::int64_t checksum = 0;

    const Timing values = timeRuns(5, [&] {
        for (const TableHand& hand : hands) checksum += judge(engine, hand).costAgainstBest();
    });
    const double valuesMicroseconds = values.best * 1e6 / count;
    std::printf("one hand's values from the tables (count + appraiseDeal + appraisePlay): %.3f us a hand, "
                "median run %.3f us (best of 5 runs over %zu deals; bar %.0f us)  %s\n",
                valuesMicroseconds, values.median * 1e6 / count, hands.size(), valuesBarMicroseconds,
                verdict(valuesMicroseconds <= valuesBarMicroseconds));

    const Timing counts = timeRuns(5, [&] {
        for (const TableHand& hand : hands) checksum += engine.count(hand.cards)[heldNone][0];
    });
    std::printf("  of which the counts of the 32 holds (count): %.3f us a hand\n", counts.best * 1e6 / count);

    const Timing withVerdict = timeRuns(5, [&] {
        for (const TableHand& hand : hands) {
            checksum += static_cast<std::int64_t>(verdictPanel(judge(engine, hand)).holds.size());
        }
    });
    std::printf("  with the verdict's texts (+ verdictPanel): %.3f us a hand\n", withVerdict.best * 1e6 / count);

    // The panels drawn over and over on one screen, as the game draws them on its own.
    std::vector<CoachPanel> panels;
    for (std::size_t i = 0; i < std::min<std::size_t>(hands.size(), 20000); ++i) {
        panels.push_back(verdictPanel(judge(engine, hands[i])));
    }
    TextScreen screen;
    const Timing draw = timeRuns(5, [&] {
        for (const CoachPanel& panel : panels) drawCoachPanel(screen, panel);
    });
    std::printf("  the panel drawn on a text screen (drawCoachPanel): %.3f us a panel (over %zu panels)\n",
                draw.best * 1e6 / static_cast<double>(panels.size()), panels.size());

    const Timing whole = timeRuns(5, [&] {
        for (const TableHand& hand : hands) drawCoachPanel(screen, verdictPanel(judge(engine, hand)));
    });
    checksum += screen.cell(21, 2).glyph;
    std::printf("  the whole of a judged hand's coach work, values to panel: %.3f us a hand\n",
                whole.best * 1e6 / count);
    std::printf("(checksum %lld)\n", static_cast<long long>(checksum));
}

}  // namespace

int main() {
    std::printf("coach speed, %u hardware threads\n", std::thread::hardware_concurrency());
    tablesInTheBackground();

    // Every suit-distinct deal once, cards in ascending order.
    std::mt19937 random(1);
    std::vector<TableHand> hands;
    for (const DealClass& deal : suitDistinctDeals()) hands.push_back(tableHand(deal.cards, random));
    firstHandBeforeTheTables(hands);
    handsFromTheTables(hands);
    return 0;
}
