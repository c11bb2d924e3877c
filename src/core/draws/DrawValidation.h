#pragma once

#include "base/DrawCalendar.h"
#include "base/MessageError.h"
#include "draws/DrawRecord.h"

#include <optional>
#include <string>

namespace powerball {

// The one rule for what a draw is, for every way a draw gets in (entry, import, the update,
// the update server's CSV) and for every record read from the draw file.
class DrawValidation {
public:
    static constexpr int kWhiteMin = 1;
    static constexpr int kWhiteMax = 69;
    static constexpr int kPowerballMin = 1;
    static constexpr int kPowerballMax = 42; // the largest Powerball drum the game has used
    static constexpr int kPowerPlayMin = 0;
    static constexpr int kPowerPlayMax = 11;

    // What makes a stored record unusable: a date that is no day number from 1 to the last
    // day held, or numbers that no draw of that day can have: outside the ranges of the
    // day's drums (DrawEras), a white number twice, a Power Play the game did not have then.
    // Nothing when it is fine. In English words, for logs, the update server and --json.
    static std::optional<std::string> recordProblem(const DrawRecord& record);
    // The same fault as a message, for the window and the readable command line to say in
    // the user's language.
    static std::optional<MessageError> recordFault(const DrawRecord& record);

    // A new draw must also fall on a draw day of its time (Wednesday and Saturday, also
    // Monday from 23 August 2021).
    static std::optional<std::string> newDrawProblem(const DrawRecord& record);

    // That part of the rule on its own, for callers that word it differently.
    static std::optional<std::string> drawDayProblem(DayNumber day);

    // A draw read from outside (an imported file, the results feed) may not lie after today:
    // a draw from the future is a typing error, and once stored it would hide every real
    // draw before it from the update.
    static std::optional<std::string> afterTodayProblem(const DrawRecord& record, DayNumber today);

    // Record bytes 8..15 alone, for a draw whose date is known good: the widest ranges any
    // draw had, and for a new draw five different white numbers.
    using Numbers = std::array<std::uint8_t, 8>;
    static std::optional<std::string> numbersProblem(const Numbers& numbers);
    static std::optional<std::string> newNumbersProblem(const Numbers& numbers);

    // Two draws of one day are the same draw when their numbers are, whatever order the
    // white numbers come in.
    static bool sameDraw(const Numbers& a, const Numbers& b);
};

} // namespace powerball
