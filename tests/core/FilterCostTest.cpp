/*
 * Checks measureFilterCost and the text built from its result. Exact shares are compared with
 * counts the tests make themselves by walking every white set with its 26 Powerballs. Sampled
 * shares are compared with rejections counted by hand. Draws-kept figures are compared with the
 * generator's AcceptanceFilters, run as of the day before each draw. The last two tests pin
 * filterCostLine, percentText, groupedNumber and fillPlaceholders, in German and in other
 * TextFormat conventions. Each test builds its own FilterCostInput, most starting from the all-off
 * settings of noFilter.
 */
#include "rules/generator/FilterCost.h"
#include "app/generator/AcceptanceFilters.h"
#include "rules/generator/FilterCostText.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::TempFolder;

namespace {

using White = std::array<int, 5>;

// Every filter off, the cross sum over the whole range a row can have.
CalculationSettings noFilter() {
    CalculationSettings o;
    o.limitMaxOverlap = o.limitMinOverlap = o.overlapEachTip = false;
    o.limitLastDraw = o.limitSecondLastDraw = o.limitThirdLastDraw = false;
    o.noEarlierWin = o.noRecentWin = o.noGroups = o.forcePair = false;
    // 15 is 1+2+3+4+5 and 335 is 65+66+67+68+69, the smallest and largest sums of five distinct
    // whites from 1..69, so this cross-sum range rejects no row.
    o.crossSumMin.setMinimum(15);
    o.crossSumMin.setValue(15);
    o.crossSumMax.setMaximum(335);
    o.crossSumMax.setValue(335);
    return o;
}

// The rows a test counts itself, one white set at a time: how many Powerballs pass with it.
std::uint64_t countRows(const std::function<int(const White&)>& powerballsPassing) {
    // The strictly increasing a<b<c<d<e visit each sorted white set once, C(69,5) = 11,238,513 of
    // them. With all 26 Powerballs passing, the total is 292,201,338, the denominator used below.
    std::uint64_t rows = 0;
    for (int a = 1; a <= 69; ++a)
        for (int b = a + 1; b <= 69; ++b)
            for (int c = b + 1; c <= 69; ++c)
                for (int d = c + 1; d <= 69; ++d)
                    for (int e = d + 1; e <= 69; ++e)
                        rows += static_cast<std::uint64_t>(powerballsPassing({a, b, c, d, e}));
    return rows;
}

// The primes by their divisors, worked out here apart from the program's own rule.
bool primeByDivision(int n) {
    // Built once, on the first call, by counting the divisors of each k from 1 to 69. Exactly two
    // divisors marks a prime, so 1 is not one and 2 is. Index 0 stays false, and at() throws for n
    // outside 0..69.
    static const std::array<bool, 70> prime = [] {
        std::array<bool, 70> table{};
        for (int k = 1; k < 70; ++k) {
            int divisors = 0;
            for (int d = 1; d <= k; ++d)
                divisors += k % d == 0 ? 1 : 0;
            table[static_cast<std::size_t>(k)] = divisors == 2;
        }
        return table;
    }();
    return prime.at(static_cast<std::size_t>(n));
}

int sum(const White& w) {
    return w[0] + w[1] + w[2] + w[3] + w[4];
}

// Each case pairs the option changes and draw history handed to the program with an independent
// count of the Powerballs that pass with each white set.
struct ExactCase {
    std::string name;
    std::function<void(CalculationSettings&)> options;
    std::vector<DrawRecord> draws;
    std::function<int(const White&)> powerballsPassing;
};

TEST(FilterCost, ExactSharesCountedWithoutHistory) {
    const std::vector<DrawRecord> lastDraw{draw("2020-01-04", {5, 17, 30, 44, 60}, 7)};
    const std::vector<ExactCase> cases{
        {"no filter", [](CalculationSettings&) {}, {}, [](const White&) { return 26; }},
        {"cross sum 100..150",
         [](CalculationSettings& o) {
             // Both bounds are inclusive in the reference lambda, so a set summing to exactly 100
             // or 150 keeps all 26 Powerballs.
             o.crossSumMin.setValue(100);
             o.crossSumMax.setValue(150);
         },
         {},
         [](const White& w) { return sum(w) >= 100 && sum(w) <= 150 ? 26 : 0; }},
        {"no groups",
         [](CalculationSettings& o) { o.noGroups = true; },
         {},
         [](const White& w) {
             // The reference counts a set as a group when w[0..2] or w[1..3] are three consecutive
             // numbers, or when the last two whites are adjacent. Such a set keeps none of its 26
             // Powerballs.
             const bool run = (w[1] == w[0] + 1 && w[2] == w[1] + 1) ||
                              (w[2] == w[1] + 1 && w[3] == w[2] + 1) || w[4] == w[3] + 1;
             return run ? 0 : 26;
         }},
        {"two primes, the Powerball counting",
         [](CalculationSettings& o) {
             o.minPrimesOn = true;
             o.minPrimes.setValue(2);
         },
         {},
         [](const White& w) {
             // Primes among the whites are counted once, then each Powerball 1..26 adds one more
             // if it is prime. With one prime white, only the nine prime Powerballs 2, 3, 5, 7,
             // 11, 13, 17, 19 and 23 bring the row to two.
             int primes = 0;
             for (int n : w)
                 primes += primeByDivision(n) ? 1 : 0;
             int passing = 0;
             for (int pb = 1; pb <= 26; ++pb)
                 passing += primes + (primeByDivision(pb) ? 1 : 0) >= 2 ? 1 : 0;
             return passing;
         }},
        {"one shared with the last draw, its Powerball counting",
         [](CalculationSettings& o) {
             o.limitLastDraw = true;
             o.maxLastDraw.setValue(1);
         },
         lastDraw,
         [](const White& w) {
             // The whites shared with {5,17,30,44,60}, plus one when the Powerball is 7, must stay
             // at most 1. A set sharing no white keeps 26 Powerballs; one sharing one white keeps
             // 25, because Powerball 7 would make it 2.
             int shared = 0;
             for (int n : w)
                 for (int m : {5, 17, 30, 44, 60})
                     shared += n == m ? 1 : 0;
             int passing = 0;
             for (int pb = 1; pb <= 26; ++pb)
                 passing += shared + (pb == 7 ? 1 : 0) <= 1 ? 1 : 0;
             return passing;
         }},
        {"three even and three odd",
         [](CalculationSettings& o) {
             // The reference expects no row to pass, so the program's count must be exactly zero.
             o.minEvenOn = o.minOddOn = true;
             o.minEven.setValue(3);
             o.minOdd.setValue(3);
         },
         {},
         [](const White&) { return 0; }},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.name);
        FilterCostInput input;
        input.settings = noFilter();
        c.options(input.settings);
        input.startDate = day("2015-10-10");
        input.selectedDate = day("2026-01-01");
        input.draws = c.draws;
        const FilterCost cost = measureFilterCost(input);
        const std::uint64_t expected = countRows(c.powerballsPassing);
        // For every case here the result must be exact: low, share and high coincide, and share
        // equals rowsKept over 292,201,338.
        EXPECT_TRUE(cost.exact);
        EXPECT_EQ(cost.rowsKept, expected);
        EXPECT_DOUBLE_EQ(cost.share, static_cast<double>(expected) / 292'201'338.0);
        EXPECT_EQ(cost.low, cost.share);
        EXPECT_EQ(cost.high, cost.share);
    }
}

