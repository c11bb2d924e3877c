/*
 * Tests the click-script hand-over. ClickScript fills the placeholders of a script with the values
 * of the hand-over lines and options, splits a line into its slots and builds the tool's argument
 * list. handOverTips writes the hand-over file, asks the dialog, stores the dialog's values in the
 * registry, fills a dated copy of the chosen script and starts the tool. The start fixture puts
 * the tool program, one script and the tool folder's registry value in place. It routes prompts,
 * shell, registry, clock and HTTP through recording fakes, so each test sees what was shown,
 * started, stored and requested.
 */
#include "rules/handover/ClickScript.h"
#include "app/handover/ClickScriptStart.h"
#include "app/handover/TipHandOver.h"

#include "RecordingShell.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "ports/MemoryRegistryStore.h"
#include "ports/RegistryKey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::RecordingShell;
using powerball::testing::ScriptedPrompts;
using powerball::testing::TempFolder;

namespace {

// Fills with a fixed hand-over path, so [TIPPDATEI] has a known value in the expectations.
std::string fill(std::string_view script, const std::vector<std::string_view>& lines,
                 ClickScriptFlags flags = {}) {
    return ClickScript::fill(script, lines, flags, "/p/Tipps/20151017.vlt");
}

TEST(ClickScript, RowPlaceholdersTakeTheValuesOfTheirLine) {
    const std::vector<std::string_view> lines{"3,17,22,45,61,9,", "1,2,3,4,5,6,7"};
    EXPECT_EQ(fill("[Z1_1] [Z5_1] [S1_1] <[S2_1]> [Z3_2] [S2_2] <[Z1_3]> <[S2_12]>", lines),
              "3 61 9 <> 3 7 <> <>");
    // One digit beside two: [Z1_1] leaves [Z1_10] to itself, and a line past 12 is no
    // placeholder of a missing line.
    EXPECT_EQ(fill("[Z1_1][Z1_10][Z1_13][Z1_01][Z6_1][S3_1]", lines),
              "3[Z1_13][Z1_01][Z6_1][S3_1]");
    // Every occurrence.
    EXPECT_EQ(fill("[Z2_1]-[Z2_1]-[Z2_1]", lines), "17-17-17");
}

// Builds the placeholders of all 12 lines, five white and two extra each, 84 in all, so that with
// no lines every one of them must disappear.
TEST(ClickScript, AnEmptyHandOverEmptiesAll84RowPlaceholders) {
    std::string script;
    for (int n = 1; n <= 12; ++n) {
        for (int k = 1; k <= 5; ++k)
            script += "[Z" + std::to_string(k) + "_" + std::to_string(n) + "]";
        script += "[S1_" + std::to_string(n) + "][S2_" + std::to_string(n) + "]";
    }
    // Only the text after the placeholders remains: the ready message and the hand-over path given
    // by fill.
    EXPECT_EQ(fill(script + "|[MELDUNGFERTIG]|[TIPPDATEI]", {}),
              "|Ready to Play|/p/Tipps/20151017.vlt");
}

TEST(ClickScript, LineValuesAsTheHandOverFileHoldsThem) {
    // As expected here, three values yield seven slots with the third value in the last slot and
    // the slots between empty.
    EXPECT_EQ(ClickScript::lineValues("1,2,3"),
              (std::vector<std::string_view>{"1", "2", "", "", "", "", "3"}));
    // The hidden field ends at the next comma.
    EXPECT_EQ(ClickScript::lineValues("1,2,3,4,5,6,7,8")[6], "7");
}

struct FlagCase {
    const char* name;
    ClickScriptFlags flags; // preferPairs, limitMaxOverlap, preferFrequent
    const char* expected;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickScriptFlagsTest : public ::testing::TestWithParam<FlagCase> {};

// [DAUER] the pairs, [FR] the overlap limit, [DI] the frequent numbers, [DIFR] both of these.
INSTANTIATE_TEST_SUITE_P(
    , ClickScriptFlagsTest,
    ::testing::Values(
        FlagCase{"NoOptionIsNo", {false, false, false}, "NEIN NEIN NEIN NEIN"},
        FlagCase{"FrequentAloneLeavesBothNo", {false, false, true}, "NEIN NEIN JA NEIN"},
        FlagCase{"FrequentAndOverlapMakeBoth", {false, true, true}, "NEIN JA JA JA"},
        FlagCase{"PairsAndOverlapWithoutFrequent", {true, true, false}, "JA JA NEIN NEIN"}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_P(ClickScriptFlagsTest, OptionPlaceholders) {
    // Worked from the cases: [DAUER] follows preferPairs, [FR] follows limitMaxOverlap and [DI]
    // follows preferFrequent, while [DIFR] is JA only when preferFrequent and limitMaxOverlap are
    // both set.
    EXPECT_EQ(fill("[DAUER] [FR] [DI] [DIFR]", {}, GetParam().flags), GetParam().expected);
}

TEST(ClickScript, BytesOutsideThePlaceholdersPassUnchanged) {
    // Latin-1 umlauts, a NUL, CR LF and brackets that open no placeholder.
    const std::string script("Gr\xfc\xdf"
                             "e\r\n[\0[[Z1_1]] [DI [MELDUNG]\xff",
                             28);
    // The explicit lengths keep the embedded NUL. Worked: 28 bytes go in, "[[Z1_1]]" becomes
    // "[8]", five bytes shorter, so 23 come out; "[DI " without its bracket and [MELDUNG] stay as
    // they are.
    EXPECT_EQ(fill(script, {"8,1,1,1,1,1,"}), std::string("Gr\xfc\xdf"
                                                          "e\r\n[\0[8] [DI [MELDUNG]\xff",
                                                          23));
}

TEST(ClickScript, AValueThatLooksLikeAPlaceholderStaysAsItIs) {
    // A substituted value is not scanned again, so the "[DI]" inside the path survives.
    EXPECT_EQ(ClickScript::fill("[TIPPDATEI]", {}, {}, "/home/[DI]/x.vlt"), "/home/[DI]/x.vlt");
}

TEST(ClickScript, ToolArgumentsAreOneEachWithQuotesAndBlanksInside) {
    ClickScriptChoice choice;
    choice.zahl1 = "12";
    choice.text1 = "Max Muster";
    choice.zahl2 = "0";
    choice.text2 = "pa\"ss word\" --evil";
    // Each value is its own argument after "START" and the script copy's path, with blanks and
    // quotes kept inside it, so no value can split into further arguments.
    EXPECT_EQ(ClickScript::toolArguments("/p/Tipps/20151012.vks", choice),
              (std::vector<std::string>{"START", "/p/Tipps/20151012.vks", "12", "Max Muster", "0",
                                        "pa\"ss word\" --evil"}));
}

// An HTTP client that answers every request the same way and records the addresses.
class FixedHttpClient : public HttpClient {
public:
    // Records the address and read timeout of each request before returning the one fixed answer.
    HttpResponse get(const HttpRequest& request) override {
        urls.push_back(request.url);
        timeouts.push_back(request.readTimeout);
        return answer;
    }
    // The answer every request gets; tests change it between calls.
    HttpResponse answer;
    std::vector<std::string> urls;
    std::vector<std::chrono::milliseconds> timeouts;
};

// Prepares a program folder for the hand-over: the tool file in its own folder, whose path is
// stored as "Path" under the tool key, one script in the script folder, and a fake for every port.
// The default HTTP answer is an error, so any update request fails unless a test sets another
// answer.
class ClickScriptStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.programFolder = folder.path();
        state.selectedDate = day("2015-10-10");
        state.internet.url = "http://updates.example/";
        std::filesystem::create_directories(toolFolder);
        std::ofstream(toolFolder / "Pilotex.exe") << "tool";
        std::filesystem::create_directories(state.scriptFolder());
        writeScript("portal.vks", "[Z1_1],[S1_1],[Z1_2]|[DI]|[TIPPDATEI]\r\n");
        tool().writeString("Path", toolFolder.string());
        ports.prompts = &prompts;
        ports.shell = &shell;
        ports.registry = &store;
        ports.clock = &clock;
        ports.http = &http;
        http.answer.error = "offline";
    }

    // A new key over the fixture's store for each use; reads and writes all go to the same store.
    RegistryKey tool() { return RegistryKey(store, ClickScript::kToolKey); }

    void writeScript(const std::string& name, const std::string& text) {
        std::ofstream(state.scriptFolder() / name, std::ios::binary) << text;
    }

    std::filesystem::path script(const std::string& name) { return state.scriptFolder() / name; }

    TempFolder folder;
    std::filesystem::path toolFolder = folder.file("Klickwerk");
    AppState state;
    ScriptedPrompts prompts;
    RecordingShell shell;
    MemoryRegistryStore store;
    // The clock's day names the filled copy, 20151012.vks.
    FixedClock clock{day("2015-10-12")};
    FixedHttpClient http;
    Ports ports;
};

TEST_F(ClickScriptStartTest, FillsTheScriptBesideTheHandOverAndStartsTheTool) {
    // Rows 0 and 2 are set and row 1 is left empty.
    state.tips.setLine(0, "3,17,22,45,61,9");
    state.tips.setLine(2, "1,2,3,4,5,6");
    state.settings.preferFrequent = true;
    tool().writeString("ZudarAvodaText2", "secret \"pw\"");
    prompts.clickScriptAnswer = [](ClickScriptChoice& choice) { choice.text1 = "Max Muster"; };

    const HandOverResult result = handOverTips(state, ports);
    const std::filesystem::path tipFolder = folder.file("Tipps");
    EXPECT_EQ(result.handOverFile, tipFolder / "20151017.vlt");
    EXPECT_EQ(state.handOverPath, result.handOverFile);
    // The empty row is left out, and each written line ends with a comma and CR LF.
    EXPECT_EQ(readFileBytes(result.handOverFile, 4096), "3,17,22,45,61,9,\r\n1,2,3,4,5,6,\r\n");

    // The dialog offered the script folder's scripts and the stored values.
    ASSERT_TRUE(prompts.shownClickScript);
    EXPECT_EQ(prompts.shownClickScript->scripts,
              std::vector<std::string>{script("portal.vks").string()});
    EXPECT_EQ(prompts.shownClickScript->script, script("portal.vks").string());
    EXPECT_EQ(prompts.shownClickScript->text2, "secret \"pw\"");

    const std::filesystem::path copy = tipFolder / "20151012.vks";
    EXPECT_EQ(result.start.filledCopy, copy);
    // Worked: [Z1_1]=3 and [S1_1]=9 come from the first hand-over line, [Z1_2]=1 from the second
    // line, which is sheet row 2, and [DI] is JA because preferFrequent is set.
    EXPECT_EQ(readFileBytes(copy, 4096), "3,9,1|JA|" + result.handOverFile.string() + "\r\n");
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, toolFolder / "Pilotex.exe");
    // The number left empty in the dialog reaches the tool as "0", as does the unstored second
    // number.
    EXPECT_EQ(shell.started[0].arguments,
              (std::vector<std::string>{"START", copy.string(), "0", "Max Muster", "0",
                                        "secret \"pw\""}));
    // What the dialog held when it closed is kept, the empty numbers as "0".
    EXPECT_EQ(tool().readString("ZudarAvodaZahl1"), "0");
    EXPECT_EQ(tool().readString("ZudarAvodaText1"), "Max Muster");
    EXPECT_EQ(tool().readString("ZudarAvodaScript"), script("portal.vks").string());
}

// A start the system refuses is said, with its reason, and not counted as started.
TEST_F(ClickScriptStartTest, AToolThatCannotStartIsReported) {
    // The fake shell refuses the start with this reason but still records the attempt.
    shell.startFailure = "Exec format error";
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    const HandOverResult result = handOverTips(state, ports);
    EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::StartFailed);
    EXPECT_FALSE(result.start.started);
    // The start was tried once; only the outcome tells that it failed.
    EXPECT_EQ(shell.started.size(), 1u);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0], result.start.failure);
    EXPECT_NE(result.start.failure.find("konnte nicht gestartet werden: Exec format error"),
              std::string::npos)
        << result.start.failure;
    // The message also names the full path of the program that was tried.
    EXPECT_NE(result.start.failure.find((toolFolder / "Pilotex.exe").string()), std::string::npos);
}

