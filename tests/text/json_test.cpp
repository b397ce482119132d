#include "text/json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dw::test {
namespace {

TEST(JsonString, EscapesAsTheRfcAsksAndIsAlwaysUtf8) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain words", R"("plain words")"},
        // the two that must be escaped besides the controls; the solidus need not be
        {R"(a "quoted" \ back)", R"("a \"quoted\" \\ back")"},
        {"a/b", R"("a/b")"},
        // controls: the five with short forms, the rest as \u00XX, DEL as it is
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1b\x1f", 4), R"("\u0000\u0001\u001b\u001f")"},
        {"\x7f", "\"\x7f\""},
        // well-formed UTF-8 as it is, C1 controls among it (they need no escape)
        {"caf\xc3\xa9 \xe2\x99\xa5 \xf0\x9f\x82\xa1", "\"caf\xc3\xa9 \xe2\x99\xa5 \xf0\x9f\x82\xa1\""},
        {"\xc2\x9b", "\"\xc2\x9b\""},
        // every byte that is no UTF-8 becomes U+FFFD: a HOME of Latin-1, a stray byte, a cut
        // sequence, an encoded surrogate, an over-long form
        {"/home/ren\xe9", "\"/home/ren\xef\xbf\xbd\""},
        {"\xff", "\"\xef\xbf\xbd\""},
        {"\xe2\x99", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
        {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
        // a quotation mark right after a broken sequence is still escaped
        {"\xc3\"", "\"\xef\xbf\xbd\\\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(jsonString(c.text), c.want);
    }
}

TEST(JsonFields, AnObjectOnOneLineInTheOrderWritten) {
    JsonFields totals;
    totals.number("hands", 7).written("coinsLost", "3.223456");
    EXPECT_EQ(totals.list(), R"("hands": 7, "coinsLost": 3.223456)");
    const std::string week = JsonFields().text("week", "2025-W09").fields(totals).object();
    EXPECT_EQ(week, R"({"week": "2025-W09", "hands": 7, "coinsLost": 3.223456})");
    EXPECT_EQ(JsonFields().fields(totals).object(), "{" + totals.list() + "}");
    EXPECT_EQ(JsonFields().object(), "{}");
    EXPECT_EQ(JsonFields().text("a\"b", "\n").number("n", -5).object(), R"({"a\"b": "\n", "n": -5})");
    EXPECT_EQ(jsonArray({}), "[]");
    EXPECT_EQ(jsonArray({jsonString("Tc"), jsonString("Jd"), week}), R"(["Tc", "Jd", )" + week + "]");
}

}  // namespace
}  // namespace dw::test
