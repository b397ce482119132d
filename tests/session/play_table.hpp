#pragma once
// A table for the hand-cycle tests: a headless PC and a game ready for play, hands written
// as "Tc Ts Jd Qs Kh", keys pressed on the virtual clock, and a runner that steps the real
// state machine until it reaches an entry.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/chart.hpp"
#include "cards/shown_hand.hpp"
#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "presentation/pacing.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {

// Ten cards written as on a table: the five shown, then the replacements in slot order.
inline std::vector<Card> tenCards(std::string_view text) {
    std::vector<Card> cards;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '|') {
            ++pos;
            continue;
        }
        const auto end = std::min(text.find_first_of(" |", pos), text.size());
        cards.push_back(cardFromText(text.substr(pos, end - pos)));
        pos = end;
    }
    if (cards.size() != 10) throw std::invalid_argument("a test deal needs ten cards");
    return cards;
}

inline Hand handOf(std::string_view text) {
    Hand hand;
    const std::vector<Card> cards = tenCards(text);
    for (int i = 1; i <= 10; ++i) hand.slot(i) = cards[static_cast<std::size_t>(i - 1)];
    return hand;
}

struct PlayTable {
    HeadlessPc pc;
    Game game;

    explicit PlayTable(PlayMode mode = PlayMode::YouPlay) {
        prepareForPlay(game, mode);
        pc.screen().setColor(color::black, color::lightGrey);
        pc.screen().clear();
    }

    // The hand as the show entry leaves it: slots 1-5 on the table and the advice for them,
    // without painting (for tests that start after the show).
    void lay(std::string_view ten) {
        game.table.hand = handOf(ten);
        for (int i = 1; i <= 5; ++i) {
            game.table.shownValues[i - 1] = cardValue(game.table.hand.slot(i));
            game.table.shownSuits[i - 1] = cardSuit(game.table.hand.slot(i));
        }
        game.advice = adviseHand(game.table.shownValues, game.table.shownSuits);
    }

    // The next deal draws exactly these ten cards (from a deck of so many cards).
    void scriptDeal(std::string_view ten, int deckSize = 52) { pc.random.scriptCards(tenCards(ten), deckSize); }

    // Keys from `start` seconds after now, one every `gap` seconds: the hold selection drops
    // keys typed before its opening drain.
    void pressLater(std::string_view keys, double start = 1.0, double gap = 0.1) {
        double at = pc.clock.now() + start;
        for (char key : keys) {
            pc.keys.pressAt(at, static_cast<unsigned char>(key));
            at += gap;
        }
    }

    void typeNow(std::string_view keys) { pc.type(std::string(keys)); }

    // Steps the machine from `first` until the next entry would be `stop` (not run), the game
    // exits, or the script runs out; returns the entry it stopped at.
    Entry runUntil(Entry first, Entry stop) {
        Entry entry = first;
        try {
            do {
                entry = runEntry(entry, game, pc.platform());
            } while (entry != stop && entry != Entry::Exit);
        } catch (const StopRun&) {
            return Entry::Exit;
        }
        return entry;
    }

    // Runs one entry and returns the next; Exit when the script ran out inside it.
    Entry step(Entry entry) {
        try {
            return runEntry(entry, game, pc.platform());
        } catch (const StopRun&) {
            return Entry::Exit;
        }
    }

    // Records the text at a place on every key read from now on, so a test can tell what
    // stood there while the game waited, even if it is gone by the end.
    void watch(int row, int column, int length) {
        seen.clear();
        pc.keys.stopWhen = [this, row, column, length] {
            std::string now = text(row, column, length);
            if (seen.empty() || seen.back() != now) seen.push_back(std::move(now));
            return false;
        };
    }
    bool saw(std::string_view wanted) const {
        for (const std::string& s : seen) {
            if (s == wanted) return true;
        }
        return false;
    }
    std::vector<std::string> seen;

    std::string text(int row, int column, int length) const { return pc.text(row, column, length); }
    int foreground(int row, int column) { return pc.screen().cell(row, column).foreground; }

    // The tones at or after `from` of one frequency.
    int tonesOf(int hertz, std::size_t from = 0) const {
        int count = 0;
        for (std::size_t i = from; i < pc.speaker.tones.size(); ++i) count += pc.speaker.tones[i].hertz == hertz;
        return count;
    }
    // Tones a person would hear (the rests and silent ticks are above hearing).
    int audibleTones(std::size_t from = 0) const {
        int count = 0;
        for (std::size_t i = from; i < pc.speaker.tones.size(); ++i) count += pc.speaker.tones[i].hertz < 15000;
        return count;
    }
};

}  // namespace dw::test
