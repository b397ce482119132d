#include "text/utc_time.hpp"

#include <chrono>
#include <cstdio>

namespace dw {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

struct CivilTime {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> time;
};

// The day and the time of day; floor keeps a time before 1970 on the day it falls in.
CivilTime civilTime(std::int64_t epochSeconds) {
    const sys_seconds moment{std::chrono::seconds{epochSeconds}};
    const sys_days day = std::chrono::floor<days>(moment);
    return {std::chrono::year_month_day{day}, std::chrono::hh_mm_ss{moment - day}};
}

// Formatted with the fields in the order given: year, month, day, hour, minute, second.
std::string formatted(const char* format, const CivilTime& t) {
    char text[48];
    std::snprintf(text, sizeof text, format, static_cast<int>(t.date.year()), static_cast<unsigned>(t.date.month()),
                  static_cast<unsigned>(t.date.day()), static_cast<int>(t.time.hours().count()),
                  static_cast<int>(t.time.minutes().count()), static_cast<int>(t.time.seconds().count()));
    return text;
}

// The digits at text[at, at + count), or -1 when any is not a digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string utcTimeText(std::int64_t epochSeconds) {
    return formatted("%04d-%02u-%02uT%02d:%02d:%02dZ", civilTime(epochSeconds));
}

std::optional<std::int64_t> parseUtcTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const std::int64_t dayStart = std::chrono::sys_seconds{sys_days{date}}.time_since_epoch().count();
    return dayStart + hour * 3600 + minute * 60 + second;
}

std::string compactUtcText(std::int64_t epochSeconds) {
    return formatted("%04d%02u%02uT%02d%02d%02dZ", civilTime(epochSeconds));
}

std::string utcMinuteText(std::int64_t epochSeconds) {
    return formatted("%04d-%02u-%02u %02d:%02d", civilTime(epochSeconds));
}

std::string isoWeekText(std::int64_t epochSeconds) {
    using std::chrono::Monday;
    const sys_days day = std::chrono::floor<days>(sys_seconds{std::chrono::seconds{epochSeconds}});
    // The week is the year's that its Thursday falls in, counted from that year's first.
    const sys_days thursday = day - (std::chrono::weekday{day} - Monday) + days{3};
    const std::chrono::year year = std::chrono::year_month_day{thursday}.year();
    const auto week = (thursday - sys_days{year / std::chrono::January / 1}).count() / 7 + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-W%02d", static_cast<int>(year), static_cast<int>(week));
    return text;
}

}  // namespace dw
