/*
 * Runs the tip generator. It builds a number pool, then draws candidates for each unlocked row
 * until AcceptanceFilters accepts one or the run counter reaches maxRuns. It then writes the rows
 * to the sheet and ends with one sheet check. A Run is made for each start; it saves the four
 * options it may relax and puts them back in finish, or in its destructor if execute is left by an
 * exception. Each attempt pumps events, so a button press can set StopRequested, which running()
 * then sees.
 */
#include "app/generator/GeneratorRun.h"

#include "app/draws/DrawBrowser.h"
#include "app/evaluation/TipCheck.h"
#include "app/generator/AcceptanceFilters.h"
#include "app/generator/PoolBuilder.h"
#include "app/generator/PowerballStatistics.h"
#include "app/stats/StatisticCommands.h"
#include "base/TextParsing.h"
#include "rules/generator/HistorySnapshot.h"

#include <charconv>

namespace powerball {

namespace {

// Sixteen characters hold any int in decimal, sign included.
void appendNumber(std::string& text, int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

// The four options the run may relax, as they stood when it began.
struct RelaxedOptions {
    bool forcePair;
    int maxLastDraw;
    int maxSecondLastDraw;
    int earlierWinClass;

    static RelaxedOptions of(const CalculationSettings& options) {
        return {options.forcePair, options.maxLastDraw.value(), options.maxSecondLastDraw.value(),
                options.earlierWinClass.value()};
    }
    void restore(CalculationSettings& options) const {
        options.forcePair = forcePair;
        options.maxLastDraw.setValue(maxLastDraw);
        options.maxSecondLastDraw.setValue(maxSecondLastDraw);
        options.earlierWinClass.setValue(earlierWinClass);
    }
};

// A locked row's fields as numbers; a field that holds no number reads as 0.
TipCandidate readRow(const TipRow& row) {
    // All seven fields are read; a field that parseInteger rejects becomes 0.
    TipCandidate candidate;
    for (std::size_t f = 0; f < 7; ++f)
        candidate.values[f] = parseInteger(row.fields[f]).value_or(0);
    return candidate;
}

// The generator's values pass the fields' range: a 0 it leaves in a field it did not fill
// empties the field.
void writeRow(AppState& state, int rowIndex, const TipCandidate& candidate) {
    // Each value passes TipSheet::validated for its field before it is set, so the field's range
    // decides what the sheet shows.
    for (int f = 0; f < TipRow::kFieldCount; ++f)
        state.tips.setField(
            rowIndex, f,
            TipSheet::validated(f, std::to_string(candidate.values[static_cast<std::size_t>(f)])));
}

class Run {
public:
    Run(AppState& state, const Ports& ports)
        : m_state(state), m_ports(ports), m_options(RelaxedOptions::of(state.settings)),
          m_history(state.drawHistory().path()) {}

    // Restores the caption, the check and the options when a command fails in the middle
    // of the run, so that the window does not stay in a run that no longer goes on.
    ~Run() {
        // m_finished is set both in finish and on the path where the pool is refused. So the
        // destructor restores only when execute was left some other way.
        if (!m_finished) {
            m_options.restore(m_state.settings);
            m_state.checkEnabled = true;
            m_state.generatorRunning = false;
            m_state.generator.busy = false;
            m_state.generator.phase = RunPhase::Idle;
            m_state.changed();
        }
    }

    void execute() {
        GeneratorState& generator = m_state.generator;
        generator.phase = RunPhase::Running;
        generator.busy = true;
        // The sheet check stays off while rows are written; finish turns it on again and checks
        // once.
        m_state.checkEnabled = false;
        m_state.maxRuns = m_state.settings.maxRuns();
        generator.runCounter = 0;
        generator.pool.clear();
        m_state.changed();

        // The last three draws are taken before the pool is built, because the pool's neighbour
        // and exclusion steps read them.
        prepareLastDraws();
        m_state.tips.clearUnlocked();

        const std::optional<NumberPool> pool =
            buildNumberPool(m_state, m_ports, generator.lastDraws);
        // The pool is empty when the user stops at the number list. No option has been relaxed
        // yet, so nothing needs restoring.
        if (!pool) {
            m_finished = true;
            m_state.checkEnabled = true;
            generator.busy = false;
            generator.phase = RunPhase::Idle;
            m_state.changed();
            return;
        }
        generator.pool = pool->entries();
        computeRows(*pool);
        finish();
    }

private:
    bool running() const { return m_state.generator.phase == RunPhase::Running; }

    // Steps back twice from the selected draw through the browser and records each current draw as
    // last[0..2]. It then puts back the selected date and evaluates it again, so the window shows
    // the selected draw.
    void prepareLastDraws() {
        auto& last = m_state.generator.lastDraws;
        const double selected = m_state.selectedDate;
        evaluateSelectedDate(m_state, m_ports);
        last[0] = m_state.currentDraw.numbers;
        DrawBrowser::previous(m_state, m_ports);
        last[1] = m_state.currentDraw.numbers;
        DrawBrowser::previous(m_state, m_ports);
        last[2] = m_state.currentDraw.numbers;
        m_state.setSelectedDate(selected);
        evaluateSelectedDate(m_state, m_ports);
    }

    void computeRows(const NumberPool& pool) {
        GeneratorState& generator = m_state.generator;
        m_state.status[1] = m_state.messages.text(Msg::RunStarted);
        m_state.generatorRunning = true;
        generator.runCounter = 0;
        m_state.pageInFront = Page::TipOverview;
        m_state.changed();

        // A pool that cannot give five different numbers ends the run as the limit does.
        if (pool.distinctCount() < 5)
            generator.runCounter = m_state.maxRuns;

        const PowerballChoice powerball = powerballChoiceFromStatistics(m_state);
        AcceptanceFilters filters(m_state.settings, m_state, m_state.chart, m_history,
                                  generator.lastDraws);
        m_state.pageInFront = Page::TipOverview;

        // Locked rows are read back unchanged; only unlocked rows up to rowCount are drawn. Every
        // row, locked or not, is added as an earlier row, so later rows are tested for overlap
        // against it.
        for (int row = 1; row <= TipSheet::kRowCount; ++row) {
            const int rowIndex = row - 1;
            TipCandidate candidate;
            if (m_state.tips.row(rowIndex).locked) {
                candidate = readRow(m_state.tips.row(rowIndex));
            } else {
                if (row <= m_state.settings.rowCount.value())
                    candidateLoop(row, pool, powerball, filters, candidate);
                // At the limit the unfinished candidate is dropped, so rows not completed in time
                // are cleared.
                if (generator.runCounter >= m_state.maxRuns)
                    candidate.clear();
                candidate.sortWhite();
                m_state.tips.row(rowIndex).crossSumText = std::to_string(candidate.crossSum());
            }
            writeRow(m_state, rowIndex, candidate);
            filters.addEarlierRow({candidate.values[0], candidate.values[1], candidate.values[2],
                                   candidate.values[3], candidate.values[4]});
            m_state.changed();
        }
    }

    void candidateLoop(int row, const NumberPool& pool, const PowerballChoice& powerball,
                       AcceptanceFilters& filters, TipCandidate& candidate) {
        GeneratorState& generator = m_state.generator;
        CalculationSettings& options = m_state.settings;
        const int maxRuns = m_state.maxRuns;
        int nextSlot = 1;
        // Ends once five slots are filled (nextSlot reaches 6), the counter reaches the limit, or
        // a stop is requested.
        while (nextSlot <= 5 && generator.runCounter < maxRuns && running()) {
            m_ports.eventPump().processEvents();
            const int count = ++generator.runCounter;
            // Relaxations trigger only on exact counts, so each applies once. From row 3 on, they
            // also depend on the limit: with maxRuns 100000 they fire at 50000, 80000, 90000 and
            // 95000. With maxRuns 15000, the count 20000 before the limit is negative and is never
            // reached.
            if (count == maxRuns / 2)
                options.forcePair = false;
            if (row >= 3) {
                if (count == maxRuns - 20000)
                    options.earlierWinClass.setValue(6);
                if (count == maxRuns - 10000) {
                    options.maxSecondLastDraw.setValue(2);
                    options.maxLastDraw.setValue(1);
                }
                if (count == maxRuns - 5000) {
                    options.maxSecondLastDraw.setValue(3);
                    options.maxLastDraw.setValue(2);
                }
            }
            // Fills slot after slot until the fifth is set. A number equal to an earlier slot is
            // zeroed and drawn again for the same slot.
            while (candidate.values[4] == 0) {
                const auto slot = static_cast<std::size_t>(nextSlot - 1);
                candidate.values[slot] = pool.pick(m_state.random);
                for (std::size_t other = 0; other < slot; ++other)
                    if (candidate.values[other] == candidate.values[slot])
                        candidate.values[slot] = 0;
                if (candidate.values[slot] != 0)
                    ++nextSlot;
            }
            // The Powerball is chosen only while the run goes on, and index 6 is reset to 0.
            if (running()) {
                candidate.values[5] = powerball.choose(options, m_state.random);
                candidate.values[6] = 0;
            }
            candidate.sortWhite();
            m_state.status[1] = candidateStatus(m_state.messages, row, candidate);
            // A rejected candidate is cleared and drawing starts again at slot 1; each attempt
            // counts once toward maxRuns.
            if (filters.firstFailing(candidate) != AcceptanceFilters::Accepted) {
                candidate.clear();
                nextSlot = 1;
            }
        }
    }

    // m_finished is set first, so the destructor does nothing afterwards. The check runs with the
    // option values as the run left them, and the saved options are restored only after that.
    void finish() {
        m_finished = true;
        m_state.checkEnabled = true;
        checkSheet(m_state, m_ports.soundPlayer());
        m_state.generator.busy = false;
        if (m_state.generator.phase == RunPhase::StopRequested)
            m_state.status[0] = m_state.messages.text(Msg::Stop);
        m_state.say(m_state.messages.text(m_state.generator.runCounter >= m_state.maxRuns
                                              ? Msg::RunLimitReached
                                              : Msg::RowsComputed));
        m_options.restore(m_state.settings);
        m_state.generatorRunning = false;
        m_state.generator.phase = RunPhase::Idle;
        // The history filters emptied the chart's bars as they went: the chart shows its
        // statistic whole again, not axes without bars.
        if (m_state.chart.bars().empty())
            renewChart(m_state);
        m_state.changed();
    }

    AppState& m_state;
    const Ports& m_ports;
    RelaxedOptions m_options;
    HistorySnapshot m_history;
    bool m_finished = false;
};

} // namespace

// Row 3 with 4 9 17 33 60 gives "3." plus the Tip text, then ":  4 9  17  33  60", four blanks and
// "CS: " with the cross sum. Rows 7 and 9 also show the Powerball. The blanks before CS are four
// for row 3, three for rows 2 and 4, and two for the rest.
std::string candidateStatus(const MessageTable& messages, int row, const TipCandidate& candidate) {
    std::string text;
    text.reserve(64);
    appendNumber(text, row);
    text += '.';
    text += messages.text(Msg::Tip);
    text += ":  ";
    const auto& w = candidate.values;
    appendNumber(text, w[0]);
    text += ' ';
    appendNumber(text, w[1]);
    for (std::size_t i = 2; i < 5; ++i) {
        text += "  ";
        appendNumber(text, w[i]);
    }
    if (row == 7 || row == 9) {
        text += "  ";
        appendNumber(text, w[5]);
    }
    text += row == 3 ? "    CS: " : (row == 2 || row == 4) ? "   CS: " : "  CS: ";
    appendNumber(text, candidate.crossSum());
    return text;
}

const std::string& calculateCaption(const AppState& state) {
    if (state.analysis == RunPhase::Running)
        return state.messages.text(Msg::Stop);
    return state.generator.caption(state.messages.text(Msg::Stop));
}

// While the generator runs, a press only asks it to stop. Otherwise a press starts a new Run,
// which lasts until execute returns.
void pressCalculate(AppState& state, const Ports& ports) {
    GeneratorState& generator = state.generator;
    // During an analysis the button only stops: the analysis and its current run.
    if (state.analysis != RunPhase::Idle) {
        if (state.analysis == RunPhase::Running)
            state.analysis = RunPhase::StopRequested;
        if (generator.phase == RunPhase::Running)
            generator.phase = RunPhase::StopRequested;
        state.changed();
        return;
    }
    if (generator.phase == RunPhase::Running) {
        generator.phase = RunPhase::StopRequested;
        state.changed();
        return;
    }
    // A press that comes after the stop but before the stopped run has wound down would
    // start a second run inside the first, whose end then empties the new rows.
    if (state.generatorRunning || generator.busy)
        return;
    Run(state, ports).execute();
}

// Unlike a press of the button, this never stops a run; it starts one only when nothing is running
// or winding down.
void runTipGenerator(AppState& state, const Ports& ports) {
    if (state.generatorRunning || state.generator.busy || state.generator.phase != RunPhase::Idle)
        return;
    Run(state, ports).execute();
}

} // namespace powerball
