#pragma once
#include <string>

namespace dw {

// A whole number as the screens print it: a blank (or the minus sign), the digits and one
// trailing blank, so " 0 " and "-5 ".
std::string numberText(int number);

}  // namespace dw
