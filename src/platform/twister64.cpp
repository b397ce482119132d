#include "platform/twister64.hpp"

#include <cstring>

namespace dw {

namespace {

constexpr std::size_t shift = 156;  // the twister's middle distance, m
constexpr std::uint64_t upperBits = ~std::uint64_t{0} << 31;
constexpr std::uint64_t lowerBits = ~upperBits;
constexpr std::uint64_t twistMatrix = 0xB5026F5AA96619E9ULL;

// Two words in a vector register; loads and stores at any place, by memcpy.
using TwoWords = std::uint64_t __attribute__((vector_size(16)));

TwoWords load(const std::uint64_t* words) {
    TwoWords pair;
    std::memcpy(&pair, words, sizeof pair);
    return pair;
}
void store(std::uint64_t* words, TwoWords pair) { std::memcpy(words, &pair, sizeof pair); }

// The recurrence for one word or two: from word k, the one after it and the one `shift` away.
template <typename Words>
Words twisted(Words word, Words after, Words away) {
    const Words y = (word & upperBits) | (after & lowerBits);
    const Words odd = after & 1;
    return away ^ (y >> 1) ^ (-odd & twistMatrix);
}

TwoWords tempered(TwoWords y) {
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
    y ^= (y << 37) & 0xFFF7EEE000000000ULL;
    return y ^ (y >> 43);
}

}  // namespace

void Twister64::seed(std::seed_seq& sequence) {
    // Two 32-bit words of the sequence to a state word, low half first; a state whose
    // significant bits are all zero would only ever give zeros, and gets its top bit set.
    std::array<std::uint32_t, 2 * stateSize> words;
    sequence.generate(words.begin(), words.end());
    bool zero = true;
    for (std::size_t k = 0; k < stateSize; ++k) {
        state_[k] = words[2 * k] | std::uint64_t{words[2 * k + 1]} << 32;
        zero = zero && (k == 0 ? (state_[k] & upperBits) == 0 : state_[k] == 0);
    }
    if (zero) state_[0] = std::uint64_t{1} << 63;
    next_ = stateSize;
}

void Twister64::refill() {
    std::uint64_t* const x = state_.data();
    // The first 156 words from words still to be twisted, the next from words already
    // twisted: in pairs, each pair's words read before it is written.
    std::size_t k = 0;
    for (; k < stateSize - shift; k += 2) store(x + k, twisted(load(x + k), load(x + k + 1), load(x + k + shift)));
    for (; k + 2 < stateSize; k += 2) store(x + k, twisted(load(x + k), load(x + k + 1), load(x + k - shift)));
    // Word 310, and 311 with word 0 after it.
    x[k] = twisted(x[k], x[k + 1], x[k - shift]);
    x[k + 1] = twisted(x[k + 1], x[0], x[k + 1 - shift]);

    for (std::size_t w = 0; w < stateSize; w += 2) store(outputs_.data() + w, tempered(load(x + w)));
    next_ = 0;
}

}  // namespace dw
