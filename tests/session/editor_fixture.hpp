#pragma once
// The card editor as the hold selection hands over to it, for the editor's tests.
#include <string>

#include "session/options_fixture.hpp"

namespace dw::test {

inline TenCards editorHand() { return tenCards("Ac 7d 7h Js Kc 2d 3s 9h Qc 5d"); }

// The table as the hold selection hands it over: five cards painted, its prompt under them.
struct EditorFixture {
    HeadlessPc pc;
    Game game;
    explicit EditorFixture(const TenCards& cards = editorHand()) {
        prepareForPlay(game, PlayMode::YouPlay);
        dealOnTable(game, cards);
        greyScreen(pc);
        showHandCards(game, pc.platform());
        pc.screen().setColor(1, 7);
        pc.screen().printAt(13, 20, "* Use the C,V,B,N,M keys to hold/discard *");
        pc.screen().printAt(16, 25, "* Press W for the options menu *");
        pc.screen().setColor(0, 7);
        game.table.ownCardsPending = true;
        // The editor pauses on every pass while the first card is selected, and its clock
        // keeps changing the screen: it never looks idle, so bound the run instead.
        pc.keys.maxVirtualSeconds = pc.clock.now() + 40;
    }
    std::optional<Entry> oneByOne(const std::string& keys) {
        pressOneByOne(pc, keys);
        return runOne(Entry::CardEditor, game, pc);
    }
    std::optional<Entry> typedAhead(const std::string& keys) {
        pc.type(keys);
        return runOne(Entry::CardEditor, game, pc);
    }
    std::string hand() const {
        std::string text;
        for (int i = 1; i <= 5; ++i) text += (i > 1 ? " " : "") + cardText(game.table.hand.slot(i));
        return text;
    }
};

}  // namespace dw::test
