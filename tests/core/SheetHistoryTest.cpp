/*
 * Tests the sheet's undo history and the window-level undo built on top of it. The SheetHistory
 * tests feed recordTyping, finishTyping and record with before and after snapshots of the rows,
 * then walk undo and redo to see which snapshot comes back. The UndoTest fixture writes a folder
 * of draws, points an AppState at it with the check on, and evaluates one date. Its tests then mix
 * Undo::sheetStep commands with draw deletions, and check their order, their status texts and when
 * undo is blocked.
 */
#include "app/SheetHistory.h"
#include "app/Undo.h"
#include "app/draws/DrawMaintenance.h"
#include "app/evaluation/TipCheck.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::ScriptedPrompts;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

// Builds default rows with one field set, e.g. rowsWith(0, 0, "12") sets only row 0, field 0. The
// tests compare these snapshots with ==, so two snapshots that differ in a single field are
// different steps.
SheetRows rowsWith(int row, int field, const std::string& text) {
    SheetRows rows;
    rows.fields[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)] = text;
    return rows;
}

TEST(SheetHistory, TypingIntoOneFieldIsOneStepUntilTheFieldIsLeft) {
    SheetHistory history;
    const SheetRows empty;
    // Two calls for the same field before finishTyping make one step, so the undo below goes from
    // "12" straight back to empty and never stops at "1".
    history.recordTyping(0, 0, empty, rowsWith(0, 0, "1"), 1);
    history.recordTyping(0, 0, rowsWith(0, 0, "1"), rowsWith(0, 0, "12"), 2);
    history.finishTyping(rowsWith(0, 0, "12"));
    // The next field is a step of its own, and so is typing into the first one again.
    history.recordTyping(0, 1, rowsWith(0, 0, "12"), SheetRows::of(TipSheet{}), 3);
    SheetRows both = rowsWith(0, 0, "12");
    both.fields[0][1] = "5";
    // The step keeps the before rows of the first call for this field; the rows handed to
    // finishTyping become its after, as the next test shows.
    history.recordTyping(0, 1, rowsWith(0, 0, "12"), both, 4);
    history.finishTyping(both);

    EXPECT_EQ(history.undo(), rowsWith(0, 0, "12"));
    EXPECT_EQ(history.undo(), empty);
    // Both steps are taken back, so nothing is left to undo.
    EXPECT_EQ(history.undoStep(), nullptr);
    // Redo gives the first step's after; the second step, for field (0, 1), then waits as the next
    // redo.
    EXPECT_EQ(history.redo(5), rowsWith(0, 0, "12"));
    EXPECT_EQ(history.redoStep()->row, 0);
    EXPECT_EQ(history.redoStep()->field, 1);
}

TEST(SheetHistory, TypingTakenBackAndChangesOfNothingLeaveNoStep) {
    SheetHistory history;
    const SheetRows empty;
    history.recordTyping(2, 3, empty, rowsWith(2, 3, "7"), 1);
    history.recordTyping(2, 3, rowsWith(2, 3, "7"), empty, 2);
    history.finishTyping(empty);
    // A step whose before equals its after is dropped, whether it is typing that was typed back or
    // a whole-sheet action that changed nothing.
    history.record(SheetAction::ClearAll, -1, empty, empty, 3);
    EXPECT_EQ(history.undoStep(), nullptr);

    // The field's own check sorts the row: that belongs to the typing it ends.
    history.recordTyping(2, 0, empty, rowsWith(2, 0, "40"), 4);
    // The rows passed here differ from the last typed ones ("40" has moved from field 0 to field
    // 4), and the step's after takes these rows.
    history.finishTyping(rowsWith(2, 4, "40"));
    ASSERT_NE(history.undoStep(), nullptr);
    EXPECT_EQ(history.undoStep()->after, rowsWith(2, 4, "40"));
}