// No command line carries a NUL: the tool would get the value cut short, so nothing starts.
TEST_F(ClickScriptStartTest, AValueWithANulIsRefusedBeforeAnythingStarts) {
    // The stored value carries a NUL in its middle, kept by the explicit length.
    tool().writeString("ZudarAvodaText2", std::string("pass\0word", 9));
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    const HandOverResult result = handOverTips(state, ports);
    EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::ValueWithNul);
    EXPECT_TRUE(shell.started.empty());
    // The refusal comes before the script copy is written.
    EXPECT_TRUE(result.start.filledCopy.empty());
    EXPECT_NE(result.start.failure.find("TEXT2"), std::string::npos) << result.start.failure;
    EXPECT_EQ(prompts.shown, std::vector<std::string>{result.start.failure});
}

TEST_F(ClickScriptStartTest, AnEmptySheetStillHandsOverAndStarts) {
    // No dialog answer is set, which closes the dialog with Cancel; the hand-over file is still
    // written, and empty.
    const HandOverResult result = handOverTips(state, ports); // Cancel: nothing more
    EXPECT_EQ(readFileBytes(result.handOverFile, 4096), "");
    EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::Cancelled);

    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    const HandOverResult again = handOverTips(state, ports);
    EXPECT_EQ(again.start.outcome, ClickStartResult::Outcome::Filled);
    EXPECT_EQ(readFileBytes(again.start.filledCopy, 4096),
              ",,|NEIN|" + again.handOverFile.string() + "\r\n");
    // Only the second hand-over started the tool.
    EXPECT_EQ(shell.started.size(), 1u);
}

