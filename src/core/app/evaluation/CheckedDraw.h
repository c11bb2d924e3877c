#pragma once

#include "app/AppState.h"
#include "base/DrawCalendar.h"
#include "base/MessageError.h"

#include <optional>

namespace powerball {

// A check asked for a day on which no draw is stored: names the day and the newest stored
// draw, so that the user sees at once whether the draws need an update.
class NoDrawOnDayError : public MessageError {
public:
    NoDrawOnDayError(const TextFormat& format, DayNumber day, DayNumber newest);

    DayNumber day;
    DayNumber newest;
};

// Selects the draw a check goes by: the stored draw of `day`, or without a day the newest
// stored draw. Unlike the window's picker, which shows the next later draw or the newest for
// a day without one, a check never goes by another draw than the one asked for: such a day
// is a NoDrawOnDayError. A draw file without draws is a MessageError that asks for them.
// Returns the day of the selected draw.
DayNumber selectCheckedDraw(AppState& state, std::optional<DayNumber> day);

} // namespace powerball
