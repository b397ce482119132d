#include "coach/teaching.hpp"

namespace dw {

std::string_view teachingName(Teaching teaching) { return teaching == Teaching::Exact ? "exact" : "chart"; }

std::optional<Teaching> parseTeaching(std::string_view name) {
    if (name == "chart") return Teaching::Chart;
    if (name == "exact") return Teaching::Exact;
    return std::nullopt;
}

}  // namespace dw
