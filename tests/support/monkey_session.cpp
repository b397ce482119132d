#include "support/monkey_session.hpp"

#include <algorithm>
#include <limits>
#include <random>
#include <string_view>

#include "cards/pay_table.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {

namespace {

// Key reads in a row without the virtual clock moving: the game is stuck.
constexpr std::uint64_t stallLimit = 100000;

bool dealsAHand(Entry entry) {
    return entry == Entry::HoldSelection || entry == Entry::ComputerPlays || entry == Entry::Draw ||
           entry == Entry::Settle;
}

bool holdsANonCard(const Hand& hand) {
    return std::any_of(hand.slots.begin(), hand.slots.end(), [](Card card) { return card < 1 || card > 52; });
}

bool holdsACardTwice(const Hand& hand) {
    std::array<bool, 53> seen{};
    for (Card card : hand.slots) {
        if (card < 1 || card > 52) continue;
        if (seen[static_cast<std::size_t>(card)]) return true;
        seen[static_cast<std::size_t>(card)] = true;
    }
    return false;
}

bool showsACardTwice(const Table& table) {
    std::array<bool, 53> seen{};
    for (std::size_t i = 0; i < 5; ++i) {
        const Card card = makeCard(table.shownSuits[i], table.shownValues[i]);
        if (card < 1 || card > 52 || seen[static_cast<std::size_t>(card)]) return true;
        seen[static_cast<std::size_t>(card)] = true;
    }
    return false;
}

int coinsFromHistory(const GameHistory& history) {
    int coins = 0;
    for (int c = 0; c <= static_cast<int>(HandCategory::Nothing); ++c) {
        const auto category = static_cast<HandCategory>(c);
        coins += history.count(category) * payRow(category).netCoins;
    }
    return coins;
}

// Mostly the keys some screen acts on, now and then any byte at all.
Key randomKey(std::mt19937_64& random) {
    static constexpr std::string_view common = "cvbnmCVBNM     pxdwjPXDWJ0123456789yYnNsS";
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(random);
    if (roll < 8) return keyEnter;
    if (roll < 10) return keyEsc;
    if (roll < 14) return std::uniform_int_distribution<int>(0, 255)(random);
    return static_cast<unsigned char>(common[std::uniform_int_distribution<std::size_t>(0, common.size() - 1)(random)]);
}

std::string instructionPages(int pages) {
    std::string text;
    for (int page = 1; page <= pages; ++page) {
        for (int line = 1; line <= 20; ++line) text += "Line " + std::to_string(line) + " of page " + std::to_string(page) + "\n";
        text += "       Press any key to continue\n";
    }
    return text;
}

}  // namespace

MonkeyReport runMonkey(const MonkeyOptions& options) {
    MonkeyReport report;
    HeadlessPc pc;
    pc.keys.maxVirtualSeconds = std::numeric_limits<double>::infinity();
    pc.files.files["dwsinstr.txt"] = instructionPages(3);
    pc.files.files["dwsinstr.doc"] = instructionPages(2);
    std::mt19937_64 random(options.seed);
    std::exponential_distribution<double> keyGap(1.0 / options.meanKeyGap);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    constexpr StickState centre{100, 100, false};
    pc.stick.set(options.joystick ? centre : StickState{});
    double stickFreeAt = 0;  // when the last scheduled push has been let go

    Game game;
    Entry current = Entry::FullStart;
    std::uint64_t dealtSinceReset = 0;
    int lastHandsPlayed = 0;
    double lastNow = -1;
    std::uint64_t stalls = 0;

    // The last entries run, for the failure report.
    std::array<Entry, 24> trail{};
    std::size_t trailNext = 0;

    auto fail = [&](const std::string& what) {
        if (report.failure.empty()) {
            // Appended piece by piece: GCC 12 warns falsely about "text" + std::string.
            std::string& text = report.failure;
            auto number = [&text](auto value) {
                text += ' ';
                text += std::to_string(value);
            };
            text = what;
            text += " (key";
            number(report.keysTyped);
            text += ", t =";
            number(pc.clock.now());
            text += "; entries";
            for (std::size_t i = 0; i < trail.size(); ++i) number(static_cast<int>(trail[(trailNext + i) % trail.size()]));
            text += "; hand";
            for (Card card : game.table.hand.slots) number(card);
            text += ')';
        }
        return true;
    };

    pc.keys.stopWhen = [&]() -> bool {
        ++report.keyReads;
        const double now = pc.clock.now();
        stalls = now > lastNow ? 0 : stalls + 1;
        lastNow = now;
        if (stalls > stallLimit) return fail("virtual time stopped: the game reads keys without waiting");

        const SessionStats& stats = game.stats;
        if (stats.history.total() != stats.handsPlayed) return fail("history counts do not add up to hands played");
        if (stats.coinsWon != coinsFromHistory(stats.history)) return fail("coins won differ from the scored hands");
        if (stats.mistakes > static_cast<int>(dealtSinceReset)) return fail("more mistakes than hands dealt");
        if (dealsAHand(current) && holdsANonCard(game.table.hand)) return fail("a hand on the table was never dealt");
        if (dealsAHand(current) && holdsACardTwice(game.table.hand)) return fail("a hand holds a card twice");
        if (current == Entry::Settle && showsACardTwice(game.table)) return fail("the final hand shows a card twice");
        if (stats.handsPlayed > lastHandsPlayed) report.handsScored += static_cast<std::uint64_t>(stats.handsPlayed - lastHandsPlayed);
        lastHandsPlayed = stats.handsPlayed;

        if (!pc.keys.scriptEmpty()) return false;
        if (report.keysTyped >= options.keys) return true;
        // One key waits at a time, a little way ahead on the virtual clock.
        pc.keys.pressAt(now + 0.001 + keyGap(random), randomKey(random));
        ++report.keysTyped;
        if (options.joystick && now >= stickFreeAt && unit(random) < 0.15) {
            StickState push = centre;
            const double kind = unit(random);
            if (kind < 0.2) push.x = 150;
            else if (kind < 0.4) push.x = 50;
            else if (kind < 0.55) push.y = 50;
            else if (kind < 0.7) push.y = 150;
            else push.fire = true;
            const double from = now + unit(random);
            stickFreeAt = from + 0.05 + unit(random);  // held long enough to count, or not
            pc.stick.set(centre);
            pc.stick.setAt(from, push);
            pc.stick.setAt(stickFreeAt, centre);
        }
        return false;
    };

    for (;;) {
        game = Game{};
        current = Entry::FullStart;
        try {
            while (current != Entry::Exit) {
                if (current == Entry::FullStart || current == Entry::Restart) {
                    dealtSinceReset = 0;
                    lastHandsPlayed = 0;
                }
                if (current == Entry::NewHand) {
                    ++dealtSinceReset;
                    ++report.handsDealt;
                    const auto mode = static_cast<std::size_t>(game.play.playMode == PlayMode::ComputerPlays);
                    const auto speed = static_cast<std::size_t>(std::clamp(game.pacing.speedNumber, 0, 9));
                    ++report.handsBySpeed[mode][speed];
                }
                trail[trailNext++ % trail.size()] = current;
                trailNext %= trail.size();
                current = runEntry(current, game, pc.platform());
            }
            ++report.programRuns;
        } catch (const StopRun&) {
            break;
        }
    }
    report.virtualSeconds = pc.clock.now();
    return report;
}

}  // namespace dw::test
