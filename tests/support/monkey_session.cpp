#include "support/monkey_session.hpp"

#include <algorithm>
#include <limits>
#include <random>
#include <string_view>

#include "cards/pay_table.hpp"
#include "session/letter_keys.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {

namespace {

// Key reads in a row without the virtual clock moving: the game is stuck.
constexpr std::uint64_t stallLimit = 100000;

constexpr StickState stickCentre{100, 100, false};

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

int coinsFromHistory(const GameHistory& history) {
    int coins = 0;
    for (int c = 0; c <= static_cast<int>(HandCategory::Nothing); ++c) {
        const auto category = static_cast<HandCategory>(c);
        coins += history.count(category) * payRow(category).netCoins;
    }
    return coins;
}

const char* entryName(Entry entry) {
    switch (entry) {
        case Entry::FullStart: return "FullStart";
        case Entry::TitleAndMenu: return "TitleAndMenu";
        case Entry::Restart: return "Restart";
        case Entry::NewHand: return "NewHand";
        case Entry::OwnCardsCompletion: return "OwnCardsCompletion";
        case Entry::Show: return "Show";
        case Entry::Replay: return "Replay";
        case Entry::HoldSelection: return "HoldSelection";
        case Entry::ComputerPlays: return "ComputerPlays";
        case Entry::Draw: return "Draw";
        case Entry::Settle: return "Settle";
        case Entry::OptionsMenu: return "OptionsMenu";
        case Entry::ConfirmRestart: return "ConfirmRestart";
        case Entry::ConfirmMainMenu: return "ConfirmMainMenu";
        case Entry::ConfirmQuit: return "ConfirmQuit";
        case Entry::GameHistory: return "GameHistory";
        case Entry::CoachFigures: return "CoachFigures";
        case Entry::CardEditor: return "CardEditor";
        case Entry::JoystickInstructions: return "JoystickInstructions";
        case Entry::Instructions: return "Instructions";
        case Entry::Exit: return "Exit";
    }
    return "?";
}

MonkeyRun::MonkeyRun(const MonkeyOptions& options)
    : options_(options), random_(options.seed), keyGap_(1.0 / options.meanKeyGap) {
    pc_.keys.maxVirtualSeconds = std::numeric_limits<double>::infinity();
    pc_.files.files["dwsinstr.txt"] = instructionPages(3);
    pc_.files.files["dwsinstr.doc"] = instructionPages(2);
    pc_.stick.set(options.joystick ? stickCentre : StickState{});
    pc_.keys.stopWhen = [this] { return checkKeyRead(); };
    if (options.keepCoachFiguresClosed) {
        // Any key but C leaves the Game History for the options menu, with the coach or without;
        // on the table, H and T open the coach's screens, and any other letter of no rule is
        // read and dropped with the coach or without. Changed as they are read, not as they are
        // typed: the monkey types each key at the read before, when the screen that will read
        // it may not have come up yet.
        pc_.keys.onRead = [this](Key key) {
            if (current_ == Entry::GameHistory && isLetter(key, 'C')) return Key{'X'};
            if (current_ == Entry::HoldSelection && (isLetter(key, 'H') || isLetter(key, 'T'))) return Key{'Q'};
            return key;
        };
    }
}

std::string MonkeyRun::whereNow() const {
    // Appended piece by piece: GCC 12 warns falsely about "text" + std::string.
    std::string text;
    auto number = [&text](auto value) {
        text += ' ';
        text += std::to_string(value);
    };
    text += "key";
    number(report_.keysTyped);
    text += ", read";
    number(report_.keyReads);
    text += ", t =";
    number(pc_.clock.now());
    text += "; entries";
    const std::size_t shown = std::min<std::uint64_t>(entriesRun_, trail_.size());
    for (std::size_t i = trail_.size() - shown; i < trail_.size(); ++i) {
        text += ' ';
        text += entryName(trail_[(trailNext_ + i) % trail_.size()]);
    }
    text += "; hand";
    for (Card card : game_.table.hand.slots) number(card);
    return text;
}

bool MonkeyRun::fail(const std::string& what) {
    if (report_.failure.empty()) {
        std::string& text = report_.failure;
        text = what;
        text += " (";
        text += whereNow();
        text += ')';
    }
    return true;
}

bool MonkeyRun::checkKeyRead() {
    ++report_.keyReads;
    const double now = pc_.clock.now();
    stalls_ = now > lastNow_ ? 0 : stalls_ + 1;
    lastNow_ = now;
    if (stalls_ > stallLimit) return fail("virtual time stopped: the game reads keys without waiting");

    const SessionStats& stats = game_.stats;
    if (stats.history.total() != stats.handsPlayed) return fail("history counts do not add up to hands played");
    if (stats.coinsWon != coinsFromHistory(stats.history)) return fail("coins won differ from the scored hands");
    if (stats.mistakes > static_cast<int>(dealtSinceReset_)) return fail("more mistakes than hands dealt");
    if (dealsAHand(current_) && holdsANonCard(game_.table.hand)) return fail("a hand on the table was never dealt");
    if (dealsAHand(current_) && holdsACardTwice(game_.table.hand)) return fail("a hand holds a card twice");
    if (current_ == Entry::Settle && showsACardTwice(game_.table)) return fail("the final hand shows a card twice");
    if (stats.handsPlayed > lastHandsPlayed_) report_.handsScored += static_cast<std::uint64_t>(stats.handsPlayed - lastHandsPlayed_);
    lastHandsPlayed_ = stats.handsPlayed;
    const int judged = game_.coach.figures.handsJudged;
    if (judged > lastHandsJudged_) report_.handsJudged += static_cast<std::uint64_t>(judged - lastHandsJudged_);
    lastHandsJudged_ = judged;

    if (atKeyRead && atKeyRead()) return true;
    if (!pc_.keys.scriptEmpty()) return false;
    if (report_.keysTyped >= options_.keys) return true;
    typeNextKey(now);
    return false;
}

// One key waits at a time, a little way ahead on the virtual clock.
void MonkeyRun::typeNextKey(double now) {
    pc_.keys.pressAt(now + 0.001 + keyGap_(random_), randomKey(random_));
    ++report_.keysTyped;
    if (options_.joystick && now >= stickFreeAt_ && unit_(random_) < 0.15) {
        StickState push = stickCentre;
        const double kind = unit_(random_);
        if (kind < 0.2) push.x = 150;
        else if (kind < 0.4) push.x = 50;
        else if (kind < 0.55) push.y = 50;
        else if (kind < 0.7) push.y = 150;
        else push.fire = true;
        const double from = now + unit_(random_);
        stickFreeAt_ = from + 0.05 + unit_(random_);  // held long enough to count, or not
        pc_.stick.set(stickCentre);
        pc_.stick.setAt(from, push);
        pc_.stick.setAt(stickFreeAt_, stickCentre);
    }
}

void MonkeyRun::countDeal() {
    ++dealtSinceReset_;
    ++report_.handsDealt;
    const auto mode = static_cast<std::size_t>(game_.play.playMode == PlayMode::ComputerPlays);
    const auto speed = static_cast<std::size_t>(std::clamp(game_.pacing.speedNumber, 0, 9));
    ++report_.handsBySpeed[mode][speed];
}

void MonkeyRun::run() {
    for (;;) {
        // A new start of the program: everything at its load state, and --coach as asked.
        game_ = Game{};
        if (options_.coach != nullptr) {
            game_.coach.enabled = true;
            game_.coach.engine = options_.coach;
        }
        lastHandsJudged_ = 0;
        current_ = Entry::FullStart;
        try {
            while (current_ != Entry::Exit) {
                if (current_ == Entry::FullStart || current_ == Entry::Restart) {
                    dealtSinceReset_ = 0;
                    lastHandsPlayed_ = 0;
                }
                if (current_ == Entry::NewHand) countDeal();
                trail_[trailNext_] = current_;
                trailNext_ = (trailNext_ + 1) % trail_.size();
                ++entriesRun_;
                current_ = runEntry(current_, game_, pc_.platform());
            }
            ++report_.programRuns;
        } catch (const StopRun&) {
            break;
        }
    }
    report_.virtualSeconds = pc_.clock.now();
}

MonkeyReport runMonkey(const MonkeyOptions& options) {
    MonkeyRun run(options);
    run.run();
    return run.report();
}

}  // namespace dw::test
