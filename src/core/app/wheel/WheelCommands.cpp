/*
 * Turns what the player typed, or ticked in the number list, into validated wheel numbers and
 * Powerballs, with the first fault as a message in the user's language. A found wheel is paired
 * with per-row Powerballs in a WheelPlay. That play then drives every output: rows placed page by
 * page onto the unlocked sheet rows, tip files written without replacing existing files, a check
 * against the shown draw, and a printable listing. The sheet, status bar and tip-file folder live
 * in AppState and are changed only by placeWheelRows and saveWheelTipFiles.
 */
#include "app/wheel/WheelCommands.h"

#include "app/evaluation/TipCheck.h"
#include "base/AtomicFile.h"
#include "base/DrawCalendar.h"
#include "base/GameRules.h"
#include "base/MessageTable.h"
#include "rules/output/TipFile.h"
#include "rules/output/TipListing.h"
#include "rules/wheel/WheelTexts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace powerball {

namespace {

// The runs of digits of the text; an overlong run stays text, so that it is named as typed.
std::vector<std::string> numberWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        // The cast to unsigned char keeps isdigit defined for bytes above 127.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // Text that ends in a digit still has its last run pending here.
    if (!word.empty())
        words.push_back(word);
    return words;
}

// The numbers of the text within 1..highest, ascending, each once.
WheelInput readNumbers(const MessageTable& messages, std::string_view text, int highest) {
    WheelInput input;
    for (const std::string& word : numberWords(text)) {
        // Runs longer than three digits become 0, so they fail the range check and are named as
        // typed, and stoi never sees a value that could overflow. For example "0070" is reported
        // as "0070", while "007" reads as 7.
        const int value = word.size() > 3 ? 0 : std::stoi(word);
        if (value < 1 || value > highest) {
            input.problem = fillPlaceholders(messages.text(Msg::NumberOutOfRange),
                                             {word, "1", std::to_string(highest)});
            return input;
        }
        // The first repeated value stops reading, so only that duplicate is reported.
        if (std::find(input.numbers.begin(), input.numbers.end(), value) != input.numbers.end()) {
            input.problem =
                fillPlaceholders(messages.text(Msg::WheelNumberTwice), {std::to_string(value)});
            return input;
        }
        input.numbers.push_back(value);
    }
    // Sorting happens only once every word has passed, so a problem returns the numbers in typed
    // order up to that point.
    std::sort(input.numbers.begin(), input.numbers.end());
    return input;
}

bool taken(const std::filesystem::path& file) {
    std::error_code error;
    // Any status other than not_found counts as taken. That includes a dangling link, and an error
    // that leaves the type as none, so such a name is skipped rather than written over.
    return std::filesystem::symlink_status(file, error).type() !=
           std::filesystem::file_type::not_found;
}

std::string twoColumns(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d", value);
    return buffer;
}

} // namespace

WheelInput readWheelNumbers(const MessageTable& messages, std::string_view text) {
    WheelInput input = readNumbers(messages, text, kHighestWhite);
    const auto count = static_cast<int>(input.numbers.size());
    // The count is judged only when reading found no fault, so a range or duplicate message wins.
    // Empty text reads as zero numbers and gets the count message.
    if (input.problem.empty() && (count < kFewestWheelNumbers || count > kMostWheelNumbers))
        input.problem =
            fillPlaceholders(messages.text(Msg::WheelNumberCount), {std::to_string(count)});
    return input;
}

std::string wheelNumbersFault(const MessageTable& messages, const std::vector<int>& numbers) {
    const auto count = static_cast<int>(numbers.size());
    // The checks run in this order: count, then range, then duplicates. The message always names
    // the first kind of fault found.
    if (count < kFewestWheelNumbers || count > kMostWheelNumbers)
        return fillPlaceholders(messages.text(Msg::WheelNumberCount), {std::to_string(count)});
    for (const int n : numbers)
        if (n < 1 || n > kHighestWhite)
            return fillPlaceholders(messages.text(Msg::NumberOutOfRange),
                                    {std::to_string(n), "1", std::to_string(kHighestWhite)});
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    // Sorting a copy first lets adjacent_find report the smallest repeated value; for example {5,
    // 3, 5} sorts to {3, 5, 5} and names 5.
    if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end()); twice != sorted.end())
        return fillPlaceholders(messages.text(Msg::WheelNumberTwice), {std::to_string(*twice)});
    return {};
}

WheelInput readWheelPowerballs(const MessageTable& messages, std::string_view text) {
    // No count check here, so empty text gives no Powerballs and no problem.
    return readNumbers(messages, text, kHighestPowerball);
}

std::vector<int> tickedNumbers(const NumberListBoxes& boxes) {
    std::vector<int> numbers;
    for (int n = 1; n <= NumberListBoxes::kHighest; ++n)
        if (boxes.isTicked(n))
            numbers.push_back(n);
    return numbers;
}

