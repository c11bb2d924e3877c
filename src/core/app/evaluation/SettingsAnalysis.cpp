/*
 * Runs the weekly settings analysis. After a yes/no box and a valid lucky number, each step
 * reseeds the generator with that number, generates rows, moves the selected date a week on and
 * evaluates it. The step then adds the histogram, the prize balance and the drawn Powerball to the
 * result. The loop ends when a step leaves the landing date where it was, or when the phase is no
 * longer Running. AnalysisScope keeps the list dialog off and the phase Running from the
 * lucky-number prompt to the return. Afterwards the chance baseline and the report are built and
 * written; an exception from the steps clears the report and shows the lucky-number error with its
 * cause.
 */
#include "app/evaluation/SettingsAnalysis.h"

#include "app/evaluation/AnalysisReport.h"
#include "app/evaluation/TipCheck.h"
#include "app/generator/GeneratorRun.h"
#include "base/TextParsing.h"
#include "rules/evaluation/PrizeTexts.h"

#include <algorithm>
#include <exception>

namespace powerball {

namespace {

// Where "evaluate for the chosen date" lands: the first draw on or after the date, else the
// newest; the date itself when there are no draws.
double landing(const std::vector<DrawRecord>& records, double date) {
    // The first record in the stored order whose date reaches the rounded day wins.
    for (const DrawRecord& record : records)
        if (record.date >= DrawCalendar::roundToDay(date))
            return record.date;
    // No record reaches the day: the last record is the landing, or the date itself stays when
    // there are none.
    return records.empty() ? date : records.back().date;
}

// Keeps the list dialog off for the run and the analysis phase set, however it ends.
class AnalysisScope {
public:
    // Saves the list setting so that the destructor can restore it.
    explicit AnalysisScope(AppState& state)
        : m_state(state), m_showNumberList(state.settings.showNumberList) {
        m_state.settings.showNumberList = false;
        // runSettingsSteps checks this phase before each step, so anything that moves it away from
        // Running stops the loop there.
        m_state.analysis = RunPhase::Running;
    }
    // Runs on every return of analyseSettings after the scope is made, including a cancelled or
    // invalid lucky number.
    ~AnalysisScope() {
        m_state.settings.showNumberList = m_showNumberList;
        m_state.analysis = RunPhase::Idle;
        m_state.changed();
    }
    AnalysisScope(const AnalysisScope&) = delete;
    AnalysisScope& operator=(const AnalysisScope&) = delete;

private:
    AppState& m_state;
    bool m_showNumberList;
};

std::string countText(long long value) {
    return std::to_string(value);
}

std::vector<std::string> reportLines(const AppState& state, const SettingsAnalysisResult& r) {
    const MessageTable& m = state.messages;
    const TextFormat format = state.textFormat();
    // Rows per step, and rows times steps is the total the report states.
    const int rows = state.settings.rowCount.value();
    std::vector<std::string> lines;
    lines.push_back(m.text(Msg::SettingsReportTitle));
    lines.emplace_back(); // the title's own line feed
    // The two columns match sums[k][0] (no Powerball hit) and sums[k][1] (with the Powerball).
    lines.push_back(m.text(Msg::CountWithout) + " " + m.text(Msg::PowerballWord) + "\t1x " +
                    m.text(Msg::PowerballWord));
    for (std::size_t k = 0; k < r.sums.size(); ++k)
        lines.push_back(std::to_string(k) + "x\t=> " + countText(r.sums[k][0]) + "\t\t=> " +
                        countText(r.sums[k][1]));
    lines.emplace_back();
    lines.push_back(fillPlaceholders(
        m.text(Msg::ReportRowCount),
        {std::to_string(r.steps), std::to_string(rows), std::to_string(rows * r.steps)}));
    // The stop note names the last draw that was checked.
    if (r.stopped && !r.checkedDraws.empty())
        lines.push_back(m.text(Msg::StoppedAfter) +
                        format.date(DrawCalendar::roundToDay(r.checkedDraws.back())));
    const PrizeBalance& b = r.balance;
    // Jackpots are counted, not priced: if there is any, the jackpot word is appended to both won
    // sums.
    const std::string jackpot = b.jackpots > 0 ? " + " + m.text(Msg::Jackpot) : std::string();
    lines.push_back(m.text(Msg::BalanceDraws) + std::to_string(b.steps) + m.text(Msg::BalanceCost) +
                    PrizeTexts::dollars(format, b.costUsd) + m.text(Msg::BalanceWon) +
                    PrizeTexts::dollars(format, b.wonUsd) + jackpot + m.text(Msg::BalanceExpected) +
                    PrizeTexts::dollars(format, b.expectedUsd));
    lines.push_back(
        m.text(Msg::BalancePowerPlay) + PrizeTexts::dollars(format, b.costPowerPlayUsd) +
        m.text(Msg::BalanceWon) + PrizeTexts::dollars(format, b.wonPowerPlayUsd) + jackpot +
        m.text(Msg::BalanceExpected) + PrizeTexts::dollars(format, b.expectedPowerPlayUsd));

    lines.emplace_back();
    lines.push_back(m.text(Msg::ChanceHeading));
    lines.push_back(m.text(Msg::CountWithout) + " " + m.text(Msg::PowerballWord) + "\t1x " +
                    m.text(Msg::PowerballWord));
    for (std::size_t k = 0; k < r.expected.size(); ++k)
        lines.push_back(std::to_string(k) + "x\t=> " +
                        AnalysisReport::decimal(format, r.expected[k][0]) + "\t\t=> " +
                        AnalysisReport::decimal(format, r.expected[k][1]));
    lines.push_back(
        m.text(Msg::VerdictRows) + countText(r.observedThreeOrMore) + m.text(Msg::VerdictExpected) +
        AnalysisReport::decimal(format, r.expectedThreeOrMore) + "; " + m.text(Msg::VerdictChance) +
        AnalysisReport::percent(format, r.chanceAtLeastAsGood));
    return lines;
}

// A step against a draw of today's prize table: what its checked rows cost and won, and what
// as many random rows would be expected to win against the same draw.
void addToBalance(const AppState& state, PrizeBalance& balance) {
    // Draws older than the current prize table add nothing to the balance, not even a step, while
    // their histogram still goes into the sums; balance.steps can thus be smaller than
    // result.steps.
    if (state.currentDraw.date < PrizeTiers::kTableFrom)
        return;
    std::int64_t rows = 0;
    // Only rows that hold a prize entry count as played rows.
    for (const auto& prize : state.prizes.rows)
        rows += prize ? 1 : 0;
    ++balance.steps;
    balance.rows += rows;
    balance.costUsd += rows * PrizeTiers::kRowCostUsd;
    // With Power Play, each row costs the base price plus the Power Play price.
    balance.costPowerPlayUsd += rows * (PrizeTiers::kRowCostUsd + PrizeTiers::kPowerPlayCostUsd);
    balance.wonUsd += state.prizes.totalUsd;
    balance.wonPowerPlayUsd += state.prizes.totalPowerPlayUsd;
    balance.jackpots += state.prizes.jackpots;
    const auto count = static_cast<double>(rows);
    // The expectation is per row, times the rows counted here, so it covers the same rows as the
    // cost.
    balance.expectedUsd += count * PrizeTiers::expectedWinUsd();
    balance.expectedPowerPlayUsd +=
        count * PrizeTiers::expectedPowerPlayWinUsd(state.currentDraw.numbers.powerPlay());
}

void addBaseline(const AppState& state, const std::vector<int>& drawnPowerballs,
                 SettingsAnalysisResult& result) {
    result.expected =
        ChanceBaseline::expectedRows(drawnPowerballs, state.settings.rowCount.value());
    // From index 3 on: rows with three or more hits, with and without the Powerball.
    for (std::size_t k = 3; k < result.sums.size(); ++k) {
        result.observedThreeOrMore += result.sums[k][0] + result.sums[k][1];
        result.expectedThreeOrMore += result.expected[k][0] + result.expected[k][1];
    }
    // The count is capped at 1 << 30 so that it fits into the int parameter.
    result.chanceAtLeastAsGood = ChanceBaseline::poissonAtLeast(
        static_cast<int>(std::min<long long>(result.observedThreeOrMore, 1 << 30)),
        result.expectedThreeOrMore);
}

} // namespace

// Replays the step loop of runSettingsSteps by landings alone, without generating or evaluating.
// Example: draws on days 100, 107 and 114, selectedDate 100, today 200. The landings go 107, then
// 114, then 114 again, because day 121 has no draw and lands on the newest. The third step changes
// nothing, so the loop ends with 3 steps. A selectedDate equal to today gives 0 steps.
int plannedSettingsSteps(const std::vector<DrawRecord>& records, double selectedDate,
                         DayNumber today) {
    // Without records there are no steps, as in runSettingsSteps, where the loop does not start
    // either.
    if (records.empty())
        return 0;
    double selected = landing(records, selectedDate);
    double current = selectedDate;
    double previous = today;
    int steps = 0;
    while (previous != current) {
        previous = current;
        selected = landing(records, selected + 7);
        ++steps;
        current = selected;
    }
    return steps;
}

// Steps 6 to 10: seed, the weekly steps and the report.
void runSettingsSteps(AppState& state, const Ports& ports, int lucky, double current,
                      SettingsAnalysisResult& result);

SettingsAnalysisResult analyseSettings(AppState& state, const Ports& ports) {
    SettingsAnalysisResult result;
    const MessageTable& m = state.messages;
    UserPrompts& prompts = ports.userPrompts();
    const std::string day = state.textFormat().date(DrawCalendar::roundToDay(state.selectedDate));
    // The box says in its text, which the player reads, that the plays go.
    if (!prompts.askYesNo(m.text(Msg::SettingsAnalysisTitle),
                          m.text(Msg::SettingsAnalysisAsk) + day +
                              m.text(Msg::SettingsAnalysisAskEnd) + "\n\n" +
                              m.text(Msg::SettingsAnalysisWarning)))
        return result;

    const AnalysisScope scope(state);
    // Taken before evaluateSelectedDate moves the selected date onto its landing draw; the loop
    // starts from this date.
    double current = state.selectedDate;
    evaluateSelectedDate(state, ports);

    // The box asks for a number from 1 to 99999999: it proposes one of them, derived from the
    // seed, and takes no other.
    const std::optional<std::string> answer =
        prompts.askText(m.text(Msg::LuckyNumberCaption), m.text(Msg::LuckyNumberPrompt),
                        std::to_string(proposedLuckyNumber(state.random.seed())));
    if (!answer)
        return result;
    const std::optional<int> lucky = parseInteger(trimmed(*answer));
    // A non-number or a value out of range ends the analysis before any step; result.ran stays
    // false.
    if (!lucky || *lucky < kLuckyNumberMin || *lucky > kLuckyNumberMax) {
        prompts.showMessage(m.text(Msg::LuckyNumberError));
        return result;
    }
    try {
        // runSettingsSteps fills result directly, so a failure part-way leaves its counts as far
        // as they got; only the report and its file are cleared.
        runSettingsSteps(state, ports, *lucky, current, result);
    } catch (const std::exception& failure) {
        // Any failure of the steps or the report is the analysis' own error, with its cause.
        result.report.clear();
        result.reportFile.clear();
        prompts.showMessage(m.text(Msg::LuckyNumberError) + "\n\n" + failure.what());
    }
    return result;
}

void runSettingsSteps(AppState& state, const Ports& ports, int lucky, double current,
                      SettingsAnalysisResult& result) {
    const MessageTable& m = state.messages;
    // The same seed is set again before every step, so each week's generation starts from the same
    // generator state.
    const auto seed = static_cast<std::uint32_t>(lucky);
    state.random.setSeed(seed);
    state.status[1] =
        m.text(Msg::LuckyNumberSet) + std::to_string(lucky) + m.text(Msg::LuckyNumberSetEnd);
    result.ran = true;

    const std::vector<DrawRecord> records = state.drawHistory().readAll();
    const DayNumber today = ports.systemClock().today();
    result.plannedSteps = plannedSettingsSteps(records, current, today);
    std::vector<int> drawnPowerballs;
    // Without draws no evaluation moves the date, and the steps would never end.
    double previous = records.empty() ? current : static_cast<double>(today);
    while (previous != current) {
        // Leaves the loop with stopped set, and still builds the baseline and report from the
        // steps done.
        if (state.analysis != RunPhase::Running) {
            result.stopped = true;
            break;
        }
        previous = current;
        state.random.setSeed(seed);
        runTipGenerator(state, ports);
        // A week on; evaluateSelectedDate then sets the selected date to the landing draw's date,
        // which current takes up below.
        state.setSelectedDate(state.selectedDate + 7);
        evaluateSelectedDate(state, ports);
        ++result.steps;
        // The histogram holds what the check of this step counted; pb 0 is without and pb 1 with a
        // Powerball hit.
        for (std::size_t k = 0; k < result.sums.size(); ++k)
            for (std::size_t pb = 0; pb < 2; ++pb)
                result.sums[k][pb] += state.histogram.cells[k][pb];
        // A final step that lands on the same draw as the one before still adds that draw here
        // once more.
        result.checkedDraws.push_back(state.currentDraw.date);
        addToBalance(state, result.balance);
        drawnPowerballs.push_back(state.currentDraw.numbers.powerball());
        current = state.selectedDate;
        // The planned count comes from plannedSettingsSteps and shows as "step n of planned".
        state.status[0] = m.text(Msg::StepWord) + std::to_string(result.steps) +
                          m.text(Msg::StepOf) + std::to_string(result.plannedSteps);
        state.status[1] = state.textFormat().date(DrawCalendar::roundToDay(current));
        state.changed();
        // Lets the window redraw and handle input between steps, so that a phase change made there
        // is seen at the next check.
        ports.eventPump().processEvents();
    }

    addBaseline(state, drawnPowerballs, result);
    result.report = reportLines(state, result);
    result.reportFile = AnalysisReport::write(state, ports, result.report);
}

int proposedLuckyNumber(std::uint32_t seed) {
    // The modulo is taken unsigned before the cast, so the result lies in 1 to kLuckyNumberMax;
    // for example, seed 0 and seed kLuckyNumberMax both give 1.
    return static_cast<int>(seed % static_cast<std::uint32_t>(kLuckyNumberMax)) + 1;
}

} // namespace powerball
