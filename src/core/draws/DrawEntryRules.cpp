/*
 * Moves values between stored draw records and the entry dialog, and decides whether entered
 * values may be stored. drawEntryFromRecord clamps stored numbers into the ranges of the era on
 * the record's date. drawEntryProblem checks the spin ranges and then applies DrawValidation's
 * rule for a new draw. drawEntryFault checks in a fixed order: repeated white numbers, then the
 * draw day, then the era's ranges, then everything drawEntryProblem finds. The first fault found
 * decides which field is marked.
 */
#include "draws/DrawEntryRules.h"

#include "base/DrawEras.h"
#include "draws/DrawValidation.h"

#include <algorithm>
#include <cmath>

namespace powerball {

DrawEntry drawEntryFromRecord(const DrawRecord& record) {
    const DrawNumbers numbers = record.drawNumbers();
    // The entry starts with DrawEntry's defaults; a damaged stored date leaves the default date in
    // place.
    DrawEntry entry;
    // A damaged date opens the picker at its minimum instead of at a day no calendar has.
    if (std::isfinite(record.date) && record.date >= 1 && record.date <= DrawCalendar::kLatestDate)
        entry.date = DrawCalendar::roundToDay(record.date);
    // The clamp bounds depend on entry.date, so the date must be set first. For example, a stored
    // 70 against a highest white of 69 on that day shows as 69.
    for (int k = 1; k <= 5; ++k)
        entry.white[static_cast<std::size_t>(k - 1)] = std::clamp(
            numbers.white(k), DrawEntry::kWhiteMin, DrawEntry::highestWhiteOn(entry.date));
    entry.powerball = std::clamp(numbers.powerball(), DrawEntry::kPowerballMin,
                                 DrawEntry::highestPowerballOn(entry.date));
    // The Power Play has fixed bounds, whatever the day's era.
    entry.powerPlay =
        std::clamp(numbers.powerPlay(), DrawEntry::kPowerPlayMin, DrawEntry::kPowerPlayMax);
    return entry;
}

std::optional<std::string> drawEntryProblem(const DrawEntry& entry) {
    // This message is built from English words, not from the message table.
    if (!entry.inRange())
        return "on " + DrawCalendar::isoDate(entry.date) + " white numbers are 1.." +
               std::to_string(DrawEntry::highestWhiteOn(entry.date)) + ", the Powerball 1.." +
               std::to_string(DrawEntry::highestPowerballOn(entry.date)) +
               " and the Power Play 0..11";
    // The record carries only the date and the numbers; its other fields keep their defaults.
    DrawRecord record;
    record.date = entry.date;
    record.setNumbers(entry.white, entry.powerball, entry.powerPlay);
    return DrawValidation::newDrawProblem(record);
}

std::optional<DrawEntryFault> drawEntryFault(const DrawEntry& entry, const MessageTable& messages) {
    // Each pair is compared once, and the later of the two equal numbers is marked. For whites {5,
    // 12, 5, …}, k = 2 matches earlier = 0 and gives field 3.
    for (std::size_t k = 1; k < entry.white.size(); ++k)
        for (std::size_t earlier = 0; earlier < k; ++earlier)
            if (entry.white[k] == entry.white[earlier])
                return DrawEntryFault{static_cast<int>(k) + 1,
                                      fillPlaceholders(messages.text(Msg::RepeatedNumber),
                                                       {std::to_string(entry.white[k])})};
    // A day without a draw is the likeliest slip of the date: said in the user's language.
    if (entry.inRange() && DrawValidation::drawDayProblem(entry.date))
        return DrawEntryFault{0, fillPlaceholders(messages.text(Msg::SkipNoDrawDay),
                                                  {DrawCalendar::shortDate(entry.date)})};
    // A number the game of that day did not have: the field is marked, the era's range said.
    const DrawEra& era = drawEraOn(entry.date);
    // Computed once and used by both era messages below.
    const std::string day = DrawCalendar::shortDate(entry.date);
    // The kWhiteMax bound limits this message to values the spin allows; a larger value falls
    // through to drawEntryProblem's range message.
    for (std::size_t k = 0; k < entry.white.size(); ++k)
        if (entry.white[k] > era.highestWhite && entry.white[k] <= DrawEntry::kWhiteMax)
            return DrawEntryFault{static_cast<int>(k) + 1,
                                  fillPlaceholders(messages.text(Msg::EntryWhiteOutsideEra),
                                                   {std::to_string(entry.white[k]), day,
                                                    std::to_string(era.highestWhite)})};
    // Field 6 is the Powerball; the same kPowerballMax bound leaves larger values to the range
    // check.
    if (entry.powerball > era.highestPowerball && entry.powerball <= DrawEntry::kPowerballMax)
        return DrawEntryFault{6, fillPlaceholders(messages.text(Msg::EntryPowerballOutsideEra),
                                                  {std::to_string(entry.powerball), day,
                                                   std::to_string(era.highestPowerball)})};
    // Any remaining breach keeps the rule's own words and marks the date (field 0).
    if (auto problem = drawEntryProblem(entry))
        return DrawEntryFault{0, std::move(*problem)};
    return std::nullopt;
}

} // namespace powerball
