#pragma once
// The learner's record, one hand a line: plain text that other tools can read. A file of the
// record starts with the line "dealwise-record 1" (the format and its version); every line
// after it is one judged hand, eleven fields separated by single tabs:
//
//   time     when the hand was judged, UTC: 2025-03-01T14:22:33Z
//   session  the run of the game it was played in: 20250301T142201Z-12345
//   kind     fresh, drill (a fresh hand the drill dealt), try-again, replay, own-cards,
//            review (a past mistake dealt again by --review; records before it never hold one)
//   cards    the five cards dealt, in shown order: Ac Kd 5s 5h 2c (value A 2-9 T J Q K,
//            suit c s d h)
//   hold     the player's hold, one letter per shown card, H held, D discarded: DDHHD
//   verdict  the chart's verdict on it: right, or wrong (the game's WRONG PLAY!)
//   chart    the chart's hold: DDHHD
//   row      the chart row that decided, 1..73
//   line     the line of the chart in the instructions that teaches that row, 1..26
//   best     the best hold by exact value (the first of the highest worth): DDHHD
//   cost     what the player's hold is worth less than the best, in coins for the five
//            coins bet, six places: 0.000000 when it is a best hold
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "coach/appraisal.hpp"
#include "learner/hand_kind.hpp"

namespace dw {

inline constexpr std::string_view recordHeader = "dealwise-record 1";
inline constexpr std::string_view recordFormatName = "dealwise-record";

std::string_view handKindText(HandKind kind);

struct RecordedHand {
    std::int64_t time = 0;  // seconds since 1970-01-01 UTC
    std::string session;    // printable, no blanks, at most 64 characters
    HandKind kind = HandKind::Fresh;
    DealtCards cards{};     // in shown order
    HeldSet held = heldNone;
    bool chartMistake = false;
    HeldSet chartHeld = heldNone;
    int chartRow = 1;
    HeldSet bestHeld = heldNone;
    std::int64_t costMicros = 0;  // millionths of a coin, five coins bet

    int chartLine() const;
    bool operator==(const RecordedHand&) const = default;
};

// The hand's line, without its line end.
std::string handLine(const RecordedHand& hand);

struct ParsedHand {
    std::optional<RecordedHand> hand;
    std::string error;  // why the line is not a hand, when it is not
};

// Exactly the form handLine writes, or the reason it is not.
ParsedHand parseHandLine(std::string_view line);

// A value per coin over drawDenominator as millionths of a coin for the five coins bet,
// rounded half up (never negative here).
std::int64_t microCoinsOf(std::int64_t perCoin);
// "0.012345"
std::string microCoinsText(std::int64_t micros);

// A judged hand as the record keeps it.
RecordedHand recordedHand(const PlayAppraisal& play, std::int64_t time, std::string session, HandKind kind);

// A run of the game: the time it began and the process, "20250301T142201Z-12345".
std::string sessionIdOf(std::int64_t epochSeconds, long processId);

}  // namespace dw
