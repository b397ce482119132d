#pragma once
// The error log of the real PC: standard error, which while the game owns the terminal goes to
// the game's own log (see StderrLog) and is shown once the game has ended.
#include "platform/platform.hpp"

namespace dw {

class StderrErrors : public ErrorLog {
public:
    // "dealwise: " and the message, with any control characters in it escaped.
    void write(std::string_view message) override;
};

}  // namespace dw
