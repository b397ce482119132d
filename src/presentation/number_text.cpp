#include "presentation/number_text.hpp"

#include <cstdlib>

namespace dw {

std::string numberText(int number) { return std::string(PrintedNumber(number).text()); }

PrintedNumber::PrintedNumber(int number) {
    // Written from the end: the trailing blank, the digits from the last, then the sign.
    std::size_t at = chars_.size();
    chars_[--at] = ' ';
    long long left = std::abs(static_cast<long long>(number));
    do {
        chars_[--at] = static_cast<char>('0' + left % 10);
        left /= 10;
    } while (left != 0);
    chars_[--at] = number < 0 ? '-' : ' ';
    first_ = at;
}

}  // namespace dw
