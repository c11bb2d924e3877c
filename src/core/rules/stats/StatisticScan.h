#pragma once

#include "draws/DrawRecord.h"

#include <vector>

namespace powerball {

// The draws one statistic counts: those dated from `from` up to `to`, both days included, in
// file order. Every chart counts the same draws, so their captions agree on the count.
class StatisticScan {
public:
    StatisticScan(std::vector<DrawRecord> records, double from, double to);

    bool inWindow(double date) const;

    // Calls visit(record) for each draw of the window, in file order.
    template <class Visitor> void forEachDraw(Visitor&& visit) const {
        for (const DrawRecord& record : m_records)
            if (inWindow(record.date))
                visit(record);
    }

private:
    std::vector<DrawRecord> m_records;
    double m_from;
    double m_to;
};

} // namespace powerball
