/*
 * Moves the shown draw through the draw file by index and displays it. Each move resets
 * scanFromDate to startDate, sets drawIndex and passes the record to show. show sets the current
 * draw, its texts and panels and the selected date, then checks the sheet. The overloads that take
 * a records vector index into what the caller already read, instead of looking up the file.
 */
#include "app/draws/DrawBrowser.h"

#include "app/evaluation/TipCheck.h"
#include "draws/DrawText.h"

#include <algorithm>

namespace powerball {

void DrawBrowser::previous(AppState& state, const Ports& ports) {
    state.scanFromDate = state.startDate;
    // The index never goes below 0: from 1 or 0 it becomes 0, and from 5 it becomes 4.
    state.drawIndex = state.drawIndex - 1 < 1 ? 0 : state.drawIndex - 1;
    // The index may still point beyond a file that has lost records; it stays as computed
    // and comes back into range step by step.
    const DrawHistory::Located located = state.drawHistory().locateByIndex(state.drawIndex);
    show(state, ports, *located.record);
}

void DrawBrowser::next(AppState& state, const Ports& ports) {
    state.scanFromDate = state.startDate;
    const DrawHistory::Located located = state.drawHistory().locateByIndex(state.drawIndex + 1);
    // drawIndex takes the index the lookup found, not drawIndex + 1, so it follows the record that
    // is shown.
    state.drawIndex = located.index;
    show(state, ports, *located.record);
}

void DrawBrowser::stepOnRequest(AppState& state, const Ports& ports, bool forward) {
    state.statusSaid = false;
    if (forward)
        next(state, ports);
    else
        previous(state, ports);
}

void DrawBrowser::next(AppState& state, const Ports& ports,
                       const std::vector<DrawRecord>& records) {
    // An empty vector falls back to the lookup in the file.
    if (records.empty()) {
        next(state, ports);
        return;
    }
    state.scanFromDate = state.startDate;
    // Clamped to the vector: with 10 records and drawIndex 9, the next step stays at 9.
    state.drawIndex = std::clamp(state.drawIndex + 1, 0, static_cast<int>(records.size()) - 1);
    show(state, ports, records[static_cast<std::size_t>(state.drawIndex)]);
}

void DrawBrowser::previous(AppState& state, const Ports& ports,
                           const std::vector<DrawRecord>& records) {
    if (records.empty()) {
        previous(state, ports);
        return;
    }
    state.scanFromDate = state.startDate;
    state.drawIndex = state.drawIndex - 1 < 1 ? 0 : state.drawIndex - 1;
    const int last = static_cast<int>(records.size()) - 1;
    // Only the read is capped at the last record; drawIndex keeps the stepped value. For example,
    // with 10 records, 12 becomes 11, and record 9 is shown.
    show(state, ports, records[static_cast<std::size_t>(std::min(state.drawIndex, last))]);
}

void DrawBrowser::showDrawOf(AppState& state, const Ports& ports, double date) {
    const DrawHistory::Located located = state.drawHistory().locateByDate(date);
    // A date the lookup cannot place leaves both the shown draw and the index untouched.
    if (!located.record)
        return;
    state.scanFromDate = state.startDate;
    state.drawIndex = located.index;
    show(state, ports, *located.record);
}

void DrawBrowser::show(AppState& state, const Ports& ports, const DrawRecord& record) {
    state.currentDraw = {record.date, record.drawNumbers()};
    state.databaseDrawText =
        drawText(state.textFormat(), state.currentDraw.date, state.currentDraw.numbers);
    state.showPanelCrossSum(state.messages, state.currentDraw.numbers.crossSum());
    state.showCurrentDrawOnPanel();
    state.setSelectedDate(state.currentDraw.date);
    // The check runs after currentDraw is set, so it compares the tips with this record.
    checkSheet(state, ports.soundPlayer());
    state.changed();
}

} // namespace powerball