TEST_F(ClickScriptStartTest, CancelWritesNothing) {
    tool().writeString("ZudarAvodaZahl1", "");
    // A null answer closes the dialog with Cancel.
    prompts.clickScriptAnswer = nullptr;
    handOverTips(state, ports);
    // Cancel leaves the stored values as they were and stores no script choice.
    EXPECT_EQ(tool().readString("ZudarAvodaZahl1"), "");
    EXPECT_EQ(tool().readString("ZudarAvodaScript"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder.file("Tipps") / "20151012.vks"));
    EXPECT_TRUE(shell.started.empty());
}

// There is no installer of the tool for this system: a missing tool is said with what the
// hand-over needs and where it is set, and nothing is downloaded or opened.
TEST_F(ClickScriptStartTest, AMissingToolSaysWhatTheHandOverNeedsAndOffersNoDownload) {
    // The settings file the user edits to set the tool's folder.
    class FileStore : public MemoryRegistryStore {
    public:
        // Gives the store a settings file, so the message adds where the tool's folder is entered.
        std::optional<std::filesystem::path> file() const override {
            return "/home/u/registry.reg";
        }
    };
    FileStore fileStore;
    ports.registry = &fileStore;
    const std::string key = "HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Klickwerk\\Settings";
    const std::string needs = "Die Online-Abgabe braucht das Klickprogramm Pilotex.exe, und es "
                              "ist nicht eingerichtet: ";
    const std::string where = ". Tragen Sie seinen Ordner dort ein, in der Einstellungsdatei "
                              "„/home/u/registry.reg“.";
    const std::filesystem::path emptyFolder = folder.file("empty");
    // A folder under the program's name, so the tool path exists but is no program.
    std::filesystem::create_directories(emptyFolder / "Pilotex.exe");
    struct Case {
        const char* name;
        std::optional<std::string> path; // the stored "Path"
        std::string reason;
    };
    const std::vector<Case> cases{
        {"none stored", std::nullopt,
         "Kein Klickprogramm: der Wert \"Path\" unter " + key + " ist leer"},
        {"empty", "", "Kein Klickprogramm: der Wert \"Path\" unter " + key + " ist leer"},
        {"not in its folder", folder.file("gone").string(),
         "Das Klickprogramm „" + (folder.file("gone") / "Pilotex.exe").string() +
             "“ fehlt (sein Ordner steht in \"Path\" unter " + key + ")"},
        {"a folder", emptyFolder.string(),
         "Das Klickprogramm „" + (emptyFolder / "Pilotex.exe").string() +
             "“ ist ein Ordner, kein Programm (sein Ordner steht in \"Path\" unter " + key + ")"},
    };
    prompts.yesAnswer = true; // were anything offered, it would be taken
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        // The first case keeps the store without a "Path" value; the later cases write one.
        if (c.path)
            RegistryKey(fileStore, ClickScript::kToolKey).writeString("Path", *c.path);
        const HandOverResult result = handOverTips(state, ports);
        EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::ToolMissing);
        // The message is the need, the case's reason and the pointer to the settings file, in that
        // order.
        EXPECT_EQ(result.start.failure, needs + c.reason + where);
        EXPECT_EQ(prompts.shown, std::vector<std::string>{result.start.failure});
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_TRUE(http.urls.empty());
        EXPECT_FALSE(prompts.shownClickScript);
    }
    // A store without a file says the reason alone.
    ports.registry = &store;
    tool().writeString("Path", "");
    EXPECT_EQ(handOverTips(state, ports).start.failure,
              "Kein Klickprogramm: der Wert \"Path\" unter " + key + " ist leer");
}

