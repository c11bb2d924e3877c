/*
 * Checks AcceptanceFilters: it is built from the settings, the run state, the chart, a history
 * snapshot and the last three draws, takes earlier rows through addEarlierRow, and firstFailing
 * names the first test a candidate fails, or Accepted. Each row of the case table switches on only
 * its own tests over a four-draw history written by the fixture, so the expected Filter value
 * names exactly the test under check. Two more tests check what a history scan leaves in the
 * state, and that the snapshot sees the draw file after it is rewritten.
 */
#include "app/generator/AcceptanceFilters.h"

#include "GeneratorFixture.h"

#include <functional>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::GeneratorTest;

namespace {

using Filter = AcceptanceFilters::Test;
using Row = std::array<int, 5>;

// Builds a candidate from five whites and a Powerball; the trailing field is always 0 here.
TipCandidate tip(Row white, int powerball) {
    return TipCandidate{{white[0], white[1], white[2], white[3], white[4], powerball, 0}};
}

// Only the tests a case names are on; the others let everything pass.
void allOff(CalculationSettings& o) {
    // Resetting to defaults first means every setting a case does not touch keeps its default,
    // such as maxOverlap in the cases that only switch limitMaxOverlap on.
    o = CalculationSettings{};
    o.limitMaxOverlap = o.limitMinOverlap = o.overlapEachTip = false;
    o.limitLastDraw = o.limitSecondLastDraw = o.limitThirdLastDraw = false;
    o.noEarlierWin = o.noRecentWin = o.noGroups = o.forcePair = false;
    o.countPowerball = false;
    // Every candidate in the table sums to between 74 and 214, inside these bounds, so the
    // cross-sum test passes unless a case narrows them.
    o.crossSumMin.setValue(21);
    o.crossSumMax.setValue(239);
}

// One table row: the settings it switches on, the earlier rows fed in order as row 1, row 2 and so
// on, the candidate, and the first failing test expected.
struct Case {
    const char* name;
    std::function<void(CalculationSettings&)> options;
    std::vector<Row> earlier;
    TipCandidate candidate;
    Filter expected;
};

class AcceptanceFiltersTest : public GeneratorTest {
protected:
    void SetUp() override {
        // The history: the newest draw 14 20 59 60 61 PB 25 on 1 March 2016.
        useDraws(day("2016-02-27"),
                 {{3, 8, 30, 41, 54}, {1, 2, 3, 4, 5}, {6, 12, 22, 48, 66}, {14, 20, 59, 60, 61}},
                 {4, 9, 12, 25});
        state.startDate = day("2016-02-27"); // the first draw lies on the start day: not counted
        state.selectedDate = day("2016-03-01");
    }

    Filter run(const Case& c) {
        // Settings are reset on every call because all cases of a test share one fixture, and a
        // case's options would otherwise carry into the next.
        allOff(state.settings);
        c.options(state.settings);
        // Passed newest first, these repeat the newest three rows of the history with their
        // Powerballs 25, 12 and 9, so the last-draw tests and the history tests see the same
        // numbers.
        const std::array<DrawNumbers, 3> last{DrawNumbers{{14, 20, 59, 60, 61, 0, 25, 2}},
                                              DrawNumbers{{6, 12, 22, 48, 66, 0, 12, 2}},
                                              DrawNumbers{{1, 2, 3, 4, 5, 0, 9, 2}}};
        AcceptanceFilters filters(state.settings, state, state.chart, history, last);
        // Rows are added after construction and before the check, in table order; the first one
        // added is the "row 1" the case names mean.
        for (const Row& row : c.earlier)
            filters.addEarlierRow(row);
        return filters.firstFailing(c.candidate);
    }

