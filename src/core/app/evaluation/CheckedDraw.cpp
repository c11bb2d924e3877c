/*
 * Selects the draw a check goes by. It reads all stored records, takes the day of the last one
 * when no day is given, and throws unless some record's rounded day equals the chosen day; only
 * then does it store that day as the selected date.
 */
#include "app/evaluation/CheckedDraw.h"

#include <algorithm>

namespace powerball {

NoDrawOnDayError::NoDrawOnDayError(const TextFormat& format, DayNumber day, DayNumber newest)
    : MessageError(Msg::CliNoDrawOnDate, {format.date(day), format.date(newest)}), day(day),
      newest(newest) {}

DayNumber selectCheckedDraw(AppState& state, std::optional<DayNumber> day) {
    const DrawHistory history = state.drawHistory();
    const std::vector<DrawRecord> records =
        history.exists() ? history.readAll() : std::vector<DrawRecord>{};
    if (records.empty())
        throw MessageError(Msg::NoDrawFile, {});
    // The last record read counts as the newest, and every comparison goes by rounded days, never
    // by raw dates.
    const DayNumber newest = DrawCalendar::roundToDay(records.back().date);
    const DayNumber chosen = day.value_or(newest);
    const bool stored = std::any_of(records.begin(), records.end(), [chosen](const DrawRecord& r) {
        return DrawCalendar::roundToDay(r.date) == chosen;
    });
    if (!stored)
        throw NoDrawOnDayError(state.textFormat(), chosen, newest);
    state.setSelectedDate(chosen);
    return chosen;
}

} // namespace powerball
