#pragma once

#include "rules/sheet/TipSheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace powerball {

// What the player owns of the sheet: every row's fields (the Powerball and the hidden field
// among them) and its lock. What a check shows (colours, hits) is not part of it: the check
// makes it again from these. The cross sums come along, as the check keeps that of an
// emptied row, so that a row taken back looks as it did; they do not make a change.
struct SheetRows {
    std::array<std::array<std::string, TipRow::kFieldCount>, TipSheet::kRowCount> fields;
    std::array<bool, TipSheet::kRowCount> locked{};
    std::array<std::string, TipSheet::kRowCount> crossSums;

    static SheetRows of(const TipSheet& sheet);
    // Writes the fields, locks and cross sums into the sheet; the other results of the last
    // check stay until the next check.
    void putInto(TipSheet& sheet) const;
    bool operator==(const SheetRows& other) const {
        return fields == other.fields && locked == other.locked;
    }
};

// What a step of the sheet history did, to name it in the status bar.
enum class SheetAction {
    Typing,           // typing into a field of the row
    Lock,             // the row's lock switched
    Calculate,        // "Tipps berechnen"
    ClearAll,         // "Alle Tipps löschen"
    SettingsAnalysis, // "Analyse der Einstellungen"
    DrawAnalysis,     // "Analyse der Datenbank"
    LoadTips,         // a tip file loaded
    WheelToSheet,     // the wheel's "In den Tippschein"
    WheelNextPage,    // the wheel's "Nächste 12"
    EditRow,          // the row changed through the list dialog
};

// The changes of the sheet in this run of the program, each a step that undo takes back and
// redo does again. Typing into one field is one step until the field is left; any other
// change ends it. Each step carries its place in the order of all the user's changes, so
// that it can be told apart from the draw changes that share Ctrl+Z.
class SheetHistory {
public:
    struct Step {
        SheetAction action = SheetAction::Typing;
        int row = -1; // the row the step concerns, -1 for the whole sheet
        SheetRows before;
        SheetRows after;
        std::uint64_t order = 0;
        int field = -1; // the field typed into
    };

    // A change from `before` to `after`, none when they are equal. The steps undone so far
    // can no longer be redone.
    void record(SheetAction action, int row, const SheetRows& before, const SheetRows& after,
                std::uint64_t order);
    // A keystroke in a field: joins the typing into that field while it goes on. Typing that
    // brings the field back to what it was before leaves no step.
    void recordTyping(int row, int field, const SheetRows& before, const SheetRows& after,
                      std::uint64_t order);
    // The field was left: what its check changed (it sorts the row) belongs to the typing,
    // which ends here.
    void finishTyping(const SheetRows& after);

    // The step undo would take back and the one redo would do again; null when there is
    // none.
    const Step* undoStep() const;
    const Step* redoStep() const;
    // Takes the newest step back and returns the rows from before it.
    const SheetRows& undo();
    // Does the step undone last again, now as the newest change (`order`), and returns the
    // rows after it.
    const SheetRows& redo(std::uint64_t order);

    // Steps nest: a change that starts while another is going on (the generator run lets
    // the window's events through) is part of the outer one. `enter` is true for the
    // outermost.
    bool enter() { return m_depth++ == 0; }
    void leave() { --m_depth; }
    bool changing() const { return m_depth > 0; }

private:
    void dropUndone();

    std::vector<Step> m_steps;
    std::size_t m_done = 0; // the steps before this one are done, the others undone
    bool m_typing = false;  // the newest done step is typing that still goes on
    int m_depth = 0;
};

} // namespace powerball
