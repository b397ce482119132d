#pragma once
// The PC that the game believes it runs on: a text screen, a keyboard, the time of day, a
// random source, a speaker, a game port, text files and a printer, and the learner's record.
// The game talks only to `Platform`; a backend supplies one object per device (terminal,
// SDL, or headless).
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.hpp"
#include "text/stored_lines.hpp"

namespace dw {

// A key as the PC gives it: its character code (Enter 13, Esc 27, the spacebar 32).
using Key = int;
inline constexpr Key keyEnter = 13;
inline constexpr Key keyEsc = 27;
inline constexpr Key keySpace = 32;
inline constexpr Key keyBackspace = 8;

// Any failure of a file or the printer. The instructions viewer turns it into its error screen.
struct DeviceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown out of a platform call once the user asked the program to end (a signal, a hang-up),
// so that the game unwinds to main and the terminal is restored by normal code.
struct ShutdownRequested {};

// ---- the devices a backend supplies -------------------------------------------------------

class Display {
public:
    virtual ~Display() = default;
    // Shows the cells on the device; called only when the screen changed or before a wait.
    virtual void present(const TextScreen& screen) = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // One queued key, or none at once when nothing is queued (a real backend may block for a
    // few milliseconds so that polling loops do not spin a core).
    virtual std::optional<Key> readKey() = 0;
    // Waits until a key is queued or the seconds have passed; the key stays queued.
    // True when a key is waiting.
    virtual bool waitForKey(double seconds) = 0;
    // Said by a screen that waits, between two empty reads, when nothing it shows can change
    // before a key comes or the seconds have passed. The real keyboard sleeps until then (a
    // key stays queued); one whose empty reads already move a virtual clock on may return
    // at once.
    virtual void rest(double seconds) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with a fraction.
    virtual double secondsSinceMidnight() = 0;
    // Seconds from an arbitrary origin that never goes back: every elapsed-time measure uses it.
    virtual double monotonicSeconds() = 0;
    // The date and time: seconds since 1970-01-01 00:00 UTC. Only the learner's record reads
    // it; a clock that keeps no date of its own gives the system's.
    virtual double secondsSinceEpoch();
    // A timed pause; keys typed meanwhile stay queued.
    virtual void sleep(double seconds) = 0;
};

class RandomDevice {
public:
    virtual ~RandomDevice() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
    virtual void reseed(double seed) = 0;
};

// The PC timer that measures a tone's length ticks 18.2 times a second.
inline constexpr double speakerTicksPerSecond = 18.2;

class Speaker {
public:
    virtual ~Speaker() = default;
    // Queued one deep: waits until the tone before has ended, starts this one and returns
    // while it sounds, for `ticks` of the PC timer. Frequencies at or above 15 kHz are silent
    // rests of the same length.
    virtual void playTone(int hertz, int ticks) = 0;
};

class GamePort {
public:
    virtual ~GamePort() = default;
    // Positions of joystick A: counts growing to the right and downwards, well above 5 when a
    // stick is connected and centred, 0 when none is.
    virtual int stickX() = 0;
    virtual int stickY() = 0;
    // Fire button 1; a press that came and went since the last read still reads as down once.
    virtual bool fireButton() = 0;
};

class TextFile {
public:
    virtual ~TextFile() = default;
    virtual bool atEnd() = 0;
    // The next line without its line end; throws DeviceError when there is none to read.
    virtual std::string readLine() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual void writeLine(std::string_view line) = 0;
    // Hands the job over and waits for the verdict; throws DeviceError when printing failed.
    virtual void close() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Throws DeviceError when the file cannot be opened.
    virtual std::unique_ptr<TextFile> openTextFile(const std::string& name) = 0;
    // The first printer, lines wrapped at lineWidth. Throws DeviceError when there is none.
    virtual std::unique_ptr<Printer> openPrinter(int lineWidth) = 0;
};

// Where the game notes what went wrong and why, for the player to read once the game has
// ended: a screen of the game says only what it always said, and at most a line of the reason.
class ErrorLog {
public:
    virtual ~ErrorLog() = default;
    // One message, a line of plain words without its line end.
    virtual void write(std::string_view message) = 0;
};

// The learner's record: a folder of text files kept from one game to the next, one file per
// game. A game only ever adds lines to a file it created itself, so two games never write to
// one file and nothing that was there before is ever written to.
class RecordStore {
public:
    virtual ~RecordStore() = default;
    // Where the record is kept, for messages; empty when there is no such place.
    virtual std::string place() const = 0;
    // Every file of the record, line by line. Never throws: what cannot be read goes to
    // lines.problem().
    virtual void readAll(StoredLines& lines) = 0;
    // Creates this game's own file, which no file there may already be, with its first line.
    // Throws DeviceError when it cannot.
    virtual void begin(std::string_view firstLine) = 0;
    // Adds one line to this game's file; it is on the disk when the call returns. Throws
    // DeviceError when it is not; the file then holds the lines before it, whole.
    virtual void append(std::string_view line) = 0;
};

struct Devices {
    Display& display;
    Keyboard& keyboard;
    Clock& clock;
    RandomDevice& random;
    Speaker& speaker;
    GamePort& gamePort;
    FileSystem& files;
    RecordStore* record = nullptr;  // none: the record reads empty and cannot be written
    ErrorLog* errors = nullptr;     // none: what went wrong is noted nowhere
};

// ---- what the game uses --------------------------------------------------------------------

namespace detail {
// Lock-free, so a signal handler may set it.
inline std::atomic<bool> shutdownFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace detail

// Set from a signal handler; the next platform call then throws ShutdownRequested.
inline void requestShutdown() noexcept { detail::shutdownFlag.store(true); }
inline bool shutdownRequested() noexcept { return detail::shutdownFlag.load(); }
inline void clearShutdownRequest() noexcept { detail::shutdownFlag.store(false); }

class Platform {
public:
    explicit Platform(Devices devices) : devices_(devices) {}
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    TextScreen& screen() { return screen_; }
    const TextScreen& screen() const { return screen_; }
    // Copies the screen to the display if it changed since it was last shown.
    void present();

    // Keyboard. Each call first shows what has been drawn.
    std::optional<Key> readKey();
    bool waitForKey(double seconds);
    void rest(double seconds);

    // Time.
    double secondsSinceMidnight();
    std::string timeOfDay();  // "hh:mm:ss"
    double monotonicSeconds();
    double secondsSinceEpoch();
    // Shows what has been drawn first.
    void sleep(double seconds);

    // Random source.
    double random();
    void reseed(double seed);

    // Speaker.
    void playTone(int hertz, int ticks);

    // Game port.
    int stickX();
    int stickY();
    bool fireButton();

    // Files and printer.
    std::unique_ptr<TextFile> openTextFile(const std::string& name);
    std::unique_ptr<Printer> openPrinter(int lineWidth);

    // The error log (see ErrorLog).
    void logError(std::string_view message);

    // The learner's record (see RecordStore).
    std::string recordPlace() const;
    void readRecord(StoredLines& lines);
    void beginRecord(std::string_view firstLine);
    void appendToRecord(std::string_view line);

private:
    void checkShutdown() const {
        if (shutdownRequested()) throw ShutdownRequested{};
    }

    Devices devices_;
    TextScreen screen_;
    std::uint64_t presentedGeneration_ = ~std::uint64_t{0};
};

// "hh:mm:ss" of a time of day in seconds since midnight.
std::string formatTimeOfDay(double secondsSinceMidnight);

}  // namespace dw
