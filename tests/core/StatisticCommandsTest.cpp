#include "app/stats/StatisticCommands.h"
#include "app/draws/DrawFileFollow.h"

#include "StatisticFixture.h"

using namespace powerball;
using powerball::testing::draw;
using powerball::testing::StatisticTest;

namespace {

class StatisticCommandsTest : public StatisticTest {
protected:
    void SetUp() override {
        StatisticTest::SetUp();
        useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 6)});
        setWindow("2015-10-01", "2015-10-31");
    }
};

// Which statistics bring the chart page to the front by themselves.
TEST_F(StatisticCommandsTest, PageInFrontAfterEachStatistic) {
    struct Case {
        StatisticKind kind;
        bool generatorRunning;
        Page page;
    };
    const Case cases[] = {
        {StatisticKind::NumberFrequency, false, Page::Database},
        {StatisticKind::OverdueNumbers, false, Page::Chart},
        {StatisticKind::OverdueNumbers, true, Page::Chart},
        {StatisticKind::PowerballFrequency, false, Page::Database},
        {StatisticKind::OverduePowerballs, false, Page::Chart},
        {StatisticKind::OverduePowerballs, true, Page::Database},
        {StatisticKind::Pairs, false, Page::Chart},
        {StatisticKind::Triples, true, Page::Chart},
        {StatisticKind::Quads, false, Page::Chart},
        {StatisticKind::CrossSums, false, Page::Database},
        {StatisticKind::TipDistribution, false, Page::Chart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        state.pageInFront = Page::Database;
        state.generatorRunning = c.generatorRunning;
        runStatistic(state, c.kind);
        EXPECT_EQ(state.pageInFront, c.page);
    }
}

// After an update the chart page still counted the draws of before until a click: the chart
// follows the draw file, whoever changed it, with the statistic it shows and the page in
// front as they were.
TEST_F(StatisticCommandsTest, TheChartFollowsTheDrawFile) {
    EXPECT_FALSE(DrawFileFollow::follow(state)); // the first look only takes the mark
    // Overdue numbers: 20, never drawn, stands at one more than the draws counted.
    runStatistic(state, StatisticKind::OverdueNumbers);
    EXPECT_EQ(valueAt(20), 2);
    state.pageInFront = Page::Database;
    EXPECT_FALSE(DrawFileFollow::follow(state));

    // This process's write and another program's (the file renamed over, as every writer
    // does) alike.
    state.drawHistory().insertOrReplace(draw("2015-10-10", {7, 8, 9, 10, 11}, 12));
    EXPECT_TRUE(DrawFileFollow::follow(state));
    EXPECT_EQ(valueAt(20), 3);
    EXPECT_EQ(state.pageInFront, Page::Database);
    EXPECT_EQ(state.chartStatistic, StatisticKind::OverdueNumbers);

    const std::filesystem::path other = folder.file("written elsewhere.dat");
    std::filesystem::copy_file(state.drawHistory().path(), other);
    DrawHistory(other).insertOrReplace(draw("2015-10-14", {17, 18, 19, 21, 22}, 22));
    (void)DrawFileFollow::changed(state); // that write counted in this process too
    std::filesystem::rename(other, state.drawHistory().path());
    EXPECT_TRUE(DrawFileFollow::follow(state));
    EXPECT_EQ(valueAt(20), 4);
    EXPECT_FALSE(DrawFileFollow::follow(state));

    // A run of the generator reads the chart: it is left alone then.
    state.drawHistory().insertOrReplace(draw("2015-10-17", {27, 28, 29, 30, 31}, 2));
    state.generatorRunning = true;
    EXPECT_TRUE(DrawFileFollow::follow(state));
    EXPECT_EQ(valueAt(20), 4);
}

TEST_F(StatisticCommandsTest, ShortcutsShowTheChartPageFirst) {
    state.pageInFront = Page::Calculation;
    runStatisticOnChartPage(state, StatisticKind::CrossSums);
    EXPECT_EQ(state.pageInFront, Page::Chart);
    EXPECT_EQ(state.chart.barCount(), 1);
}

TEST_F(StatisticCommandsTest, EachKindFillsTheChart) {
    struct Case {
        StatisticKind kind;
        int bars;
    };
    const Case cases[] = {
        {StatisticKind::NumberFrequency, 69},
        {StatisticKind::OverdueNumbers, 69},
        {StatisticKind::PowerballFrequency, 26},
        {StatisticKind::OverduePowerballs, 26},
        {StatisticKind::Pairs, 68},
        {StatisticKind::Triples, 67},
        {StatisticKind::Quads, 69},
        {StatisticKind::CrossSums, 1},
        {StatisticKind::TipDistribution, 69},
    };
    for (const Case& c : cases) {
        runStatistic(state, c.kind);
        EXPECT_EQ(state.chart.barCount(), c.bars) << static_cast<int>(c.kind);
    }
}

} // namespace
