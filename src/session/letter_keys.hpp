#pragma once
// Letter commands work in either case, so that Caps Lock never changes what a key does.
#include <optional>

#include "platform/platform.hpp"

namespace dw {

// True when the key read is the letter (given in either case), typed in either case.
constexpr bool isLetter(std::optional<Key> key, char letter) {
    const Key upper = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
    return key && (*key == upper || *key == upper - 'A' + 'a');
}

}  // namespace dw
