#pragma once
// A virtual PC for tests and simulations: a clock that only moves when the game waits, keys
// and random values from a script, a tone log, a fake joystick, in-memory files and printer,
// and a learner's record in memory whose faults a test can switch on.
// It records, never decides: the game runs exactly as on the real PC, only instantly.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "platform/random_generator.hpp"

namespace dw {

// Thrown from a key read when the script has run out and the game waits for a key that will
// never come (or a stop condition holds): the end of a scripted session.
struct StopRun {};

class VirtualClock : public Clock {
public:
    double secondsSinceMidnight() override;
    double monotonicSeconds() override;
    // The day the clock starts on, at its time of day, plus the virtual time. A read does
    // not move time on: only the record reads the date, and never in a loop.
    double secondsSinceEpoch() override;
    void sleep(double seconds) override;

    double now() const { return now_; }
    void advanceTo(double time);
    void advanceBy(double seconds);
    // The time of day at virtual time 0 (noon unless a test says otherwise).
    void setStartOfDay(double secondsSinceMidnight) { startOfDay_ = secondsSinceMidnight; }
    // The date at virtual time 0, as the epoch seconds of its midnight (UTC). By default
    // Monday 4 March 2024.
    void setStartDate(double epochSecondsOfMidnight) { startDate_ = epochSecondsOfMidnight; }
    // Every clock read moves time on by this much, so loops that only read the clock end.
    void setReadQuantum(double seconds) { readQuantum_ = seconds; }

private:
    double now_ = 0;
    double startOfDay_ = 12 * 3600;
    double startDate_ = 1709510400;  // 2024-03-04T00:00:00Z
    double readQuantum_ = 0.001;
};

class ScriptedKeys : public Keyboard {
public:
    explicit ScriptedKeys(VirtualClock& clock) : clock_(clock) {}
    // The screen whose changes tell that the game is busy rather than waiting for a key.
    void watchScreen(const TextScreen* screen) { screen_ = screen; }
    std::optional<Key> readKey() override;
    bool waitForKey(double seconds) override;
    // Noted, and nothing more: the empty reads around it move the clock on, as they always
    // did, so a game that rests runs the same course as one that only polls.
    void rest(double seconds) override;

    void typeNow(Key key) { queued_.push_back(key); }
    void pressAt(double time, Key key) { timed_.emplace(time, key); }
    bool scriptEmpty() const { return queued_.empty() && timed_.empty(); }
    std::size_t keysRead() const { return keysRead_; }

    struct Rest {
        double at = 0;       // virtual time it was asked
        double seconds = 0;  // how long it may have lasted
    };
    std::size_t restsAsked() const { return restsAsked_; }
    // The last rest asked; at -1 before the first.
    Rest lastRest() const { return lastRest_; }

    // An empty key read costs this much virtual time.
    double emptyReadSeconds = 0.005;
    // With the script empty, this much virtual time of waiting for keys while the screen
    // stays the same ends the run.
    double idleLimitSeconds = 5;
    // A backstop for screens that redraw while they wait (and for endless computer play).
    double maxVirtualSeconds = 4 * 3600;
    std::function<bool()> stopWhen;
    // When set, each key the game reads is the one this makes of the key the script typed:
    // for a script that can only tell which key it means once it knows what reads it.
    std::function<Key(Key)> onRead;

private:
    void admitDueKeys();
    void noteWaiting(double seconds);
    void checkStop();

