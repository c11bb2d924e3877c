/*
 * Checks the four number charts (how often each white number and each Powerball was drawn, and for
 * how many draws each has been overdue) against small draw files written through the StatisticTest
 * fixture. Each test loads draws with useDraws, narrows the counted span with setWindow, then
 * calls a show command on the shared AppState and reads its chart back through barCount, valueAt,
 * barValues, valueRange and caption. Together the tests pin which draws the window counts, the bar
 * values and colours, and the captions built from the message table of the moment. They also pin
 * that a damaged record or a missing draw file raises DrawFileError, and that a missing file
 * leaves the chart, the scan date and the page in front as they were.
 */
#include "app/stats/NumberStatistics.h"

#include "app/stats/StatisticCommands.h"
#include "draws/DrawFileError.h"

#include "StatisticFixture.h"

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::StatisticTest;

namespace {

// Adds no members; every test reads the fixture's state, folder and chart helpers directly.
class NumberStatisticsTest : public StatisticTest {};

// Both draws fall inside the window, so two draws are counted; the overdue value is how many
// counted draws back a number last came up.
TEST_F(NumberStatisticsTest, OverdueCountsOverTwoDraws) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 7), draw("2015-10-10", {5, 6, 7, 8, 9}, 9)});
    setWindow("2015-10-01", "2015-10-10");

    showOverdueNumbers(state);
    ASSERT_EQ(state.chart.barCount(), 69);
    // Worked values: 1..4 appear only in the older draw, giving 2; 5..9 appear in the newest,
    // giving 1; a white number never drawn gets the draw count plus one, 3.
    for (int n = 1; n <= 69; ++n)
        EXPECT_EQ(valueAt(n), n <= 4 ? 2 : n <= 9 ? 1 : 3) << n;
    // The range runs from the smallest to the largest bar and is set by the command, which is why
    // automaticRange is expected to be off.
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{1, 3}));
    EXPECT_FALSE(state.chart.automaticRange());
    EXPECT_EQ(state.chart.caption(),
              "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?");

    // Powerball 9 is in the newest draw, giving 1, and 7 in the older, giving 2; unlike white
    // numbers, a Powerball never drawn gets the plain draw count, 2, not 3.
    showOverduePowerballs(state);
    ASSERT_EQ(state.chart.barCount(), 26);
    for (int n = 1; n <= 26; ++n)
        EXPECT_EQ(valueAt(n), n == 9 ? 1 : 2) << n;
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{1, 2}));
    EXPECT_EQ(state.chart.caption(), "Welche Powerballzahl wurde am längsten nicht gezogen?");
}

TEST_F(NumberStatisticsTest, FrequencyCountsAndCaption) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 7), draw("2015-10-10", {10, 20, 30, 40, 50}, 7),
              draw("2015-10-14", {1, 20, 53, 59, 67}, 26)});
    // The window ends on 2015-10-10, so the third draw of 2015-10-14 counts toward no bar, which
    // is why 53, drawn only then, stays 0.
    setWindow("2015-10-01", "2015-10-10");

    showNumberFrequency(state);
    ASSERT_EQ(state.chart.barCount(), 69);
    EXPECT_EQ(valueAt(1), 1);
    EXPECT_EQ(valueAt(20), 1);
    EXPECT_EQ(valueAt(53), 0);
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 1}));
    // Cross sums 15 and 150: 82.5 rounds to the even 82.
    EXPECT_EQ(state.chart.caption(), "Zahlenverteilung     Ziehungen: 2    mittlere Quersumme: 82");

    // Powerball 7 came up in both counted draws and 26 only in the excluded one, so the range is
    // {0, 2}.
    showPowerballFrequency(state);
    ASSERT_EQ(state.chart.barCount(), 26);
    EXPECT_EQ(valueAt(7), 2);
    EXPECT_EQ(valueAt(26), 0);
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 2}));
    EXPECT_EQ(state.chart.caption(), "Wie oft wurden die einzelnen Sternenzahlen gezogen?");
}

