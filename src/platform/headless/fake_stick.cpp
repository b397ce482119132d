#include "platform/headless/headless_pc.hpp"

namespace dw {

StickState FakeStick::current() const {
    auto due = schedule_.upper_bound(clock_.now());
    if (due == schedule_.begin()) return base_;
    return std::prev(due)->second;
}

}  // namespace dw
