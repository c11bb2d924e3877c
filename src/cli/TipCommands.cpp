/*
 * Registers the tip-sheet verbs "tips save" and "tips load" and the top-level "print" and
 * "handover". Each one opens a CliSession, may set the selected date as the window's picker would,
 * calls an application routine and reports the outcome as a sentence in the language in use or as
 * JSON. handover also puts a prompt object that answers the click-script dialog from the command
 * line, a process shell and an HTTP client into the session's ports before handOverTips runs. A
 * handover that does not end in Filled writes its failure to stderr and exits with kDataError.
 */
#include "CheckOutput.h"
#include "CliSession.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "options/OptionChecks.h"

#include "app/evaluation/TipCheck.h"
#include "app/handover/TipHandOver.h"
#include "app/output/TipFileCommands.h"
#include "app/output/TipPrint.h"
#include "base/FileReading.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/shell/ProcessShell.h"
#include "rules/handover/ClickScript.h"
#include "rules/output/TipListing.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

namespace powerball::cli {

namespace {

// An empty path becomes JSON null, so an unset file reads as absent rather than as "".
Json pathJson(const std::filesystem::path& path) {
    return path.empty() ? Json(nullptr) : Json(path.string());
}

// What the window does each time it becomes active: the draw of the selected date becomes
// the shown draw and the sheet is checked against it.
void showSelectedDraw(CliSession& session, const std::optional<int>& date) {
    // Without a date, the session's selected date stands. The evaluation then runs through the
    // session's ports either way.
    if (date)
        session.state.setSelectedDate(*date);
    evaluateSelectedDate(session.state, session.ports);
}

// The date is used only by load; save ignores it.
struct TipFileArguments {
    std::filesystem::path file;
    std::optional<int> date;
};

// Exits with 0 in every case, including when rows are reported back.
int saveTipFile(const CliOptions& options, const TipFileArguments& arguments, std::ostream& out) {
    CliSession session(options);
    const std::vector<int> noPlays = saveTipsTo(session.state, arguments.file);
    if (options.json) {
        Json rows = Json::array();
        // saveTipsTo gives zero-based row indices; JSON lists them one-based, so index 0 appears
        // as row 1.
        for (int row : noPlays)
            rows.push_back(row + 1);
        out << Json{{"tip_file", arguments.file.string()}, {"invalid_rows", rows}}.dump() << '\n';
    } else if (!noPlays.empty()) {
        out << savedNoPlaysNote(session.state.messages, arguments.file, noPlays) << '\n';
    } else {
        out << said(session.state, Msg::CliTipsSaved, {arguments.file.string()}) << '\n';
    }
    return 0;
}

// The loaded sheet is stored as the window stores it when it closes, so the next command
// works with it.
int loadTipFile(const CliOptions& options, const TipFileArguments& arguments, std::ostream& out) {
    CliSession session(options);
    AppState& state = session.state;
    // The date is set before loading, so the check that loadTipsFrom runs uses it.
    if (arguments.date)
        state.setSelectedDate(*arguments.date);
    loadTipsFrom(state, session.ports, arguments.file);
    // Storing after the load is what lets the next command see the loaded sheet.
    session.saveSettings();

    const std::string settingsFile = session.settingsStore().path().string();
    if (options.json) {
        Json result = {{"tip_file", arguments.file.string()}};
        // The check's keys are merged beside tip_file. settings_file is set afterwards, so it
        // overrides a key of the same name. The sound count is the number of sounds played during
        // the session.
        result.update(checkJson(state, session.sound.played.size(), options.verbose));
        result["settings_file"] = settingsFile;
        out << result.dump() << '\n';
        return 0;
    }
    out << said(state, Msg::CliTipsLoaded, {arguments.file.string()}) << '\n';
    printCheck(state, session.sound.played.size(), options.verbose, out);
    out << said(state, Msg::CliSheetStored, {settingsFile}) << '\n';
    return 0;
}

// Without --out, the listing goes to TipListing::kFileName in the program folder.
struct PrintArguments {
    std::optional<std::filesystem::path> file;
    std::optional<int> date;
};

// Writes the listing as "Tipp ausdrucken" does, but leaves showing it to the user.
int printListing(const CliOptions& options, const PrintArguments& arguments, std::ostream& out) {
    CliSession session(options);
    // The draw is evaluated first, so the listing reflects the shown draw.
    showSelectedDraw(session, arguments.date);
    const std::filesystem::path file =
        arguments.file.value_or(session.state.programFolder / TipListing::kFileName);
    writeTipListing(session.state, file);
    if (options.json)
        out << Json{{"listing", file.string()}}.dump() << '\n';
    else
        out << said(session.state, Msg::CliListingWritten, {file.string()}) << '\n';
    return 0;
}

// Each unset value option keeps the value stored for the click-script dialog. noStart selects
// filling without launching the tool.
struct HandOverArguments {
    std::optional<int> date;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> zahl1, text1, zahl2, text2;
    bool noStart = false;
};

// The click-script dialog answered from the command line: it keeps the stored values,
// takes each one the command line gives instead, and closes with OK.
class HandOverPrompts : public StderrPrompts {
public:
    // Only a reference is kept, so the arguments must outlive the prompts. In handOver they come
    // from the shared_ptr that the command callback holds.
    explicit HandOverPrompts(const HandOverArguments& arguments) : m_arguments(arguments) {}

