#include "text/bounded_lines.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dw::test {
namespace {

using Status = BoundedLineReader::Status;

struct Read {
    Status status;
    std::string line;
    bool ended = true;  // by a line end
    bool operator==(const Read&) const = default;
};

std::vector<Read> readAll(const std::string& input, std::size_t maxBytes) {
    std::string copy = input;
    std::FILE* in = copy.empty() ? std::fopen("/dev/null", "r") : fmemopen(copy.data(), copy.size(), "r");
    BoundedLineReader reader(in, maxBytes);
    std::vector<Read> reads;
    for (;;) {
        std::string_view line;
        const Status status = reader.next(line);
        if (status == Status::End) break;
        reads.push_back({status, std::string(line), reader.lineEnded()});
        if (status == Status::ReadError) break;
    }
    std::fclose(in);
    return reads;
}

TEST(BoundedLineReader, ReadsLinesUpToTheBoundAndSkipsLongerOnes) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<Read> want;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"lines", "one\ntwo\n", {{Status::Line, "one"}, {Status::Line, "two"}}},
        {"no last line end", "one\ntwo", {{Status::Line, "one"}, {Status::Line, "two", false}}},
        {"empty lines", "\n\nx\n", {{Status::Line, ""}, {Status::Line, ""}, {Status::Line, "x"}}},
        {"exactly the bound", "12345678\n", {{Status::Line, "12345678"}}},
        {"one byte over", "123456789\nnext\n", {{Status::TooLong, "12345678"}, {Status::Line, "next"}}},
        {"far over, last", std::string(100000, 'x'), {{Status::TooLong, "xxxxxxxx", false}}},
        {"far over, ended", std::string(100000, 'x') + "\n", {{Status::TooLong, "xxxxxxxx"}}},
        {"bytes kept whole", std::string("a\0b\r\n", 5), {{Status::Line, std::string("a\0b\r", 4)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readAll(c.input, 8), c.want);
    }
}

TEST(BoundedLineReader, AReadErrorIsNoEnd) {
    std::FILE* in = std::fopen(std::filesystem::temp_directory_path().c_str(), "r");
    ASSERT_NE(in, nullptr);
    BoundedLineReader reader(in, 100);
    std::string_view line;
    EXPECT_EQ(reader.next(line), Status::ReadError);
    EXPECT_EQ(reader.readError(), EISDIR);
    std::fclose(in);
}

}  // namespace
}  // namespace dw::test