// One draw in the history window: the rows it rejects are counted by hand, and the
// sample's interval must hold that share.
TEST(FilterCost, SampledShareHoldsTheTrueShare) {
    struct Case {
        std::string name;
        int winClass;
        bool countPowerball;
        std::uint64_t rejected; // of all 292,201,338 rows
    };
    // Three or more of the draw's five: C(5,3)C(64,2) + C(5,4)C(64,1) + 1 white sets.
    const std::uint64_t threeOrMore = 20160 + 320 + 1;
    // In the first case each of the 20,481 matching sets loses all 26 Powerballs. In the second,
    // the 321 sets sharing four or five whites lose all 26, and the 20,160 sharing exactly three
    // lose only Powerball 7, which counts as a fourth match.
    const std::vector<Case> cases{
        {"three whites", 3, false, threeOrMore * 26},
        // Four whites with any Powerball, or three with the draw's own.
        {"four with the Powerball counting", 4, true, 321 * 26 + 20160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterCostInput input;
        input.settings = noFilter();
        // Only the earlier-win filter is on, and the dates enclose the single draw, so that draw
        // is the whole history it checks against.
        input.settings.noEarlierWin = true;
        input.settings.earlierWinClass.setValue(c.winClass);
        input.settings.countPowerball = c.countPowerball;
        input.startDate = day("2020-01-01");
        input.selectedDate = day("2020-01-04");
        input.draws = {draw("2020-01-04", {5, 17, 30, 44, 60}, 7)};
        const FilterCost cost = measureFilterCost(input);
        // In the first case 20,481·26 = 532,506 rows are rejected, so truth is about 0.99818.
        const double truth = 1.0 - static_cast<double>(c.rejected) / 292'201'338.0;
        EXPECT_FALSE(cost.exact);
        // The share is sampled from 200,000 rows. Its interval must contain both the hand-counted
        // share and its own point estimate, and be narrower than 0.001.
        EXPECT_EQ(cost.sampleRows, 200'000);
        EXPECT_LE(cost.low, truth);
        EXPECT_GE(cost.high, truth);
        EXPECT_LE(cost.low, cost.share);
        EXPECT_GE(cost.high, cost.share);
        EXPECT_LT(cost.high - cost.low, 0.001);
    }
}

// Each draw since the start date is judged as a first row made the day before it: its last
// draws and history are the draws before it, never itself.
TEST(FilterCost, DrawsJudgedAsOfTheDayBefore) {
    FilterCostInput input; // the default options, and the last draw at most 1 shared
    input.settings.maxLastDraw.setValue(1);
    input.startDate = day("2016-01-02");
    input.selectedDate = day("2016-01-16");
    input.draws = {
        draw("2015-12-30", {11, 21, 31, 44, 55}, 9), // before the start: history only
        draw("2016-01-02", {1, 2, 3, 4, 5}, 6),      // a group and a small cross sum
        draw("2016-01-06", {10, 20, 30, 40, 50}, 7), // passes; would fail against itself
        draw("2016-01-09", {10, 20, 51, 41, 30}, 7), // 3 + Powerball of the draw before
        draw("2016-01-13", {12, 22, 33, 44, 55}, 9), // 3 with the one before the start
        draw("2016-01-16", {12, 22, 33, 45, 60}, 1), // 3 with the last draw
    };
    // The draw before startDate only feeds history, leaving five judged. The per-filter counts add
    // up to 8 against four rejected draws, so one draw can be counted by several filters.
    const FilterCost cost = measureFilterCost(input);
    EXPECT_EQ(cost.drawsJudged, 5);
    EXPECT_EQ(cost.drawsKept, 1);
    std::map<std::string, int> rejected;
    // Keying by name makes the map comparison check both which filters appear and their counts.
    // Any other entry in perFilter, even one with zero rejections, would make the maps differ.
    for (const FilterRejections& filter : cost.perFilter)
        rejected[std::string(filter.name)] = filter.drawsRejected;
    const std::map<std::string, int> expected{
        {"no_groups", 1}, {"cross_sum", 1}, {"last_draw", 2}, {"earlier_win", 1}, {"recent_win", 3},
    };
    EXPECT_EQ(rejected, expected);
}

// The draws kept must be the ones the generator's own filter chain accepts as a first row
// on the day before each draw, over the real history and several sets of options.
TEST(FilterCost, DrawsKeptAgreeWithTheGeneratorsFilters) {
    // Writing the records to a draw file lets HistorySnapshot read the same history that
    // measureFilterCost receives in memory.
    const std::vector<DrawRecord> records = powerball::testing::realHistory();
    TempFolder folder;
    powerball::testing::writeDrawFile(folder, records);
    const std::vector<std::pair<std::string, std::function<void(CalculationSettings&)>>> cases{
        {"defaults", [](CalculationSettings&) {}},
        {"last draws with their Powerballs",
         [](CalculationSettings& o) {
             o.maxLastDraw.setValue(1);
             o.maxSecondLastDraw.setValue(1);
             o.maxThirdLastDraw.setValue(2);
         }},
        {"numbers' properties, three of the whole history",
         [](CalculationSettings& o) {
             o.minPrimesOn = o.minEvenOn = o.minOddOn = o.forcePair = true;
             o.noGroups = o.countPowerball = false;
             o.earlierWinClass.setValue(3);
         }},
        {"two of the last eight weeks",
         [](CalculationSettings& o) {
             o.noEarlierWin = false;
             o.recentWinClass.setValue(2);
             o.recentWeeks.setValue(8);
         }},
    };
    for (const auto& [name, options] : cases) {
        SCOPED_TRACE(name);
        FilterCostInput input;
        options(input.settings);
        input.startDate = day("2019-01-01");
        input.selectedDate = day("2026-01-01");
        input.draws = records;
        const FilterCost cost = measureFilterCost(input);

        int accepted = 0;
        int judged = 0;
        HistorySnapshot history(folder.file("Powerball.dat"));
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].date < input.startDate)
                continue;
            DrawView view;
            view.startDate = input.startDate;
            // floor() reduces the draw's date to its day number, so selectedDate is the day
            // before. With records in date order, the backward walk leaves records[before - 1] as
            // the latest record dated on or before that day.
            view.selectedDate = std::floor(records[i].date) - 1;
            std::size_t before = i;
            while (before > 0 && records[before - 1].date > view.selectedDate)
                --before;
            // The three last-draw filters need three earlier draws, so each judged draw must have
            // at least three records before its day.
            ASSERT_GE(before, 3u);
            const std::array<DrawNumbers, 3> last{records[before - 1].drawNumbers(),
                                                  records[before - 2].drawNumbers(),
                                                  records[before - 3].drawNumbers()};
            // A fresh chart and filter chain are made for each draw, so no state from one
            // judgement reaches the next.
            StatisticChart chart;
            AcceptanceFilters filters(input.settings, view, chart, history, last);
            const DrawNumbers drawn = records[i].drawNumbers();
            // The draw's whites and Powerball, with a trailing 0, become a candidate. It is sorted
            // before firstFailing reports the first filter it fails, or Accepted.
            TipCandidate row{{drawn.white(1), drawn.white(2), drawn.white(3), drawn.white(4),
                              drawn.white(5), drawn.powerball(), 0}};
            row.sortWhite();
            ++judged;
            accepted += filters.firstFailing(row) == AcceptanceFilters::Accepted ? 1 : 0;
        }
        EXPECT_EQ(cost.drawsJudged, judged);
        EXPECT_EQ(cost.drawsKept, accepted);
        // Both bounds keep each case from being trivial: some draws pass and some fail.
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, judged);
    }
}

