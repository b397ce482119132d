#pragma once
// What the coach teaches, and so what the game calls a mistake: the chart of the instructions
// (the game's own verdict, and the default), or the best play by exact value.
#include <optional>
#include <string_view>

namespace dw {

enum class Teaching {
    Chart,  // following the chart is right; where it gives up value, that is a note on the chart
    Exact,  // a hold worth less than the best is wrong; holds of equal worth are all right
};

// "chart" and "exact", as the command line names them.
std::string_view teachingName(Teaching teaching);
std::optional<Teaching> parseTeaching(std::string_view name);

}  // namespace dw
