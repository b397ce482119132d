/*
 * Plays two monkey runs side by side, the plain one on the caller's thread and the coached one on
 * a second, and stops both at the first difference. At each key read a run's callback goes to the
 * Lockstep meeting, where the thread that arrives last runs Comparison::step over both runs.
 * Comparison reads the runs and keeps its counts without a lock, which holds only because the
 * other thread is then waiting or has ended. A difference sets the stop flag, both callbacks
 * return true, and the report is put together after the join.
 */
#include "support/coach_monkey.hpp"

#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "support/lockstep.hpp"

namespace dw::test {

namespace {

// The coach's panel and, on the main menu and the Game History, its notes.
constexpr std::array<int, 4> coachRows{21, 22, 24, 25};

bool onCoachRow(int row) {
    for (const int coachRow : coachRows) {
        if (row == coachRow) return true;
    }
    return false;
}

// A space in any colours: the empty places of a screen are spaces on its background, and the
// coach blanks its rows in colours of its own.
bool isBlank(const Cell& cell) { return cell.glyph == ' '; }

// Most rows are equal, and comparing them whole keeps the sanitizer build quick.
bool sameRow(const TextScreen& a, const TextScreen& b, int row) { return a.sameRow(row, b); }

std::string number(auto value) { return std::to_string(value); }

// A printable glyph is shown as itself before its number: glyph 65 in colour 7 on 0 gives "'A'
// (glyph 65, colour 7 on 0)". Any other glyph gives the bracketed part alone.
std::string cellText(const Cell& cell) {
    std::string text;
    if (cell.glyph >= 32 && cell.glyph < 127) {
        text += '\'';
        text += static_cast<char>(cell.glyph);
        text += "' ";
    }
    text += "(glyph ";
    text += number(static_cast<int>(cell.glyph));
    text += ", colour ";
    text += number(static_cast<int>(cell.foreground));
    text += " on ";
    text += number(static_cast<int>(cell.background));
    text += ')';
    return text;
}

// The row's glyphs, with a dot for each that is not plain ASCII.
std::string rowText(const TextScreen& screen, int row) {
    std::string text = screen.rowText(row);
    for (char& c : text) {
        const auto glyph = static_cast<unsigned char>(c);
        if (glyph < 32 || glyph >= 127) c = '.';
    }
    return text;
}

std::string penText(const Pen& pen) {
    std::string text = "row ";
    text += number(pen.row);
    text += ", column ";
    text += number(pen.column);
    text += ", colour ";
    text += number(pen.foreground);
    text += " on ";
    text += number(pen.background);
    return text;
}

std::string toneText(const ToneRecord& tone) {
    std::string text = number(tone.hertz);
    text += " Hz for ";
    text += number(tone.ticks);
    text += " ticks at t = ";
    text += number(tone.start);
    return text;
}

// Where the two games differ apart from the coach's own state, by part; null when they do not.
const char* gameDifference(const Game& plain, const Game& coached) {
    // The whole value is compared, so that a part added to the game is compared too.
    Game withoutCoach = coached;
    // With the coach's part made equal, the comparison of whole games can fail only on something
    // else.
    withoutCoach.coach = plain.coach;
    if (withoutCoach == plain) return nullptr;
    if (plain.table != coached.table) return "the table";
    if (plain.advice != coached.advice) return "the advice";
    if (plain.stats != coached.stats) return "the session's counts";
    if (plain.pacing != coached.pacing) return "the pacing";
    if (plain.play != coached.play) return "the play flags";
    if (plain.stick != coached.stick) return "the joystick settings";
    // Reached when the whole values differ but no part named above does, as with a member of Game
    // that has no line of its own here.
    return "some part";
}

// What the lockstep's step does: compares the two runs while both stand still.
class Comparison {
public:
    Comparison(const MonkeyRun& plain, const MonkeyRun& coached) : plain_(plain), coached_(coached) {}

    // Whatever happens in it, the partner waiting at the meeting must be let go.
    void step() noexcept;
    bool stopped() const { return stop_.load(std::memory_order_acquire); }
    // Has to come before the thread's Lockstep::leave, which may run the step at once or let the
    // partner run it: the step must already see that this run has ended.
    void noteEnd(bool coachedRun) { (coachedRun ? coachedEnded_ : plainEnded_).store(true, std::memory_order_release); }

    // Counts the meetings at which both runs were still going, the one that found a difference
    // included.
    std::uint64_t readsCompared = 0;
    std::uint64_t readsShowingTheCoach = 0;
    // Written only inside the step and read by runInLockstep after the join, so it needs no
    // atomic. Once it is set, compare does nothing more.
    std::string difference;

private:
    void compare();
    std::string firstDifference();
    void stopWith(std::string what);

