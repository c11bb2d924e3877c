/*
 * Holds the draws and an inclusive date window; the header's forEachDraw filters the draws through
 * inWindow.
 */
#include "rules/stats/StatisticScan.h"

#include <utility>

namespace powerball {

StatisticScan::StatisticScan(std::vector<DrawRecord> records, double from, double to)
    : m_records(std::move(records)), m_from(from), m_to(to) {}

bool StatisticScan::inWindow(double date) const {
    return date >= m_from && date <= m_to;
}

} // namespace powerball
