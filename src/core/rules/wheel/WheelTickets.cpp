/*
 * Lays a wheel's rows out as tip sheets, names each sheet's tip file with a zero-padded number,
 * and scores every row against one draw. Scoring goes through the same tip comparison and prize
 * tiers a sheet uses, summing each row's prize and Power Play prize into one WheelCheck.
 */
#include "rules/wheel/WheelTickets.h"

#include "rules/evaluation/TipMatch.h"
#include "rules/output/TipFile.h"

#include <array>
#include <string>

namespace powerball {

std::vector<TipSheet> wheelSheets(const Wheel& wheel, const std::vector<int>& powerballs) {
    std::vector<TipSheet> sheets;
    for (std::size_t r = 0; r < wheel.rows.size(); ++r) {
        // Row r goes to place r mod kRowCount; with 12 rows to a sheet, r = 12 lands at place 0,
        // which opens a second sheet.
        const int place = static_cast<int>(r % TipSheet::kRowCount);
        if (place == 0)
            sheets.emplace_back();
        for (int f = 0; f < TipRow::kWhiteCount; ++f)
            sheets.back().setField(place, f,
                                   std::to_string(wheel.rows[r][static_cast<std::size_t>(f)]));
        // A row past the end of powerballs, or one whose entry is 0 or negative, keeps its
        // Powerball field unset.
        const int powerball = r < powerballs.size() ? powerballs[r] : 0;
        if (powerball > 0)
            sheets.back().setField(place, TipRow::kPowerballField, std::to_string(powerball));
    }
    return sheets;
}

std::string wheelTipFileName(double today, std::size_t k, std::size_t width) {
    std::string name = TipFile::proposedName(today);
    const std::string extension = std::string(".") + TipFile::kExtension;
    std::string number = std::to_string(k);
    // For k = 3 and width 2, "3" becomes "03"; a number already as wide as width or wider is left
    // as it is.
    if (number.size() < width)
        number.insert(0, width - number.size(), '0');
    // The number goes right before the "." plus kExtension ending of the proposed name, so that
    // ending stays last.
    name.insert(name.size() - extension.size(), "-" + number);
    return name;
}

WheelCheck checkWheel(const Wheel& wheel, const std::vector<int>& powerballs,
                      const DrawNumbers& numbers, double date) {
    WheelCheck check;
    // Only flags the date; prizeOf is still called for every row of an earlier draw.
    check.prizesKnown = date >= PrizeTiers::kTableFrom;
    for (std::size_t r = 0; r < wheel.rows.size(); ++r) {
        // The sheet's own comparison, so that a wheel row and a tip row count alike.
        std::array<std::string, TipRow::kFieldCount> tip;
        // The remaining fields, the Powerball among them, stay empty strings unless the next step
        // sets it.
        for (std::size_t f = 0; f < wheel.rows[r].size(); ++f)
            tip[f] = std::to_string(wheel.rows[r][f]);
        if (r < powerballs.size() && powerballs[r] > 0)
            tip[TipRow::kPowerballField] = std::to_string(powerballs[r]);
        const MatchClass match = matchTip(numbers, tip);
        const RowPrize prize = PrizeTiers::prizeOf(match, date, numbers.powerPlay());
        check.totalUsd += prize.usd;
        check.totalPowerPlayUsd += prize.powerPlayUsd;
        // Jackpot rows are counted apart from the dollar totals.
        check.jackpots += prize.tier == PrizeTier::Jackpot ? 1 : 0;
        check.matches.push_back(match);
        check.prizes.push_back(prize);
    }
    return check;
}

WheelCheck checkWheel(const Wheel& wheel, const std::vector<int>& powerballs,
                      const DrawRecord& draw) {
    // Forwards the record's numbers and date to the overload that does the work.
    return checkWheel(wheel, powerballs, draw.drawNumbers(), draw.date);
}

} // namespace powerball