    const MonkeyRun& plain_;
    const MonkeyRun& coached_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> plainEnded_{false};
    std::atomic<bool> coachedEnded_{false};
    // The screens as last compared: until either changes, the cells need no new look.
    std::uint64_t plainGeneration_ = ~std::uint64_t{0};
    // Starts at the largest 64-bit value and not at 0, so that a screen still at generation 0
    // counts as not yet looked at.
    std::uint64_t coachedGeneration_ = ~std::uint64_t{0};
    // Keeps its answer while neither screen changes, so that reads at an unchanged screen still
    // count as showing the coach.
    bool coachShowing_ = false;
    // The tones before this index have been found equal already.
    std::size_t tonesCompared_ = 0;
};

// The flag is what ends the runs: each thread asks stopped() after the meeting and hands the
// answer back to its run's checkKeyRead.
void Comparison::stopWith(std::string what) {
    stop_.store(true, std::memory_order_release);
    difference = std::move(what);
}

void Comparison::step() noexcept {
    try {
        compare();
    } catch (const std::exception& error) {
        stop_.store(true, std::memory_order_release);
        if (difference.empty()) difference = "the comparison failed: " + std::string(error.what());
    } catch (...) {
        stop_.store(true, std::memory_order_release);
    }
}

void Comparison::compare() {
    if (!difference.empty()) return;
    const bool plainEnded = plainEnded_.load(std::memory_order_acquire);
    const bool coachedEnded = coachedEnded_.load(std::memory_order_acquire);
    if (plainEnded && coachedEnded) return;
    // Runs that end after the same read never show up here, because neither comes to another
    // meeting. If one has ended while the step runs, the other has therefore reached a read that
    // the first did not.
    if (plainEnded || coachedEnded) {
        const MonkeyRun& ended = plainEnded ? plain_ : coached_;
        const MonkeyRun& going = plainEnded ? coached_ : plain_;
        std::string what = plainEnded ? "the plain run ended" : "the coached run ended";
        what += " (";
        what += ended.whereNow();
        // A run that breaks an invariant ends before it calls atKeyRead, so its failure reaches
        // the comparison only by this way.
        if (!ended.report().failure.empty()) {
            what += "; ";
            what += ended.report().failure;
        }
        what += ") while the other read on (";
        what += going.whereNow();
        what += ')';
        stopWith(std::move(what));
        return;
    }
    ++readsCompared;
    std::string what = firstDifference();
    if (!what.empty()) {
        what += "\n  at ";
        what += coached_.whereNow();
        stopWith(std::move(what));
        return;
    }
    if (coachShowing_) ++readsShowingTheCoach;
}

// Place and clock come first, because a difference in the rest means little once the runs have
// parted. The cells come last, as the costliest to compare. An empty string means no difference.
std::string Comparison::firstDifference() {
    if (plain_.report().keyReads != coached_.report().keyReads || plain_.entry() != coached_.entry()) {
        std::string what = "the runs met at different places: plain at read ";
        what += number(plain_.report().keyReads);
        what += " in ";
        what += entryName(plain_.entry());
        what += ", coached at read ";
        what += number(coached_.report().keyReads);
        what += " in ";
        what += entryName(coached_.entry());
        return what;
    }
    const HeadlessPc& a = plain_.pc();
    const HeadlessPc& b = coached_.pc();
    // Compared exactly, with no tolerance.
    if (a.clock.now() != b.clock.now()) {
        return "the virtual clocks differ: plain " + number(a.clock.now()) + ", coached " + number(b.clock.now());
    }
    if (a.screen().pen() != b.screen().pen()) {
        return "the pens differ: plain " + penText(a.screen().pen()) + "; coached " + penText(b.screen().pen());
    }
    const std::vector<ToneRecord>& plainTones = a.speaker.tones;
    const std::vector<ToneRecord>& coachedTones = b.speaker.tones;
    if (plainTones.size() != coachedTones.size()) {
        return "the tone logs differ: plain " + number(plainTones.size()) + " tones, coached " +
               number(coachedTones.size());
    }
    // Only the tones added since the last meeting are compared: with 40 done and 43 in the logs,
    // it looks at 40, 41 and 42.
    for (std::size_t i = tonesCompared_; i < plainTones.size(); ++i) {
        if (plainTones[i] != coachedTones[i]) {
            return "tone " + number(i) + " differs: plain " + toneText(plainTones[i]) + "; coached " +
                   toneText(coachedTones[i]);
        }
    }
    tonesCompared_ = plainTones.size();
    if (const char* part = gameDifference(plain_.game(), coached_.game())) {
        return std::string("the games differ apart from the coach, in ") + part;
    }
    // One changed generation is enough for a new look at both screens. The generations are stored
    // only after the cells have passed.
    if (a.screen().generation() != plainGeneration_ || b.screen().generation() != coachedGeneration_) {
        std::string cells = firstCellDifference(a.screen(), b.screen());
        if (!cells.empty()) return cells;
        coachShowing_ = false;
        // The cells have just passed, so a coach row that still differs does so only where the
        // plain one is blank: there the coach is showing.
        for (const int row : coachRows) coachShowing_ = coachShowing_ || !sameRow(a.screen(), b.screen(), row);
        plainGeneration_ = a.screen().generation();
        coachedGeneration_ = b.screen().generation();
    }
    return {};
}

}  // namespace

std::string firstCellDifference(const TextScreen& plain, const TextScreen& coached) {
    for (int row = 1; row <= TextScreen::rows; ++row) {
        if (sameRow(plain, coached, row)) continue;
        for (int column = 1; column <= TextScreen::columns; ++column) {
            const Cell& a = plain.cell(row, column);
            const Cell& b = coached.cell(row, column);
            // On a coach row a blank plain cell may become anything, in any colours. A '$' in the
            // plain row 21 that is a space in the coached one is still reported, since there the
            // coach has wiped a cell in use.
            if (a == b || (onCoachRow(row) && isBlank(a))) continue;
            std::string what = "row " + number(row) + ", column " + number(column);
            what += onCoachRow(row) ? ": the coach covers a cell in use: plain " : ": off the coach's rows: plain ";
            what += cellText(a);
            what += ", coached ";
            what += cellText(b);
            what += "\n  plain row:   |" + rowText(plain, row) + '|';
            what += "\n  coached row: |" + rowText(coached, row) + '|';
            return what;
        }
    }
    return {};
}

// Sets atKeyRead on both runs, in place of any callback they had.
CoachMonkeyReport runInLockstep(MonkeyRun& plain, MonkeyRun& coached) {
    Comparison comparison(plain, coached);
    Lockstep lockstep([&comparison] { comparison.step(); });
    const auto meetAtEveryRead = [&] {
        // Both threads get the same answer after a meeting, so a difference ends both runs at the
        // same read.
        lockstep.meet();
        return comparison.stopped();
    };
    plain.atKeyRead = meetAtEveryRead;
    coached.atKeyRead = meetAtEveryRead;

    std::string plainThrew, coachedThrew;
    // No exception may get out of here: it would end the program from the second thread, and on
    // the caller's thread it would skip the join. Leaving is needed however the run ended, or the
    // partner would wait at its next meeting for ever.
    const auto runToTheEnd = [&](MonkeyRun& run, bool coachedRun, std::string& threw) {
        try {
            run.run();
        } catch (const std::exception& error) {
            threw = error.what();
        } catch (...) {
            threw = "an exception of no standard type";
        }
        comparison.noteEnd(coachedRun);
        lockstep.leave();
    };
    std::thread coachedThread(runToTheEnd, std::ref(coached), true, std::ref(coachedThrew));
    runToTheEnd(plain, false, plainThrew);
    coachedThread.join();

    CoachMonkeyReport report;
    report.plain = plain.report();
    report.coached = coached.report();
    report.readsCompared = comparison.readsCompared;
    report.readsShowingTheCoach = comparison.readsShowingTheCoach;
    report.difference = comparison.difference;
    // Added to the report's copy, after any invariant failure already noted there.
    if (!plainThrew.empty()) report.plain.failure += "the game threw: " + plainThrew;
    if (!coachedThrew.empty()) report.coached.failure += "the game threw: " + coachedThrew;
    return report;
}

// The two runs share the seed and every other option but the coach, so they type the same keys for
// as long as they agree. A coach already set in the options is ignored. The engine is kept by
// pointer and must last through the call.
CoachMonkeyReport runCoachMonkey(MonkeyOptions options, const ValueEngine& engine) {
    options.keepCoachFiguresClosed = true;
    MonkeyOptions plainOptions = options;
    plainOptions.coach = nullptr;
    MonkeyOptions coachedOptions = options;
    coachedOptions.coach = &engine;
    MonkeyRun plain(plainOptions);
    MonkeyRun coached(coachedOptions);
    return runInLockstep(plain, coached);
}

}  // namespace dw::test
