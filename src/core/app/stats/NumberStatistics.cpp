/*
 * Draws four number statistics into state.chart, each from a fresh openScan over the state. The
 * two frequency charts leave the page in front as it is, while the overdue charts bring the chart
 * page forward.
 */
#include "app/stats/NumberStatistics.h"

#include "app/stats/StateScan.h"
#include "rules/stats/NumberCharts.h"

namespace powerball {

void showNumberFrequency(AppState& state) {
    const StatisticScan scan = openScan(state, state, state.chart);
    chartNumberFrequency(scan, state.messages, state.chart);
    state.changed();
}

void showOverdueNumbers(AppState& state) {
    const StatisticScan scan = openScan(state, state, state.chart);
    chartOverdueNumbers(scan, state.messages, state.chart);
    state.pageInFront = Page::Chart;
    state.changed();
}

void showPowerballFrequency(AppState& state) {
    const StatisticScan scan = openScan(state, state, state.chart);
    chartPowerballFrequency(scan, state.messages, state.chart);
    state.changed();
}

void showOverduePowerballs(AppState& state) {
    const StatisticScan scan = openScan(state, state, state.chart);
    chartOverduePowerballs(scan, state.messages, state.chart);
    // While the generator runs, the page in front is left alone.
    if (!state.generatorRunning)
        state.pageInFront = Page::Chart;
    state.changed();
}

} // namespace powerball
