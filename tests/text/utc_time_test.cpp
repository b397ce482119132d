#include "text/utc_time.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace dw::test {
namespace {

// The C library's own calendar, which shares no code with ours.
std::string libraryText(std::int64_t epochSeconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[64];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// From 1900 to 2100, a step of a week and an hour and a second so that every weekday, hour
// and many a minute and second come round; and the edges of a few days besides.
TEST(UtcTime, AgreesWithTheCLibrarysCalendarFrom1900To2100) {
    constexpr std::int64_t from = -2208988800;  // 1900-01-01T00:00:00Z
    constexpr std::int64_t to = 4102444800;     // 2100-01-01T00:00:00Z
    constexpr std::int64_t step = 7 * 86400 + 3600 + 1;
    int checked = 0;
    for (std::int64_t t = from; t < to; t += step, ++checked) {
        for (const std::int64_t at : {t, t - t % 86400, t - t % 86400 - 1}) {
            ASSERT_EQ(utcTimeText(at), libraryText(at, "%Y-%m-%dT%H:%M:%SZ")) << at;
            ASSERT_EQ(compactUtcText(at), libraryText(at, "%Y%m%dT%H%M%SZ")) << at;
            ASSERT_EQ(utcMinuteText(at), libraryText(at, "%Y-%m-%d %H:%M")) << at;
            // %G and %V: the ISO week's year and number.
            ASSERT_EQ(isoWeekText(at), libraryText(at, "%G-W%V")) << at;
            ASSERT_EQ(parseUtcTime(utcTimeText(at)), at) << at;
        }
    }
    EXPECT_GT(checked, 10000);
}

}  // namespace
}  // namespace dw::test