// The default address names no server anyone runs: the script is asked of the update server
// only when the user chose it as the source of the draws or typed its address.
TEST_F(ClickScriptStartTest, TheScriptIsAskedOfAServerOnlyWhenTheUserSetOne) {
    struct Case {
        const char* name;
        std::string url;
        DrawSource source;
        bool asked;
    };
    const std::string fresh(InternetOptions::kDefaultServerUrl);
    // Worked: the default address is asked only when DrawSource::Server is chosen, an empty
    // address never is, and an address of the user's is asked even with the feed as the source.
    const std::vector<Case> cases{
        {"fresh settings", fresh, DrawSource::Feed, false},
        {"no address", "", DrawSource::Server, false},
        {"the default address as the source of the draws", fresh, DrawSource::Server, true},
        {"an address of the user's", "http://updates.example/", DrawSource::Feed, true},
    };
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http.urls.clear();
        state.internet.url = c.url;
        state.internet.source = c.source;
        const HandOverResult result = handOverTips(state, ports);
        // The fixture's failing HTTP answer never keeps the script from being filled.
        EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::Filled);
        EXPECT_EQ(http.urls.size(), c.asked ? 1u : 0u);
    }
}

TEST_F(ClickScriptStartTest, AMissingScriptKeepsTheValuesAndStopsSilently) {
    // The chosen script does not exist, yet the dialog's values are stored before that is found.
    prompts.clickScriptAnswer = [&](ClickScriptChoice& choice) {
        choice.script = script("gone.vks").string();
        choice.zahl2 = "7";
    };
    const HandOverResult result = handOverTips(state, ports);
    EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::ScriptMissing);
    EXPECT_EQ(tool().readString("ZudarAvodaZahl2"), "7");
    EXPECT_TRUE(shell.started.empty());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ClickScriptStartTest, TheScriptListHoldsOnlyClickScripts) {
    // The extension matches in either case, while the text file and the folder named like a script
    // are left out of the expected list.
    writeScript("another.VKS", "x");
    writeScript("notes.txt", "x");
    std::filesystem::create_directories(state.scriptFolder() / "folder.vks");
    EXPECT_EQ(
        listClickScripts(state.scriptFolder()),
        (std::vector<std::string>{script("another.VKS").string(), script("portal.vks").string()}));
    // A folder that does not exist lists nothing instead of failing.
    EXPECT_TRUE(listClickScripts(folder.file("none")).empty());
}

