/*
 * Tests the pair, triple and quad charts. Each test loads draws with useDraws, sets the start and
 * selected days with setWindow, and calls a show function on the shared state. It then reads back
 * state.chart's bars, caption and value range, plus the current-draw fields that the show function
 * may rewrite. A run of neighbouring white numbers is counted once, at the bar of its lowest
 * number. The draw file is read before the chart or page is touched.
 */
#include "app/stats/GroupStatistics.h"
#include "app/stats/DistributionCharts.h"
#include "app/stats/NumberStatistics.h"

#include "draws/DrawFileError.h"

#include "StatisticFixture.h"

#include <map>
#include <numeric>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::StatisticTest;

namespace {

// Adds to the statistic fixture a view of the chart that keeps only the bars with a count.
class GroupStatisticsTest : public StatisticTest {
protected:
    // The bars that are not 0, by starting number.
    std::map<int, int> nonZeroBars() const {
        // Keyed by each bar's starting number, so comparisons ignore zero bars and bar order; a
        // chart of zeros gives an empty map.
        std::map<int, int> bars;
        for (const ChartBar& bar : state.chart.bars())
            if (bar.value != 0)
                bars[bar.x] = bar.value;
        return bars;
    }
};

TEST_F(GroupStatisticsTest, RunsCountAtTheirStartingNumber) {
    struct Case {
        std::array<int, 5> white;
        std::map<int, int> pairs;
        std::map<int, int> triples;
        std::map<int, int> quads;
    };
    // Worked examples. 4,5,6 holds the pairs 4-5 and 5-6 and the triple at 4. 28 to 31 holds three
    // pairs, two triples and one quad. The unsorted 67,68,69,1,2 is read by value, giving pairs at
    // 67, 68 and 1. Numbers two apart form no run.
    const Case cases[] = {
        {{4, 5, 6, 20, 40}, {{4, 1}, {5, 1}}, {{4, 1}}, {}},
        {{28, 29, 30, 31, 50}, {{28, 1}, {29, 1}, {30, 1}}, {{28, 1}, {29, 1}}, {{28, 1}}},
        // stored unsorted, as the update may store them; 69 and 1 are no neighbours
        {{67, 68, 69, 1, 2}, {{1, 1}, {67, 1}, {68, 1}}, {{67, 1}}, {}},
        {{10, 12, 14, 16, 18}, {}, {}, {}},
    };
    setWindow("2015-10-01", "2015-10-31");
    // useDraws replaces the draws for each case, so counts never carry over from the previous
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.white));
        useDraws({draw("2015-10-10", c.white, 1)});
        showPairs(state);
        EXPECT_EQ(nonZeroBars(), c.pairs);
        showTriples(state);
        EXPECT_EQ(nonZeroBars(), c.triples);
        showQuads(state);
        EXPECT_EQ(nonZeroBars(), c.quads);
    }
    // Numbers above 69 are a damaged record: reported, never counted.
    useDraws({draw("2015-10-10", {5, 70, 71, 72, 6}, 1)});
    EXPECT_THROW(showPairs(state), DrawFileError);
}

// Counted pairs: 1 to 5 gives 4, 4-6 gives 2, 28 to 31 gives 3, and 67-69 with 1-2 gives 3, so 12
// in all. Triples come to 3+1+2+1=7 and quads to 2+1=3.
TEST_F(GroupStatisticsTest, BarsAxisAndCaptionOfEachRunLength) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 1), draw("2015-10-10", {4, 5, 6, 20, 40}, 1),
              draw("2015-10-14", {28, 29, 30, 31, 50}, 1),
              draw("2015-10-17", {67, 68, 69, 1, 2}, 1)});
    setWindow("2015-10-01", "2015-10-31");

    showPairs(state);
    // A pair starts at most at 68 and a triple at 67, hence 68 and 67 bars. The quad chart still
    // shows 69 bars, the last three always zero.
    ASSERT_EQ(state.chart.barCount(), 68);
    EXPECT_EQ(state.chart.bars().front().x, 1);
    EXPECT_EQ(state.chart.bars().back().x, 68);
    EXPECT_EQ(valueAt(4), 2);
    EXPECT_EQ(valueAt(1), 2);
    // Pairs and triples fix the axis at zero to the highest count: here 2 at bars 1 and 4, and 1
    // for triples. Quads leave the range automatic.
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 2}));
    EXPECT_FALSE(state.chart.automaticRange());
    const std::vector<int> pairs = barValues();
    EXPECT_EQ(std::accumulate(pairs.begin(), pairs.end(), 0), 12);
    EXPECT_EQ(state.chart.caption(), "Ziehungen: 4   Paare gefunden:12");

    showTriples(state);
    ASSERT_EQ(state.chart.barCount(), 67);
    EXPECT_EQ(state.chart.bars().back().x, 67);
    EXPECT_EQ(state.chart.caption(), "Ziehungen: 4   Dreier gefunden:7");
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 1}));

    showQuads(state);
    ASSERT_EQ(state.chart.barCount(), 69);
    EXPECT_EQ(valueAt(67), 0);
    EXPECT_EQ(valueAt(68), 0);
    EXPECT_EQ(valueAt(69), 0);
    EXPECT_TRUE(state.chart.automaticRange());
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 1}));
    EXPECT_EQ(state.chart.caption(), "Ziehungen: 4   Vierer gefunden:3");
    for (const ChartBar& bar : state.chart.bars())
        EXPECT_EQ(bar.color, StatisticChart::kDefaultColor);
}