// Bars are ordered by number, so index n - 1 holds number n; white charts colour each bar by
// whiteNumberBarColor and Powerball charts use green throughout.
TEST_F(NumberStatisticsTest, WhiteChartsMarkEveryPrimeUpTo69) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 7)});
    setWindow("2015-10-01", "2015-10-10");
    // The same colour rule must hold for the frequency chart and the overdue chart alike.
    for (auto* show : {showNumberFrequency, showOverdueNumbers}) {
        show(state);
        for (const ChartBar& bar : state.chart.bars())
            EXPECT_EQ(bar.color, whiteNumberBarColor(bar.x)) << bar.x;
        EXPECT_EQ(state.chart.bars()[46].color, BarColors::Red); // 47
        for (int prime : {53, 59, 61, 67})
            EXPECT_EQ(state.chart.bars()[static_cast<std::size_t>(prime - 1)].color, BarColors::Red)
                << prime;
        EXPECT_EQ(state.chart.bars()[68].color, BarColors::Green); // 69 = 3 * 23
    }
    for (auto* show : {showPowerballFrequency, showOverduePowerballs}) {
        show(state);
        for (const ChartBar& bar : state.chart.bars())
            EXPECT_EQ(bar.color, BarColors::Green) << bar.x;
    }
}

// A draw on StartDate counts for every statistic, a draw after SelectedDate for none.
TEST_F(NumberStatisticsTest, WindowBounds) {
    // The window from 2015-10-10 to 2015-10-14 takes in the second and third draw only; the first
    // lies before StartDate and the fourth after SelectedDate.
    useDraws({draw("2015-10-07", {11, 12, 13, 14, 15}, 3), draw("2015-10-10", {1, 2, 3, 4, 5}, 1),
              draw("2015-10-14", {21, 22, 23, 24, 25}, 2),
              draw("2015-10-17", {31, 32, 33, 34, 35}, 4)});
    setWindow("2015-10-10", "2015-10-14");
    struct Case {
        const char* name;
        void (*show)(AppState&);
        int startDayNumber; // a number of the draw on StartDate
        int startDayValue;  // its bar
        int afterEndNumber; // a number of the draw after SelectedDate
        int afterEndValue;  // its bar
    };
    const Case cases[] = {
        {"frequency", showNumberFrequency, 1, 1, 31, 0},
        {"powerball frequency", showPowerballFrequency, 1, 1, 4, 0},
        // two counted draws: drawn in the first of them means 2, not drawn 1 + 2
        {"overdue", showOverdueNumbers, 1, 2, 31, 3},
        // two counted draws: drawn in the first means 2, not drawn 2
        {"overdue powerballs", showOverduePowerballs, 1, 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(state);
        EXPECT_EQ(valueAt(c.startDayNumber), c.startDayValue);
        EXPECT_EQ(valueAt(c.afterEndNumber), c.afterEndValue);
    }
    // Powerball 2 belongs to the newest counted draw of 2015-10-14, so it is overdue by 1.
    showOverduePowerballs(state);
    EXPECT_EQ(valueAt(2), 1);
    // The counted cross sums are 15 and 21 + 22 + 23 + 24 + 25 = 115, so the mean is 130 / 2 = 65.
    showNumberFrequency(state);
    EXPECT_EQ(state.chart.caption(), "Zahlenverteilung     Ziehungen: 2    mittlere Quersumme: 65");
}

TEST_F(NumberStatisticsTest, PowerballsOfTheOlderDrumCountTowardNoBar) {
    // Older records hold Powerballs up to 42.
    useDraws({draw("2008-10-04", {7, 8, 9, 55, 1}, 42), draw("2015-10-10", {2, 3, 4, 5, 6}, 26)});
    setWindow("2008-10-01", "2015-10-10");
    showPowerballFrequency(state);
    // Summing every bar proves the Powerball 42 of 2008 went into no bar at all; only the 26 of
    // 2015 is counted.
    int counted = 0;
    for (int value : barValues())
        counted += value;
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(valueAt(26), 1);
}

TEST_F(NumberStatisticsTest, ADamagedRecordIsReportedInsteadOfCounted) {
    // Each of the four commands must throw on these records rather than count them.
    useDraws({draw("2015-10-07", {0, 70, 255, 69, 1}, 42), draw("2015-10-10", {2, 3, 4, 5, 6}, 0)});
    setWindow("2015-10-01", "2015-10-10");
    EXPECT_THROW(showNumberFrequency(state), DrawFileError);
    EXPECT_THROW(showPowerballFrequency(state), DrawFileError);
    EXPECT_THROW(showOverdueNumbers(state), DrawFileError);
    EXPECT_THROW(showOverduePowerballs(state), DrawFileError);
}

TEST_F(NumberStatisticsTest, EmptyWindowKeepsTheFrequencyCaption) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 7)});
    // The only draw lies before the window, so no draw is counted.
    setWindow("2015-10-08", "2015-10-20");
    state.chart.setCaption("before");

    showNumberFrequency(state);
    EXPECT_EQ(barValues(), std::vector<int>(69, 0));
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{0, 0}));
    // With no draw counted the frequency command leaves the earlier caption in place instead of
    // writing one with zero draws.
    EXPECT_EQ(state.chart.caption(), "before");

    showOverdueNumbers(state);
    // With zero draws counted every white number is overdue by 0 + 1 = 1, and every Powerball by
    // 0.
    EXPECT_EQ(barValues(), std::vector<int>(69, 1));
    EXPECT_EQ(state.chart.valueRange(), (AxisRange{1, 1}));

    showOverduePowerballs(state);
    EXPECT_EQ(barValues(), std::vector<int>(26, 0));
}