TEST(SheetHistory, ANewStepEndsTheRedoOfTheUndoneOnes) {
    SheetHistory history;
    const SheetRows a = rowsWith(0, 0, "1"), b = rowsWith(0, 0, "2"), c = rowsWith(0, 0, "3");
    history.record(SheetAction::Calculate, -1, SheetRows{}, a, 1);
    history.record(SheetAction::ClearAll, -1, a, b, 2);
    history.undo();
    ASSERT_NE(history.redoStep(), nullptr);
    // Recording after an undo discards the undone ClearAll, so only LoadTips and Calculate remain
    // and undo returns a, then the empty rows.
    history.record(SheetAction::LoadTips, -1, a, c, 3);
    EXPECT_EQ(history.redoStep(), nullptr);
    EXPECT_EQ(history.undoStep()->action, SheetAction::LoadTips);
    EXPECT_EQ(history.undo(), a);
    EXPECT_EQ(history.undo(), SheetRows{});
}

// The window's state over a folder of draws: Ctrl+Z takes back the newest change, of the
// sheet or of the draws.
class UndoTest : public ::testing::Test {
protected:
    // The draw file is written before the folder is handed to the state. The check is switched on
    // and the 2015-10-10 draw is evaluated, so that rows taken back get their hit text computed
    // again.
    void SetUp() override {
        writeDrawFile(folder, powerball::testing::threeOctoberDraws());
        state.programFolder = folder.path();
        state.checkEnabled = true;
        ports.prompts = &prompts;
        state.selectedDate = day("2015-10-10");
        evaluateSelectedDate(state, ports);
    }

    void clearAll() {
        // Row -1, as in the other whole-sheet actions here; the command runs inside sheetStep,
        // which records the rows before and after it.
        Undo::sheetStep(state, SheetAction::ClearAll, -1, [this] { state.tips.clearUnlocked(); });
    }

    TempFolder folder;
    AppState state;
    ScriptedPrompts prompts;
    Ports ports;
};

TEST_F(UndoTest, SheetStepsAndDrawChangesShareOneTimeline) {
    state.tips.setLine(0, "7,19,33,45,61,12,");
    state.tips.setLine(1, "1,2,3,4,5,6,");
    // Row 1 is locked first, so the ClearAll that follows empties only row 0.
    Undo::sheetStep(state, SheetAction::Lock, 1, [this] { state.tips.toggleLock(1); });
    clearAll();
    EXPECT_EQ(state.tips.line(0), ",,,,,,");
    DrawMaintenance::deleteShownDraw(state, ports);
    // The count is read after the deletion; undoing that deletion must raise it by one.
    const std::size_t stored = state.drawHistory().readAll().size();

    // The deletion is the newest change.
    EXPECT_EQ(Undo::undoText(state), "Rückgängig: Löschen der Ziehung vom 10.10.2015");
    ASSERT_TRUE(Undo::undo(state, ports));
    EXPECT_EQ(state.drawHistory().readAll().size(), stored + 1);
    // Taking back the draw deletion leaves the sheet alone.
    EXPECT_EQ(state.tips.line(0), ",,,,,,");

    // Then the sheet's steps, newest first; the check follows the rows taken back.
    EXPECT_EQ(Undo::undoText(state), "Rückgängig: Alle Tipps löschen");
    ASSERT_TRUE(Undo::undo(state, ports));
    EXPECT_EQ(state.tips.line(0), "7,19,33,45,61,12,");
    // The check runs again on the restored rows against the evaluated draw.
    EXPECT_EQ(state.tips.row(0).hitText, "4 + PB");
    EXPECT_EQ(state.status[1], "Rückgängig: Alle Tipps löschen");
    ASSERT_TRUE(Undo::undo(state, ports));
    EXPECT_FALSE(state.tips.row(1).locked);
    EXPECT_EQ(state.status[1], "Rückgängig: Sperre von Tipp 2");
    // Both sheet steps and the draw change are taken back, so undo now returns false.
    EXPECT_FALSE(Undo::canUndo(state));
    EXPECT_FALSE(Undo::undo(state, ports));

    // Redo does the sheet's steps again; the draw change is not among them.
    EXPECT_EQ(Undo::redoText(state), "Wiederholen: Sperre von Tipp 2");
    ASSERT_TRUE(Undo::redo(state, ports));
    ASSERT_TRUE(Undo::redo(state, ports));
    EXPECT_EQ(state.tips.line(0), ",,,,,,");
    EXPECT_TRUE(state.tips.row(1).locked);
    EXPECT_FALSE(Undo::canRedo(state));
    // With nothing to redo, the label is the bare word without a step name.
    EXPECT_EQ(Undo::redoText(state), "Wiederholen");
    // The restored draw stays; redo never deletes it again.
    EXPECT_EQ(state.drawHistory().readAll().size(), stored + 1);

    // A step redone is the newest change again: it goes before a draw change made earlier.
    ASSERT_TRUE(Undo::undo(state, ports));
    DrawMaintenance::deleteShownDraw(state, ports);
    // A draw change made after the undo does not discard the sheet's redo, and the redone ClearAll
    // comes before that deletion.
    ASSERT_TRUE(Undo::redo(state, ports));
    EXPECT_EQ(Undo::undoText(state), "Rückgängig: Alle Tipps löschen");
}

