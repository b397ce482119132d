#include "platform/headless/headless_pc.hpp"

namespace dw {

HeadlessPc::HeadlessPc()
    : keys(clock),
      speaker(clock),
      stick(clock),
      platform_(Devices{display, keys, clock, random, speaker, stick, files, &record, &errors}) {
    keys.watchScreen(&platform_.screen());
}

void HeadlessPc::type(const std::string& text) {
    for (char c : text) keys.typeNow(static_cast<unsigned char>(c));
}

std::string HeadlessPc::text(int row, int column, int length) const {
    return platform_.screen().textAt(row, column, length);
}

}  // namespace dw
