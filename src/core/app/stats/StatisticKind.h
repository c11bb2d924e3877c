#pragma once

namespace powerball {

// The statistics that the chart page, the "Datenbank" page, the shortcuts of the options
// and the command line can ask for.
enum class StatisticKind {
    NumberFrequency,
    OverdueNumbers,
    PowerballFrequency,
    OverduePowerballs,
    Pairs,
    Triples,
    Quads,
    CrossSums,
    TipDistribution,
};

} // namespace powerball
