#pragma once

#include "app/AppState.h"
#include "app/stats/StatisticKind.h"

namespace powerball {

// Runs one statistic into the chart. Whether it brings the chart page to the front is the
// statistic's own rule. The chart remembers which statistic it shows.
void runStatistic(AppState& state, StatisticKind kind);

// The chart's statistic once more, over the draws as the file holds them now: after the
// file changed, the chart's count and bars follow it. The page in front stays; nothing
// happens while a run of the generator or an analysis reads the chart.
void renewChart(AppState& state);

// The shortcuts beside the options: bring the chart page to the front first, then run the
// statistic, so that it shows whatever the statistic's own rule is.
void runStatisticOnChartPage(AppState& state, StatisticKind kind);

} // namespace powerball
