/*
 * Checks every row of a tip sheet against one draw and writes the outcome back into the row: the
 * hit count and its text, field colours, the prize hint and the cross sum. Rows with faults are
 * marked and left out. The others are sorted in place, matched, added to the histogram and priced
 * into the result's prizes. The result counts the notable rows.
 */
#include "rules/evaluation/SheetCheck.h"

#include "base/TextParsing.h"
#include "rules/evaluation/PrizeTexts.h"
#include "rules/evaluation/TipMatch.h"
#include "rules/sheet/RowFault.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace powerball {

namespace {

// Clears every result of an earlier check, so a row that fails now shows no stale hits, colours or
// fault marks.
void markRowFailed(TipRow& row) {
    row.hitText.clear();
    row.hitHint.clear();
    row.colors = {};
    row.faulty = {};
}

// A row that is no tip is left out of the check: every field at fault is marked, the hit
// column says what the first fault is and its hint names them all.
void markRowFaulty(TipRow& row, const std::vector<RowFault>& faults, const MessageTable& messages) {
    markRowFailed(row);
    for (const RowFault& fault : faults) {
        // `faulty` is indexed by field number; a fault that also names another field (`firstField`
        // not negative) marks both fields.
        row.faulty[static_cast<std::size_t>(fault.field)] = true;
        if (fault.firstField >= 0)
            row.faulty[static_cast<std::size_t>(fault.firstField)] = true;
    }
    // `faults` is never empty here, because checkRow only calls this for a non-empty list.
    row.hitText = rowFaultShortText(messages, faults.front());
    row.hitHint = rowFaultsReason(messages, faults);
    row.hitColor = HitColor::Red;
}

struct Shown {
    const DrawNumbers& numbers;
    double date;
    const MessageTable& messages;
};

// Whether the row was notable.
bool checkRow(TipSheet& tips, MatchHistogram& histogram, const Shown& draw, int rowIndex,
              SheetPrizes& prizes) {
    TipRow& row = tips.row(rowIndex);
    if (const std::vector<RowFault> faults = rowFaults(row); !faults.empty()) {
        markRowFaulty(row, faults, draw.messages);
        return false;
    }
    row.faulty = {};
    std::array<std::uint8_t, 5> values{};
    int sum = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        // rowFaults found nothing, yet a field that still does not parse as an integer leaves the
        // row blank and not counted.
        const auto value = parseInteger(row.fields[k]);
        if (!value) {
            markRowFailed(row);
            return false;
        }
        values[k] = static_cast<std::uint8_t>(*value);
        sum += values[k];
    }
    // The cross sum is taken before sorting; the order does not change it.
    row.crossSumText = std::to_string(sum);

    // The five white numbers are written back in ascending order, e.g. 42 7 19 3 60 becomes 3 7 19
    // 42 60. This happens before matchTip reads the row's fields.
    std::sort(values.begin(), values.begin() + 5);
    for (std::size_t k = 0; k < 5; ++k)
        tips.setField(rowIndex, static_cast<int>(k), std::to_string(values[k]));

    const MatchClass match = matchTip(draw.numbers, row.fields);
    for (std::size_t k = 0; k < 5; ++k)
        row.colors[k] = match.positionHit[k] ? FieldColor::Lime : FieldColor::Window;
    row.hitText = std::to_string(match.hits);
    histogram.add(match);
    // A row is notable with three or more white hits or a Powerball hit. For example, 2 hits plus
    // the Powerball shows "2 + PB" in red, while 2 hits alone show "2" in black.
    const bool notable = match.hits > 2 || match.pbHit;
    row.hitColor = notable ? HitColor::Red : HitColor::Black;
    if (match.pbHit)
        row.hitText += " + PB";
    row.colors[TipRow::kPowerballField] = match.pbHit ? FieldColor::Red : FieldColor::Window;
    // The prize depends on the draw date and the draw's Power Play as well as on the match.
    const RowPrize prize = PrizeTiers::prizeOf(match, draw.date, draw.numbers.powerPlay());
    row.hitHint = PrizeTexts::rowHint(draw.messages, prize);
    prizes.add(rowIndex, prize);
    return notable;
}

} // namespace

SheetCheckResult checkTipRows(TipSheet& tips, MatchHistogram& histogram, const DrawNumbers& draw,
                              double drawDate, const MessageTable& messages) {
    SheetCheckResult result;
    const Shown shown{draw, drawDate, messages};
    // Every row is checked, faulty ones included, so stale results are always cleared.
    for (int r = 0; r < TipSheet::kRowCount; ++r)
        if (checkRow(tips, histogram, shown, r, result.prizes))
            ++result.notable;
    return result;
}

} // namespace powerball
