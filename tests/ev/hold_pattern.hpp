#pragma once
// Holds written as the analysis writes them, "HDHHH", for the tests' tables of cases.
#include <stdexcept>
#include <string>

#include "ev/report_text.hpp"

namespace dw::test {

inline HeldSet heldFromPattern(const char* pattern) {
    std::string error;
    const auto held = parseHoldPattern(pattern, error);
    if (!held) throw std::invalid_argument(error);
    return *held;
}

}  // namespace dw::test
