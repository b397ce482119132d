#include "platform/terminal/prepared_output.hpp"

// Only here: term.h, which declares tputs, defines macros with everyday names (columns, lines).
#include <curses.h>
#include <term.h>

namespace dw {

namespace {

// tputs hands its output to a function of one character and no context, so the buffer being
// filled is named here for the length of one call.
PreparedOutput* filling = nullptr;

}  // namespace

void PreparedOutput::appendTerminfo(const char* sequence) {
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) return;
    filling = this;
    tputs(sequence, 1, [](int c) {
        PreparedOutput& out = *filling;
        if (out.size_ < out.bytes_.size()) out.bytes_[out.size_++] = static_cast<char>(c);
        return c;
    });
    filling = nullptr;
}

}  // namespace dw
