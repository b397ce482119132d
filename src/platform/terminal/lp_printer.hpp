#pragma once
// The first parallel printer, as the system's default printer: the lines of a job are
// collected, wrapped and turned into UTF-8, then handed to `lp` (or `lpr` where there is no
// `lp`) when the job is closed. The spooler's exit status decides whether printing worked.
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace dw {

struct PrinterSettings {
    double timeLimitSeconds = 20;  // a spooler that takes longer is stopped and counts as failed
    std::string jobTitle = "DEALWISE instructions";
};

// One line as printed lines of at most width characters (tabs expanded to every eighth
// column); an empty line stays one empty line.
std::vector<std::string> wrapPrintLine(std::string_view line, int width);

// Code page 437 text as UTF-8: the glyphs of the PC's character set, card suits included.
// A form feed stays a form feed, so that the printer starts a new page.
std::string cp437ToUtf8(std::string_view text);

class LpPrinter : public Printer {
public:
    // Throws DeviceError when neither `lp` nor `lpr` is on the PATH.
    explicit LpPrinter(int lineWidth, PrinterSettings settings = {});
    // A job that was never closed is dropped: half an instruction book is not printed.
    ~LpPrinter() override = default;

    void writeLine(std::string_view line) override;
    // Throws ShutdownRequested, with the spooler and its children stopped, as soon as the
    // program is asked to end while the spooler runs.
    void close() override;

private:
    int lineWidth_;
    PrinterSettings settings_;
    std::vector<std::string> program_;  // the spooler and its fixed arguments
    std::string job_;
    bool closed_ = false;
};

}  // namespace dw
