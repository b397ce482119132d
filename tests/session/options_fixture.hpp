#pragma once
// Shared set-up of the options-menu and card-editor tests: a game in play with a known hand
// on the table, screens run one at a time, keys pressed one by one on the virtual clock.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/shown_hand.hpp"
#include "platform/headless/headless_pc.hpp"
#include "support/scripted_session.hpp"
#include "session/table_cards.hpp"

namespace dw::test {

using TenCards = std::array<Card, 10>;

// Ten cards written as on a table, "Ac 7d 7h Js Kc 2d 3s 9h Qc 5d": slots 1 to 10.
inline TenCards tenCards(const std::string& text) {
    TenCards cards{};
    for (std::size_t i = 0; i < 10; ++i) cards[i] = cardFromText(text.substr(i * 3, 2));
    return cards;
}

// Screens are drawn on light grey; a fresh virtual PC starts in the PC's power-on colours.
inline void greyScreen(HeadlessPc& pc) {
    pc.screen().setColor(0, 7);
    pc.screen().clear();
}

// The state just after a deal of these ten cards from a rebuilt deck, shown values filled.
inline void dealOnTable(Game& game, const TenCards& cards) {
    rebuildDeck(game.table.deck);
    for (int i = 1; i <= 10; ++i) {
        game.table.hand.slot(i) = cards[i - 1];
        game.table.deck.markDealt(cards[i - 1]);
    }
    for (int i = 0; i < 5; ++i) {
        game.table.shownValues[i] = cardValue(cards[i]);
        game.table.shownSuits[i] = cardSuit(cards[i]);
    }
}

inline Hand handOf(const TenCards& cards) {
    Hand hand;
    hand.slots = cards;
    return hand;
}

// Runs one screen; nothing when it was still waiting for a key as the script ran out.
inline std::optional<Entry> runOne(Entry entry, Game& game, HeadlessPc& pc) {
    try {
        return runEntry(entry, game, pc.platform());
    } catch (const StopRun&) {
        return std::nullopt;
    }
}

// Keys pressed one at a time, `gap` seconds apart from now, as a person types them.
inline void pressOneByOne(HeadlessPc& pc, const std::string& keys, double gap = 1.0) {
    double at = pc.clock.now();
    for (char key : keys) {
        at += gap;
        pc.keys.pressAt(at, static_cast<unsigned char>(key));
    }
}

// The cells of a span that are not blank and have this foreground, others as '.'.
inline std::string inColour(HeadlessPc& pc, int row, int column, int length, int colour) {
    std::string text;
    for (int c = column; c < column + length; ++c) {
        const Cell& cell = pc.screen().cell(row, c);
        text.push_back(cell.glyph != ' ' && cell.foreground == colour ? static_cast<char>(cell.glyph) : '.');
    }
    return text;
}

inline bool noCardTwice(const Hand& hand, int lastSlot = 10) {
    std::set<Card> seen;
    for (int i = 1; i <= lastSlot; ++i) {
        if (hand.slot(i) < 1 || hand.slot(i) > 52 || !seen.insert(hand.slot(i)).second) return false;
    }
    return true;
}

// Runs the real game entry by entry, handing each visit of a screen the keys scripted for
// it. The keys come two seconds into the visit, one a second, as a person types them: some
// screens throw away keys typed before they are ready (the drain of the hold selection, the
// reads of the settlement), and a key typed ahead would be lost there.
struct ScreenScript {
    std::map<Entry, std::deque<std::string>> keys;  // per screen, one string per visit
    std::function<bool(Entry)> stopBefore;          // ends the run before this entry
    std::function<void(Entry, const Game&)> onEntry;
    std::vector<Entry> visited;

    SessionEnd run(Game& game, HeadlessPc& pc, Entry first) {
        Entry entry = first;
        try {
            while (entry != Entry::Exit) {
                if (stopBefore && stopBefore(entry)) return SessionEnd{false, entry};
                visited.push_back(entry);
                if (onEntry) onEntry(entry, game);
                auto found = keys.find(entry);
                if (found != keys.end() && !found->second.empty()) {
                    double at = pc.clock.now() + 1.0;
                    for (char key : found->second.front()) pc.keys.pressAt(at += 1.0, static_cast<unsigned char>(key));
                    found->second.pop_front();
                }
                entry = runEntry(entry, game, pc.platform());
            }
            return SessionEnd{true, Entry::Exit};
        } catch (const StopRun&) {
            return SessionEnd{false, entry};
        }
    }
    int visits(Entry entry) const {
        int n = 0;
        for (Entry e : visited) n += e == entry;
        return n;
    }
};

}  // namespace dw::test