TEST_F(NumberStatisticsTest, CaptionsComeFromTheMessageTableOfTheMoment) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 7)});
    setWindow("2015-10-01", "2015-10-20");
    // The built-in table is copied and four entries are replaced, so the caption can only match if
    // it is built from state.messages at the moment of the call.
    std::vector<std::string> english = MessageTable::builtIn();
    english[32] = "Draws";
    english[43] = "Cross sum";
    english[46] = "Number distribution";
    english[Msg::AverageCrossSum] = "Average sum";
    state.messages.replaceAll(english);
    showNumberFrequency(state);
    // One draw with cross sum 1 + 2 + 3 + 4 + 5 = 15; the replaced index 43 text does not appear,
    // since the mean's label comes from Msg::AverageCrossSum.
    EXPECT_EQ(state.chart.caption(), "Number distribution     Draws: 1    Average sum: 15");
}

TEST_F(NumberStatisticsTest, EachScanCopiesStartDateAndAMissingFileTouchesNothing) {
    useDraws({draw("2015-10-07", {1, 2, 3, 4, 5}, 7)});
    setWindow("2015-10-01", "2015-10-20");
    // Clearing scanFromDate first shows that the scan itself writes StartDate there.
    state.scanFromDate = 0;
    showPowerballFrequency(state);
    EXPECT_EQ(state.scanFromDate, state.startDate);

    // From here on the fixture's draw file is gone, so every command must fail before it touches
    // any state.
    std::filesystem::remove(folder.file("Powerball.dat"));
    const StatisticChart before = state.chart;
    // StartDate and the page in front are changed after the snapshot; the expectations below show
    // a failed scan neither copies the new StartDate nor switches the page.
    state.startDate = day("2015-10-05");
    state.pageInFront = Page::Database;
    for (auto* show :
         {showNumberFrequency, showOverdueNumbers, showPowerballFrequency, showOverduePowerballs}) {
        EXPECT_THROW(show(state), DrawFileError);
        EXPECT_EQ(state.chart.bars(), before.bars());
        EXPECT_EQ(state.chart.caption(), before.caption());
        EXPECT_EQ(state.scanFromDate, day("2015-10-01"));
        EXPECT_EQ(state.pageInFront, Page::Database);
    }
}

} // namespace
