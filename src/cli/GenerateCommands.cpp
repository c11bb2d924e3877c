/*
 * Adds the generate verb, which runs the tip generator by pressing the calculate button as the
 * window does. runGenerate opens a session and applies the verb's arguments to the state: row
 * count, start day, selected day and locked rows. It then sets the lucky number through a prompt
 * that answers with --seed, installs a CliProgress as the session's event pump, and presses
 * calculate once. With --stop-after, StopAfterPump presses calculate a second time once the run
 * counter reaches N. The rows, the draw they were checked against, the status lines and the run
 * counts are printed as text or JSON.
 */
#include "CheckOutput.h"
#include "CliProgress.h"
#include "CliSession.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "base/TextParsing.h"
#include "options/OptionChecks.h"

#include "app/Settings.h"
#include "app/generator/GeneratorRun.h"
#include "app/generator/TipSheetEditing.h"

#include <iomanip>
#include <memory>
#include <ostream>

namespace powerball::cli {

namespace {

// Answers the lucky-number box with the number of --seed.
class SeedPrompts : public StderrPrompts {
public:
    // Only askText is overridden: whatever the question, the answer is the seed text.
    explicit SeedPrompts(std::string seed) : m_seed(std::move(seed)) {}
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override {
        return m_seed;
    }

private:
    std::string m_seed;
};

// Presses "Stoppen" once the run has drawn the given number of candidates.
class StopAfterPump : public EventPump {
public:
    StopAfterPump(AppState& state, const Ports& ports, int candidates)
        : m_state(state), m_ports(ports), m_candidates(candidates) {}
    // Called through the event pump while the run is going; m_pressed limits it to a single press,
    // however many more events arrive after the counter has passed the limit.
    void processEvents() override {
        // With a limit of 0, the first processed event already presses.
        if (!m_pressed && m_state.generator.runCounter >= m_candidates) {
            m_pressed = true;
            pressCalculate(m_state, m_ports);
        }
    }

private:
    AppState& m_state;
    const Ports& m_ports;
    int m_candidates;
    bool m_pressed = false;
};

Json drawNumbersJson(const DrawNumbers& numbers) {
    return Json(numbers.slots);
}

// "ROW=LINE": the row number from 1 to 12, or none.
std::optional<int> lockedRow(const std::string& text) {
    // Example: "3=..." gives 3, while "13=...", "0=...", "x=..." and a text without '=' give none.
    const std::size_t equals = text.find('=');
    const std::optional<int> row = equals == std::string::npos
                                       ? std::nullopt
                                       : powerball::parseInteger(text.substr(0, equals));
    if (!row || *row < 1 || *row > TipSheet::kRowCount)
        return std::nullopt;
    return row;
}

CLI::Validator rowAndLine() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // In CLI11, an empty return accepts the value and any other text is the error message.
            // Because of this check, runGenerate can take lockedRow's value without testing it.
            return lockedRow(text) ? "" : "needs ROW=LINE with a row from 1 to 12";
        },
        "");
}

struct GenerateArguments {
    std::optional<int> seed;
    std::optional<int> rows;
    std::optional<int> start;
    std::optional<int> selected;
    std::vector<std::string> locks;
    std::optional<int> stopAfter;
};

