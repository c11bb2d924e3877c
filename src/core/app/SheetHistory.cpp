/*
 * Keeps a linear list of sheet snapshots with a cursor, m_done: the steps before it can be undone
 * and the steps from it on can be redone. SheetRows copies the fields, locks and cross sums out of
 * a TipSheet and back again. record, recordTyping and finishTyping add a step or widen the newest
 * one, while undo and redo only move the cursor and return the stored rows. The m_typing flag lets
 * keystrokes in one field merge into one step until any other call clears it.
 */
#include "app/SheetHistory.h"

namespace powerball {

SheetRows SheetRows::of(const TipSheet& sheet) {
    SheetRows rows;
    for (int r = 0; r < TipSheet::kRowCount; ++r) {
        const auto index = static_cast<std::size_t>(r);
        rows.fields[index] = sheet.row(r).fields;
        rows.locked[index] = sheet.row(r).locked;
        rows.crossSums[index] = sheet.row(r).crossSumText;
    }
    return rows;
}

void SheetRows::putInto(TipSheet& sheet) const {
    for (int r = 0; r < TipSheet::kRowCount; ++r) {
        const auto index = static_cast<std::size_t>(r);
        sheet.row(r).fields = fields[index];
        sheet.row(r).locked = locked[index];
        sheet.row(r).crossSumText = crossSums[index];
    }
}

// Cuts off every undone step, so a new change made after two undos leaves those two beyond the
// reach of redo.
void SheetHistory::dropUndone() {
    m_steps.resize(m_done);
}

void SheetHistory::record(SheetAction action, int row, const SheetRows& before,
                          const SheetRows& after, std::uint64_t order) {
    m_typing = false;
    // Equality ignores cross sums, so a change of only a cross sum leaves no step; m_typing is
    // cleared all the same.
    if (before == after)
        return;
    dropUndone();
    // field stays -1 here; recordTyping fills it in once the step exists.
    m_steps.push_back({action, row, before, after, order, -1});
    m_done = m_steps.size();
}

void SheetHistory::recordTyping(int row, int field, const SheetRows& before, const SheetRows& after,
                                std::uint64_t order) {
    // Merges only while typing is open and the open step is the newest done one. For example,
    // three keystrokes in row 2, field 4 give one step whose before is that of the first
    // keystroke.
    if (m_typing && m_done > 0 && m_done == m_steps.size()) {
        Step& open = m_steps.back();
        if (open.row == row && open.field == field) {
            open.after = after;
            // Typed and taken back again: nothing is left to undo.
            if (open.after == open.before) {
                m_steps.pop_back();
                m_done = m_steps.size();
                m_typing = false;
            }
            return;
        }
    }
    record(SheetAction::Typing, row, before, after, order);
    // record pushed nothing when the rows are equal, so back() must not be touched then.
    if (before == after)
        return;
    m_steps.back().field = field;
    m_typing = true;
}

void SheetHistory::finishTyping(const SheetRows& after) {
    if (m_typing && m_done > 0 && m_done == m_steps.size()) {
        m_steps.back().after = after;
        // The check may have taken back all that the typing did; the step is then dropped.
        if (m_steps.back().after == m_steps.back().before) {
            m_steps.pop_back();
            m_done = m_steps.size();
        }
    }
    m_typing = false;
}

const SheetHistory::Step* SheetHistory::undoStep() const {
    return m_done > 0 ? &m_steps[m_done - 1] : nullptr;
}

const SheetHistory::Step* SheetHistory::redoStep() const {
    return m_done < m_steps.size() ? &m_steps[m_done] : nullptr;
}

// Precondition: undoStep() is not null. The returned reference points into m_steps and stays valid
// only until the next change of the list.
const SheetRows& SheetHistory::undo() {
    m_typing = false;
    return m_steps[--m_done].before;
}

const SheetRows& SheetHistory::redo(std::uint64_t order) {
    m_typing = false;
    Step& step = m_steps[m_done++];
    // The step takes the new order so that it ranks as the newest change against the draw changes.
    step.order = order;
    return step.after;
}

} // namespace powerball
