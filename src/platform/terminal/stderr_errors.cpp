#include "platform/terminal/stderr_errors.hpp"

#include <cstdio>

#include "text/terminal_text.hpp"

namespace dw {

void StderrErrors::write(std::string_view message) {
    // A reason may quote another program or a file name: it must not drive the terminal it
    // is shown on.
    std::fprintf(stderr, "dealwise: %s\n", escapeControls(message).c_str());
    std::fflush(stderr);
}

}  // namespace dw