TEST(FilterCost, LineInGermanNumbersAndDates) {
    const MessageTable messages;
    FilterCost exact;
    // 0.1243 prints as 12,4 % and 1205/1389 = 0.8675 as 86,8 %. Counts are grouped with dots.
    exact.share = 0.1243;
    exact.low = exact.high = exact.share;
    exact.drawsJudged = 1389;
    exact.drawsKept = 1205;
    EXPECT_EQ(filterCostLine(messages, TextFormat(), exact, day("2015-10-10")),
              "Diese Filter lassen 12,4 % aller Reihen zu und hätten 1.205 der 1.389 Ziehungen "
              "seit 10.10.2015 zugelassen (86,8 %)");

    FilterCost sampled = exact;
    // Without an exact count the line shows the estimate and its interval. With no judged draws,
    // the kept-draws part gives way to a sentence saying there is nothing to measure against.
    sampled.exact = false;
    sampled.low = 0.1231;
    sampled.high = 0.1258;
    sampled.drawsJudged = 0;
    EXPECT_EQ(filterCostLine(messages, TextFormat(), sampled, day("2015-10-10")),
              "Diese Filter lassen etwa 12,4 % (12,3 % bis 12,6 %) aller Reihen zu; seit "
              "10.10.2015 gibt es keine Ziehung, an der sie sich messen lassen");

    // Zero prints with no decimals. Small shares get more places, so 0.000512 shows as 0,051 % and
    // 0.0042 as 0,42 %, while 0.5 and 1.0 keep one place.
    const std::vector<std::pair<double, std::string>> percents{
        {0.0, "0 %"}, {1.0, "100,0 %"}, {0.000512, "0,051 %"}, {0.0042, "0,42 %"}, {0.5, "50,0 %"},
    };
    for (const auto& [share, text] : percents)
        EXPECT_EQ(percentText(share), text) << share;
    EXPECT_EQ(groupedNumber(292'201'338), "292.201.338");
    EXPECT_EQ(groupedNumber(999), "999");
    // Placeholders are numbered, so %2 takes the second argument and %1 the first. A % followed by
    // a space is kept as written.
    EXPECT_EQ(fillPlaceholders("%2 von %1, 95 %", {"a", "b"}), "b von a, 95 %");
}

