// The tip sheet's verbs: tip files, the printed listing and the hand-over to the click tool,
// through real files and the real settings file.
#include "ChildProcess.h"
#include "ClosedPort.h"
#include "TempFolder.h"

#include "app/Settings.h"
#include "platform/registry/RegistryFileStore.h"
#include "ports/RegistryKey.h"
#include "rules/handover/ClickScript.h"
#include "rules/sheet/TipSheet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

using nlohmann::json;
using powerball::ClickScript::kToolKey;
using powerball::testing::ClosedPort;
using powerball::testing::draw;
using powerball::testing::ProgramRun;
using powerball::testing::readText;
using powerball::testing::runProgram;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;
using powerball::testing::writeText;

namespace fs = std::filesystem;

namespace {

// The stand-in click tool records its arguments in one rename; nothing after a generous
// wait means it was never started.
std::optional<std::string> waitForFile(const fs::path& file) {
    // Polls every 20 ms for up to 20 seconds and returns the file's text the first time it exists,
    // so a quick tool costs only a short wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(file))
            return readText(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Reaching the deadline without the file yields no value, which the caller reports as the tool
    // never having started.
    return std::nullopt;
}

// Puts a NUL after every argument, the last one too, so {"a", "b"} becomes "a\0b\0"; the recorded
// arguments are compared against exactly this form.
std::string nulJoined(const std::vector<std::string>& arguments) {
    std::string joined;
    for (const std::string& argument : arguments)
        joined += argument + '\0';
    return joined;
}

// Each test gets a fresh temporary folder with three draws and a settings file. The helpers open
// that settings file directly, the same file the program is pointed at, to set up the sheet and
// tool values and to read back what a run stored.
class TipCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Draws of 7, 10 and 14 October 2015. Tests that pass --date 2015-10-10 check rows against
        // the middle one, and the listing without a date shows the 14th.
        writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 2),
                               draw("2015-10-10", {7, 19, 33, 45, 60}, 12, 3),
                               draw("2015-10-14", {11, 21, 31, 41, 51}, 8, 4)});
        // The script update of a hand-over must not reach a server someone runs here.
        storeValue(powerball::Settings::kKey, "URLEdit", noServer.base());
    }

    // powerball-cli on the test's folder and settings, on a fixed day.
    ProgramRun cli(const std::vector<std::string>& more, bool json = true) const {
        // --today is fixed at 2016-01-01 so dated names such as Tipps/20160101.vks do not depend
        // on the clock. --settings points at the file the helpers below read and write.
        std::vector<std::string> arguments{"--folder",   folder.path().string(),
                                           "--settings", settings().string(),
                                           "--today",    "2016-01-01"};
        // JSON output is the default here; tests that compare printed text pass false.
        if (json)
            arguments.push_back("--json");
        // The verb and its options go after the global options.
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runProgram(POWERBALL_CLI, arguments);
    }

    // Runs with --json and parses standard output. A non-zero exit is recorded as a failure
    // together with the error text, and an empty json is returned instead of parsing output that
    // may not be JSON.
    json cliJson(const std::vector<std::string>& more) const {
        const ProgramRun run = cli(more);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.exitCode == 0 ? json::parse(run.out) : json();
    }

    // Every helper opens this file anew, so each read sees what the last write or program run left
    // there.
    fs::path settings() const { return folder.file("settings.reg"); }

    void storeValue(const std::string& key, const std::string& name,
                    const std::string& value) const {
        // Opens the store, writes one string and closes the key before the store goes out of
        // scope, so the value is there when the program runs.
        powerball::RegistryFileStore store(settings());
        powerball::RegistryKey opened(store, key);
        opened.writeString(name, value);
        opened.close();
    }

    // The optional from readString is passed on as is, so tests can compare it with a string.
    std::optional<std::string> storedValue(const std::string& key, const std::string& name) const {
        powerball::RegistryFileStore store(settings());
        return powerball::RegistryKey(store, key).readString(name);
    }

    // The sheet as the window leaves it in the settings: a tip line per row from the top.
    void storeSheet(const std::vector<std::string>& lines) const {
        // Each line goes through TipSheet so it is split into the row's fields. Rows past the
        // given lines stay as a fresh sheet holds them.
        powerball::TipSheet sheet;
        for (std::size_t r = 0; r < lines.size(); ++r)
            sheet.setLine(static_cast<int>(r), lines[r]);
        powerball::RegistryFileStore store(settings());
        powerball::RegistryKey key(store, powerball::Settings::kKey);
        // Every field of every row is written, not only the filled ones. This lets a later
        // storeSheet in the same test overwrite what an earlier one left.
        for (int r = 0; r < powerball::TipSheet::kRowCount; ++r)
            for (int f = 0; f < powerball::TipRow::kFieldCount; ++f)
                key.writeString(powerball::TipSheet::fieldName(r, f), sheet.field(r, f));
        key.close();
    }

    // A click script that shows every kind of placeholder of the first two hand-over lines.
    fs::path writeScript() const {
        // The Script subfolder is where the program looks for a .vks when --script is not given,
        // as the missing-script message below shows.
        const fs::path script = folder.file("Script") / "Lotto.vks";
        // Per the expected filled copy, Z fields take a row's white numbers and S1 and S2 its two
        // extra numbers, with the suffix naming the row. There is no third row, so [Z1_3] fills
        // with nothing. The last line takes the hand-over file's path and a ready text.
        writeText(script, "[Z1_1] [Z2_1] [Z3_1] [Z4_1] [Z5_1] PB [S1_1] ([S2_1])\r\n"
                          "[Z1_2] PB [S1_2] ([S2_2]) [Z1_3]|\r\n"
                          "[TIPPDATEI] [MELDUNGFERTIG]\r\n");
        return script;
    }

    // The stand-in click tool in a folder of its own, stored as the tool's folder.
    fs::path installTool() const {
        // The file name comes from ClickScript, so the hand-over finds the script under the name
        // it looks for.
        const fs::path tool = folder.file("Klickwerk") / powerball::ClickScript::kToolFile;
        fs::create_directories(tool.parent_path());
        // A shell script from the source tree acts as the click tool. Owner execute permission is
        // added so the program can start it directly.
        fs::copy_file(POWERBALL_SOURCE_DIR "/tests/support/pilotex-stand-in.sh", tool);
        fs::permissions(tool, fs::perms::owner_exec, fs::perm_options::add);
        // Path holds the tool's folder, not the file; the program joins the tool's file name to
        // it, as the "not in its folder" message shows.
        storeValue(kToolKey, "Path", tool.parent_path().string());
        return tool;
    }

    TempFolder folder;
    ClosedPort noServer; // the update server of every hand-over: nothing answers there
};