int runGenerate(const CliOptions& options, const GenerateArguments& arguments, std::ostream& out) {
    CliSession session(options);
    AppState& state = session.state;
    // The seed is handed over as text, because the lucky-number box is answered through askText.
    const std::optional<std::string> seed =
        arguments.seed ? std::optional(std::to_string(*arguments.seed)) : std::nullopt;
    // --rows is already limited to 1..12 at parse time.
    if (arguments.rows)
        state.settings.rowCount.setValue(*arguments.rows);
    if (arguments.start)
        state.startDate = *arguments.start;
    // setSelectedDate returning false is reported as a usage error, with the text from
    // beforeEarliestDate for --selected.
    if (arguments.selected && !state.setSelectedDate(*arguments.selected))
        throw UsageError(beforeEarliestDate(state, "--selected"));
    for (const std::string& lock : arguments.locks) {
        // The row is converted to an index from 0; the line is everything after the first '=', and
        // the row is locked only after its line is set.
        const int row = *lockedRow(lock) - 1;
        state.tips.setLine(row, lock.substr(lock.find('=') + 1));
        state.tips.row(row).locked = true;
    }

    // prompts is declared here, even without a seed, so it outlives the copied Ports that points
    // at it.
    SeedPrompts prompts(seed.value_or(""));
    if (seed) {
        // A copy of the ports, so that only setLuckyNumber is answered by the seed; session.ports
        // keeps the stderr prompts for the run.
        Ports withSeed = session.ports;
        withSeed.prompts = &prompts;
        setLuckyNumber(state, withSeed);
    }
    // The stopper is always built but is passed to the progress only with --stop-after; otherwise
    // its limit of 0 is never consulted.
    StopAfterPump stopper(state, session.ports, arguments.stopAfter.value_or(0));
    CliProgress progress(
        options, state, [&] { pressCalculate(state, session.ports); },
        arguments.stopAfter ? &stopper : nullptr);
    // The progress becomes the event pump before the press, so the events the run processes reach
    // it and, through it, the stopper.
    session.ports.events = &progress;

    pressCalculate(state, session.ports);
    // An interrupted run still prints the rows it has, but exits with kInterruptedExit instead of
    // 0.
    const int exitCode = progress.interrupted() ? CliProgress::kInterruptedExit : 0;

    if (!options.json) {
        printRows(state, {.verbose = options.verbose, .locks = true}, out);
        // The rows were checked against the shown draw, as the window checks them.
        const TextFormat format = state.textFormat();
        out << said(state, Msg::CliHitsAgainst,
                    {format.date(DrawCalendar::roundToDay(state.currentDraw.date)),
                     drawNumbersText(state.currentDraw.numbers)})
            << '\n';
        // Empty status lines are printed only with --verbose.
        for (const std::string& status : state.status)
            if (options.verbose || !status.empty())
                out << said(state, Msg::CliStatus, {status}) << '\n';
        out << said(state, Msg::CliRuns,
                    {format.count(state.generator.runCounter), format.count(state.maxRuns)})
            << '\n';
        return exitCode;
    }
    // The JSON form carries the same parts as the text form, in the same order.
    Json result = {{"rows", checkedRowsJson(state, options.verbose)},
                   {"hits_against", currentDrawJson(state)},
                   {"status", state.status},
                   {"run_counter", state.generator.runCounter},
                   {"max_runs", state.maxRuns}};
    if (options.verbose) {
        // The run's own workings: its pool, the draws its filters compared, the options it
        // changed while it ran.
        Json lastDraws = Json::array();
        for (const DrawNumbers& draw : state.generator.lastDraws)
            lastDraws.push_back(drawNumbersJson(draw));
        Json pool = Json::array();
        for (std::uint8_t entry : state.generator.pool)
            pool.push_back(entry);
        const CalculationSettings& settings = state.settings;
        result["pool"] = pool;
        result["last_draws"] = lastDraws;
        // The options the run may change while it runs, read after the run and keyed by the
        // control names that --set also accepts.
        result["options_after"] = {{"CheckBox8", settings.forcePair},
                                   {"UpDown4", settings.maxLastDraw.value()},
                                   {"UpDown5", settings.maxSecondLastDraw.value()},
                                   {"UpDown6", settings.earlierWinClass.value()}};
    }
    out << result.dump() << '\n';
    return exitCode;
}

} // namespace

void addGenerateCommand(CommandLine& commandLine) {
    auto generate = std::make_shared<GenerateArguments>();
    CLI::App* verb = commandLine.add("generate", "run the tip generator",
                                     [generate](const CliOptions& options, std::ostream& out) {
                                         return runGenerate(options, *generate, out);
                                     });
    verb->add_option("--seed", generate->seed, "the lucky number")->transform(wholeNumber());
    verb->add_option("--rows", generate->rows, "the number of rows to fill")
        ->transform(wholeNumber())
        ->check(countFromTo(1, TipSheet::kRowCount));
    verb->add_option("--start", generate->start, "the first day of the history")
        ->transform(isoDate())
        ->type_name("YYYY-MM-DD");
    verb->add_option("--selected", generate->selected, "the selected day")
        ->transform(isoDate())
        ->type_name("YYYY-MM-DD");
    verb->add_option("--lock", generate->locks, "fill row ROW with LINE and lock it")
        ->type_name("ROW=LINE")
        ->check(rowAndLine())
        ->allow_extra_args(false);
    verb->add_option("--stop-after", generate->stopAfter, "stop after N candidates")
        ->transform(wholeNumber())
        ->check(countAtLeast(0));
}

} // namespace powerball::cli
