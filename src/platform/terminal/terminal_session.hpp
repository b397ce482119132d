#pragma once
// The one owner of the terminal: it starts curses, and gives the terminal back exactly as it
// found it on every way out (the game's own end, Ctrl-C, SIGTERM, a hang-up, an exception,
// and as far as a signal handler can, a crash).
// Signal handlers only note what happened; the devices ask this object to deal with it from
// normal code, where curses may be called.
#include <memory>
#include <string>

#include "platform/terminal/stderr_log.hpp"

namespace dw {

class TerminalSession {
public:
    // Installs the signal handlers (before curses would install its own), sends standard
    // error to a log, and starts curses in the mode the game needs. Throws std::runtime_error
    // when there is no usable terminal; nothing is left changed then.
    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Ends curses, gives standard error back (showing what the log got) and puts the old
    // signal handlers back. Safe to call more than once; also run at exit and on terminate.
    void restore() noexcept;

    // Whether the locale can show Unicode; otherwise the screen uses the fallback glyphs.
    bool utf8() const { return utf8_; }

    // Deals with what the signal handlers noted. A stop request (Ctrl-Z) suspends the program
    // here, with the terminal given back while it is stopped. True when the whole screen must
    // be drawn again: after a continue or a size change (curses already knows the new size).
    bool takeRedrawRequest();

    // The signal that asked the program to end, or 0.
    static int endingSignal() noexcept;

private:
    void startCurses();
    void suspend();
    void followTerminalSize();

    bool cursesStarted_ = false;
    std::unique_ptr<StderrLog> log_;
    bool utf8_ = false;
    bool restored_ = false;
};

// Readable whenever a signal handler has noted something since the last clearTerminalWakes:
// a wait that polls it along with the keyboard ends at once for an end request, a stop, a
// continue or a resize. -1 before the first session.
int terminalWakeDescriptor() noexcept;
void clearTerminalWakes() noexcept;

// True while a stop, continue or resize waits for takeRedrawRequest. Cheap: fine to ask on
// every clock read.
bool terminalAttentionPending() noexcept;

}  // namespace dw
