#include "presentation/number_text.hpp"

#include <cstdlib>

namespace dw {

std::string numberText(int number) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    return (number < 0 ? "-" : " ") + digits + " ";
}

}  // namespace dw