// Both window bounds are inclusive: the draws of the 10th and the 14th count, giving pairs 10-11
// and 20-21. 30, 40 and 50 are never neighbours.
TEST_F(GroupStatisticsTest, StartDayAndSelectedDayAreCounted) {
    useDraws(
        {draw("2015-10-07", {1, 2, 30, 40, 50}, 1), draw("2015-10-10", {10, 11, 30, 40, 50}, 1),
         draw("2015-10-14", {20, 21, 30, 40, 50}, 1), draw("2015-10-17", {60, 61, 30, 40, 50}, 1)});
    setWindow("2015-10-10", "2015-10-14");
    showPairs(state);
    EXPECT_EQ(nonZeroBars(), (std::map<int, int>{{10, 1}, {20, 1}}));
    EXPECT_EQ(state.chart.caption(), "Ziehungen: 2   Paare gefunden:2");
    EXPECT_EQ(state.scanFromDate, state.startDate);
}

// Every chart counts the draws from the start day to the selected day. The frequency chart
// said 1392 draws where the cross-sum and pair charts said 1391 over the same days: they
// left out a draw on the start day.
TEST_F(GroupStatisticsTest, EveryChartCountsTheSameDraws) {
    useDraws(
        {draw("2015-10-07", {1, 2, 30, 40, 50}, 1), draw("2015-10-10", {10, 11, 30, 40, 50}, 1),
         draw("2015-10-14", {20, 21, 30, 40, 50}, 1), draw("2015-10-17", {60, 61, 30, 40, 50}, 1)});
    setWindow("2015-10-07", "2015-10-14");
    // The trailing space keeps a count such as 30 or 31 from matching.
    const std::string three = "Ziehungen: 3 ";
    showNumberFrequency(state);
    EXPECT_NE(state.chart.caption().find(three), std::string::npos) << state.chart.caption();
    // Each show function takes only the state, so all can be called through one pointer.
    for (auto* show : {showPairs, showTriples, showQuads, showCrossSums}) {
        show(state);
        EXPECT_NE(state.chart.caption().find(three), std::string::npos) << state.chart.caption();
    }
    showOverdueNumbers(state);
    EXPECT_EQ(valueAt(3), 4) << "never drawn: one more than the three counted draws";
    // Every draw here has Powerball 1, so Powerball 2 was never drawn.
    showOverduePowerballs(state);
    EXPECT_EQ(valueAt(2), 3) << "never drawn: the three counted draws";
}

// The current draw is set to the 14th, outside the window ending on the 10th.
TEST_F(GroupStatisticsTest, LastDrawOfTheWindowBecomesTheCurrentNumbers) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 2),
              draw("2015-10-10", {7, 8, 9, 10, 11}, 12, 3),
              draw("2015-10-14", {21, 22, 23, 24, 25}, 8, 4)});
    state.currentDraw.date = day("2015-10-14");
    state.currentDraw.numbers = draw("2015-10-14", {21, 22, 23, 24, 25}, 8, 4).drawNumbers();
    state.drawIndex = 2;

    setWindow("2015-10-01", "2015-10-10");
    // Only the numbers follow the window's last draw; the date and drawIndex stay as set.
    showTriples(state);
    EXPECT_EQ(state.currentDraw.numbers,
              draw("2015-10-10", {7, 8, 9, 10, 11}, 12, 3).drawNumbers());
    EXPECT_EQ(state.currentDraw.date, day("2015-10-14"));
    EXPECT_EQ(state.drawIndex, 2);

    const CurrentDraw before = state.currentDraw;
    // An empty window leaves the current numbers alone and still fills 68 zero bars.
    setWindow("2015-10-15", "2015-10-31"); // no draw
    showPairs(state);
    EXPECT_EQ(state.currentDraw.numbers, before.numbers);
    EXPECT_EQ(state.chart.caption(), "Ziehungen: 0   Paare gefunden:0");
    EXPECT_EQ(barValues(), std::vector<int>(68, 0));
}

// No draws are loaded here, so the draw file is missing.
TEST_F(GroupStatisticsTest, MissingFileStopsBeforeTheChartIsTouched) {
    state.chart.addBar(1, 9);
    state.pageInFront = Page::Database;
    EXPECT_THROW(showQuads(state), DrawFileError);
    // The bar added beforehand and the page in front must survive the failure.
    EXPECT_EQ(state.chart.barCount(), 1);
    EXPECT_EQ(state.pageInFront, Page::Database);
}

} // namespace
