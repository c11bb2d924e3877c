/*
 * Tests the bar chart's value and shown ranges, its bar bookkeeping, the red colour for prime
 * white numbers, half-to-even rounding of values and of exact averages, and NumberMask's runs and
 * shifts. Each test builds its object from scratch and checks tables of cases, printing the
 * failing input with the assertion.
 */
#include "rules/stats/StatisticChart.h"
#include "base/GameRules.h"
#include "base/NumberMask.h"
#include "rules/stats/BarColor.h"
#include "rules/stats/Rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace powerball;

namespace {

// Gives the bars x positions 1, 2, 3 and so on, in input order, all in green.
std::vector<ChartBar> barsOf(const std::vector<int>& values) {
    std::vector<ChartBar> bars;
    int x = 1;
    for (int value : values)
        bars.push_back({x++, value, BarColors::Green});
    return bars;
}

TEST(StatisticChart, AutomaticRangeRunsFromZeroToTheLargestBar) {
    struct Case {
        std::vector<int> values;
        AxisRange range;
    };
    // An empty chart or all zeros gives {0, 0}. Otherwise the range runs from the smaller of 0 and
    // the minimum to the maximum: {3, 9, 5} gives {0, 9}, {-4, 2} keeps -4. For {-4, -1} the top
    // stays at -1 and is not lifted to 0.
    const Case cases[] = {
        {{}, {0, 0}},       {{0, 0, 0}, {0, 0}},  {{3, 9, 5}, {0, 9}},
        {{-4, 2}, {-4, 2}}, {{-4, -1}, {-4, -1}},
    };
    for (const Case& c : cases) {
        StatisticChart chart;
        for (const ChartBar& bar : barsOf(c.values))
            chart.addBar(bar.x, bar.value);
        chart.setAutomaticRange();
        EXPECT_EQ(chart.valueRange(), c.range) << ::testing::PrintToString(c.values);
        // In automatic mode the shown range equals the value range.
        EXPECT_EQ(chart.shownRange(), c.range) << ::testing::PrintToString(c.values);
    }
}

TEST(StatisticChart, FixedRangeFollowsTheBarsOnlyWhenAskedTo) {
    StatisticChart chart;
    const int values[] = {7, 3, 12};
    // The values get x positions 1 to 3 in the default colour, as bars()[2] below shows.
    chart.addNumberBars(values);
    // Fixing the range takes the bars' minimum and maximum, here 3 and 12, and turns automatic
    // mode off.
    chart.fixRangeToBars();
    EXPECT_FALSE(chart.automaticRange());
    EXPECT_EQ(chart.valueRange(), (AxisRange{3, 12}));

    chart.addBar(4, 40); // the fixed range stays as it was set
    EXPECT_EQ(chart.valueRange(), (AxisRange{3, 12}));
    EXPECT_EQ(chart.barCount(), 4);
    // value() and bars() are indexed by position from 0, so index 3 is the bar just added at x 4.
    EXPECT_EQ(chart.value(3), 40);
    EXPECT_EQ(chart.bars()[2], (ChartBar{3, 12, StatisticChart::kDefaultColor}));
}

TEST(StatisticChart, StartingAStatisticClearsTheBarsAndShowsOnlyItsSeries) {
    StatisticChart chart;
    chart.addBar(1, 5);
    chart.setCaption("old caption");
    // Starting a statistic empties the bars, shows only the statistic series and keeps the
    // caption.
    chart.startStatistic();
    EXPECT_EQ(chart.barCount(), 0);
    EXPECT_TRUE(chart.statisticSeriesOn());
    EXPECT_FALSE(chart.secondSeriesOn());
    EXPECT_EQ(chart.caption(), "old caption"); // each statistic sets its own caption
}

// 53, 59, 61 and 67 are primes like the others.
TEST(BarColor, EveryPrimeUpTo69IsRed) {
    const std::vector<int> red{2,  3,  5,  7,  11, 13, 17, 19, 23, 29,
                               31, 37, 41, 43, 47, 53, 59, 61, 67};
    // The loop also covers 0, 1 and 70, which must not be prime.
    for (int n = 0; n <= 70; ++n) {
        const bool isRed = std::find(red.begin(), red.end(), n) != red.end();
        EXPECT_EQ(isPrime(n), isRed) << n;
        EXPECT_EQ(whiteNumberBarColor(n), isRed ? BarColors::Red : BarColors::Green) << n;
    }
    // std::equal with both ranges also checks the length, so kPrimes must hold exactly these
    // primes in this order.
    EXPECT_TRUE(std::equal(kPrimes.begin(), kPrimes.end(), red.begin(), red.end()));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int rounded;
    };
    // Only exact halves go to the even neighbour: 2.4999 and 2.5001 round as usual, and negative
    // halves mirror the positive ones.
    for (const Case c : {Case{2.5, 2},
                         {3.5, 4},
                         {82.5, 82},
                         {2.4999, 2},
                         {2.5001, 3},
                         {-2.5, -2},
                         {-3.5, -4},
                         {12.0, 12}}) {
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    }
}

