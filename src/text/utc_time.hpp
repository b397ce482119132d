#pragma once
// Dates and times as the record writes them: UTC, whole seconds since 1970-01-01, so that a
// record means the same in every time zone and sorts as it was played. The calendar is the
// proleptic Gregorian one of <chrono>, for the years 0 to 9999 that four digits hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

// "2025-03-01T14:22:33Z"
std::string utcTimeText(std::int64_t epochSeconds);
// Exactly that form, or nothing.
std::optional<std::int64_t> parseUtcTime(std::string_view text);

// "20250301T142233Z": no separators, for names of files and sessions.
std::string compactUtcText(std::int64_t epochSeconds);

// "2025-03-01 14:22", for people.
std::string utcMinuteText(std::int64_t epochSeconds);

// The ISO week, Monday to Sunday, "2025-W09": the week of the year its Thursday falls in.
std::string isoWeekText(std::int64_t epochSeconds);

}  // namespace dw
