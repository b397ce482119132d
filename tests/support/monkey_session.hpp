#pragma once
// A monkey at the keyboard: random keys (and, with a stick connected, random pushes and
// presses of the fire button) typed into the real game on the headless PC, from the full
// start on, for as many keys as asked. Between key reads it checks what must always hold:
// virtual time moves on, no hand on the table holds a card twice, and the counters agree
// with one another. For the test suite (a short run) and the benchmark (a long one).
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "coach/value_engine.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::uint64_t keys = 100000;  // keys typed in all
    bool joystick = false;        // a stick on the game port, centred at 100, 100
    double meanKeyGap = 0.25;     // virtual seconds between keys, on average
    // The game as started with --coach, valuing holds with this engine; null for the plain game.
    const ValueEngine* coach = nullptr;
    // The Game History reads a C as an X, and the table an H or a T as a Q, so that the coach's
    // figures and screens stay closed: the keys whose effect the coach changes, for runs that
    // must go exactly as the plain game.
    bool keepCoachFiguresClosed = false;
};

struct MonkeyReport {
    std::uint64_t keysTyped = 0;
    std::uint64_t keyReads = 0;
    std::uint64_t handsDealt = 0;   // new-hand entries
    std::uint64_t handsScored = 0;  // hands counted, over every game of the run
    std::uint64_t handsJudged = 0;  // played hands the coach judged, over every game of the run
    std::uint64_t programRuns = 0;  // times the program ended (quit) and was started again
    double virtualSeconds = 0;
    // Hands dealt per play mode (you play, computer plays) and speed 0..9.
    std::array<std::array<std::uint64_t, 10>, 2> handsBySpeed{};
    std::string failure;  // what went wrong first; empty when everything held
};

MonkeyReport runMonkey(const MonkeyOptions& options);

// One monkey's run, open to a look at every key read: what runMonkey runs, and what the
// lockstep comparison of two runs watches.
class MonkeyRun {
public:
    explicit MonkeyRun(const MonkeyOptions& options);
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    // Called at every key read once the invariants held, before the next key is typed;
    // true ends the run there.
    std::function<bool()> atKeyRead;

    // Until every key is typed, an invariant failed or atKeyRead ended it.
    void run();

    const MonkeyReport& report() const { return report_; }
    const HeadlessPc& pc() const { return pc_; }
    const Game& game() const { return game_; }
    Entry entry() const { return current_; }
    // The key number, the virtual time, the last entries run (the one running last) and the
    // hand on the table.
    std::string whereNow() const;

private:
    bool checkKeyRead();
    bool fail(const std::string& what);
    void typeNextKey(double now);
    void countDeal();

    MonkeyOptions options_;
    MonkeyReport report_;
    HeadlessPc pc_;
    std::mt19937_64 random_;
    std::exponential_distribution<double> keyGap_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
    double stickFreeAt_ = 0;  // when the last scheduled push has been let go

    Game game_;
    Entry current_ = Entry::FullStart;
    std::uint64_t dealtSinceReset_ = 0;
    int lastHandsPlayed_ = 0;
    int lastHandsJudged_ = 0;
    double lastNow_ = -1;
    std::uint64_t stalls_ = 0;

    // The last entries run, for the failure report.
    std::array<Entry, 24> trail_{};
    std::size_t trailNext_ = 0;
    std::uint64_t entriesRun_ = 0;
};

// The name of an entry as the code spells it, for failure reports.
const char* entryName(Entry entry);

// The coins the hands counted in a history won and lost, from the pay table: what the
// session's own total of coins won must agree with.
int coinsFromHistory(const GameHistory& history);

}  // namespace dw::test
