/*
 * Adds the import and draws verbs. Each verb keeps its arguments in a shared_ptr that is captured
 * both by the CLI11 option bindings and by the handler lambda, so the handler reads the values
 * that parsing wrote. runImport reads a draw CSV, reports the lines it skipped, and plans the
 * merge against the stored history before storing the draws. runDraws filters the stored records
 * by day and by count and prints them as text lines or as JSON.
 */
#include "CheckOutput.h"
#include "CliSession.h"
#include "Commands.h"
#include "JsonOutput.h"

#include "app/draws/DrawMaintenance.h"
#include "draws/DrawImport.h"
#include "options/OptionChecks.h"

#include <iostream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace powerball::cli {

namespace {

// Throws when the file yields no draw, before anything is written, so an empty file or one whose
// every line was skipped leaves the history untouched.
int runImport(const CliOptions& options, const std::filesystem::path& file, std::ostream& out) {
    CliSession session(options);
    const AppState& state = session.state;
    const DrawHistory history = state.drawHistory();
    // The reader receives today as the session's clock reports it.
    DrawCsvContent content = readAnyDrawCsv(file, session.ports.systemClock().today());
    // Skipped lines go to stderr, so that the JSON on stdout stays one document.
    for (const SkippedLine& skipped : content.skipped)
        std::cerr << file.string() << ": " << state.messages.text(Msg::ImportLine) << skipped.line
                  << ": " << DrawMaintenance::skipReason(state.messages, skipped) << '\n';
    if (content.draws.empty())
        throw std::runtime_error(failure(state, Msg::CliFileHoldsNoDraws, {file.string()}));
    // The plan is made against the records as they were before the import, so the new, changed and
    // unchanged counts describe this file; a missing history file is planned against an empty
    // list.
    const ImportPlan plan =
        planImport(history.exists() ? history.readAll() : std::vector<DrawRecord>{}, content.draws);
    // The count is taken before the draws are moved into importDraws; after the move, the vector's
    // contents cannot be relied on.
    const std::size_t imported = content.draws.size();
    importDraws(history, std::move(content.draws));
    // The total is read back after the import. It can be less than the old count plus imported,
    // because draws of an existing date replace the stored ones.
    const auto count = history.readAll().size();
    if (options.json) {
        Json skipped = Json::array();
        // content.skipped is still intact, because only content.draws was moved.
        for (const SkippedLine& line : content.skipped)
            skipped.push_back(Json{{"line", line.line}, {"reason", line.reason}});
        out << Json{{"imported", imported},
                    {"records", count},
                    {"form", content.form == DrawCsvForm::PublicResults ? "public" : "own"},
                    {"new", plan.added.size()},
                    {"changed", plan.changed.size()},
                    {"unchanged", plan.unchanged},
                    {"skipped", skipped}}
                   .dump()
            << '\n';
    } else {
        const TextFormat format = state.textFormat();
        // TextFormat::count takes long long, hence the casts from size_t.
        out << said(state, Msg::DrawsImported, {format.count(static_cast<long long>(imported))})
            << " (" << DrawMaintenance::importSummary(state.messages, format, plan) << ")\n"
            << state.messages.text(Msg::ImportSkipped) << ' '
            << format.count(static_cast<long long>(content.skipped.size())) << '\n'
            << said(state, Msg::CliDrawsInFile,
                    {history.path().string(), format.count(static_cast<long long>(count))})
            << '\n';
    }
    return 0;
}

// The filters of the draws verb; any of them left unset does not limit the list.
struct DrawsArguments {
    std::optional<int> from;
    std::optional<int> to;
    std::optional<int> last;
};

// The indexes of the draws from..to (days, both included), of those the last N; each draw
// keeps its index in the file.
std::vector<std::size_t> chosenDraws(const std::vector<DrawRecord>& records,
                                     const DrawsArguments& arguments) {
    std::vector<std::size_t> chosen;
    // Example: for stored days 10, 20, 30 and 40 with --from 15 and --last 2, the day filter keeps
    // indexes 1, 2 and 3, and the --last step then keeps 2 and 3.
    for (std::size_t k = 0; k < records.size(); ++k) {
        // Dates are stored as doubles and rounded to a day before comparing, so the --from and
        // --to bounds compare whole days.
        const DayNumber day = DrawCalendar::roundToDay(records[k].date);
        if ((!arguments.from || day >= *arguments.from) && (!arguments.to || day <= *arguments.to))
            chosen.push_back(k);
    }
    // Trims only when more draws than N were chosen, keeping the newest at the end; N is at least
    // 1, as checked at parse time.
    if (arguments.last && chosen.size() > static_cast<std::size_t>(*arguments.last))
        chosen.erase(chosen.begin(), chosen.end() - static_cast<std::ptrdiff_t>(*arguments.last));
    return chosen;
}

int runDraws(const CliOptions& options, const DrawsArguments& arguments, std::ostream& out) {
    // A reversed range is refused before any session or file is opened, as a usage error with exit
    // code 1.
    if (arguments.from && arguments.to && *arguments.from > *arguments.to)
        throw UsageError("draws: --from is after --to");
    CliSession session(options);
    const std::vector<DrawRecord> records = session.state.drawHistory().readAll();
    const std::vector<std::size_t> chosen = chosenDraws(records, arguments);
    if (options.json) {
        Json draws = Json::array();
        for (const std::size_t k : chosen)
            draws.push_back(drawJson(records[k], static_cast<int>(k)));
        out << Json{{"draws", draws}}.dump() << '\n';
        return 0;
    }
    const TextFormat format = session.state.textFormat();
    for (const std::size_t k : chosen)
        out << drawLine(format, records[k]) << '\n';
    return 0;
}

} // namespace

void addDrawCommands(CommandLine& commandLine) {
    // The shared path outlives this function; the positional option writes into it, and the
    // handler reads it later.
    auto file = std::make_shared<std::filesystem::path>();
    commandLine
        .add("import", "store the draws of a CSV file, replacing by date",
             [file](const CliOptions& options, std::ostream& out) {
                 return runImport(options, *file, out);
             })
        ->add_option("FILE.csv", *file,
                     "date,white1,..,white5,powerball,power_play, or the public results: "
                     "Draw Date,Winning Numbers,Multiplier")
        ->required();
    auto draws = std::make_shared<DrawsArguments>();
    CLI::App* list = commandLine.add("draws", "list the stored draws",
                                     [draws](const CliOptions& options, std::ostream& out) {
                                         return runDraws(options, *draws, out);
                                     });
    list->add_option("--from", draws->from, "the first day")
        ->transform(isoDate())
        ->type_name("YYYY-MM-DD");
    list->add_option("--to", draws->to, "the last day")
        ->transform(isoDate())
        ->type_name("YYYY-MM-DD");
    // countAtLeast(1) refuses --last 0, so chosenDraws never keeps an empty tail.
    list->add_option("--last", draws->last, "only the newest N of them")
        ->transform(wholeNumber())
        ->check(countAtLeast(1))
        ->type_name("N");
}

} // namespace powerball::cli