    VirtualClock& clock_;
    const TextScreen* screen_ = nullptr;
    std::deque<Key> queued_;
    std::multimap<double, Key> timed_;
    double idleSeconds_ = 0;
    std::uint64_t idleScreenGeneration_ = 0;
    std::size_t keysRead_ = 0;
    std::size_t restsAsked_ = 0;
    Rest lastRest_{-1, 0};
};

// Scripted values first, one a call, then a seeded generator.
class ScriptedRandom : public RandomDevice {
public:
    double next() override;
    void reseed(double seed) override;
    void script(double value) { scripted_.push_back(value); }
    // Values that make the deal draw exactly these cards: r = (c - 0.5) / 52, or / 53 from
    // the joker's deck.
    void scriptCards(const std::vector<int>& cards, int deckSize = 52);
    std::size_t drawn() const { return drawn_; }
    std::vector<double> reseeds;  // every seed the game asked for

private:
    std::deque<double> scripted_;
    RandomGenerator generator_{1.0};
    std::size_t drawn_ = 0;
};

struct ToneRecord {
    int hertz = 0;
    int ticks = 0;
    double start = 0;
    bool operator==(const ToneRecord&) const = default;
};

class ToneLog : public Speaker {
public:
    explicit ToneLog(VirtualClock& clock) : clock_(clock) {}
    void playTone(int hertz, int ticks) override;
    std::vector<ToneRecord> tones;
    // The end of the tone that is sounding (or last sounded).
    double busyUntil() const { return busyUntil_; }

private:
    VirtualClock& clock_;
    double busyUntil_ = 0;
};

struct StickState {
    int x = 0;
    int y = 0;
    bool fire = false;
};

// No joystick until a test connects one; states can be scheduled on the virtual clock.
class FakeStick : public GamePort {
public:
    explicit FakeStick(VirtualClock& clock) : clock_(clock) {}
    int stickX() override { return current().x; }
    int stickY() override { return current().y; }
    bool fireButton() override { return current().fire; }

    void set(StickState state) { schedule_.clear(); base_ = state; }
    void setAt(double time, StickState state) { schedule_[time] = state; }

private:
    StickState current() const;
    VirtualClock& clock_;
    StickState base_;
    std::map<double, StickState> schedule_;
};

class MemoryFiles : public FileSystem {
public:
    std::unique_ptr<TextFile> openTextFile(const std::string& name) override;
    std::unique_ptr<Printer> openPrinter(int lineWidth) override;

    std::map<std::string, std::string> files;  // name -> contents
    bool printerReady = true;
    bool printerFailsOnClose = false;
    std::vector<std::string> printed;          // lines as the printer received them
    int openFiles = 0;                         // files and printers not yet closed or destroyed
};

// The record's folder in memory: file name -> bytes. A game's file is named game-N.hands
// with the first N not taken.
class MemoryRecord : public RecordStore {
public:
    std::string place() const override { return noPlace ? "" : folder; }
    void readAll(StoredLines& lines) override;
    void begin(std::string_view firstLine) override;
    void append(std::string_view line) override;

    std::map<std::string, std::string> files;
    std::string folder = "the record in memory";
    std::string current;  // the file this game writes, once begun

    // Faults a test can switch on.
    bool unreadable = false;  // the folder cannot be read: readAll reports it
    bool noPlace = false;     // there is no folder for the record (no HOME): readAll says so
    bool readOnly = false;    // no file can be created
    bool full = false;        // nothing more can be written: begin and append fail, adding nothing
};

// The messages of the error log, kept for a test to read.
class MessageLog : public ErrorLog {
public:
    void write(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

class NullDisplay : public Display {
public:
    void present(const TextScreen&) override { ++presents; }
    int presents = 0;
};

class HeadlessPc {
public:
    HeadlessPc();
    HeadlessPc(const HeadlessPc&) = delete;
    HeadlessPc& operator=(const HeadlessPc&) = delete;

    Platform& platform() { return platform_; }
    TextScreen& screen() { return platform_.screen(); }
    const TextScreen& screen() const { return platform_.screen(); }

    // Types characters as keys that wait in the keyboard buffer for the next read.
    void type(const std::string& keys);
    // The text at a place of the screen.
    std::string text(int row, int column, int length) const;

    NullDisplay display;
    VirtualClock clock;
    ScriptedKeys keys;
    ScriptedRandom random;
    ToneLog speaker;
    FakeStick stick;
    MemoryFiles files;
    MemoryRecord record;
    MessageLog errors;

private:
    Platform platform_;
};

}  // namespace dw
