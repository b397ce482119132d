#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dw::test {
namespace {

// Unicode's own table of the well-formed byte sequences (Table 3-7 of the standard), written
// as its rows: the first byte, the range the second must fall in, and how many continuation
// bytes (80 to BF) follow. How long the well-formed character at the start of bytes is, or 0.
std::size_t wellFormedLength(const std::string& bytes) {
    struct Row {
        unsigned char firstLow, firstHigh, secondLow, secondHigh;
        std::size_t length;
    };
    static constexpr Row rows[] = {
        {0x00, 0x7F, 0, 0, 1},
        {0xC2, 0xDF, 0x80, 0xBF, 2},
        {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3},
        {0xED, 0xED, 0x80, 0x9F, 3},
        {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4},
        {0xF1, 0xF3, 0x80, 0xBF, 4},
        {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (const Row& row : rows) {
        if (byte(0) < row.firstLow || byte(0) > row.firstHigh) continue;
        if (row.length == 1) return 1;
        if (bytes.size() < row.length || byte(1) < row.secondLow || byte(1) > row.secondHigh) return 0;
        for (std::size_t i = 2; i < row.length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
        }
        return row.length;
    }
    return 0;
}

void expectDecodedAsTheTableSays(const std::string& bytes) {
    const Utf8Character decoded = decodeUtf8(bytes);
    const std::size_t want = wellFormedLength(bytes);
    ASSERT_EQ(decoded.length, want) << testing::PrintToString(bytes);
    if (want == 0) return;
    // The code point is the one whose encoding those bytes are.
    std::string encoded;
    appendUtf8(encoded, decoded.codePoint);
    ASSERT_EQ(encoded, bytes.substr(0, want));
}

TEST(Utf8, EverySequenceOfUpToThreeBytesIsReadAsUnicodesTableSays) {
    for (int first = 0; first < 256; ++first) {
        expectDecodedAsTheTableSays(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second) {
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            expectDecodedAsTheTableSays(two);
            if (first < 0xE0) continue;
            for (int third = 0; third < 256; ++third) expectDecodedAsTheTableSays(two + static_cast<char>(third));
        }
    }
}

TEST(Utf8, FourByteSequencesAtEveryEdge) {
    // Every first and second byte, the later ones at the edges of the continuation range and
    // just outside it.
    const int edges[] = {0x00, 0x7F, 0x80, 0x81, 0xBE, 0xBF, 0xC0, 0xFF};
    for (int first = 0xF0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            for (const int third : edges) {
                for (const int fourth : edges) {
                    expectDecodedAsTheTableSays({static_cast<char>(first), static_cast<char>(second),
                                                 static_cast<char>(third), static_cast<char>(fourth)});
                }
            }
        }
    }
}

TEST(Utf8, EveryCodePointIsWrittenAndReadBack) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string bytes;
        appendUtf8(bytes, c);
        const Utf8Character decoded = decodeUtf8(bytes);
        ASSERT_EQ(decoded.length, bytes.size()) << static_cast<std::uint32_t>(c);
        ASSERT_EQ(decoded.codePoint, c);
    }
}

}  // namespace
}  // namespace dw::test
