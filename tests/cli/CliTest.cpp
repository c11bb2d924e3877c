// Runs powerball-cli as a user would and reads its JSON back.
#include "CliRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using nlohmann::json;
using powerball::testing::ProgramRun;
using powerball::testing::runCli;
using powerball::testing::runProgram;
using powerball::testing::TempFolder;

namespace {

// Each test gets its own temporary folder and settings file, with three draws already imported:
// indexes 0, 1 and 2 are the draws of 2015-10-07, 2015-10-10 and 2015-10-14.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream csv(folder.file("draws.csv"));
        // The header names the eight columns in the order every row gives them: a date, five white
        // numbers, the Powerball and the Power Play.
        csv << "date,white1,white2,white3,white4,white5,powerball,power_play\n"
               "2015-10-07,1,2,3,4,5,6,2\n"
               "2015-10-10,7,19,33,45,60,12,3\n"
               "2015-10-14,11,21,31,41,51,8,10\n";
        // Closing flushes the file before the import runs in another process; without it the
        // import could read a partial file.
        csv.close();
        // ASSERT in SetUp ends the test early when the import fails, so no test runs against an
        // empty store.
        ASSERT_EQ(cli({"import", folder.file("draws.csv").string()}).exitCode, 0);
    }

    // powerball-cli on the test's folder and settings, with a fixed day and JSON output.
    ProgramRun cli(const std::vector<std::string>& more) const {
        // The fixed options come first and `more` follows. The fixed --today keeps any output that
        // depends on the current day stable, and --json makes stdout parseable.
        return runCli({"--folder", folder.path().string(), "--settings", settings().string(),
                       "--today", "2016-01-01", "--json"},
                      more);
    }

    // The settings file sits inside the test's folder, so each test starts with no stored settings
    // and never sees another test's settings.
    std::filesystem::path settings() const { return folder.file("settings.reg"); }

    TempFolder folder;
};

TEST_F(CliTest, ImportAndListDraws) {
    const ProgramRun run = cli({"draws"});
    ASSERT_EQ(run.exitCode, 0);
    // The JSON wraps the list in an object under "draws". Entry 1 is the second row of the CSV,
    // with its whites and Powerball split out.
    const json draws = json::parse(run.out)["draws"];
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1], json::parse(R"({"index":1,"date":"2015-10-10","white":[7,19,33,45,60],
                                        "powerball":12,"power_play":3})"));
}

TEST_F(CliTest, DrawsBetweenTwoDaysAndTheNewestOnes) {
    struct Case {
        std::vector<std::string> filter;
        std::vector<int> indexes;
    };
    // --from and --to include their own day: from and to both on the 10th give {1}. --last keeps
    // the newest n that pass the date filter, so --to 10th --last 1 gives {1}, and a count above
    // the number of draws gives all three. A range after every draw lists nothing and still exits
    // 0.
    const std::vector<Case> cases{
        {{}, {0, 1, 2}},
        {{"--from", "2015-10-10"}, {1, 2}},
        {{"--to", "2015-10-10"}, {0, 1}},
        {{"--from", "2015-10-08", "--to", "2015-10-13"}, {1}},
        {{"--from", "2015-10-10", "--to", "2015-10-10"}, {1}},
        {{"--last", "2"}, {1, 2}},
        {{"--last", "5"}, {0, 1, 2}},
        {{"--to", "2015-10-10", "--last", "1"}, {1}},
        {{"--from", "2016-01-01"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"draws"};
        arguments.insert(arguments.end(), c.filter.begin(), c.filter.end());
        const ProgramRun run = cli(arguments);
        // The stderr text is printed on failure, so a broken case shows why it was refused.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<int> indexes;
        const json listed = json::parse(run.out);
        for (const json& draw : listed["draws"])
            indexes.push_back(draw["index"]);
        // The filter is printed with a failed case, because every case runs in the same test.
        EXPECT_EQ(indexes, c.indexes) << ::testing::PrintToString(c.filter);
    }
    // Usage errors exit 1: a count of zero, a date not in year-month-day form, and a --from later
    // than --to.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"draws", "--last", "0"},
          {"draws", "--from", "10.10.2015"},
          {"draws", "--from", "2015-10-14", "--to", "2015-10-07"}})
        EXPECT_EQ(cli(wrong).exitCode, 1) << ::testing::PrintToString(wrong);
}

