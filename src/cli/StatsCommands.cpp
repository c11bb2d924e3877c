/*
 * Registers the "stats" verb, which draws one statistic chart from the session's state and prints
 * it as text or JSON. A fixed table maps the KIND word to a StatisticKind. A validator rejects
 * unknown words while the command line is parsed, so runStats can dereference the lookup. Optional
 * dates and tip rows are put into the state before runStatistic fills state.chart, which chartJson
 * or printChart then reads.
 */
#include "CheckOutput.h"
#include "CliSession.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "options/OptionChecks.h"

#include "app/stats/StatisticCommands.h"

#include <array>
#include <cstdio>
#include <iomanip>
#include <memory>
#include <ostream>
#include <utility>

namespace powerball::cli {

namespace {

// The 9 in the type must match the number of entries. The validator's message and the KIND help
// list the same words by hand.
constexpr std::array<std::pair<const char*, StatisticKind>, 9> kKinds{{
    {"frequency", StatisticKind::NumberFrequency},
    {"overdue", StatisticKind::OverdueNumbers},
    {"powerball", StatisticKind::PowerballFrequency},
    {"powerball-overdue", StatisticKind::OverduePowerballs},
    {"pairs", StatisticKind::Pairs},
    {"triples", StatisticKind::Triples},
    {"quads", StatisticKind::Quads},
    {"cross-sums", StatisticKind::CrossSums},
    {"tips", StatisticKind::TipDistribution},
}};

// Exact, case-sensitive comparison against each table word; nullopt when none matches.
std::optional<StatisticKind> findKind(const std::string& name) {
    for (const auto& [kindName, kind] : kKinds)
        if (name == kindName)
            return kind;
    return std::nullopt;
}

// A CLI11 validator returns an empty string to accept. Any other string is the error shown for the
// rejected value.
CLI::Validator statisticName() {
    return CLI::Validator(
        [](std::string& name) -> std::string {
            if (findKind(name))
                return {};
            return "unknown statistic \"" + name +
                   "\" (frequency, overdue, powerball, powerball-overdue, pairs, triples, "
                   "quads, cross-sums, tips)";
        },
        "");
}

// Empty optionals leave the session's dates as they were. rows holds one tip line per --row, in
// the order given.
struct StatsArguments {
    std::string kind;
    std::optional<int> start;
    std::optional<int> selected;
    std::vector<std::string> rows;
};

// Eight bytes hold "#rrggbb" and its terminator. For example red 255, green 128, blue 0 gives
// "#ff8000".
std::string colorText(BarColor color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

// "axis" is the value axis as the window shows it (from 0); "values" the range of the
// values, which the generator's bands are taken from.
Json chartJson(const StatisticChart& chart) {
    const AxisRange shown = chart.shownRange();
    const AxisRange values = chart.valueRange();
    Json bars = Json::array();
    for (const ChartBar& bar : chart.bars())
        bars.push_back({{"x", bar.x}, {"value", bar.value}, {"color", colorText(bar.color)}});
    return {
        {"caption", chart.caption()},
        {"axis",
         {{"automatic", chart.automaticRange()}, {"min", shown.minimum}, {"max", shown.maximum}}},
        {"values", {{"min", values.minimum}, {"max", values.maximum}}},
        {"bars", bars}};
}

// Prints the caption line, then an axis line whose message depends on whether the range is
// automatic, then one line per bar: x in 4 columns, value in 7, then the colour.
void printChart(const AppState& state, std::ostream& out) {
    const StatisticChart& chart = state.chart;
    const AxisRange range = chart.shownRange();
    const TextFormat format = state.textFormat();
    out << said(state, Msg::CliChartCaption, {chart.caption()}) << '\n'
        << said(state, chart.automaticRange() ? Msg::CliAxisAutomatic : Msg::CliAxisFixed,
                {format.number(range.minimum), format.number(range.maximum)})
        << '\n';
    for (const ChartBar& bar : chart.bars())
        out << std::setw(4) << bar.x << std::setw(7) << format.number(bar.value) << "  "
            << colorText(bar.color) << '\n';
}

// The kind lookup cannot fail here because the validator already accepted the word.
int runStats(const CliOptions& options, const StatsArguments& arguments, std::ostream& out) {
    const StatisticKind kind = *findKind(arguments.kind);
    CliSession session(options);
    AppState& state = session.state;
    if (arguments.start)
        state.startDate = *arguments.start;
    if (arguments.selected)
        state.selectedDate = *arguments.selected;
    // Rows are rejected for any kind but tips, and when there are more than the sheet's row count.
    // Both checks run before any line is set.
    if (!arguments.rows.empty() && kind != StatisticKind::TipDistribution)
        throw UsageError("stats: --row goes with tips only");
    if (arguments.rows.size() > static_cast<std::size_t>(TipSheet::kRowCount))
        throw UsageError(tooManyRows(state));
    // The r-th --row becomes line r of the tip sheet; lines beyond those given keep their stored
    // contents.
    for (std::size_t r = 0; r < arguments.rows.size(); ++r)
        state.tips.setLine(static_cast<int>(r), arguments.rows[r]);

    runStatistic(state, kind);

    if (options.json)
        out << chartJson(state.chart).dump() << '\n';
    else
        printChart(state, out);
    return 0;
}

} // namespace

void addStatsCommand(CommandLine& commandLine) {
    // The arguments live in a shared_ptr so CLI11 can fill them and the callback can read them
    // after this function returns.
    auto stats = std::make_shared<StatsArguments>();
    CLI::App* verb = commandLine.add("stats", "draw a statistic chart",
                                     [stats](const CliOptions& options, std::ostream& out) {
                                         return runStats(options, *stats, out);
                                     });
    verb->add_option("KIND", stats->kind,
                     "frequency, overdue, powerball, powerball-overdue, pairs, triples, quads, "
                     "cross-sums or tips (with --row)")
        ->required()
        ->check(statisticName());
    addPickerDate(*verb, "--start", stats->start, "the first day of the statistic");
    addPickerDate(*verb, "--selected", stats->selected, "the selected day");
    // With extra arguments disallowed, each --row takes exactly one value, so several rows need
    // the option repeated.
    verb->add_option("--row", stats->rows, "a tip line for tips, once for each row (at most 12)")
        ->type_name("LINE")
        ->allow_extra_args(false);
}

} // namespace powerball::cli
