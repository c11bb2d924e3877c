/*
 * Turns the AppState left by a check into command-line output: text lines from printShownDraw,
 * printRows and printCheck, or JSON from checkJson and checkedRowsJson. It also holds the small
 * message helpers the verbs use to build their texts and refusals. Every message comes from
 * state.messages, so the output follows the language that was loaded. The JSON rows build on
 * tipRowsJson and add hits and prizes computed from state.prizes and the current draw.
 */
#include "CheckOutput.h"

#include "base/DrawCalendar.h"
#include "base/EntryText.h"
#include "rules/evaluation/PrizeTexts.h"
#include "rules/evaluation/TipMatch.h"
#include "rules/sheet/TipSheet.h"

#include <iomanip>
#include <ostream>

namespace powerball::cli {

// The rows with what each won: its hits against the shown draw, prize tier and prize; null
// where there is none to tell (a row not checked, a draw before today's prize table, the
// jackpot's amount).
Json checkedRowsJson(const AppState& state, bool verbose) {
    Json rows = tipRowsJson(state, verbose);
    for (Json& row : rows) {
        // The "row" value of tipRowsJson counts from 1, so 1 is taken off to index the prize rows.
        const int r = row["row"].get<int>() - 1;
        const auto& prize = state.prizes.rows[static_cast<std::size_t>(r)];
        // All five keys start as null, so every row carries the same keys, and a row without a
        // prize entry keeps them null.
        row["white_hits"] = nullptr;
        row["powerball_hit"] = nullptr;
        row["tier"] = nullptr;
        row["prize_usd"] = nullptr;
        row["prize_power_play_usd"] = nullptr;
        if (!prize)
            continue;
        // Hits are worked out again against the current draw's numbers, not read from the row's
        // hit text.
        const MatchClass match = matchTip(state.currentDraw.numbers, state.tips.row(r).fields);
        row["white_hits"] = match.hits;
        row["powerball_hit"] = match.pbHit;
        const std::string_view tier = PrizeTiers::tierName(prize->tier);
        // A tier with no name, as for no win, is written as "none".
        row["tier"] = tier.empty() ? "none" : std::string(tier);
        // Amounts are given only when the prize is known and is not the jackpot, whose amount
        // stays null.
        if (prize->prizeKnown && prize->tier != PrizeTier::Jackpot) {
            row["prize_usd"] = prize->usd;
            row["prize_power_play_usd"] = prize->powerPlayUsd;
        }
    }
    return rows;
}

std::string said(const AppState& state, int entry, const std::vector<std::string>& arguments) {
    return fillPlaceholders(state.messages.text(entry), arguments);
}

std::string failure(const AppState& state, int entry, const std::vector<std::string>& arguments) {
    // Built through entryText rather than straight from the table, unlike said.
    return entryText(state.messages, entry, arguments);
}

std::string beforeEarliestDate(const AppState& state, const std::string& option) {
    return failure(state, Msg::CliEarliestDate,
                   {option, DrawCalendar::isoDate(DrawCalendar::kMinimumDate)});
}

std::string tooManyRows(const AppState& state) {
    return failure(state, Msg::CliAtMostRows, {std::to_string(TipSheet::kRowCount)});
}

// Each white number is followed by a blank, so whites 3 17 22 45 61 with Powerball 9 and Power
// Play 2 give "3 17 22 45 61 PB 9 PP 2".
std::string drawNumbersText(const DrawNumbers& numbers) {
    std::string text;
    for (int w = 1; w <= 5; ++w)
        text += std::to_string(numbers.white(w)) + ' ';
    return text + "PB " + std::to_string(numbers.powerball()) + " PP " +
           std::to_string(numbers.powerPlay());
}

std::string drawLine(const TextFormat& format, const DrawRecord& record) {
    return format.date(DrawCalendar::roundToDay(record.date)) + ' ' +
           drawNumbersText(record.drawNumbers());
}

void printRows(const AppState& state, const RowsShown& shown, std::ostream& out) {
    bool any = false;
    for (int r = 0; r < TipSheet::kRowCount; ++r) {
        const TipRow& row = state.tips.row(r);
        // Rows that are not filled are skipped unless verbose is set.
        if (!shown.verbose && !rowIsFilled(row))
            continue;
        any = true;
        out << said(state, Msg::CliRow, {std::to_string(r + 1)});
        if (shown.locks && row.locked)
            out << ' ' << state.messages.text(Msg::CliLocked);
        out << ':';
        // Fields before kHiddenField are printed, padded to two places. The Powerball field gets "
        // PB " in front instead of one blank.
        for (int f = 0; f < TipRow::kHiddenField; ++f) {
            out << (f == TipRow::kPowerballField ? "  PB " : " ") << std::setw(2)
                << row.fields[static_cast<std::size_t>(f)];
            // A star marks a field whose colour is not Window, shown only for a check.
            if (shown.colors && row.colors[static_cast<std::size_t>(f)] != FieldColor::Window)
                out << '*';
        }
        out << "  " << said(state, Msg::CliHits, {row.hitText}) << "  "
            << said(state, Msg::CliCrossSum, {row.crossSumText});
        // The tier is added only for a check and only when the row won something.
        if (const auto& prize = state.prizes.rows[static_cast<std::size_t>(r)];
            shown.colors && prize && prize->tier != PrizeTier::None)
            out << "  " << state.messages.text(Msg::PrizeTierWord)
                << PrizeTiers::tierName(prize->tier);
        out << '\n';
    }
    // When no row was printed, one line says so instead.
    if (!any)
        out << state.messages.text(Msg::CliNoRows) << '\n';
}

void printShownDraw(const AppState& state, std::ostream& out) {
    const TextFormat format = state.textFormat();
    out << said(state, Msg::CliSelectedDate,
                {format.date(DrawCalendar::roundToDay(state.selectedDate))})
        << '\n'
        << said(state, Msg::CliDraw, {std::to_string(state.drawIndex), state.databaseDrawText})
        << '\n'
        << state.panelCrossSumText << '\n';
}

void printCheck(const AppState& state, std::size_t soundsPlayed, bool verbose, std::ostream& out) {
    printShownDraw(state, out);
    printRows(state, {.verbose = verbose, .colors = true}, out);
    // The sheet's total is printed only when some row won.
    if (state.prizes.wonAnything())
        out << PrizeTexts::sheetTotal(state.messages, state.prizes) << '\n';
    // The command line plays no sound: the count says only what the window would play.
    if (verbose)
        out << said(state, Msg::CliSoundsPlayed, {std::to_string(soundsPlayed)}) << '\n';
}

Json checkJson(const AppState& state, std::size_t soundsPlayed, bool verbose) {
    Json result = {{"selected_date", isoDay(state.selectedDate)},
                   {"current_draw", currentDrawJson(state)},
                   {"draw_text", state.databaseDrawText},
                   {"cross_sum_text", state.panelCrossSumText},
                   {"rows", checkedRowsJson(state, verbose)},
                   {"histogram", histogramJson(state.histogram)},
                   {"total",
                    {{"prize_usd", state.prizes.totalUsd},
                     {"prize_power_play_usd", state.prizes.totalPowerPlayUsd},
                     {"jackpots", state.prizes.jackpots}}}};
    // The panel text and the sound count appear in the JSON only with --verbose.
    if (verbose) {
        result["panel_draw_text"] = state.panelDrawText;
        result["sounds_played"] = soundsPlayed;
    }
    return result;
}

} // namespace powerball::cli
