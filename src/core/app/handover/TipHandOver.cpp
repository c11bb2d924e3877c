/*
 * Hands the tip sheet over to the click-script start. Rows with faults refuse the hand-over;
 * otherwise the sheet is written into the tip folder, under a name taken from the selected date.
 */
#include "app/handover/TipHandOver.h"

#include "app/output/FaultyRows.h"
#include "app/output/TipFileCommands.h"
#include "base/AtomicFile.h"
#include "rules/output/TipFile.h"

namespace powerball {

HandOverResult handOverTips(AppState& state, const Ports& ports, ClickStart mode) {
    if (refuseFaultyRows(state, ports))
        return {};
    const std::filesystem::path folder = state.tipFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw FileSaveError(folder, error);

    HandOverResult result;
    result.handOverFile = folder / TipFile::handOverName(state.selectedDate);
    writeTipFile(state.tips, result.handOverFile);
    // This must come before startClickScript, which fills the script from state.handOverPath.
    state.handOverPath = result.handOverFile;
    result.start = startClickScript(state, ports, mode);
    return result;
}

} // namespace powerball
