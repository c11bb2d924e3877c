// The generator verb: a run with a lucky number, a locked row and a stop, as JSON.
#include "CliRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using powerball::testing::draw;
using powerball::testing::jsonOf;
using powerball::testing::ProgramRun;
using powerball::testing::runCli;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

class GenerateCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 2),
                               draw("2015-10-10", {10, 20, 30, 40, 50}, 7, 3),
                               draw("2015-10-14", {28, 29, 33, 31, 51}, 8, 4)});
    }

    // The generator verb on the test's folder, from a fixed start to a fixed draw.
    ProgramRun cli(const std::vector<std::string>& more, bool verbose = false) const {
        std::vector<std::string> common{
            "--folder", folder.path().string(), "--settings", folder.file("settings.reg").string(),
            "--today",  "2016-01-01",           "--json"};
        if (verbose)
            common.push_back("--verbose");
        for (const char* argument :
             {"generate", "--start", "2015-10-01", "--selected", "2015-10-14"})
            common.push_back(argument);
        return runCli(common, more);
    }

    json generate(const std::vector<std::string>& arguments, bool verbose = false) const {
        return jsonOf(cli(arguments, verbose));
    }

    TempFolder folder;
};

TEST_F(GenerateCliTest, SeededRunWithALockedRow) {
    const std::vector<std::string> run{
        "--seed", "4711", "--rows", "4", "--lock", "2=3,17,22,45,61,9,", "--set", "CheckBox8=1"};
    const json result = generate(run);
    EXPECT_EQ(result, generate(run));

    // The filled rows, each in the one shape of every verb, with its hits against the draw
    // the run went by.
    ASSERT_EQ(result["rows"].size(), 4u);
    EXPECT_EQ(result["rows"][1]["row"], 2);
    EXPECT_EQ(result["rows"][1]["white"], json::parse("[3,17,22,45,61]"));
    EXPECT_EQ(result["rows"][1]["powerball"], 9);
    EXPECT_EQ(result["rows"][1]["locked"], true);
    for (const json& row : result["rows"]) {
        EXPECT_EQ(row["white"].size(), 5u);
        for (const json& number : row["white"])
            EXPECT_TRUE(number.is_number()) << row;
        EXPECT_TRUE(row["powerball"].is_number()) << row;
        EXPECT_TRUE(row["white_hits"].is_number()) << row;
        EXPECT_TRUE(row["tier"].is_string()) << row;
    }
    EXPECT_EQ(result["hits_against"]["date"], "2015-10-14");
    EXPECT_EQ(result["hits_against"]["white"], json::parse("[28,29,33,31,51]"));
    EXPECT_EQ(result["status"], json::parse(R"(["", "Tipps wurden neu berechnet"])"));
    EXPECT_EQ(result["max_runs"], 50000);
    EXPECT_GE(result["run_counter"].get<int>(), 3);
    for (const char* key : {"pool", "last_draws", "options_after", "current_draw"})
        EXPECT_FALSE(result.contains(key)) << key;

    // The run's workings with --verbose.
    const json verbose = generate(run, true);
    ASSERT_EQ(verbose["rows"].size(), 12u);
    EXPECT_EQ(verbose["rows"][4]["fields"][0], "");
    EXPECT_EQ(verbose["rows"][4]["cross_sum_text"], "0");
    EXPECT_EQ(verbose["last_draws"], json::parse(
                                         R"([[28,29,33,31,51,0,8,4],[10,20,30,40,50,0,7,3],
                                            [1,2,3,4,5,0,6,2]])"));
    // The last draw's white numbers are taken out of the pool.
    for (const json& entry : verbose["pool"])
        EXPECT_TRUE(entry != 28 && entry != 29 && entry != 33 && entry != 31 && entry != 51);
    EXPECT_EQ(verbose["options_after"],
              json::parse(R"({"CheckBox8": true, "UpDown4": 0, "UpDown5": 0, "UpDown6": 4})"));
}

TEST_F(GenerateCliTest, StopAfterAndUsage) {
    const json stopped = generate({"--stop-after", "0"});
    // Pressed while the pool is built, before the first candidate.
    EXPECT_EQ(stopped["run_counter"], 0);
    EXPECT_EQ(stopped["status"][0], "Stoppen");
    EXPECT_TRUE(stopped["rows"].empty()) << stopped["rows"];

    EXPECT_EQ(cli({"--rows", "13"}).exitCode, 1);
    EXPECT_EQ(cli({"--lock", "2"}).exitCode, 1);
}

} // namespace
