#pragma once

#include "app/AppState.h"
#include "app/SheetHistory.h"
#include "ports/Ports.h"

#include <functional>
#include <string>

namespace powerball {

// Ctrl+Z and Ctrl+Shift+Z of the window: one timeline of the user's changes, the sheet's
// steps (its rows, locks and Powerballs) and the hand changes of the draws ("Löschen",
// "Eingeben") alike. Undo takes back the newest of them, whichever it is; redo does the sheet
// step undone last again (a draw change taken back is deleted or entered again by hand). The
// buttons of the "Datenbank" page and the table of draws take back draw changes only.
class Undo {
public:
    // Runs `command` as one step of the sheet history named `action` (`row` the row it
    // concerns, -1 for none): what it changes of the sheet can be taken back. A command that
    // starts while another step goes on (inside the generator run) is part of that step.
    static void sheetStep(AppState& state, SheetAction action, int row,
                          const std::function<void()>& command);
    // A keystroke in a field: the typing into one field is one step until the field is left.
    static void typing(AppState& state, int row, int field, const std::function<void()>& command);
    // The field is left and `check` runs: the check's sorting of the row belongs to the typing,
    // which ends here.
    static void fieldLeft(AppState& state, const std::function<void()>& check);

    // Whether undo and redo can run now: not while the generator, an analysis or the update
    // runs, and not while a step is still going on.
    static bool canUndo(const AppState& state);
    static bool canRedo(const AppState& state);

    // Takes back the newest change and checks the sheet again, so that colours and hits
    // follow; panel 1 says what was taken back ("Rückgängig: Tipps berechnen"). False when
    // nothing could be taken back.
    static bool undo(AppState& state, const Ports& ports);
    // Does the sheet step undone last again, checks the sheet and says so in panel 1
    // ("Wiederholen: Tipps berechnen").
    static bool redo(AppState& state, const Ports& ports);

    // What undo and redo would do, "Rückgängig: Tipps berechnen"; "Rückgängig" and
    // "Wiederholen" when there is nothing.
    static std::string undoText(const AppState& state);
    static std::string redoText(const AppState& state);

    // The name of a sheet step in the language of `messages`, "Tipps berechnen",
    // "Eingabe in Tipp 3".
    static std::string stepName(const MessageTable& messages, const SheetHistory::Step& step);

private:
    static bool sheetIsNewest(const AppState& state);
};

} // namespace powerball