    // Built from the path before SetUp writes the draws; SnapshotFollowsTheFile shows it reads
    // whatever the file holds when the filters run.
    HistorySnapshot history{folder.file("Powerball.dat")};
};

TEST_F(AcceptanceFiltersTest, EachTestWithItsEdges) {
    // Wraps a generic lambda in the std::function the Case field needs, since a braced initializer
    // cannot deduce a lambda taking auto&.
    auto on = [](auto set) { return std::function<void(CalculationSettings&)>(set); };
    const Case cases[] = {
        {"row 1 has no earlier row",
         on([](auto& o) { o.limitMinOverlap = true; }),
         {},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Accepted},
        {"each tip: 0 shared with row 1 rejects although row 2 shares 2",
         on([](auto& o) { o.overlapEachTip = true; }),
         {{1, 2, 3, 4, 5}, {10, 20, 6, 7, 8}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Overlap},
        {"each tip: 1 and 2 shared pass",
         on([](auto& o) { o.overlapEachTip = true; }),
         {{10, 2, 3, 4, 5}, {10, 20, 6, 7, 8}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Accepted},
        {"max overlap: 3 with row 1 and 1 with row 2 passes",
         on([](auto& o) { o.limitMaxOverlap = true; }),
         {{10, 20, 30, 4, 5}, {10, 2, 3, 6, 7}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Accepted},
        {"max overlap: the row sharing least shares exactly the maximum of 2, which passes",
         on([](auto& o) {
             // The rows share 2 and 3 whites with the candidate; only the row sharing least is
             // held against the maximum, and 2 equals it, so the limit is inclusive.
             o.limitMaxOverlap = true;
             o.maxOverlap.setValue(2);
         }),
         {{10, 20, 3, 4, 5}, {10, 20, 30, 6, 7}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Accepted},
        {"max overlap: every row shares 3",
         on([](auto& o) { o.limitMaxOverlap = true; }),
         {{10, 20, 30, 4, 5}, {10, 20, 30, 6, 7}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Overlap},
        {"min overlap: no row shares one",
         on([](auto& o) { o.limitMinOverlap = true; }),
         {{1, 2, 3, 4, 5}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Overlap},
        {"min overlap: an empty earlier row shares none",
         on([](auto& o) { o.limitMinOverlap = true; }),
         {{0, 0, 0, 0, 0}},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Overlap},
        {"forced pair present",
         on([](auto& o) { o.forcePair = true; }),
         {},
         tip({4, 11, 12, 30, 55}, 1),
         Filter::Accepted},
        {"forced pair missing",
         on([](auto& o) { o.forcePair = true; }),
         {},
         tip({4, 11, 13, 30, 55}, 1),
         Filter::ForcedPair},
        {"group of three at the start",
         on([](auto& o) { o.noGroups = true; }),
         {},
         tip({7, 8, 9, 20, 40}, 1),
         Filter::NoGroups},
        {"pair at the end",
         on([](auto& o) { o.noGroups = true; }),
         {},
         tip({3, 20, 33, 40, 41}, 1),
         Filter::NoGroups},
        {"two pairs before the end",
         on([](auto& o) { o.noGroups = true; }),
         {},
         tip({3, 4, 20, 21, 40}, 1),
         Filter::Accepted},
        {"cross sum below",
         on([](auto& o) { o.crossSumMin.setValue(151); }),
         {},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::CrossSum},
        {"cross sum at both bounds",
         on([](auto& o) {
             // 10 + 20 + 30 + 40 + 50 = 150, so both bounds are inclusive.
             o.crossSumMin.setValue(150);
             o.crossSumMax.setValue(150);
         }),
         {},
         tip({10, 20, 30, 40, 50}, 1),
         Filter::Accepted},
        {"last draw: one white and its Powerball count 2",
         on([](auto& o) {
             // 14 matches a white of the last draw and 25 its Powerball, which makes 2 hits
             // against a maximum of 1.
             o.limitLastDraw = o.countPowerball = true;
             o.maxLastDraw.setValue(1);
         }),
         {},
         tip({14, 21, 30, 40, 50}, 25),
         Filter::LastDraw},
        {"last draw: without the Powerball count 1 passes",
         on([](auto& o) {
             // Without countPowerball only 14 counts, 1 hit against a maximum of 1. The next case
             // keeps the default maximum and accepts a full copy of the last draw.
             o.limitLastDraw = true;
             o.maxLastDraw.setValue(1);
         }),
         {},
         tip({14, 21, 30, 40, 50}, 25),
         Filter::Accepted},
        {"last draw: a maximum of 0 skips the test",
         on([](auto& o) { o.limitLastDraw = true; }),
         {},
         tip({14, 20, 59, 60, 61}, 25),
         Filter::Accepted},
        {"second-to-last draw",
         on([](auto& o) {
             // 6 and 12 match the second-to-last draw: 2 against a maximum of 1.
             o.limitSecondLastDraw = true;
             o.maxSecondLastDraw.setValue(1);
         }),
         {},
         tip({6, 12, 30, 40, 50}, 1),
         Filter::SecondLastDraw},
        {"third-to-last draw",
         on([](auto& o) {
             // 1, 2 and 3 match the third-to-last draw: 3 against a maximum of 2.
             o.limitThirdLastDraw = true;
             o.maxThirdLastDraw.setValue(2);
         }),
         {},
         tip({1, 2, 3, 40, 50}, 1),
         Filter::ThirdLastDraw},
        {"too few even",
         on([](auto& o) {
             // Only 10 and 20 are even, 2 of the 3 required.
             o.minEvenOn = true;
             o.minEven.setValue(3);
         }),
         {},
         tip({1, 3, 10, 20, 41}, 1),
         Filter::EvenNumbers},
        {"too few odd",
         on([](auto& o) {
             // The odd whites are 1 and 3; the Powerball 1 is not counted, or the count would
             // reach 3.
             o.minOddOn = true;
             o.minOdd.setValue(3);
         }),
         {},
         tip({1, 3, 10, 20, 40}, 1),
         Filter::OddNumbers},
        {"three even and three odd reject everything",
         on([](auto& o) {
             // Five whites cannot hold three even and three odd; this candidate has three even
             // (10, 20, 40), so the odd test is the one that fails.
             o.minEvenOn = o.minOddOn = true;
             o.minEven.setValue(3);
             o.minOdd.setValue(3);
         }),
         {},
         tip({1, 3, 10, 20, 40}, 1),
         Filter::OddNumbers},
        {"earlier win of class 3",
         on([](auto& o) {
             // 6, 12 and 22 match the history draw 6 12 22 48 66, a hit of class 3.
             o.noEarlierWin = true;
             o.earlierWinClass.setValue(3);
         }),
         {},
         tip({6, 12, 22, 40, 50}, 1),
         Filter::EarlierWin},
        {"earlier win: the start day does not count",
         on([](auto& o) {
             // The three hits are with 3 8 30 41 54, the draw on the start day, which the scan
             // skips.
             o.noEarlierWin = true;
             o.earlierWinClass.setValue(3);
         }),
         {},
         tip({3, 8, 30, 40, 50}, 1),
         Filter::Accepted},
        {"earlier win: the Powerball counts when asked",
         on([](auto& o) {
             // Two whites plus the Powerball 12 of the draw 6 12 22 48 66 make three hits once
             // countPowerball is on.
             o.noEarlierWin = o.countPowerball = true;
             o.earlierWinClass.setValue(3);
         }),
         {},
         tip({6, 12, 30, 40, 50}, 12),
         Filter::EarlierWin},
        {"earlier win of class 7 never rejects",
         on([](auto& o) {
             // Even a full copy of a draw, Powerball included, passes at class 7.
             o.noEarlierWin = o.countPowerball = true;
             o.earlierWinClass.setValue(7);
         }),
         {},
         tip({6, 12, 22, 48, 66}, 12),
         Filter::Accepted},
        {"recent win within the weeks",
         on(
             [](auto& o) {
                 // 14 and 20 match the newest draw, two hits inside the recent window.
                 o.noRecentWin = true;
                 o.recentWinClass.setValue(2);
             }),
         {},
         tip({14, 20, 30, 40, 50}, 1),
         Filter::RecentWin},
        {"primes above 47 count like the others",
         on([](auto& o) { o.minPrimesOn = true; }),
         {},
         tip({1, 9, 53, 60, 61}, 1),
         Filter::Accepted},
        {"one prime is not enough for two",
         on([](auto& o) { o.minPrimesOn = true; }),
         {},
         tip({1, 9, 49, 60, 67}, 1),
         Filter::Primes},
        {"a prime Powerball counts",
         on([](auto& o) { o.minPrimesOn = true; }),
         {},
         tip({5, 20, 30, 40, 60}, 7),
         Filter::Accepted},
    };
    // The case name is streamed into the failure message so a failing table row can be found.
    for (const Case& c : cases)
        EXPECT_EQ(run(c), c.expected) << c.name;
    // primeCount counts the whites and the Powerball: here 53, 59, 61 and 67 are prime, 69 and 1
    // are not. The table's prime cases follow the same count: 53 and 61, only 67, and 5 with the
    // Powerball 7.
    EXPECT_EQ(AcceptanceFilters::primeCount(tip({53, 59, 61, 67, 69}, 1)), 4);
    // None of 1, 9, 49, 65, 69 and 26 is prime.
    EXPECT_EQ(AcceptanceFilters::primeCount(tip({1, 9, 49, 65, 69}, 26)), 0);
    // All six are prime, the Powerball 11 included.
    EXPECT_EQ(AcceptanceFilters::primeCount(tip({2, 3, 5, 7, 47}, 11)), 6);
}

TEST_F(AcceptanceFiltersTest, HistoryTestsLeaveTheirLastDrawAndScanDates) {
    const Case reading{"reads to the end",
                       [](auto& o) { o.noEarlierWin = true; },
                       {},
                       tip({10, 20, 30, 40, 50}, 1),
                       Filter::Accepted};
    // Zeroed scan dates and a chart bar are planted so the checks below prove the scan overwrote
    // the dates and cleared the chart.
    state.scanFromDate = state.scanToDate = 0;
    state.chart.addBar(1, 5);
    EXPECT_EQ(run(reading), Filter::Accepted);
    EXPECT_EQ(state.currentDraw.date, day("2016-03-01"));
    EXPECT_EQ(state.currentDraw.numbers.white(1), 14);
    EXPECT_EQ(state.scanFromDate, state.startDate);
    EXPECT_EQ(state.scanToDate, state.selectedDate);
    EXPECT_EQ(state.chart.barCount(), 0);

    // The candidate shares 1, 2 and 3 with the second draw, the first one scanned since the
    // start-day draw is skipped; the scan stops there and currentDraw keeps that draw's date.
    const Case rejected{"stops at the second draw",
                        [](auto& o) {
                            o.noEarlierWin = true;
                            o.earlierWinClass.setValue(3);
                        },
                        {},
                        tip({1, 2, 3, 40, 50}, 1),
                        Filter::EarlierWin};
    EXPECT_EQ(run(rejected), Filter::EarlierWin);
    EXPECT_EQ(state.currentDraw.date, day("2016-02-28"));
}

TEST_F(AcceptanceFiltersTest, SnapshotFollowsTheFile) {
    const Case c{"the newest draw",
                 [](auto& o) {
                     o.noEarlierWin = true;
                     o.earlierWinClass.setValue(5);
                 },
                 {},
                 tip({7, 17, 27, 37, 47}, 1),
                 Filter::Accepted};
    EXPECT_EQ(run(c), Filter::Accepted);
    // The same history member sees the rewritten file: the candidate now equals the second draw,
    // dated after the start day, so the class-5 check rejects it.
    useDraws(day("2016-02-28"), {{1, 2, 3, 4, 5}, {7, 17, 27, 37, 47}, {1, 2, 3, 4, 6}});
    EXPECT_EQ(run(c), Filter::EarlierWin);
}

} // namespace