// Loads a tip file with each kind of line ending and saves it back. The saved file has CR LF after
// every line, including the last, so all three inputs save to the same bytes.
TEST_F(TipCliTest, TipFilesRoundTripThroughTheSettings) {
    struct Case {
        const char* name;
        std::string file;
        std::string saved; // what `tips save` writes after the load
    };
    const std::vector<Case> cases{
        {"CR LF", "3,17,22,45,61,9,5\r\n10,20,30,40,50,7,\r\n",
         "3,17,22,45,61,9,5\r\n10,20,30,40,50,7,\r\n"},
        {"LF", "3,17,22,45,61,9,5\n10,20,30,40,50,7,\n",
         "3,17,22,45,61,9,5\r\n10,20,30,40,50,7,\r\n"},
        {"no line end at the end", "3,17,22,45,61,9,5\r\n10,20,30,40,50,7,",
         "3,17,22,45,61,9,5\r\n10,20,30,40,50,7,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 1 and 12 are filled before each load, so the test sees whether the load clears rows
        // the file does not fill.
        storeSheet({"1,2,3,4,5,6,", "", "", "", "", "", "", "", "", "", "", "8,9,10,11,12,13,1"});
        writeText(folder.file("in.vlt"), c.file);

        const json loaded =
            cliJson({"tips", "load", folder.file("in.vlt").string(), "--date", "2015-10-10"});
        // The JSON names the tip file read and the settings file the sheet was written to, and
        // echoes the chosen date.
        EXPECT_EQ(loaded["tip_file"], folder.file("in.vlt").string());
        EXPECT_EQ(loaded["settings_file"], settings().string());
        EXPECT_EQ(loaded["selected_date"], "2015-10-10");
        // Every row the file does not fill is emptied, the last one too: two rows are left.
        ASSERT_EQ(loaded["rows"].size(), 2u);
        EXPECT_EQ(loaded["rows"][0]["white"], json::parse("[3,17,22,45,61]"));
        EXPECT_EQ(loaded["rows"][0]["powerball"], 9);
        // 3,17,22,45,61 against the 10 October draw 7,19,33,45,60 shares only 45: one white hit.
        EXPECT_EQ(loaded["rows"][0]["white_hits"], 1);
        // Rows are numbered from 1, so the second entry is row 2.
        EXPECT_EQ(loaded["rows"][1]["row"], 2);
        EXPECT_EQ(loaded["rows"][1]["white"], json::parse("[10,20,30,40,50]"));

        // save reads the sheet from the settings file that load just wrote, so matching bytes show
        // the load reached the settings.
        const json saved = cliJson({"tips", "save", folder.file("out.vlt").string()});
        EXPECT_EQ(saved["tip_file"], folder.file("out.vlt").string());
        EXPECT_EQ(readText(folder.file("out.vlt")), c.saved);
    }
}

// Rows that are no play are saved as typed; the save names them.
TEST_F(TipCliTest, SaveNamesTheRowsThatAreNoPlays) {
    // Only row 2, with 70, 0, 99 and a repeated 5, is reported. So an empty last field alone does
    // not make a row invalid.
    storeSheet({"3,17,22,45,61,9,", "70,5,5,0,99,27,", "1,2,3,4,5,6,"});
    const json saved = cliJson({"tips", "save", folder.file("out.vlt").string()});
    EXPECT_EQ(saved["invalid_rows"], json::parse("[2]"));
    EXPECT_EQ(readText(folder.file("out.vlt")),
              "3,17,22,45,61,9,\r\n70,5,5,0,99,27,\r\n1,2,3,4,5,6,\r\n");
    // The same save without --json names the invalid rows in the German text.
    const ProgramRun run = cli({"tips", "save", folder.file("out.vlt").string()}, false);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Keine gültigen Tipps: 2"), std::string::npos) << run.out;

    // All fields are rewritten, so row 2 is empty again and invalid_rows becomes an empty array
    // rather than being left out.
    storeSheet({"3,17,22,45,61,9,"});
    EXPECT_EQ(cliJson({"tips", "save", folder.file("out.vlt").string()})["invalid_rows"],
              json::array());
}

// load without --json prints its own line, then exactly what check prints for the same row and
// date, then where the sheet was saved. Comparing the whole text fixes that order.
TEST_F(TipCliTest, LoadPrintsTheCheckAsCheckDoes) {
    writeText(folder.file("in.vlt"), "40,7,33,2,19,12,\r\n");
    const ProgramRun load =
        cli({"tips", "load", folder.file("in.vlt").string(), "--date", "2015-10-10"}, false);
    const ProgramRun check =
        cli({"check", "--date", "2015-10-10", "--row", "40,7,33,2,19,12,"}, false);
    ASSERT_EQ(load.exitCode, 0) << load.err;
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // Without the language files the built-in German texts speak.
    EXPECT_EQ(load.out, "Tipps geladen aus " + folder.file("in.vlt").string() + "\n" + check.out +
                            "Schein gespeichert in " + settings().string() + "\n");
}

// Each verb points at a file in a folder that does not exist. Exit code 2 and an unchanged stored
// sheet after every attempt show that a failed file operation leaves the settings alone.
TEST_F(TipCliTest, FileErrorsNameTheFileAndChangeNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string file;
    };
    const std::string missing = folder.file("missing").string();
    const std::vector<Case> cases{
        {{"tips", "load", missing + ".vlt"}, missing + ".vlt"},
        {{"tips", "save", missing + "/out.vlt"}, missing + "/out.vlt"},
        {{"print", "--out", missing + "/Tipp.txt"}, missing + "/Tipp.txt"},
    };
    // Edit1 is stored as 3, the first number of this row; each case checks it is still 3
    // afterwards.
    storeSheet({"3,17,22,45,61,9,5"});
    for (const Case& c : cases) {
        // arguments[1] tells the cases apart: load, save or --out.
        SCOPED_TRACE(c.arguments[1]);
        const ProgramRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The system's reason is said in the language in use too.
        EXPECT_NE(run.err.find("\"" + c.file + "\": die Datei oder der Ordner existiert nicht"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(storedValue(powerball::Settings::kKey, "Edit1"), "3");
    }
}

// The title names the draw day after the shown draw. With no date the 14 October draw is shown,
// which leads to Saturday 17 October; --date 2015-10-07 leads to 10 October.
TEST_F(TipCliTest, PrintWritesTheListing) {
    struct Case {
        std::vector<std::string> arguments;
        fs::path listing;
        const char* title; // the first draw day after the shown draw
    };
    const std::string header = "Velmars Dediv-Tipp für  ";
    const std::vector<Case> cases{
        // Today's draw is the one of 14 October, a Wednesday.
        {{"print"}, folder.file("Tipp.txt"), "17.10.2015"},
        {{"print", "--out", folder.file("tips.txt").string()},
         folder.file("tips.txt"),
         "17.10.2015"},
        {{"print", "--date", "2015-10-07"}, folder.file("Tipp.txt"), "10.10.2015"},
    };
    // Row 2 is empty and is left out of the listing, yet row 3 keeps its number 3. Row 1's second
    // extra number, 5, does not appear in the listing.
    storeSheet({"3,17,22,45,61,9,5", "", "10,20,30,40,50,7,"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listing.string() + " " + c.title);
        // Removed first so a Tipp.txt from an earlier case cannot satisfy the checks below.
        fs::remove(folder.file("Tipp.txt"));

        const json result = cliJson(c.arguments);

        EXPECT_EQ(result["listing"], c.listing.string());
        // 46 tildes underline the title, then an empty line; every line ends in CR LF and is
        // compared byte for byte.
        EXPECT_EQ(readText(c.listing),
                  header + c.title + "\r\n" + std::string(46, '~') + "\r\n\r\n" +
                      " 1. Velmars Dediv-Tipp für :  3   17   22   45   61   PowerBall:  9\r\n"
                      " 3.Velmars Dediv-Tipp für : 10   20   30   40   50   PowerBall:  7\r\n");
        // With --out, no Tipp.txt is written as well.
        if (c.listing != folder.file("Tipp.txt")) {
            EXPECT_FALSE(fs::exists(folder.file("Tipp.txt")));
        }
    }
}

// A row with an empty field is refused before anything is written: exit 2, the reason on standard
// error, nothing on standard output and no listing file. In the second case, the valid row 1 does
// not get the listing written either.
TEST_F(TipCliTest, PrintRefusesARowThatIsNotAllNumbers) {
    struct Case {
        std::vector<std::string> sheet;
        std::vector<std::string> arguments;
        fs::path listing;
        const char* reason;
    };
    const std::vector<Case> cases{
        {{"1,2,3,4,5,,"}, {"print"}, folder.file("Tipp.txt"), "the Powerball of row 1 is empty"},
        {{"3,17,22,45,61,9,", "", "1,2,,4,5,6,"},
         {"print", "--out", folder.file("tips.txt").string()},
         folder.file("tips.txt"),
         "white number 3 of row 3 is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        storeSheet(c.sheet);
        const ProgramRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(c.listing));
    }
}

// --no-start fills the script and writes the hand-over file without needing a tool. With --date
// 2015-10-10 the hand-over file is named after the next draw day, 17 October, while the filled
// copy takes today's date.
TEST_F(TipCliTest, HandOverWithoutStartFillsTheScript) {
    storeSheet({"3,17,22,45,61,9,5", "10,20,30,40,50,7,"});
    const fs::path script = writeScript();
    const fs::path handOver = folder.file("Tipps") / "20151017.vlt";
    const fs::path filled = folder.file("Tipps") / "20160101.vks";

    const json result = cliJson({"handover", "--date", "2015-10-10", "--no-start", "--zahl1", "3",
                                 "--text1", "a b", "--text2", ""});

    EXPECT_EQ(result["hand_over_file"], handOver.string());
    EXPECT_EQ(result["outcome"], "filled");
    EXPECT_EQ(result["tool"], nullptr); // no tool is needed and none is stored
    EXPECT_EQ(result["script"], script.string());
    EXPECT_EQ(result["filled_copy"], filled.string());
    // The arguments the tool would get: START, the filled copy, then zahl1, text1, zahl2 and
    // text2. zahl2, which was not given, becomes 0, and the empty text2 stays an empty argument.
    const json arguments = json::array({"START", filled.string(), "3", "a b", "0", ""});
    EXPECT_EQ(result["arguments"], arguments);
    EXPECT_EQ(result["started"], false);
    EXPECT_EQ(result["script_updated"], false);
    // The hand-over file holds the sheet's two rows as a tip file, CR LF after each.
    EXPECT_EQ(readText(handOver), "3,17,22,45,61,9,5\r\n10,20,30,40,50,7,\r\n");
    // Row 2 has no second extra number, so ([S2_2]) fills as "()".
    EXPECT_EQ(readText(filled), "3 17 22 45 61 PB 9 (5)\r\n"
                                "10 PB 7 () |\r\n" +
                                    handOver.string() + " Ready to Play\r\n");

    // The dialog's values are kept, and the next hand-over starts from them.
    EXPECT_EQ(storedValue(kToolKey, "ZudarAvodaScript"), script.string());
    EXPECT_EQ(storedValue(kToolKey, "ZudarAvodaText1"), "a b");
    EXPECT_EQ(storedValue(kToolKey, "ZudarAvodaZahl2"), "0");
    // The second run passes none of the dialog options and gets the same argument list, so the
    // script and all four values came back from the settings.
    EXPECT_EQ(cliJson({"handover", "--date", "2015-10-10", "--no-start"})["arguments"], arguments);
}

// The tool is really started here. Its arguments must arrive exactly as listed: the spaces, quotes
// and double space of text2 stay in one argument, and an empty --zahl2 becomes 0.
TEST_F(TipCliTest, HandOverStartsTheToolWithItsArgumentsAsTheyStand) {
    storeSheet({"3,17,22,45,61,9,5"});
    writeScript();
    const fs::path otherScript = folder.file("Other.vks");
    writeText(otherScript, "[Z1_1]\r\n");
    const fs::path tool = installTool();
    const std::string text2 = "He said \"go\"  twice";
    const fs::path filled = folder.file("Tipps") / "20160101.vks";

    // --script replaces Script/Lotto.vks, so the filled copy holds only row 1's first white
    // number, 3.
    const json result = cliJson({"handover", "--script", otherScript.string(), "--zahl1", "12",
                                 "--text1", "first text", "--zahl2", "", "--text2", text2});

    const std::vector<std::string> arguments{"START", filled.string(), "12", "first text", "0",
                                             text2};
    EXPECT_EQ(result["outcome"], "filled");
    EXPECT_EQ(result["tool"], tool.string());
    EXPECT_EQ(result["script"], otherScript.string());
    EXPECT_EQ(result["arguments"], json(arguments));
    EXPECT_EQ(result["started"], true);
    EXPECT_EQ(readText(filled), "3\r\n");
    // The run can end before the tool has recorded its arguments, so the record is polled for.
    const std::optional<std::string> recorded = waitForFile(tool.parent_path() / "arguments");
    ASSERT_TRUE(recorded) << "the click tool was not started";
    EXPECT_EQ(*recorded, nulJoined(arguments));
}

// Each case stops the hand-over at a different missing piece. Standard output still carries the
// JSON with the outcome, exit code is 2, and standard error gives the German reason.
TEST_F(TipCliTest, HandOverThatCannotReachTheToolSaysWhy) {
    struct Case {
        const char* name;
        std::optional<std::string> toolFolder; // the stored "Path"
        bool withScript;
        std::vector<std::string> arguments;
        const char* outcome;
        std::string message;
    };
    // This folder is never created, so the tool's file joined to it cannot be found.
    const fs::path emptyFolder = folder.file("Empty");
    const std::vector<Case> cases{
        {"no tool stored",
         std::nullopt,
         true,
         {},
         "tool_missing",
         "Kein Klickprogramm: der Wert \"Path\" unter "
         "HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Klickwerk"
         "\\Settings ist leer"},
        {"tool not in its folder",
         emptyFolder.string(),
         true,
         {},
         "tool_missing",
         "Das Klickprogramm „" + (emptyFolder / "Pilotex.exe").string() + "“ fehlt"},
        {"script not there",
         std::nullopt,
         true,
         {"--no-start", "--script", folder.file("Gone.vks").string()},
         "script_missing",
         "Das Klickskript „" + folder.file("Gone.vks").string() + "“ fehlt"},
        {"no script at all",
         std::nullopt,
         false,
         {"--no-start"},
         "script_missing",
         "Kein Klickskript: geben Sie --script DATEI an oder legen Sie eine .vks-Datei in „" +
             folder.file("Script").string() + "“ ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings, Script and Tipps are cleared in each case, so a tool path, script or hand-over
        // file from the case before cannot satisfy this one.
        fs::remove(settings());
        fs::remove_all(folder.file("Script"));
        fs::remove_all(folder.file("Tipps"));
        storeSheet({"3,17,22,45,61,9,5"});
        // Removing the settings also dropped the update address, so it is stored again.
        storeValue(powerball::Settings::kKey, "URLEdit", noServer.base());
        if (c.toolFolder)
            storeValue(kToolKey, "Path", *c.toolFolder);
        if (c.withScript)
            writeScript();
        // --date 2015-10-10 puts the hand-over file at Tipps/20151017.vlt, which is checked below.
        std::vector<std::string> arguments{"handover", "--date", "2015-10-10"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

        const ProgramRun run = cli(arguments);

        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Standard output must be JSON even when the run fails; the parse throws otherwise.
        const json result = json::parse(run.out);
        EXPECT_EQ(result["outcome"], c.outcome);
        EXPECT_EQ(result["started"], false);
        EXPECT_EQ(result["filled_copy"], nullptr);
        // The hand-over file is written before the tool is looked for.
        EXPECT_TRUE(fs::exists(folder.file("Tipps") / "20151017.vlt"));
        EXPECT_FALSE(fs::exists(folder.file("Tipps") / "20160101.vks"));
    }
}

// No installer is offered: the failure says what the hand-over needs and in which file the
// tool's folder is set.
TEST_F(TipCliTest, AMissingToolSaysWhereItIsSet) {
    // Without --json the run still writes the hand-over file and names it on standard output
    // before the missing tool ends it. Standard error gives the full German explanation, including
    // the settings file to edit.
    storeSheet({"3,17,22,45,61,9,5"});
    writeScript();
    const ProgramRun run = cli({"handover"}, false);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "powerball-cli: Die Online-Abgabe braucht das Klickprogramm Pilotex.exe, "
                       "und es ist nicht eingerichtet: Kein Klickprogramm: der Wert \"Path\" unter "
                       "HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Klickwerk\\Settings ist leer. Tragen "
                       "Sie seinen Ordner dort ein, in der Einstellungsdatei „" +
                           settings().string() + "“.\n");
    EXPECT_EQ(run.out, "Übergabedatei: " + (folder.file("Tipps") / "20151021.vlt").string() + "\n");
}

} // namespace