// The generator writes "0" as the cross sum of a row it empties, and the check keeps an
// emptied row's cross sum: a row taken back looks as it did.
TEST_F(UndoTest, RowsTakenBackLookAsTheyDid) {
    Undo::sheetStep(state, SheetAction::Calculate, -1, [this] {
        state.tips.setLine(0, "1,2,3,4,5,6,");
        state.tips.row(7).crossSumText = "0";
    });
    ASSERT_TRUE(Undo::undo(state, ports));
    // The snapshot taken before the command had an empty cross sum in row 7, and undo restores
    // exactly that.
    EXPECT_EQ(state.tips.row(7).crossSumText, "");
    ASSERT_TRUE(Undo::redo(state, ports));
    EXPECT_EQ(state.tips.row(7).crossSumText, "0");
}

TEST_F(UndoTest, NothingToTakeBackWhileALongCommandRuns) {
    clearAll();
    state.tips.setLine(0, "1,2,3,4,5,6,");
    clearAll();
    ASSERT_TRUE(Undo::canUndo(state));
    for (const auto& run : std::vector<std::function<void(AppState&, bool)>>{
             [](AppState&s, bool on) { s.generatorRunning = on; },
             [](AppState&s, bool on) { s.analysis = on ? RunPhase::Running : RunPhase::Idle; },
             [](AppState&s, bool on) { s.update = on ? RunPhase::Running : RunPhase::Idle; }}) {
        run(state, true);
        EXPECT_FALSE(Undo::canUndo(state));
        EXPECT_FALSE(Undo::undo(state, ports));
        EXPECT_EQ(state.tips.line(0), ",,,,,,");
        run(state, false);
    }
    EXPECT_TRUE(Undo::undo(state, ports));
}

TEST_F(UndoTest, AFailingCommandIsAStepAsFarAsItCame) {
    state.tips.setLine(0, "1,2,3,4,5,6,");
    // The exception passes through sheetStep, yet a step is still recorded, from the rows before
    // the command to the rows as they stood when it threw.
    EXPECT_THROW(Undo::sheetStep(state, SheetAction::LoadTips, -1,
                                 [this] {
                                     state.tips.setLine(0, "9,8,7,6,5,4,");
                                     throw std::runtime_error("cut off");
                                 }),
                 std::runtime_error);
    ASSERT_TRUE(Undo::undo(state, ports));
    EXPECT_EQ(state.tips.line(0), "1,2,3,4,5,6,");
    EXPECT_EQ(state.status[1], "Rückgängig: Tippdatei laden");
}

TEST_F(UndoTest, EveryStepHasANameInTheLanguage) {
    const std::vector<std::pair<SheetAction, std::string>> names{
        {SheetAction::Typing, "Eingabe in Tipp 3"},
        {SheetAction::Lock, "Sperre von Tipp 3"},
        {SheetAction::Calculate, "Tipps berechnen"},
        {SheetAction::ClearAll, "Alle Tipps löschen"},
        {SheetAction::SettingsAnalysis, "Analyse der Einstellungen"},
        {SheetAction::DrawAnalysis, "Analyse der Datenbank"},
        {SheetAction::LoadTips, "Tippdatei laden"},
        {SheetAction::WheelToSheet, "In den Tippschein"},
        {SheetAction::WheelNextPage, "Nächste 12"},
        {SheetAction::EditRow, "Tipp 3 über die Zahlenliste"},
    };
    for (const auto& [action, name] : names) {
        SheetHistory::Step step;
        step.action = action;
        // Row 2 is shown as "Tipp 3", one-based, in the names that mention a row; the other names
        // ignore it.
        step.row = 2;
        EXPECT_EQ(Undo::stepName(state.messages, step), name);
    }
}

} // namespace
