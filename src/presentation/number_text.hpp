#pragma once
#include <array>
#include <string>
#include <string_view>

namespace dw {

// A whole number as the screens print it: a blank (or the minus sign), the digits and one
// trailing blank, so " 0 " and "-5 ".
std::string numberText(int number);

// The same text in a buffer of its own: the status line prints three numbers with every hand.
class PrintedNumber {
public:
    explicit PrintedNumber(int number);
    std::string_view text() const { return {chars_.data() + first_, chars_.size() - first_}; }

private:
    std::array<char, 12> chars_{};  // "-2147483648 " at the longest
    std::size_t first_ = 0;
};

}  // namespace dw