TEST_F(ClickScriptStartTest, TheServerCopyReplacesOnlyAnOlderScript) {
    const std::filesystem::path file = script("portal.vks");
    // The local file's time in whole seconds, the base of the comparisons below.
    const auto local = std::chrono::time_point_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file)));
    http.answer = {};
    http.answer.statusCode = 200;
    http.answer.body = "new [Z1_1]";

    http.answer.lastModified = local; // not later: kept
    EXPECT_FALSE(updateClickScript(state.internet, http, file));
    // Two seconds later would replace the file, but the 404 status keeps it.
    http.answer.lastModified = local + std::chrono::seconds(2);
    http.answer.statusCode = 404; // an error status: kept
    EXPECT_FALSE(updateClickScript(state.internet, http, file));
    http.answer.statusCode = 200;
    EXPECT_TRUE(updateClickScript(state.internet, http, file));
    EXPECT_EQ(readFileBytes(file, 4096), "new [Z1_1]");
    // The request address is the server address, "scripts/", the file name and ".txt".
    EXPECT_EQ(http.urls.back(), "http://updates.example/scripts/portal.vks.txt");
    // The request uses the default read timeout of the update limits.
    EXPECT_EQ(http.timeouts.back(), UpdateLimits{}.readTimeout);

    // Through the dialog's OK, a failed request is never reported.
    http.answer.error = "Connection refused";
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    const HandOverResult result = handOverTips(state, ports);
    EXPECT_FALSE(result.start.scriptUpdated);
    EXPECT_EQ(result.start.outcome, ClickStartResult::Outcome::Filled);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ClickScriptStartTest, AStoredValueOfAnotherTypeReadsAsEmpty) {
    // An integer stored under the name of a text value.
    tool().writeInteger("ZudarAvodaText1", 5);
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    handOverTips(state, ports);
    ASSERT_TRUE(prompts.shownClickScript);
    EXPECT_EQ(prompts.shownClickScript->text1, "");
}