std::string numbersText(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

WheelPlay makeWheelPlay(WheelSearchResult result, const std::vector<int>& chosenPowerballs) {
    WheelPlay play{std::move(result), {}};
    // The Powerballs are computed from play.rows() because result has already been moved into
    // play.
    play.powerballs = wheelPowerballs(play.rows(), chosenPowerballs);
    return play;
}

std::size_t placeWheelRows(AppState& state, const Ports& ports, const WheelPlay& play,
                           std::size_t first) {
    const std::vector<TipSheet> pages = wheelSheets(play.wheel(), play.powerballs);
    TipSheet& sheet = state.tips;
    // Clearing first is what leaves unlocked rows empty when the wheel runs out before the sheet
    // does.
    sheet.clearUnlocked();
    // Clamped so that a start past the end places nothing and returns the row count.
    std::size_t next = std::min(first, play.rows());
    for (int r = 0; r < TipSheet::kRowCount && next < play.rows(); ++r) {
        // A locked row uses up its sheet slot but no wheel row, so the wheel continues on the next
        // unlocked row.
        if (sheet.row(r).locked)
            continue;
        const TipSheet& page = pages[next / TipSheet::kRowCount];
        sheet.setLine(r, page.line(static_cast<int>(next % TipSheet::kRowCount)));
        ++next;
    }
    // Evaluated even when nothing was placed, because the unlocked rows were cleared.
    evaluateSelectedDate(state, ports);
    // The numbers are 1-based: placing rows 0 to 11 of 40 says 1, 12 and 40.
    if (next > first)
        state.say(fillPlaceholders(
            state.messages.text(Msg::WheelPlaced),
            {std::to_string(first + 1), std::to_string(next), std::to_string(play.rows())}));
    return next;
}

std::vector<std::filesystem::path> writeWheelTipFiles(const std::filesystem::path& folder,
                                                      const WheelPlay& play, double today) {
    const std::vector<TipSheet> sheets = wheelSheets(play.wheel(), play.powerballs);
    // Width is the digit count of the sheet count (12 sheets give 2), so every name in one save
    // uses the same width.
    const std::size_t width = std::to_string(sheets.size()).size();
    std::vector<std::filesystem::path> written;
    // The running number carries across sheets and past taken names, so one skipped name shifts
    // every later file's number.
    std::size_t number = 1;
    try {
        for (const TipSheet& sheet : sheets) {
            std::filesystem::path file;
            do
                file = folder / wheelTipFileName(today, number++, width);
            while (taken(file));
            // Throws FileSaveError on failure, which the catch below turns into removal of the
            // earlier files.
            saveFileAtomically(file, TipFile::text(sheet));
            written.push_back(file);
        }
    } catch (...) {
        // All of them were new: taking them away again leaves the folder as it was.
        for (const std::filesystem::path& file : written) {
            // Errors during cleanup are ignored so that the original failure is the one that
            // propagates.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        throw;
    }
    return written;
}

std::string wheelFilesSavedText(const MessageTable& messages,
                                const std::vector<std::filesystem::path>& files) {
    // No files means no note.
    if (files.empty())
        return {};
    // All files go into one folder, so the first file's parent names it.
    const std::string folder = files.front().parent_path().string();
    if (files.size() == 1)
        return fillPlaceholders(messages.text(Msg::WheelFileSavedIn),
                                {files.front().filename().string(), folder});
    return fillPlaceholders(messages.text(Msg::WheelFilesSavedIn),
                            {std::to_string(files.size()), folder,
                             files.front().filename().string(), files.back().filename().string()});
}

WheelFilesSaved saveWheelTipFiles(AppState& state, const Ports& ports, const WheelPlay& play) {
    const std::optional<std::filesystem::path> folder = ports.userPrompts().askFolder(
        state.messages.text(Msg::WheelFolderCaption), state.tipFileDialogFolder());
    // On cancel nothing is written and no state changes.
    if (!folder)
        return {};
    WheelFilesSaved saved;
    // Runs before the folder is remembered, so a failed write leaves lastTipFileFolder as it was.
    saved.files = writeWheelTipFiles(*folder, play, ports.systemClock().today());
    // The next tip file dialog opens where the wheel's files went.
    state.lastTipFileFolder = *folder;
    saved.note = wheelFilesSavedText(state.messages, saved.files);
    state.status[1] = saved.note;
    state.changed();
    return saved;
}

std::optional<WheelCheck> checkWheelAgainstDraw(const CurrentDraw& draw, const WheelPlay& play) {
    // A date before the calendar's minimum or a zero first white number means no draw is shown.
    if (draw.date < DrawCalendar::kMinimumDate || draw.numbers.white(1) == 0)
        return std::nullopt;
    return checkWheel(play.wheel(), play.powerballs, draw.numbers, draw.date);
}

std::string wheelListing(const AppState& state, const WheelPlay& play) {
    // The listing uses CR LF line ends throughout.
    constexpr const char* kLineEnd = "\r\n";
    const MessageTable& m = state.messages;
    std::string listing =
        fillPlaceholders(m.text(Msg::WheelPrintTitle), {std::to_string(play.rows())}) +
        DrawCalendar::shortDate(TipListing::titleDay(state.currentDraw.date)) + kLineEnd;
    listing += std::string(46, '~') + kLineEnd;
    listing += WheelTexts::proven(m, play.wheel()) + kLineEnd;
    listing += WheelTexts::cost(m, play.rows()) + kLineEnd + kLineEnd;
    const std::size_t width = std::to_string(play.rows()).size();
    for (std::size_t r = 0; r < play.rows(); ++r) {
        const std::string number = std::to_string(r + 1) + ".";
        // Numbers are right-aligned in width + 2 columns: with 120 rows, row 7 gets three spaces
        // before "7." and row 120 gets one.
        std::string line = std::string(width + 2 - number.size(), ' ') + number + "  ";
        for (std::size_t f = 0; f < play.wheel().rows[r].size(); ++f)
            line += (f > 0 ? "   " : "") + twoColumns(play.wheel().rows[r][f]);
        // A Powerball of 0 leaves the PowerBall field off the line.
        if (play.powerballs[r] > 0)
            line += "   PowerBall: " + twoColumns(play.powerballs[r]);
        listing += line + kLineEnd;
    }
    return listing;
}

} // namespace powerball
