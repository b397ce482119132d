#include "session/recording.hpp"

#include <cmath>

#include "learner/line_tally.hpp"
#include "presentation/learner_row.hpp"
#include "session/drilling.hpp"
#include "state/hand_kind_on_table.hpp"

namespace dw {

namespace {

constexpr std::string_view unreadable = "Your record cannot be read: this game is not recorded (more when it ends)";
constexpr std::string_view notOurs = "Your record has a file this game cannot read: it is not recorded";
constexpr std::string_view unwritable = "Your record cannot be written: the rest of this game is not recorded";

bool learnerOn(const Game& game) { return game.learner.record.wanted || game.learner.drill.enabled; }

std::int64_t nowSeconds(Platform& pc) { return static_cast<std::int64_t>(std::floor(pc.secondsSinceEpoch())); }

void stopWriting(RecordState& record, std::string_view trouble, const std::string& why) {
    record.writing = false;
    record.trouble = trouble;
    record.notices.push_back(why);
}

}  // namespace

void openTheRecord(Game& game, Platform& pc) {
    RecordState& record = game.learner.record;
    if (record.opened || !learnerOn(game)) return;
    record.opened = true;
    // A game started with no session of its own (on the headless PC) is one of process 0.
    if (record.session.empty()) record.session = sessionIdOf(nowSeconds(pc), 0);

    RecordTally tally(game.learner.tally.teaching);
    RecordReader reader([&tally](const RecordedHand& hand) { tally.add(hand); });
    pc.readRecord(reader);
    game.learner.tally = tally.result();

    const RecordReport& report = reader.report();
    // Where there is no place for the record (no HOME), the problem says so itself.
    const std::string place = pc.recordPlace();
    const std::string where = place.empty() ? "" : "the record in " + place + ": ";
    for (const std::string& notice : report.leftOut()) record.notices.push_back(where + notice);
    if (!record.wanted) return;
    if (report.wholeAndOurs()) {
        record.writing = true;
        return;
    }
    record.trouble = report.problems.empty() ? notOurs : unreadable;
    record.notices.push_back("the record is left as it is, and this game was not recorded");
}

void recordThePlay(Game& game, Platform& pc, const PlayAppraisal& play) {
    if (!learnerOn(game)) return;
    RecordState& record = game.learner.record;
    const RecordedHand hand = recordedHand(play, nowSeconds(pc), record.session, handKindOnTable(game));
    game.learner.tally.add(hand);
    showTheDrill(game, pc, true);
    if (!record.writing) return;
    try {
        if (!record.begun) {
            pc.beginRecord(recordHeader);
            record.begun = true;
        }
        pc.appendToRecord(handLine(hand));
    } catch (const DeviceError& error) {
        stopWriting(record, unwritable, error.what() + std::string("; the rest of this game was not recorded"));
        drawLearnerRow(pc.screen(), record.trouble, true);
    }
}

}  // namespace dw