TEST_F(ClickScriptStartTest, HandingOverTwiceTheSameDayReplacesBothFiles) {
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    state.tips.setLine(0, "1,2,3,4,5,6");
    handOverTips(state, ports);
    state.tips.setLine(0, "9,2,3,4,5,6");
    const HandOverResult result = handOverTips(state, ports);
    EXPECT_EQ(readFileBytes(result.handOverFile, 4096), "9,2,3,4,5,6,\r\n");
    // Worked: "9,6," is [Z1_1]=9, [S1_1]=6 and an empty [Z1_2] from the second run's single line,
    // so the first run's copy was replaced.
    EXPECT_EQ(readFileBytes(result.start.filledCopy, 4096).substr(0, 6), "9,6,|N");
}

TEST_F(ClickScriptStartTest, AFolderThatCannotBeMadeStopsTheHandOver) {
    // A plain file named Tipps blocks creating the hand-over folder.
    std::ofstream(folder.file("Tipps")) << "a file where the folder belongs";
    prompts.clickScriptAnswer = [](ClickScriptChoice&) {};
    EXPECT_THROW(handOverTips(state, ports), FileSaveError);
    // The hand-over stops with the error before the dialog opens.
    EXPECT_FALSE(prompts.shownClickScript);
}

} // namespace
