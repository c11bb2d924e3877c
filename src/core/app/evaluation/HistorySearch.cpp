/*
 * Searches the stored draws for the sheet's tips. It asks for a hit threshold, then walks every
 * record from the start date through the selected date. Each record is shown as the current draw,
 * and every row that passes the row check is matched against it. Each such row gets its hit text,
 * prize hint and colour. A row that reaches the threshold is recorded, and the user is asked
 * whether to go on; a No returns at once with reachedEnd still false. Only a full walk adds the
 * zero bars to the chart.
 */
#include "app/evaluation/HistorySearch.h"

#include "rules/evaluation/PrizeTexts.h"

#include "app/evaluation/HitQuestions.h"
#include "draws/DrawText.h"
#include "rules/evaluation/TipMatch.h"
#include "rules/sheet/RowFault.h"

namespace powerball {

namespace {

// Rows 2..12 ask with the texts of the draw analysis, row 1 with its own.
bool askToGoOn(const AppState& state, const Ports& ports, int row, double date) {
    const MessageTable& m = state.messages;
    const std::string day = state.textFormat().date(DrawCalendar::roundToDay(date));
    // Row numbers here are 1-based, as the caller passes r + 1.
    if (row == 1)
        return ports.userPrompts().askYesNo(m.text(Msg::SearchHitCaption),
                                            m.text(Msg::SearchHitFirstRow) + "  " + day + " . " +
                                                m.text(Msg::SearchGoOn));
    return ports.userPrompts().askYesNo(m.text(Msg::HitFoundCaption),
                                        m.text(Msg::HitFoundAt) + day + m.text(Msg::HitFoundGoOn));
}

void showDraw(AppState& state, const DrawRecord& record) {
    state.currentDraw = {record.date, record.drawNumbers()};
    state.databaseDrawText = drawText(state.textFormat(), record.date, state.currentDraw.numbers);
    state.showPanelCrossSum(state.messages, state.currentDraw.numbers.crossSum());
    state.showCurrentDrawOnPanel();
}

} // namespace

HistorySearchResult searchTipsInHistory(AppState& state, const Ports& ports) {
    HistorySearchResult result;
    const bool countPowerball = state.settings.countPowerball;
    // The proposal is 6 when the Powerball counts, because a row then scores up to five white hits
    // plus one.
    const std::optional<int> threshold = askHitThreshold(
        ports.userPrompts(), state.messages.text(Msg::SearchThresholdCaption),
        state.messages.text(Msg::SearchThresholdPrompt), countPowerball ? "6" : "5");
    if (!threshold)
        return result;
    result.threshold = *threshold;

    const std::vector<DrawRecord> records = state.drawHistory().readAll();
    result.started = true;
    // The search always starts at the start date, replacing the scan start that evaluating a date
    // sets.
    state.scanFromDate = state.startDate;
    state.chart.startStatistic();

    for (const DrawRecord& record : records) {
        // Both bounds are inclusive, so a draw on the selected date is searched too.
        if (record.date < state.scanFromDate || record.date > state.selectedDate)
            continue;
        showDraw(state, record);
        for (int r = 0; r < TipSheet::kRowCount; ++r) {
            TipRow& row = state.tips.row(r);
            if (rowFault(row))
                continue; // no tip: the check has marked it
            const MatchClass match = matchTip(state.currentDraw.numbers, row.fields);
            // Example: two white hits and the Powerball give a test value of 3 with countPowerball
            // on and 2 with it off. The colour below is red in both cases, since any Powerball hit
            // alone makes it red.
            const int testValue = match.hits + (countPowerball && match.pbHit ? 1 : 0);
            row.hitText = std::to_string(match.hits) + (match.pbHit ? " + PB" : "");
            row.hitHint = PrizeTexts::rowHint(
                state.messages,
                PrizeTiers::prizeOf(match, record.date, state.currentDraw.numbers.powerPlay()));
            row.hitColor = testValue > 2 || match.pbHit ? HitColor::Red : HitColor::Black;
            // Hits are compared by test value, so whether the Powerball counts decides which rows
            // reach the threshold.
            if (testValue >= result.threshold) {
                result.hits.push_back({record.date, r + 1, match.hits, match.pbHit});
                state.changed();
                // Stopping here leaves each row's text, hint and colour as set for the current
                // draw, and adds no chart bars.
                if (!askToGoOn(state, ports, r + 1, record.date))
                    return result;
            }
        }
    }
    result.reachedEnd = true;
    for (int x = 0; x < TipSheet::kRowCount; ++x)
        state.chart.addBar(x, 0);
    state.changed();
    return result;
}

} // namespace powerball