// The shares and counts are the program's own: they follow the language. The date keeps its
// fixed form until the language's formats are chosen.
TEST(FilterCost, LineInTheLanguagesConventions) {
    // The table is first emptied, then refilled to the built-in length with only the
    // FilterCostLine entry set, so that one template decides the line's shape.
    MessageTable messages;
    messages.replaceAll({});
    FilterCost exact;
    exact.share = 0.1243;
    exact.low = exact.high = exact.share;
    exact.drawsJudged = 1389;
    exact.drawsKept = 1205;
    std::vector<std::string> lines(MessageTable::builtIn().size());
    lines[Msg::FilterCostLine] = "%1 | %2 of %3 | %4 | %5";
    messages.replaceAll(lines);
    // TextFormat(2) writes 12.4 % and 1,205 but keeps the day.month.year date. With the second
    // argument true the date becomes month/day/year, 10/12/2015 for 12 October. TextFormat(5)
    // writes 12,4% and 1.205, with no space before %.
    EXPECT_EQ(filterCostLine(messages, TextFormat(2), exact, day("2015-10-10")),
              "12.4 % | 1,205 of 1,389 | 10.10.2015 | 86.8 %");
    EXPECT_EQ(filterCostLine(messages, TextFormat(2, true), exact, day("2015-10-12")),
              "12.4 % | 1,205 of 1,389 | 10/12/2015 | 86.8 %");
    EXPECT_EQ(filterCostLine(messages, TextFormat(5), exact, day("2015-10-10")),
              "12,4% | 1.205 of 1.389 | 10.10.2015 | 86,8%");
}

} // namespace