TEST_F(CliTest, CheckRowsAgainstTheDrawOfADate) {
    // The first row gives its whites out of order and ends with a comma, which leaves an empty
    // seventh field. The second row has only two numbers, so it cannot be checked.
    const ProgramRun run =
        cli({"check", "--date", "2015-10-10", "--row", "40,7,33,2,19,12,", "--row", "1,2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    EXPECT_EQ(result["selected_date"], "2015-10-10");
    EXPECT_EQ(result["current_draw"]["index"], 1);
    // The draw line holds a weekday, a two-digit-year date, the five whites, then the Powerball
    // and the Power Play.
    EXPECT_EQ(result["draw_text"], "Sa 10.10.15    7  19  33  45  60   PB: 12 PP: 3");
    // 164 is the sum of the five whites alone: 7+19+33+45+60.
    EXPECT_EQ(result["cross_sum_text"], "Quersumme: 164");
    // A row in the one shape of every verb; the rows given, and no other.
    EXPECT_EQ(result["rows"], json::parse(R"([
        {"row": 1, "white": [2, 7, 19, 33, 40], "powerball": 12, "locked": false,
         "white_hits": 3, "powerball_hit": true, "tier": "3 + PB", "prize_usd": 100,
         "prize_power_play_usd": 300},
        {"row": 2, "white": [1, 2, null, null, null], "powerball": null, "locked": false,
         "white_hits": null, "powerball_hit": null, "tier": null, "prize_usd": null,
         "prize_power_play_usd": null}])"));
    // The one row with three white hits and the Powerball shows as a count of 1 in the fourth of
    // six entries.
    EXPECT_EQ(result["histogram"]["with_pb"], json::parse("[0,0,0,1,0,0]"));
    // The window's workings only when asked for.
    for (const char* key : {"panel_draw_text", "sounds_played"})
        EXPECT_FALSE(result.contains(key)) << key;

    // --verbose adds the window's state: the panel text, the sound count and all 12 rows of the
    // sheet, including the empty ones.
    const json verbose = json::parse(
        cli({"--verbose", "check", "--date", "2015-10-10", "--row", "40,7,33,2,19,12,"}).out);
    EXPECT_EQ(verbose["panel_draw_text"], verbose["draw_text"]);
    EXPECT_EQ(verbose["sounds_played"], 1);
    ASSERT_EQ(verbose["rows"].size(), 12u);
    const json& first = verbose["rows"][0];
    // Fields are the row as typed, in sorted order, with the Powerball sixth and the empty seventh
    // field kept.
    EXPECT_EQ(first["fields"], json::parse(R"(["2","7","19","33","40","12",""])"));
    // The three white hits and the Powerball hit take colours, and the misses, 2 and 40, keep the
    // plain "window" colour.
    EXPECT_EQ(
        first["field_colors"],
        json::parse(R"(["window","#00ff00","#00ff00","#00ff00","window","#ff0000","window"])"));
    EXPECT_EQ(first["hit_text"], "3 + PB");
    EXPECT_EQ(first["hit_color"], "#ff0000");
    // A row's own cross sum also covers its whites only: 2+7+19+33+40 = 101.
    EXPECT_EQ(first["cross_sum_text"], "101");
    // Rows that were never filled still appear under --verbose, with five null whites.
    EXPECT_EQ(verbose["rows"][11]["white"], json::parse("[null,null,null,null,null]"));
}

// A check goes by the draw asked for, or the newest stored one; never quietly by another.
TEST_F(CliTest, CheckGoesByTheStoredDrawOfItsDateOrTheNewest) {
    // Without --date, the check goes by the newest draw, the 14th. The row shares 11 and 21 with
    // it, so it has 2 white hits.
    const json newest = json::parse(cli({"check", "--row", "11,21,1,2,3,8"}).out);
    EXPECT_EQ(newest["current_draw"]["date"], "2015-10-14");
    EXPECT_EQ(newest["rows"][0]["white_hits"], 2);

    // A day before the first draw, one between draws and one after the last are all refused with
    // exit 2. The error names the date asked for and the newest stored draw, and no neighbouring
    // draw is used in its place.
    for (const char* date : {"2015-10-09", "2015-10-15", "2026-12-12"}) {
        SCOPED_TRACE(date);
        const ProgramRun run = cli({"check", "--date", date, "--row", "11,21,1,2,3,8"});
        EXPECT_EQ(run.exitCode, 2);
        const json error = json::parse(run.out)["error"];
        EXPECT_EQ(error["date"], date);
        EXPECT_EQ(error["newest_draw"], "2015-10-14");
    }
    // Without --json, stdout stays empty and the refusal goes to stderr, with both dates written
    // as day.month.year.
    const ProgramRun text =
        runProgram(POWERBALL_CLI, {"--folder", folder.path().string(), "--settings",
                                   settings().string(), "check", "--date", "2026-12-12"});
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_TRUE(text.out.empty()) << text.out;
    EXPECT_EQ(text.err, "powerball-cli: Für den 12.12.2026 ist keine Ziehung gespeichert; die "
                        "neueste gespeicherte Ziehung ist vom 14.10.2015.\n");

    // A folder with no import at all also exits 2, asking for the draw data to be read in first.
    TempFolder empty;
    const ProgramRun none =
        runProgram(POWERBALL_CLI, {"--folder", empty.path().string(), "--settings",
                                   empty.file("s.reg").string(), "check"});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, "powerball-cli: Lesen Sie zuerst die Daten der Ziehungen ein\n");
}

// --row rows are checked alone: the stored sheet is neither checked with them nor changed.
TEST_F(CliTest, CheckOfRowsLeavesTheStoredSheetAside) {
    // The sheet file has CRLF line ends and seven fields per line. Its second line equals the draw
    // of the 10th.
    std::ofstream(folder.file("sheet.vlt"))
        << "1,2,3,4,5,6,\r\n7,19,33,45,60,12,\r\n11,21,31,41,51,8,\r\n";
    ASSERT_EQ(cli({"tips", "load", folder.file("sheet.vlt").string()}).exitCode, 0);
    const auto rowsOf = [](const json& result) {
        std::vector<int> rows;
        for (const json& row : result["rows"])
            rows.push_back(row["row"]);
        return rows;
    };

    // The given row misses the draw of the 10th entirely, so the total prize is 0, and only that
    // one row is reported.
    const json given =
        json::parse(cli({"check", "--date", "2015-10-10", "--row", "1,2,3,4,5,9"}).out);
    EXPECT_EQ(rowsOf(given), std::vector<int>{1});
    EXPECT_EQ(given["rows"][0]["white"], json::parse("[1,2,3,4,5]"));
    EXPECT_EQ(given["total"]["prize_usd"], 0);

    // A later check without --row still finds all three loaded rows, so the earlier --row run left
    // the sheet as it was. Row 2 matches the 10th fully, which is "5 + PB".
    const json stored = json::parse(cli({"check", "--date", "2015-10-10"}).out);
    EXPECT_EQ(rowsOf(stored), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stored["rows"][1]["tier"], "5 + PB");
}

// The text names what it checked and leaves out what the command line does not do.
TEST_F(CliTest, CheckAndDrawsAsText) {
    // These runs omit --json, so every assertion reads the text output.
    const std::vector<std::string> common{"--folder",   folder.path().string(),
                                          "--settings", settings().string(),
                                          "--today",    "2016-01-01"};
    const auto run = [&common](const std::vector<std::string>& more) {
        return runCli(common, more);
    };
    const ProgramRun check = run({"check", "--row", "11,21,1,2,3,8"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // The text leaves out the sound count unless --verbose is given, and it names the day the
    // check went by, here the newest draw.
    EXPECT_EQ(check.out.find("Klänge"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("Gewählter Tag: 14.10.2015"), std::string::npos) << check.out;
    EXPECT_NE(
        run({"--verbose", "check", "--row", "11,21,1,2,3,8"}).out.find("Abgespielte Klänge: 1"),
        std::string::npos);

    const ProgramRun draws = run({"draws", "--last", "2"});
    // The text form prints one line per draw, oldest first, with "PB" and "PP" before the last two
    // numbers.
    EXPECT_EQ(draws.out,
              "10.10.2015 7 19 33 45 60 PB 12 PP 3\n14.10.2015 11 21 31 41 51 PB 8 PP 10\n");
    const ProgramRun none = run({"draws", "--last", "0"});
    EXPECT_EQ(none.exitCode, 1);
    // Only the first line of stderr is compared, since more lines may follow it.
    EXPECT_EQ(none.err.substr(0, none.err.find('\n')),
              "powerball-cli: --last: needs a count of 1 or more");
}

TEST_F(CliTest, CheckRefusesARowThatIsNoTipNamingRowAndValue) {
    // Numbers separated by blanks are a row as well.
    const ProgramRun blanks = cli({"check", "--date", "2015-10-10", "--row", "7 19 1 2 3 12"});
    ASSERT_EQ(blanks.exitCode, 0) << blanks.err;
    EXPECT_EQ(json::parse(blanks.out)["rows"][0]["tier"], "2 + PB");

    struct Case {
        const char* row;
        const char* value;
        const char* message;
    };
    // Each bad value is named: a white above 69, a white given twice, a Powerball above 26, and
    // text where a number belongs, judged against the white range. With more than seven fields,
    // the whole row is the value.
    const std::vector<Case> cases{
        {"1,2,3,4,99,6,", "99", "99 ist keine Zahl von 1 bis 69"},
        {"7,7,7,8,9,1,", "7", "Die Zahl 7 steht zweimal in der Reihe"},
        {"1,2,3,4,5,27,", "27", "27 ist keine Zahl von 1 bis 26"},
        {"1 2 x 4 5 6", "x", "x ist keine Zahl von 1 bis 69"},
        {"1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8", "mehr als sieben Felder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A valid row goes first, so error["row"] must be 2; rows are counted from 1 in the order
        // of the --row options.
        const ProgramRun run =
            cli({"check", "--date", "2015-10-10", "--row", "1,2,3,4,5,6,", "--row", c.row});
        EXPECT_EQ(run.exitCode, 1);
        const json error = json::parse(run.out)["error"];
        EXPECT_EQ(error["row"], 2);
        EXPECT_EQ(error["value"], c.value);
        EXPECT_EQ(error["message"], c.message);
    }
    // As text: on the error stream, the row and the value named.
    std::vector<std::string> arguments{
        "--folder", folder.path().string(), "--settings", settings().string(), "check",
        "--date",   "2015-10-10",           "--row",      "1,2,3,4,99,6,"};
    const ProgramRun text = runProgram(POWERBALL_CLI, arguments);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_TRUE(text.out.empty());
    // The text form puts "--row N (value)" before the reason.
    EXPECT_EQ(text.err, "powerball-cli: --row 1 (99): 99 ist keine Zahl von 1 bis 69\n");
}

// The draw of the 10th with Power Play 3 gives the expected prizes.
TEST_F(CliTest, CheckNamesEachRowsPrizeAndTheTotal) {
    // Against 10 October 2015, Power Play 3.
    const ProgramRun run =
        cli({"check", "--date", "2015-10-10", "--row", "7,19,33,45,1,12,", "--row",
             "7,19,33,45,60,1,", "--row", "1,2,3,4,5,6,", "--row", "1,2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    const json& rows = result["rows"];
    const auto prize = [&rows](std::size_t row) {
        return json{rows[row]["tier"], rows[row]["prize_usd"], rows[row]["prize_power_play_usd"]};
    };
    // Four whites plus the Powerball is "4 + PB": 50000 USD, or 150000 USD with Power Play 3.
    EXPECT_EQ(prize(0), json::parse(R"(["4 + PB", 50000, 150000])"));
    // All five whites with a wrong Powerball is "5": 1000000 USD, or 2000000 USD with Power Play.
    EXPECT_EQ(prize(1), json::parse(R"(["5", 1000000, 2000000])"));
    // A row with no hits still gets a tier, "none", and prizes of 0.
    EXPECT_EQ(prize(2), json::parse(R"(["none", 0, 0])"));
    EXPECT_EQ(prize(3), json::parse("[null, null, null]")); // not a checkable row
    EXPECT_EQ(rows[0]["white_hits"], 4);
    EXPECT_EQ(rows[0]["powerball_hit"], true);
    // The totals add up the checkable rows: 50000+1000000 = 1050000, and 150000+2000000 = 2150000
    // with Power Play. The unchecked row adds nothing.
    EXPECT_EQ(result["total"], json::parse(R"({"prize_usd": 1050000,
                                               "prize_power_play_usd": 2150000, "jackpots": 0})"));

    // Before 7 October 2015 only the tier is known.
    std::ofstream(folder.file("old.csv")) << "date,white1,white2,white3,white4,white5,powerball,"
                                             "power_play\n2015-10-03,1,2,3,4,5,6,2\n";
    ASSERT_EQ(cli({"import", folder.file("old.csv").string()}).exitCode, 0);
    // For the 3rd, the row still gets its tier, but its prize is null and the total counts it as
    // 0.
    const json old =
        json::parse(cli({"check", "--date", "2015-10-03", "--row", "1,2,3,4,9,6,"}).out);
    EXPECT_EQ(old["rows"][0]["tier"], "4 + PB");
    EXPECT_EQ(old["rows"][0]["prize_usd"], nullptr);
    EXPECT_EQ(old["total"]["prize_usd"], 0);
}

TEST_F(CliTest, ImportReadsThePublicResultsAndListsTheLinesItSkips) {
    // This is the public form: US month/day/year dates, six numbers in one field with the
    // Powerball last, leading zeros, and an empty or missing multiplier. The 17th is new, the 14th
    // matches the stored draw, and the 10th changes its multiplier from 3 to 4. The fifth line has
    // only five numbers.
    std::ofstream(folder.file("results.csv")) << "Draw Date,Winning Numbers,Multiplier\r\n"
                                                 "10/17/2015,05 10 15 20 25 26,\r\n"
                                                 "10/14/2015,11 21 31 41 51 08,10\r\n"
                                                 "10/10/2015,7 19 33 45 60 12,4\r\n"
                                                 "10/11/2015,7 19 33 45 60\r\n";
    const ProgramRun run = cli({"import", folder.file("results.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(json::parse(run.out), json::parse(R"({"imported": 3, "records": 4, "form": "public",
        "new": 1, "changed": 1, "unchanged": 1,
        "skipped": [{"line": 5, "reason":
            "expected a date, six numbers and a multiplier, not \"10/11/2015,7 19 33 45 60\""}]})"));
    // The skipped line on stderr in the language in use: the built-in German without Land/.
    EXPECT_NE(run.err.find("results.csv: Zeile 5: erwartet werden ein Datum, sechs Zahlen"),
              std::string::npos)
        << run.err;
    // After the import the draws are ordered by date, so the 17th is index 3 although it came
    // first in the file. Its empty multiplier was stored as a Power Play of 0.
    const json draws = json::parse(cli({"draws"}).out)["draws"];
    EXPECT_EQ(draws[1]["power_play"], 4);
    EXPECT_EQ(draws[3], json::parse(R"({"index":3,"date":"2015-10-17","white":[5,10,15,20,25],
                                        "powerball":26,"power_play":0})"));
}

TEST_F(CliTest, BrowseStepsFromADate) {
    // Stepping five draws back from the 14th stops at the earliest draw, index 0, and selects its
    // date.
    const ProgramRun run = cli({"browse", "--date", "2015-10-14", "--previous", "5"});
    ASSERT_EQ(run.exitCode, 0);
    const json result = json::parse(run.out);
    EXPECT_EQ(result["current_draw"]["date"], "2015-10-07");
    EXPECT_EQ(result["current_draw"]["index"], 0);
    EXPECT_EQ(result["selected_date"], "2015-10-07");
    EXPECT_EQ(result["draw_text"], "Mi 07.10.15    1  2  3  4  5   PB: 6 PP: 2");
}

TEST_F(CliTest, ExitCodes) {
    // Exit code 1 marks a command line that is refused. Exit code 2 marks files or data that are
    // missing or unusable.
    EXPECT_EQ(cli({"frobnicate"}).exitCode, 1); // no such command
    // The date 2015-13-01 has a month 13, so it is refused as usage.
    EXPECT_EQ(cli({"check", "--date", "2015-13-01"}).exitCode, 1);
    EXPECT_EQ(cli({"import", "/nonexistent/x.csv"}).exitCode, 2);
    // A file with only a header and a blank line holds no draws, which counts as a data failure.
    std::ofstream(folder.file("header-only.csv")) << "date,white1\r\n\r\n";
    EXPECT_EQ(cli({"import", folder.file("header-only.csv").string()}).exitCode, 2);
    TempFolder empty;
    // Listing draws with nothing imported is also a data failure.
    EXPECT_EQ(runProgram(POWERBALL_CLI, {"--folder", empty.path().string(), "--settings",
                                         empty.file("s.reg").string(), "draws"})
                  .exitCode,
              2);
    // Setting a name that no control has, or giving a value a control cannot take, is refused with
    // exit 1.
    EXPECT_EQ(cli({"settings", "set", "Nonsense", "1"}).exitCode, 1);
    EXPECT_EQ(cli({"settings", "set", "UpDown1", "viele"}).exitCode, 1);
    EXPECT_EQ(cli({"settings", "set", "DateTimePicker2", "10.10.2015"}).exitCode, 1);
    EXPECT_EQ(cli({"settings", "show", "extra"}).exitCode, 1);
    // Both --set forms are refused: one before the verb with this value, and one after the verb
    // that has no "=".
    EXPECT_EQ(cli({"--set", "Sprache=3", "settings", "show"}).exitCode, 1);
    EXPECT_EQ(cli({"settings", "show", "--set", "UpDown12"}).exitCode, 1);
}

TEST_F(CliTest, SettingsAreStoredAndTakenAsTheControlsTakeThem) {
    // Each set runs as its own process, so every value must go through the settings file.
    const std::vector<std::pair<std::string, std::string>> sets{{"UpDown18", "500"},
                                                                {"CheckBox31", "0"},
                                                                {"UpDown6", "7"},
                                                                {"Edit1", "75"},
                                                                {"Edit2", "07"},
                                                                {"ProxyHostEdit", "Müller \"7\""},
                                                                {"DateTimePicker2", "2015-12-30"},
                                                                {"Sprache", "5"},
                                                                {"Losnummer", "4711"}};
    for (const auto& [name, value] : sets)
        ASSERT_EQ(cli({"settings", "set", name, value}).exitCode, 0) << name;
    const ProgramRun run = cli({"settings", "show"});
    ASSERT_EQ(run.exitCode, 0);
    const json shown = json::parse(run.out);
    // Values a control cannot hold come back changed: 500 shows as 128, 7 as 5, and "07" as "7".
    EXPECT_EQ(shown["UpDown18"], 128);
    EXPECT_EQ(shown["Chekcbox31"], false);
    EXPECT_EQ(shown["UpDown6"], 5);
    EXPECT_EQ(shown["Edit1"], "75"); // kept as typed; the check marks the row
    EXPECT_EQ(shown["Edit2"], "7");
    EXPECT_EQ(shown["ProxyHostEdit"], "Müller \"7\"");
    EXPECT_EQ(shown["ProxyPortEdit"], "80");
    EXPECT_EQ(shown["DateTimePicker2"], "1997-11-05"); // within a week of --today
    EXPECT_EQ(shown["Sprache"], 5);
    EXPECT_EQ(shown["Losnummer"], "4711");
    EXPECT_EQ(shown["UpDown12"], 30);

    // An override holds for one run only, until it is saved.
    EXPECT_EQ(json::parse(cli({"--set", "UpDown12=90", "settings", "show"}).out)["UpDown12"], 75);
    EXPECT_EQ(json::parse(cli({"settings", "show"}).out)["UpDown12"], 30);
    // A save with --set writes the override to the file. Setting RadioButton2 leaves RadioButton1
    // false, and the earlier value of UpDown18 survives the save.
    ASSERT_EQ(cli({"settings", "save", "--set", "RadioButton2=1"}).exitCode, 0);
    const json saved = json::parse(cli({"settings", "show"}).out);
    EXPECT_EQ(saved["RadioButton1"], false);
    EXPECT_EQ(saved["RadioButton2"], true);
    EXPECT_EQ(saved["UpDown18"], 128);
}

TEST_F(CliTest, OptionsByTheirReadableNames) {
    // Readable names are accepted by set and by --set.
    ASSERT_EQ(cli({"settings", "set", "preferPairs", "1"}).exitCode, 0);
    ASSERT_EQ(cli({"settings", "set", "rowCount", "7"}).exitCode, 0);
    // Readable names are stored under the control names only: preferPairs as Chekcbox1, rowCount
    // as UpDown8, languageFormats as Chekcbox32.
    const json shown = json::parse(cli({"--set", "languageFormats=1", "settings", "show"}).out);
    // Stored under the names the settings file has always used.
    EXPECT_EQ(shown["Chekcbox1"], true);
    EXPECT_EQ(shown["UpDown8"], 7);
    EXPECT_EQ(shown["Chekcbox32"], true);
    EXPECT_FALSE(shown.contains("preferPairs"));

    // The language files are copied in so that --lang 2 has English texts to use.
    std::filesystem::copy(std::filesystem::path(POWERBALL_SOURCE_DIR) / "data" / "Land",
                          folder.file("Land"));
    const ProgramRun text =
        runProgram(POWERBALL_CLI, {"--folder", folder.path().string(), "--settings",
                                   settings().string(), "--lang", "2", "settings", "show"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // A newline is put in front so the first line can be found by the same "\n" + start search as
    // every other line.
    const std::string lines = "\n" + text.out;
    // lineOf returns the whole line that begins with `start`, or an empty string when no line
    // does.
    const auto lineOf = [&lines](const std::string& start) {
        const std::size_t at = lines.find("\n" + start);
        return at == std::string::npos ? std::string()
                                       : lines.substr(at + 1, lines.find('\n', at + 1) - at - 1);
    };
    // Each text line starts with the stored name and value, followed by the readable name.
    EXPECT_NE(lineOf("Chekcbox1=1 ").find(" preferPairs "), std::string::npos) << text.out;
    EXPECT_NE(lineOf("UpDown8=7 ").find(" rowCount"), std::string::npos) << text.out;
    // Fresh settings write dates and numbers as the language does.
    EXPECT_NE(
        lineOf("Chekcbox32=1 ").find("languageFormats              Dates and numbers in the "),
        std::string::npos)
        << text.out;
    // With no value stored, the Losnummer line ends right after the "=".
    EXPECT_EQ(lineOf("Losnummer="), "Losnummer=");
}

TEST_F(CliTest, ADamagedSettingsFileIsKeptAside) {
    // The settings file holds text that is not in registry form.
    std::ofstream(settings()) << "kein Registry-Text";
    const ProgramRun run = cli({"settings", "show"});
    // The show still succeeds, with the defaults, and keeps the unreadable file next to the
    // settings under a ".damaged" suffix.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(json::parse(run.out)["Sprache"], 2);
    EXPECT_TRUE(std::filesystem::exists(settings().string() + ".damaged"));
}

TEST_F(CliTest, ASaveOverValuesThatCouldNotBeReadKeepsTheOldFileOnce) {
    ASSERT_EQ(cli({"settings", "set", "UpDown12", "40"}).exitCode, 0);
    ASSERT_EQ(cli({"settings", "save"}).exitCode, 0);
    // Reading in binary keeps the CRLF line ends, so the rewrite below changes only the one value.
    std::ifstream in(settings(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto height = text.find("\"height\"=");
    ASSERT_NE(height, std::string::npos);
    // Only the value of "height" is replaced, up to the '\r' that ends its line, so the file
    // cannot be read as a whole.
    text.replace(height, text.find('\r', height) - height, "\"height\"=hex:01");
    std::ofstream(settings(), std::ios::binary) << text;

    const std::vector<std::string> save{
        "--folder", folder.path().string(), "--settings", settings().string(), "settings", "save"};
    ProgramRun run = runProgram(POWERBALL_CLI, save);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string copy = settings().string() + ".bak";
    // The first save over the unreadable value names the ".bak" copy on stderr, and the copy holds
    // the altered text byte for byte.
    EXPECT_NE(run.err.find(copy), std::string::npos) << run.err;
    std::ifstream kept(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);

    // The save just done wrote a readable file, so a second save makes no backup and gives no
    // notice.
    run = runProgram(POWERBALL_CLI, save); // told once: the file reads well again
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find(".bak"), std::string::npos) << run.err;
}

} // namespace
