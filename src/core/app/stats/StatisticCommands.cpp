/*
 * Sends each statistic kind to its show function and records the kind as the chart's statistic.
 * Later changes to the draw file can then repeat that statistic through renewChart, which keeps
 * the page in front unchanged and does nothing while the generator or an analysis is using the
 * chart.
 */
#include "app/stats/StatisticCommands.h"

#include "app/stats/DistributionCharts.h"
#include "app/stats/GroupStatistics.h"
#include "app/stats/NumberStatistics.h"

namespace powerball {

namespace {

void runInto(AppState& state, StatisticKind kind) {
    switch (kind) {
    case StatisticKind::NumberFrequency:
        return showNumberFrequency(state);
    case StatisticKind::OverdueNumbers:
        return showOverdueNumbers(state);
    case StatisticKind::PowerballFrequency:
        return showPowerballFrequency(state);
    case StatisticKind::OverduePowerballs:
        return showOverduePowerballs(state);
    case StatisticKind::Pairs:
        return showPairs(state);
    case StatisticKind::Triples:
        return showTriples(state);
    case StatisticKind::Quads:
        return showQuads(state);
    case StatisticKind::CrossSums:
        return showCrossSums(state);
    case StatisticKind::TipDistribution:
        return showTipDistribution(state);
    }
}

} // namespace

void runStatistic(AppState& state, StatisticKind kind) {
    runInto(state, kind);
    // Recorded only after the run returns, so a statistic that throws leaves the previously
    // remembered kind in place.
    state.chartStatistic = kind;
}

void renewChart(AppState& state) {
    const bool chartInUse = state.generatorRunning || state.generator.busy ||
                            state.analysis != RunPhase::Idle || state.analysisBusy;
    // With no statistic shown yet there is nothing to renew, and a running generator or analysis
    // must keep the bars it is reading.
    if (!state.chartStatistic || chartInUse)
        return;
    // Saved because some statistics bring the chart page to the front; restoring it makes a
    // renewal change only the chart.
    const Page inFront = state.pageInFront;
    runStatistic(state, *state.chartStatistic);
    state.pageInFront = inFront;
}

void runStatisticOnChartPage(AppState& state, StatisticKind kind) {
    // Set before the run, so even a statistic that leaves the page alone ends with the chart page
    // showing.
    state.pageInFront = Page::Chart;
    runStatistic(state, kind);
}

} // namespace powerball
