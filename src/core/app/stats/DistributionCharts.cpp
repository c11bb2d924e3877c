/*
 * Draws the cross-sum and tip-distribution charts into state.chart. Only the tip chart, which
 * reads the sheet instead of a scan of draws, brings the chart page to the front.
 */
#include "app/stats/DistributionCharts.h"

#include "app/stats/StateScan.h"
#include "rules/stats/SumCharts.h"

namespace powerball {

void showCrossSums(AppState& state) {
    const StatisticScan scan = openScan(state, state, state.chart);
    chartCrossSums(scan, state.messages, state.chart);
    state.changed();
}

void showTipDistribution(AppState& state) {
    chartTipDistribution(state.tips, state.messages, state.chart);
    state.pageInFront = Page::Chart;
    state.changed();
}

} // namespace powerball