    bool askClickScript(ClickScriptChoice& choice) override {
        // The dialog hands back full paths; a relative one means the current folder.
        if (m_arguments.script)
            choice.script = std::filesystem::absolute(*m_arguments.script).string();
        // value_or keeps the dialog's preset whenever the option was not given.
        choice.zahl1 = m_arguments.zahl1.value_or(choice.zahl1);
        choice.text1 = m_arguments.text1.value_or(choice.text1);
        choice.zahl2 = m_arguments.zahl2.value_or(choice.zahl2);
        choice.text2 = m_arguments.text2.value_or(choice.text2);
        // Always answers OK, so this dialog never yields the Cancelled outcome by itself.
        return true;
    }

    // The command's own failure line says it once.
    void showFailure(const std::string&) override {}

private:
    const HandOverArguments& m_arguments;
};

// Filled is answered after the switch, so the function returns a name on every path. These names
// are the JSON "outcome" values.
const char* outcomeName(ClickStartResult::Outcome outcome) {
    switch (outcome) {
    case ClickStartResult::Outcome::ToolMissing:
        return "tool_missing";
    case ClickStartResult::Outcome::Cancelled:
        return "cancelled";
    case ClickStartResult::Outcome::ScriptMissing:
        return "script_missing";
    case ClickStartResult::Outcome::ValueWithNul:
        return "value_with_nul";
    case ClickStartResult::Outcome::StartFailed:
        return "start_failed";
    case ClickStartResult::Outcome::Filled:
        break;
    }
    return "filled";
}

// Why the click tool was not reached, in the language in use; empty when the script was
// filled.
std::string handOverFailure(const ClickStartResult& start, const AppState& state) {
    // A missing script has three causes. With no script path at all, the message names the
    // extension and the script folder. With a path that is not a regular file, notARegularFile's
    // kind is nested into the message. Otherwise the file is simply missing.
    switch (start.outcome) {
    case ClickStartResult::Outcome::ScriptMissing:
        if (start.script.empty())
            return failure(state, Msg::CliNoClickScript,
                           {ClickScript::kExtension, state.scriptFolder().string()});
        if (const std::optional<int> kind = notARegularFile(start.script))
            return failure(state, Msg::CliClickScriptNotFile,
                           {start.script.string(), failure(state, *kind, {})});
        return failure(state, Msg::CliClickScriptMissing, {start.script.string()});
    case ClickStartResult::Outcome::Cancelled:
        return failure(state, Msg::CliClickScriptNotChosen, {});
    // For these outcomes the start routine has already produced its failure text, which is passed
    // through.
    case ClickStartResult::Outcome::ToolMissing:
    case ClickStartResult::Outcome::ValueWithNul:
    case ClickStartResult::Outcome::StartFailed:
        return start.failure;
    case ClickStartResult::Outcome::Filled:
        break;
    }
    return {};
}

// Every path goes through pathJson, so each one that is unset appears as null.
Json handOverJson(const HandOverResult& result) {
    const ClickStartResult& start = result.start;
    return {{"hand_over_file", pathJson(result.handOverFile)},
            {"outcome", outcomeName(start.outcome)},
            {"tool", pathJson(start.tool)},
            {"script", pathJson(start.script)},
            {"filled_copy", pathJson(start.filledCopy)},
            {"arguments", start.arguments},
            {"started", start.started},
            {"script_updated", start.scriptUpdated}};
}

void printHandOver(const AppState& state, const HandOverResult& result, std::ostream& out) {
    const ClickStartResult& start = result.start;
    out << said(state, Msg::CliHandOverFile, {result.handOverFile.string()}) << '\n';
    // Only Filled and StartFailed have a script, a filled copy and arguments worth showing; other
    // outcomes stop after the hand-over file line.
    if (start.outcome != ClickStartResult::Outcome::Filled &&
        start.outcome != ClickStartResult::Outcome::StartFailed)
        return;
    out << said(state, Msg::CliClickScript, {start.script.string()});
    // The update note goes on the same line as the script path.
    if (start.scriptUpdated)
        out << ' ' << state.messages.text(Msg::CliScriptUpdated);
    out << '\n' << said(state, Msg::CliFilledScript, {start.filledCopy.string()}) << '\n';
    // Quoted as JSON strings, so that blanks and empty arguments can be told apart.
    out << state.messages.text(Msg::CliArguments);
    for (const std::string& argument : start.arguments)
        out << ' ' << Json(argument).dump();
    out << '\n';
    // The tool line appears only when the tool was actually started, so it is absent with
    // --no-start.
    if (start.started)
        out << said(state, Msg::CliToolStarted, {start.tool.string()}) << '\n';
}

// The report is printed in full first. Any outcome other than Filled, including StartFailed, then
// adds a failure line on stderr and exits with kDataError.
int handOver(const CliOptions& options, const HandOverArguments& arguments, std::ostream& out) {
    CliSession session(options);
    // The selected draw is evaluated before the hand-over, as the window would have it on
    // activation.
    showSelectedDraw(session, arguments.date);
    HandOverPrompts prompts(arguments);
    ProcessShell shell;
    CurlHttpClient http;
    // The ports point at locals of this function, so nothing may use these session ports after it
    // returns.
    session.ports.prompts = &prompts;
    session.ports.shell = &shell;
    session.ports.http = &http;

    const HandOverResult result =
        handOverTips(session.state, session.ports,
                     arguments.noStart ? ClickStart::FillOnly : ClickStart::Launch);

    if (options.json)
        out << handOverJson(result).dump() << '\n';
    else
        printHandOver(session.state, result, out);
    // The outcome decides, not whether a text was found for it.
    if (result.start.outcome != ClickStartResult::Outcome::Filled) {
        std::cerr << "powerball-cli: " << handOverFailure(result.start, session.state) << '\n';
        return kDataError;
    }
    return 0;
}

} // namespace

// Each verb gets its own shared argument block. print and handover are added at the top level, not
// under the tips group.
void addTipCommands(CommandLine& commandLine) {
    CLI::App* tips = commandLine.addGroup("tips", "the tip sheet as a tip file (.vlt)");
    auto save = std::make_shared<TipFileArguments>();
    CLI::App* saveVerb = commandLine.add(*tips, "save", "write the stored tip sheet to a tip file",
                                         [save](const CliOptions& options, std::ostream& out) {
                                             return saveTipFile(options, *save, out);
                                         });
    saveVerb->add_option("FILE", save->file, "the tip file")->required();

    auto load = std::make_shared<TipFileArguments>();
    CLI::App* loadVerb =
        commandLine.add(*tips, "load", "fill the sheet from a tip file, check it and store it",
                        [load](const CliOptions& options, std::ostream& out) {
                            return loadTipFile(options, *load, out);
                        });
    loadVerb->add_option("FILE", load->file, "the tip file")->required();
    // The verbs that show a draw take the picker's date; without one the window's start-up
    // choice stands, today.
    addPickerDate(*loadVerb, "--date", load->date, "the date to check (default: today)");

    auto print = std::make_shared<PrintArguments>();
    CLI::App* printVerb =
        commandLine.add("print", "write the printable listing of the stored sheet",
                        [print](const CliOptions& options, std::ostream& out) {
                            return printListing(options, *print, out);
                        });
    // An optional path; when absent, printListing picks the program folder.
    printVerb->add_option("--out", print->file, "the listing (default: Tipp.txt in the folder)")
        ->type_name("FILE");
    addPickerDate(*printVerb, "--date", print->date, "the shown draw's date (default: today)");

    auto handOverArguments = std::make_shared<HandOverArguments>();
    CLI::App* handOverVerb = commandLine.add(
        "handover", "write the hand-over file, fill the click script and start the click tool",
        [handOverArguments](const CliOptions& options, std::ostream& out) {
            return handOver(options, *handOverArguments, out);
        });
    addPickerDate(*handOverVerb, "--date", handOverArguments->date,
                  "the selected date (default: today)");
    handOverVerb->add_option("--script", handOverArguments->script, "the click script")
        ->type_name("FILE");
    handOverVerb->add_option("--zahl1", handOverArguments->zahl1, "the tool's ZAHL1");
    handOverVerb->add_option("--text1", handOverArguments->text1, "the tool's TEXT1");
    handOverVerb->add_option("--zahl2", handOverArguments->zahl2, "the tool's ZAHL2");
    handOverVerb->add_option("--text2", handOverArguments->text2, "the tool's TEXT2");
    // add_flag sets noStart to true when the flag is present.
    handOverVerb->add_flag("--no-start", handOverArguments->noStart,
                           "fill the script only; no click tool is needed");
}

} // namespace powerball::cli
