/*
 * Tests the two distribution charts built on the shared statistic fixture. showCrossSums draws one
 * bar for each cross sum from the smallest to the largest sum of the draws in the chosen date
 * window. showTipDistribution counts the white numbers of the sheet's rows into 69 fixed bars. The
 * fixture's useDraws and setWindow prepare the draws and the window, and valueAt and barValues
 * read the bars back.
 */
#include "app/stats/DistributionCharts.h"

#include "StatisticFixture.h"
#include "draws/DrawFileError.h"

using namespace powerball;
using powerball::testing::draw;
using powerball::testing::StatisticTest;

namespace {

class DistributionChartsTest : public StatisticTest {};

TEST_F(DistributionChartsTest, CrossSumsSpanTheSumsThatOccurred) {
    // Worked: the sums are 15, 150 and 25, and the window holds only the first two, so the bars
    // run from 15 to 150, 136 in all.
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 1), draw("2015-10-10", {10, 20, 30, 40, 50}, 1),
              draw("2015-10-14", {3, 4, 5, 6, 7}, 1)});
    setWindow("2015-10-06", "2015-10-10");
    showCrossSums(state);

    ASSERT_EQ(state.chart.barCount(), 136);
    EXPECT_EQ(state.chart.bars().front(), (ChartBar{15, 1, StatisticChart::kDefaultColor}));
    EXPECT_EQ(state.chart.bars().back(), (ChartBar{150, 1, StatisticChart::kDefaultColor}));
    for (int sum = 16; sum < 150; ++sum)
        EXPECT_EQ(valueAt(sum), 0) << sum;
    EXPECT_TRUE(state.chart.automaticRange());
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 1}));
    // 82.5 rounds to the even neighbour.
    EXPECT_EQ(state.chart.caption(),
              "Quersummenverteilung     Ziehungen: 2    mittlere Quersumme: 82");
}

// Worked: the window starts on 10 October and holds the sums 150 and 155 (11+21+31+41+51), so six
// bars run from 150 to 155.
TEST_F(DistributionChartsTest, CrossSumWindowCountsTheStartDay) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 1), draw("2015-10-10", {10, 20, 30, 40, 50}, 1),
              draw("2015-10-14", {11, 21, 31, 41, 51}, 1)});
    setWindow("2015-10-10", "2015-10-14");
    showCrossSums(state);
    ASSERT_EQ(state.chart.barCount(), 6);
    EXPECT_EQ(state.chart.bars().front().x, 150);
    EXPECT_EQ(state.chart.bars().back().x, 155);
    // After the chart the scan start equals the window's start.
    EXPECT_EQ(state.scanFromDate, state.startDate);
}

TEST_F(DistributionChartsTest, EmptyWindowShowsNoBarsAndKeepsTheCaption) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 1)});
    setWindow("2015-10-08", "2015-10-31");
    // A caption and a bar set beforehand show what the empty window clears and what it keeps.
    state.chart.setCaption("before");
    state.chart.addBar(1, 1);
    showCrossSums(state);
    EXPECT_EQ(state.chart.barCount(), 0);
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 0}));
    EXPECT_EQ(state.chart.caption(), "before");
}

TEST_F(DistributionChartsTest, ADamagedRecordIsReportedInsteadOfCounted) {
    // Every white number of a record inside the window is 255.
    useDraws({draw("2015-10-07", {255, 255, 255, 255, 255}, 1),
              draw("2015-10-10", {10, 20, 30, 40, 50}, 1)});
    setWindow("2015-10-01", "2015-10-31");
    EXPECT_THROW(showCrossSums(state), DrawFileError);
}

TEST_F(DistributionChartsTest, TipsCountUpToTheFirstFieldWithoutANumber) {
    state.tips.setLine(0, "1,2,3,4,5,6,");
    state.tips.setLine(2, "1,20,30,40,47,6,"); // row 2 is empty: row 3 is not counted
    showTipDistribution(state);
    ASSERT_EQ(state.chart.barCount(), 69);
    for (int n = 1; n <= 69; ++n)
        EXPECT_EQ(valueAt(n), n <= 5 ? 1 : 0) << n;
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 1}));
    // The tip chart keeps a fixed range instead of an automatic one.
    EXPECT_FALSE(state.chart.automaticRange());
    EXPECT_EQ(state.chart.caption(), "Zahlenverteilung des Tippes");
    for (const ChartBar& bar : state.chart.bars())
        EXPECT_EQ(bar.color, whiteNumberBarColor(bar.x));

    state.tips.setLine(1, "1,2,7,8,");
    showTipDistribution(state); // row 2 ends after its fourth number
    // Worked: number 1 now counts from rows 0 and 1, while 20 of the third row stays 0 because
    // counting stopped at the empty fifth field of the second row.
    EXPECT_EQ(valueAt(1), 2);
    EXPECT_EQ(valueAt(8), 1);
    EXPECT_EQ(valueAt(20), 0);
}

TEST_F(DistributionChartsTest, EmptySheetGivesZeroBars) {
    showTipDistribution(state);
    EXPECT_EQ(barValues(), std::vector<int>(69, 0));
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 0}));
}

TEST_F(DistributionChartsTest, TipNumbersOutsideTheSheetRangeCountTowardNoBar) {
    // The fields validate what the user types; a value written around that is still safe.
    state.tips.row(0).fields = {"0", "70", "-3", "9", "9", "", ""};
    showTipDistribution(state);
    // Only the two 9s count; 0, 70 and -3 make no bar, and the range follows the largest count.
    EXPECT_EQ(valueAt(9), 2);
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 2}));
}

} // namespace
