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
};

// A hand the player met for the first time: fresh, drilled or the player's own cards. A
// try-again and a replay are second looks at a hand played already.
constexpr bool isFirstPlay(HandKind kind) {
    return kind == HandKind::Fresh || kind == HandKind::Drill || kind == HandKind::OwnCards;
}

}  // namespace dw
