#pragma once
// The kinds of hand a player meets at the table, as the record names them and the learner's
// figures tell them apart.
namespace dw {

enum class HandKind {
    Fresh,     // dealt at random for this hand
    Drill,     // a fresh hand the drill dealt from one of its lines
    TryAgain,  // a hand just settled, played again with the same ten cards
    Replay,    // the previous hand, played again
    OwnCards,  // five cards the player chose
    Review,    // a hand the player got wrong before, dealt again by --review
};

// A hand the player met for the first time: fresh, drilled or the player's own cards. A
// try-again and a replay are second looks at a hand played already, and a review is a past
// mistake played again: each is counted apart.
constexpr bool isFirstPlay(HandKind kind) {
    return kind == HandKind::Fresh || kind == HandKind::Drill || kind == HandKind::OwnCards;
}

}  // namespace dw