TEST(Rounding, AveragesAreExactBeforeRounding) {
    struct Case {
        std::int64_t total;
        std::int64_t count;
        std::int64_t average;
    };
    // The quotient is rounded without an inexact double in between: 165/2 = 82.5 gives 82, 7/2 =
    // 3.5 gives 4, 505000/3260 ≈ 154.9 gives 155, and -5/2 gives -2.
    for (const Case c : {Case{165, 2, 82},
                         {7, 2, 4},
                         {5, 2, 2},
                         {10, 4, 2},
                         {14, 4, 4},
                         {1, 3, 0},
                         {2, 3, 1},
                         {0, 5, 0},
                         {505000, 3260, 155},
                         {-5, 2, -2}}) {
        EXPECT_EQ(averageHalfEven(c.total, c.count), c.average) << c.total << "/" << c.count;
    }
}

TEST(NumberMask, RunsAcrossTheMiddleOfTheMask) {
    NumberMask drawn;
    for (int n : {1, 2, 62, 63, 64, 65, 69})
        drawn.insert(n);
    // Both values are ignored, so the size stays 7.
    drawn.insert(200); // not a number the mask can hold
    drawn.insert(-1);
    EXPECT_EQ(drawn.size(), 7);
    EXPECT_TRUE(drawn.contains(64));
    EXPECT_FALSE(drawn.contains(66));

    const auto numbersOf = [](const NumberMask& mask) {
        std::vector<int> numbers;
        mask.forEach([&](int n) { numbers.push_back(n); });
        return numbers;
    };
    EXPECT_EQ(numbersOf(drawn.runStarts(1)), numbersOf(drawn));
    // runStarts(k) keeps each member that starts k members in a row. For 62 to 65 and for 1, 2
    // with k = 2 that is 1, 62, 63 and 64; at k = 5 no run is long enough.
    EXPECT_EQ(numbersOf(drawn.runStarts(2)), (std::vector<int>{1, 62, 63, 64}));
    EXPECT_EQ(numbersOf(drawn.runStarts(3)), (std::vector<int>{62, 63}));
    EXPECT_EQ(numbersOf(drawn.runStarts(4)), (std::vector<int>{62}));
    EXPECT_TRUE(drawn.runStarts(5).empty());
    // Members below 64 fall away and the others drop by 64: 64, 65, 69 become 0, 1, 5.
    EXPECT_EQ(numbersOf(drawn.shiftedDown(64)), (std::vector<int>{0, 1, 5}));
}

} // namespace

namespace {

// A bar's length is its value: the shown axis starts at 0, so that a Powerball drawn 40
// times next to one drawn 66 times does not look as if it was never drawn.
TEST(StatisticChart, TheShownAxisStartsAtZero) {
    struct Case {
        std::vector<int> values;
        AxisRange shown;
    };
    const std::vector<Case> cases{
        {{75, 124, 98}, {0, 124}}, {{40, 66}, {0, 66}}, {{1, 40}, {0, 40}},
        {{0, 7}, {0, 7}},          {{5, 5}, {0, 5}},    {{-3, 5}, {-3, 5}},
    };
    // Non-negative values are shown from 0, e.g. {40, 66} is shown as {0, 66}. A negative minimum
    // such as -3 is kept as the bottom.
    for (const Case& c : cases) {
        StatisticChart chart;
        chart.addNumberBars(c.values);
        chart.fixRangeToBars();
        EXPECT_EQ(chart.shownRange(), c.shown) << ::testing::PrintToString(c.values);
        // The generator bands the numbers inside the range of the values, which stays.
        const auto [smallest, largest] = std::minmax_element(c.values.begin(), c.values.end());
        EXPECT_EQ(chart.valueRange(), (AxisRange{*smallest, *largest}));
    }
}

} // namespace
