/*
 * Routes the window's undo and redo between the sheet history and the draw changes. Commands that
 * change the sheet run through runRecorded, which takes a snapshot of the rows, runs the command
 * and lets only the outermost nested call record the difference, also when the command throws.
 * Undo compares the order of the newest sheet step with that of the newest draw change and takes
 * back the later one; redo concerns sheet steps only. After either, the restored rows are checked
 * again and panel 1 names the step.
 */
#include "app/Undo.h"

#include "app/draws/DrawMaintenance.h"
#include "app/evaluation/TipCheck.h"

namespace powerball {

namespace {

// Covers the generator, any analysis phase other than Idle, and the update; while any of them is
// active, undo and redo are refused.
bool longCommandRuns(const AppState& state) {
    return state.generatorRunning || state.generator.busy || state.analysis != RunPhase::Idle ||
           state.analysisBusy || state.updateRunning();
}

// The outermost step of a nesting records the change; the steps inside belong to it.
class StepScope {
public:
    // enter() raises the depth for every scope, inner ones too; only the first one reports itself
    // as outer.
    explicit StepScope(AppState& state)
        : m_state(state), m_outer(state.sheetHistory.enter()), m_before(SheetRows::of(state.tips)) {
    }
    // Runs on every exit, also through an exception, so the depth never stays raised after a
    // command.
    ~StepScope() { m_state.sheetHistory.leave(); }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

    bool outer() const { return m_outer; }
    const SheetRows& before() const { return m_before; }

private:
    AppState& m_state;
    bool m_outer;
    SheetRows m_before;
};

// Runs the command and records what it changed, also when it ends with a failure: rows it
// wrote before are as much the user's loss as those of a command that went through.
template <class Record>
void runRecorded(AppState& state, const std::function<void()>& command, Record&& record) {
    const StepScope scope(state);
    try {
        command();
    } catch (...) {
        // A failing command still records its partial change; the exception then goes on to the
        // caller unchanged.
        if (scope.outer())
            record(scope.before(), SheetRows::of(state.tips));
        throw;
    }
    if (scope.outer())
        record(scope.before(), SheetRows::of(state.tips));
}

} // namespace

void Undo::sheetStep(AppState& state, SheetAction action, int row,
                     const std::function<void()>& command) {
    runRecorded(state, command, [&](const SheetRows& before, const SheetRows& after) {
        // The order number is drawn only by the outermost scope, also when the rows did not change
        // and record keeps nothing.
        state.sheetHistory.record(action, row, before, after, state.nextChange());
    });
}

void Undo::typing(AppState& state, int row, int field, const std::function<void()>& command) {
    runRecorded(state, command, [&](const SheetRows& before, const SheetRows& after) {
        // Each keystroke draws a new order number, but a keystroke merged into open typing keeps
        // the order of the step's first keystroke.
        state.sheetHistory.recordTyping(row, field, before, after, state.nextChange());
    });
}

void Undo::fieldLeft(AppState& state, const std::function<void()>& check) {
    runRecorded(state, check, [&](const SheetRows&, const SheetRows& after) {
        // Only the rows after the check matter; finishTyping keeps the before of the open step.
        state.sheetHistory.finishTyping(after);
    });
}

bool Undo::sheetIsNewest(const AppState& state) {
    const SheetHistory::Step* step = state.sheetHistory.undoStep();
    if (!step)
        return false;
    // Sheet steps and draw changes share one counter, so the larger order is the newer one. For
    // example, sheet step 7 against draw change 5 means the sheet step is taken back first.
    return state.drawChanges.empty() || step->order > state.drawChanges.back().order;
}

bool Undo::canUndo(const AppState& state) {
    if (longCommandRuns(state) || state.sheetHistory.changing())
        return false;
    return state.sheetHistory.undoStep() || !state.drawChanges.empty();
}

bool Undo::canRedo(const AppState& state) {
    return !longCommandRuns(state) && !state.sheetHistory.changing() &&
           state.sheetHistory.redoStep();
}

bool Undo::undo(AppState& state, const Ports& ports) {
    if (!canUndo(state))
        return false;
    // Draw changes are handed over whole, their status note included.
    if (!sheetIsNewest(state))
        return DrawMaintenance::undoLastChange(state, ports);
    // The name is taken before undo moves the cursor; afterwards undoStep points to the step
    // before it.
    const std::string name = stepName(state.messages, *state.sheetHistory.undoStep());
    state.sheetHistory.undo().putInto(state.tips);
    // The rows put back carry no colours or hits; this check makes them again from the restored
    // fields.
    checkSheet(state, ports.soundPlayer());
    state.say(fillPlaceholders(state.messages.text(Msg::SheetUndone), {name}));
    state.changed();
    return true;
}

bool Undo::redo(AppState& state, const Ports& ports) {
    if (!canRedo(state))
        return false;
    const std::string name = stepName(state.messages, *state.sheetHistory.redoStep());
    // The fresh order lets a later undo take this step back before draw changes that are older
    // than the redo.
    state.sheetHistory.redo(state.nextChange()).putInto(state.tips);
    checkSheet(state, ports.soundPlayer());
    state.say(fillPlaceholders(state.messages.text(Msg::SheetRedone), {name}));
    state.changed();
    return true;
}

std::string Undo::undoText(const AppState& state) {
    // When the sheet step is not the newest, or there is none, the draw side supplies the text.
    if (sheetIsNewest(state))
        return fillPlaceholders(state.messages.text(Msg::SheetUndone),
                                {stepName(state.messages, *state.sheetHistory.undoStep())});
    return DrawMaintenance::undoText(state);
}

std::string Undo::redoText(const AppState& state) {
    if (const SheetHistory::Step* step = state.sheetHistory.redoStep())
        return fillPlaceholders(state.messages.text(Msg::SheetRedone),
                                {stepName(state.messages, *step)});
    // With nothing to redo, the plain caption is shown.
    return state.messages.text(Msg::RedoCaption);
}

std::string Undo::stepName(const MessageTable& messages, const SheetHistory::Step& step) {
    const auto withRow = [&](int entry) {
        // Rows are shown counting from 1, so row 0 becomes "1".
        return fillPlaceholders(messages.text(entry), {std::to_string(step.row + 1)});
    };
    switch (step.action) {
    case SheetAction::Typing:
        return withRow(Msg::StepTyping);
    case SheetAction::Lock:
        return withRow(Msg::StepLock);
    case SheetAction::Calculate:
        return messages.text(Msg::StepCalculate);
    case SheetAction::ClearAll:
        return messages.text(Msg::StepClearAll);
    case SheetAction::SettingsAnalysis:
        return messages.text(Msg::SettingsAnalysisTitle);
    case SheetAction::DrawAnalysis:
        return messages.text(Msg::DrawAnalysisTitle);
    case SheetAction::LoadTips:
        return messages.text(Msg::StepLoadTips);
    case SheetAction::WheelToSheet:
        return messages.text(Msg::StepWheelToSheet);
    case SheetAction::WheelNextPage:
        return messages.text(Msg::StepWheelNextPage);
    case SheetAction::EditRow:
        return withRow(Msg::StepEditRow);
    }
    // Reached only for a value outside the listed actions, which gets an empty name.
    return {};
}

} // namespace powerball
