// The statistics verb: the chart as JSON.
#include "CliRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using powerball::testing::draw;
using powerball::testing::jsonOf;
using powerball::testing::ProgramRun;
using powerball::testing::runCli;
using powerball::testing::runProgram;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

// Fixture draws are written without a Power Play value. The 10-10 and 10-14 draws share the whites
// 30 and 50 and Powerball 7.
class StatsCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6),
                               draw("2015-10-10", {10, 20, 30, 40, 50}, 7),
                               draw("2015-10-14", {28, 29, 30, 31, 50}, 7)});
    }

    // The statistics verb on the test's folder, on a fixed day.
    ProgramRun cli(const std::vector<std::string>& more) const {
        // Every call runs the `stats` verb with JSON output, on the test's folder and a fixed
        // today.
        return runCli(
            {"--folder", folder.path().string(), "--today", "2016-01-01", "--json", "stats"}, more);
    }

    // `chart` parses the run's output as JSON through `jsonOf`.
    json chart(const std::vector<std::string>& arguments) const { return jsonOf(cli(arguments)); }

    TempFolder folder;
};

TEST_F(StatsCliTest, FrequencyChartAsJson) {
    // The window runs from 2015-10-07 to the selected 2015-10-12, so it holds two draws; the
    // 2015-10-14 draw falls after the selected date.
    const json result = chart({"frequency", "--start", "2015-10-07", "--selected", "2015-10-12"});
    // The mean cross sum is (15 + 150) / 2 = 82.5, shown as 82. With all three draws the sum is
    // (15 + 150 + 168) / 3 = 111, the value expected below.
    EXPECT_EQ(result["caption"], "Zahlenverteilung     Ziehungen: 2    mittlere Quersumme: 82");
    // Within these two draws no white number occurs twice, so the fixed axis tops out at 1.
    EXPECT_EQ(result["axis"], json::parse(R"({"automatic": false, "min": 0, "max": 1})"));
    // There is one bar per white number from 1 to 69, so bar index i shows the number i + 1.
    ASSERT_EQ(result["bars"].size(), 69u);
    EXPECT_EQ(result["bars"][0], json::parse(R"({"x": 1, "value": 1, "color": "#008000"})"));
    EXPECT_EQ(result["bars"][1], json::parse(R"({"x": 2, "value": 1, "color": "#ff0000"})"));
    EXPECT_EQ(result["bars"][29]["value"], 1); // 30 of the second draw; the third is after
    EXPECT_EQ(result["bars"].dump().find("28,"), std::string::npos);
}

TEST_F(StatsCliTest, EveryKind) {
    struct Case {
        const char* kind;
        std::size_t bars;
        const char* caption;
        bool automatic;
    };
    const Case cases[] = {
        {"frequency", 69, "Zahlenverteilung     Ziehungen: 3    mittlere Quersumme: 111", false},
        {"overdue", 69,
         "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?", false},
        {"powerball", 26, "Wie oft wurden die einzelnen Sternenzahlen gezogen?", false},
        {"powerball-overdue", 26, "Welche Powerballzahl wurde am längsten nicht gezogen?", false},
        // Every chart counts the draw of the start day, as the frequency does.
        {"pairs", 68, "Ziehungen: 3   Paare gefunden:7", false},
        {"triples", 67, "Ziehungen: 3   Dreier gefunden:5", false},
        {"quads", 69, "Ziehungen: 3   Vierer gefunden:3", true},
        {"cross-sums", 154, "Quersummenverteilung     Ziehungen: 3    mittlere Quersumme: 111",
         true},
    };
    for (const Case& c : cases) {
        // Each kind gets the whole three-draw window, so the captions count 3.
        const json result = chart({c.kind, "--start", "2015-10-07", "--selected", "2015-10-14"});
        EXPECT_EQ(result["bars"].size(), c.bars) << c.kind;
        EXPECT_EQ(result["caption"], c.caption) << c.kind;
        // In this table the axis is automatic only for quads and cross sums.
        EXPECT_EQ(result["axis"]["automatic"], c.automatic) << c.kind;
    }
}

// The axis the window shows starts at 0; the range of the values, which the generator's
// bands come from, stays beside it.
TEST_F(StatsCliTest, TheAxisStartsAtZeroBesideTheRangeOfTheValues) {
    const json result = chart({"overdue", "--start", "2015-10-07", "--selected", "2015-10-14"});
    // The axis `min` is pinned at 0, while `values.min` keeps the smallest real value, here 1.
    EXPECT_EQ(result["axis"], json::parse(R"({"automatic": false, "min": 0, "max": 4})"));
    EXPECT_EQ(result["values"], json::parse(R"({"min": 1, "max": 4})"));
}

TEST_F(StatsCliTest, TipDistributionTakesRows) {
    // Number 5 is among the first five numbers of both rows, so bar index 4 counts 2. That count
    // also sets the axis maximum.
    const json result = chart({"tips", "--row", "1,2,3,4,5,6,", "--row", "5,6,7,8,47,1,"});
    EXPECT_EQ(result["caption"], "Zahlenverteilung des Tippes");
    EXPECT_EQ(result["bars"][4]["value"], 2);
    EXPECT_EQ(result["bars"][46], json::parse(R"({"x": 47, "value": 1, "color": "#ff0000"})"));
    EXPECT_EQ(result["axis"], json::parse(R"({"automatic": false, "min": 0, "max": 2})"));
}

TEST_F(StatsCliTest, EmptyWindowLeavesTheCaptionEmpty) {
    // No draw falls between 2015-11-01 and 2015-12-01, so the window is empty.
    const json result = chart({"frequency", "--start", "2015-11-01", "--selected", "2015-12-01"});
    EXPECT_EQ(result["caption"], "");
    EXPECT_EQ(result["axis"], json::parse(R"({"automatic": false, "min": 0, "max": 0})"));
    // For cross sums an empty window gives no bars at all, not a row of zero bars.
    EXPECT_EQ(chart({"cross-sums", "--start", "2015-11-01", "--selected", "2015-12-01"})["bars"],
              json::array());
}

TEST_F(StatsCliTest, ExitCodes) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    // Every case is a refused argument and exits 1: no kind given, an unknown kind, `--row` on
    // pairs, a start before the earliest date, an impossible date, and `--start` with no value.
    const Case cases[] = {
        {{}, 1},
        {{"medians"}, 1},
        {{"pairs", "--row", "1,2,3,4,5,6,"}, 1},
        {{"pairs", "--start", "1997-11-04"}, 1},
        {{"pairs", "--selected", "2015-02-30"}, 1},
        {{"pairs", "--start"}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli(c.arguments).exitCode, c.exitCode) << ::testing::PrintToString(c.arguments);

    // A folder with no draw file makes `stats` exit 2, as the other draw-file problems do.
    TempFolder empty;
    EXPECT_EQ(
        runProgram(POWERBALL_CLI, {"--folder", empty.path().string(), "stats", "pairs"}).exitCode,
        2);
}

} // namespace
