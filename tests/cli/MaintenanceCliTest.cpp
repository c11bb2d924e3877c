// powerball-cli enter and delete, as a user runs them.
#include "CliRun.h"
#include "TempFolder.h"

#include "draws/DrawHistory.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using namespace powerball;
using namespace powerball::testing;

namespace {

class MaintenanceCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 2),
                               draw("2015-10-10", {7, 19, 33, 45, 60}, 12, 3),
                               draw("2015-10-14", {11, 21, 31, 41, 51}, 8, 10)});
    }
    ProgramRun cli(const std::vector<std::string>& more) const {
        return runCli({"--folder", folder.path().string(), "--today", "2016-01-01", "--json"},
                      more);
    }
    std::size_t recordCount() const {
        return DrawHistory::inFolder(folder.path()).readAll().size();
    }

    TempFolder folder;
};

// Entering a draw answers with two things: the record as stored, and the draw the dialog showed
// when it opened.
TEST_F(MaintenanceCliTest, EnterStoresSortedAndShowsTheOpenedDraw) {
    // The whites are given unsorted and come back in ascending order. The new record gets index 3,
    // after the three fixture draws, because 2015-10-17 is later than all of them.
    ProgramRun run = cli(
        {"enter", "--date", "2015-10-17", "--white", "45,3,67,12,8", "--pb", "26", "--pp", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json result = json::parse(run.out);
    EXPECT_EQ(result["stored"], json::parse(R"({"index":3,"date":"2015-10-17",
        "white":[3,8,12,45,67],"powerball":26,"power_play":0})"));
    // The new draw is not yet the one shown. `current_draw` only changes when the stored date was
    // already the one on display.
    EXPECT_EQ(result["current_draw"]["date"], "2015-10-14"); // the newest, as the dialog opened

    // A stored date is replaced, and then shown.
    run =
        cli({"enter", "--date", "2015-10-10", "--white", "1,2,3,4,69", "--pb", "1", "--pp", "10"});
    // The date 2015-10-10 is already stored, so this enter overwrites that record instead of
    // adding one.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    result = json::parse(run.out);
    // A replaced draw keeps its position in date order: the 2015-10-10 record stays at index 1.
    EXPECT_EQ(result["stored"]["index"], 1);
    EXPECT_EQ(result["current_draw"]["white"], json::parse("[1,2,3,4,69]"));
    // The count is the three fixture draws plus 2015-10-17, giving 4. The replacement added no
    // record.
    EXPECT_EQ(recordCount(), 4u);
}

// A Power Play the game never had is no draw: refused, nothing stored.
TEST_F(MaintenanceCliTest, EnterRefusesAPowerPlayTheDayDidNotHave) {
    // The raw bytes are kept so the test can show the file was not rewritten at all. Comparing
    // only the record count would not prove that.
    const auto before = folder.readBytes("Powerball.dat");
    const ProgramRun run =
        cli({"enter", "--date", "2015-10-17", "--white", "1,2,3,4,5", "--pb", "1", "--pp", "11"});
    EXPECT_NE(run.exitCode, 0);
    // The refusal lists every Power Play value that date allows, so the user sees why 11 fails.
    EXPECT_NE(run.err.find("the Power Play on 2015-10-17 is one of 0, 2, 3, 4, 5, 10, not 11"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
}

// Deleting by date must remove exactly the record on that date, and nothing near it.
TEST_F(MaintenanceCliTest, DeleteRemovesTheDrawOfTheDateOnly) {
    ProgramRun run = cli({"delete", "--date", "2015-10-10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json result = json::parse(run.out);
    // `removed` counts the deleted records, which is one here.
    EXPECT_EQ(result["removed"], 1);
    EXPECT_EQ(result["current_draw"]["date"], "2015-10-14");
    // With 2015-10-10 gone, 2015-10-14 moves down from index 2 to index 1.
    EXPECT_EQ(result["current_draw"]["index"], 1);

    // No draw on that date: nothing goes, the next later draw least of all.
    run = cli({"delete", "--date", "2015-10-10"});
    // A date with no stored draw exits 2, not the 1 given for bad arguments. The message comes
    // from the built-in German text.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Für den 10.10.2015 ist keine Ziehung gespeichert."), std::string::npos);
    // Three fixture draws minus the one deleted leaves 2; the later 2015-10-14 draw survives.
    EXPECT_EQ(recordCount(), 2u);
}

TEST_F(MaintenanceCliTest, WrongArgumentsChangeNothing) {
    // Each entry breaks one rule. The white 70 is out of range; four whites are too few; the
    // whites end in a trailing comma; Powerball 40 is out of range; Power Play 12 is not allowed;
    // `--pp` is missing; the white 5 is repeated; `delete` has no date; and 1997-11-04 is before
    // the earliest date.
    const std::vector<std::vector<std::string>> wrong{
        {"enter", "--date", "2015-10-17", "--white", "1,2,3,4,70", "--pb", "1", "--pp", "0"},
        {"enter", "--date", "2015-10-17", "--white", "1,2,3,4", "--pb", "1", "--pp", "0"},
        {"enter", "--date", "2015-10-17", "--white", "1,2,3,4,5,", "--pb", "1", "--pp", "0"},
        {"enter", "--date", "2015-10-17", "--white", "1,2,3,4,5", "--pb", "40", "--pp", "0"},
        {"enter", "--date", "2015-10-17", "--white", "1,2,3,4,5", "--pb", "1", "--pp", "12"},
        {"enter", "--date", "2015-10-17", "--white", "1,2,3,4,5", "--pb", "1"},
        {"enter", "--date", "2015-10-17", "--white", "5,2,3,4,5", "--pb", "1", "--pp", "0"},
        {"delete"},
        {"delete", "--date", "1997-11-04"},
    };
    const auto before = folder.readBytes("Powerball.dat");
    for (const auto& arguments : wrong) {
        // The trace only labels each failure with its argument count. Most of the enter cases
        // share the count 9.
        SCOPED_TRACE(arguments.size());
        // Exit code 1 marks a refused argument. The other tests here use 2 for problems with the
        // draw file or its data.
        EXPECT_EQ(cli(arguments).exitCode, 1);
    }
    // None of the nine refusals may touch the file, checked byte for byte.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
}

// A stored record that no draw of its day can have is no draw: `check` used to count five
// hits and a prize of $1,000,000 against 5 5 5 5 5, Powerball 40, Power Play 11.
TEST_F(MaintenanceCliTest, ARecordThatBreaksTheRuleOfItsDayIsNoDraw) {
    // Start from the three October draws and append a record no draw can have: five equal whites,
    // Powerball 40 and Power Play 11.
    auto records = threeOctoberDraws();
    records.push_back(draw("2015-10-17", {5, 5, 5, 5, 5}, 40, 11));
    writeDrawFile(folder, records);
    // The row is six numbers and ends with a comma, which is how rows are written on the command
    // line.
    const ProgramRun run = cli({"check", "--date", "2015-10-17", "--row", "5,6,7,8,9,10,"});
    EXPECT_EQ(run.exitCode, 2) << run.out;
    // Records are numbered from 1 in the message, so the appended record is "Datensatz 4".
    EXPECT_NE(run.err.find("Datensatz 4 von \""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("die weiße Zahl 5 steht zweimal in der Ziehung"), std::string::npos)
        << run.err;
    // The bad record must not be scored, so no prize amount appears in the output.
    EXPECT_EQ(run.out.find("1000000"), std::string::npos) << run.out;
}

TEST_F(MaintenanceCliTest, ADamagedDrawFileIsReportedAndLeftAsItIs) {
    auto records = threeOctoberDraws();
    // A NaN date damages the second record. It is reported as record 2 because the message counts
    // from 1.
    records[1].date = std::nan("");
    writeDrawFile(folder, records);
    auto bytes = folder.readBytes("Powerball.dat");
    const std::vector<std::string> enter{"enter", "--date", "2015-10-17", "--white", "1,2,3,4,5",
                                         "--pb",  "6",      "--pp",       "2"};
    // Listing, entering and deleting must each stop at the damaged record, and none of them may
    // write.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"draws"}, enter, {"delete", "--date", "2015-10-07"}}) {
        const ProgramRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.front();
        // No language files in the folder: the built-in German speaks.
        EXPECT_NE(run.err.find("Datensatz 2 von \""), std::string::npos) << run.err;
    }
    EXPECT_EQ(folder.readBytes("Powerball.dat"), bytes);

    // A partial record at the end is reported, not dropped.
    writeDrawFile(folder, threeOctoberDraws());
    bytes = folder.readBytes("Powerball.dat");
    // `resize` pads the file with five zero bytes, leaving a partial record at the end. The size
    // becomes 3 × 32 + 5 = 101, which the message checked below quotes.
    bytes.resize(bytes.size() + 5);
    folder.writeBytes("Powerball.dat", bytes);
    const ProgramRun run = cli(enter);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("ist 101 Bytes groß, kein Vielfaches von 32"), std::string::npos)
        << run.err;
    // The enter is refused and the padded file stays exactly as it was, extra bytes included.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), bytes);
}

} // namespace
