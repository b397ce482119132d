#include "charts/chart_generator.hpp"

#include "charts/chart_search.hpp"

namespace dw {

GeneratedChart generateChart(const MachineDeals& machine, const ChartSettings& settings) {
    return generateChart(buildDealTable(machine, settings.threads), settings);
}

GeneratedChart generateChart(const DealTable& table, const ChartSettings& settings) {
    const std::vector<int> lines =
        simplestEquivalents(table, searchChart(table, {settings.maxLines, settings.threads}));
    GeneratedChart chart;
    chart.rules = table.vocabulary.rules;
    for (const int line : lines) chart.lines.push_back(table.vocabulary.conditions[static_cast<std::size_t>(line)]);
    return chart;
}

}  // namespace dw
