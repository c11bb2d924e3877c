/*
 * Reads every draw record into a scan over the StartDate to SelectedDate window, then starts a
 * fresh chart statistic.
 */
#include "app/stats/StateScan.h"

namespace powerball {

StatisticScan openScan(const ProgramFiles& files, DrawView& view, StatisticChart& chart) {
    StatisticScan scan(files.drawHistory().readAll(), view.startDate, view.selectedDate);
    view.scanFromDate = view.startDate;
    chart.startStatistic();
    return scan;
}

} // namespace powerball
