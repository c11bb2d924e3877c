/*
 * Saves the tip sheet to files and loads it back, either through file dialogs or from given paths.
 * Writes go through saveFileAtomically. A load decodes the file into a copy of the sheet and keeps
 * that copy only when it holds a value, then runs the check of the selected date again. Both
 * dialogs share the filter, extension and folder from tipFileQuestion, and lastTipFileFolder
 * records the folder the user last chose.
 */
#include "app/output/TipFileCommands.h"

#include "app/evaluation/TipCheck.h"
#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/MessageTable.h"
#include "rules/output/TipFile.h"

namespace powerball {

namespace {

FileQuestion tipFileQuestion(const AppState& state, std::string caption) {
    FileQuestion question;
    question.caption = std::move(caption);
    question.filter = state.messages.text(Msg::TipFileFilter);
    question.defaultExtension = TipFile::kExtension;
    question.folder = state.tipFileDialogFolder();
    return question;
}

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

// The rows are filled on a copy, so that a file that yields nothing leaves the sheet as it
// was: an empty file, one caught in the middle of a rewrite, or one that is no text.
void fillSheet(AppState& state, const Ports& ports, const std::filesystem::path& file) {
    const MessageTable& m = state.messages;
    // One byte past the limit is read only to tell a cut file from one that fits: with a limit of
    // 1000, a read of 1001 bytes means cut, and only the first 1000 are decoded.
    const std::string bytes = readFileBytes(file, TipFile::kMaxReadBytes + 1);
    const bool cut = bytes.size() > TipFile::kMaxReadBytes;
    const TipFile::DecodedText decoded =
        TipFile::decode(std::string_view(bytes).substr(0, TipFile::kMaxReadBytes));
    if (!decoded.isText)
        throw TipFileRefused(fillPlaceholders(m.text(Msg::TipFileNotText), {quoted(file)}));
    TipSheet filled = state.tips;
    // Locked rows keep their values; only the unlocked ones are emptied before the file fills
    // them.
    filled.clearUnlocked();
    TipFile::fill(filled, decoded.text);
    if (!TipFile::holdsAnyValue(filled))
        throw TipFileRefused(fillPlaceholders(m.text(Msg::TipFileNoRow), {quoted(file)}));
    state.tips = filled;
    // A cut file reports only the cut, even if lines past the sheet were dropped as well.
    if (cut)
        ports.userPrompts().showMessage(fillPlaceholders(
            m.text(Msg::TipFileCut), {quoted(file), std::to_string(TipFile::kMaxReadBytes)}));
    else if (decoded.linesBeyond > 0)
        ports.userPrompts().showMessage(fillPlaceholders(
            m.text(Msg::TipFileLinesBeyond), {quoted(file), std::to_string(decoded.linesBeyond)}));
}

} // namespace

void writeTipFile(const TipSheet& sheet, const std::filesystem::path& file) {
    saveFileAtomically(file, TipFile::text(sheet));
}

std::optional<std::filesystem::path> saveTips(AppState& state, const Ports& ports) {
    FileQuestion question = tipFileQuestion(state, state.messages.text(Msg::TipSaveCaption));
    question.proposedName = TipFile::proposedName(state.selectedDate);
    const std::optional<std::filesystem::path> file = ports.userPrompts().askSaveFile(question);
    if (file) {
        const std::vector<int> noPlays = saveTipsTo(state, *file);
        // This line is reached only when the write returned, so a save that throws keeps the
        // earlier folder.
        state.lastTipFileFolder = file->parent_path();
        if (!noPlays.empty())
            ports.userPrompts().showMessage(savedNoPlaysNote(state.messages, *file, noPlays));
    }
    return file;
}

std::vector<int> saveTipsTo(const AppState& state, const std::filesystem::path& file) {
    writeTipFile(state.tips, file);
    return TipFile::rowsThatAreNoPlays(state.tips);
}

std::string savedNoPlaysNote(const MessageTable& messages, const std::filesystem::path& file,
                             const std::vector<int>& rows) {
    std::string numbers;
    for (int row : rows)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(row + 1);
    return fillPlaceholders(messages.text(Msg::TipsSavedNotPlays), {file.string(), numbers});
}

std::optional<std::filesystem::path> loadTips(AppState& state, const Ports& ports) {
    const std::optional<std::filesystem::path> file = ports.userPrompts().askOpenFile(
        tipFileQuestion(state, state.messages.text(Msg::TipLoadCaption)));
    if (file) {
        // The folder counts as used even when the file turns out to hold no tips.
        state.lastTipFileFolder = file->parent_path();
        fillSheet(state, ports, *file);
    }
    // The check runs even when the dialog was cancelled, but not when fillSheet throws.
    evaluateSelectedDate(state, ports);
    return file;
}

// Unlike loadTips, this leaves lastTipFileFolder as it was.
void loadTipsFrom(AppState& state, const Ports& ports, const std::filesystem::path& file) {
    fillSheet(state, ports, file);
    evaluateSelectedDate(state, ports);
}

} // namespace powerball
