#include "draws/DrawValidation.h"

#include "base/DrawCalendar.h"
#include "base/DrawEras.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace powerball {

namespace {

// The English words of the record faults; the message files hold them in every language.
std::string inEnglish(const MessageError& fault) {
    static const std::map<int, std::string_view> patterns{
        {Msg::RecordDateInvalid, "the date is not a day number from 1 to %1"},
        {Msg::RecordWhiteOutside, "the white number %1 lies outside %2..%3"},
        {Msg::RecordPowerballOutside, "the Powerball %1 lies outside %2..%3"},
        {Msg::RecordPowerPlayOutside, "the Power Play %1 lies outside %2..%3"},
        {Msg::RecordSixthSlot, "the sixth number slot holds %1 instead of 0"},
        {Msg::RecordWhiteRepeated, "the white number %1 appears twice"},
        {Msg::RecordWhiteOutsideOn, "the white number %1 lies outside %2..%3 on %4"},
        {Msg::RecordPowerballOutsideOn, "the Powerball %1 lies outside %2..%3 on %4"},
        {Msg::RecordPowerPlayNotOn, "the Power Play on %2 is one of %3, not %1"},
    };
    return fillPlaceholders(patterns.at(fault.entry()), fault.arguments());
}

std::optional<MessageError> outside(int entry, int value, int min, int max) {
    if (value >= min && value <= max)
        return std::nullopt;
    return MessageError(entry, {std::to_string(value), std::to_string(min), std::to_string(max)});
}

std::optional<MessageError> outsideOn(int entry, int value, int min, int max, DayNumber day) {
    if (value >= min && value <= max)
        return std::nullopt;
    return MessageError(entry, {std::to_string(value), std::to_string(min), std::to_string(max),
                                DrawCalendar::isoDate(day)});
}

std::optional<MessageError> numbersFault(const DrawValidation::Numbers& numbers) {
    using V = DrawValidation;
    for (std::size_t k = 0; k < 5; ++k)
        if (auto fault = outside(Msg::RecordWhiteOutside, numbers[k], V::kWhiteMin, V::kWhiteMax))
            return fault;
    if (numbers[5] != 0)
        return MessageError(Msg::RecordSixthSlot, {std::to_string(numbers[5])});
    if (auto fault =
            outside(Msg::RecordPowerballOutside, numbers[6], V::kPowerballMin, V::kPowerballMax))
        return fault;
    return outside(Msg::RecordPowerPlayOutside, numbers[7], V::kPowerPlayMin, V::kPowerPlayMax);
}

std::optional<MessageError> repeatedWhite(const DrawValidation::Numbers& numbers) {
    for (std::size_t a = 0; a < 5; ++a)
        for (std::size_t b = a + 1; b < 5; ++b)
            if (numbers[a] == numbers[b])
                return MessageError(Msg::RecordWhiteRepeated, {std::to_string(numbers[a])});
    return std::nullopt;
}

// The rule of the draw's own day: the ranges of its drums, five different white numbers and
// a Power Play the game had then.
std::optional<MessageError> eraFault(const DrawRecord& record) {
    using V = DrawValidation;
    const DayNumber day = DrawCalendar::roundToDay(record.date);
    const DrawEra& era = drawEraOn(day);
    const DrawValidation::Numbers& numbers = record.numbers;
    for (std::size_t k = 0; k < 5; ++k)
        if (auto fault = outsideOn(Msg::RecordWhiteOutsideOn, numbers[k], V::kWhiteMin,
                                   era.highestWhite, day))
            return fault;
    if (numbers[5] != 0)
        return MessageError(Msg::RecordSixthSlot, {std::to_string(numbers[5])});
    if (auto fault = repeatedWhite(numbers))
        return fault;
    if (auto fault = outsideOn(Msg::RecordPowerballOutsideOn, numbers[6], V::kPowerballMin,
                               era.highestPowerball, day))
        return fault;
    if (!era.allowsPowerPlay(numbers[7]))
        return MessageError(
            Msg::RecordPowerPlayNotOn,
            {std::to_string(numbers[7]), DrawCalendar::isoDate(day), era.powerPlayList()});
    return std::nullopt;
}

std::optional<std::string> englishOf(const std::optional<MessageError>& fault) {
    if (!fault)
        return std::nullopt;
    return inEnglish(*fault);
}

} // namespace

std::optional<MessageError> DrawValidation::recordFault(const DrawRecord& record) {
    // NaN fails every comparison, so the test is written to let only good dates through.
    if (!(std::isfinite(record.date) && record.date >= 1 &&
          record.date <= DrawCalendar::kLatestDate))
        return MessageError(Msg::RecordDateInvalid, {std::to_string(DrawCalendar::kLatestDate)});
    return eraFault(record);
}

std::optional<std::string> DrawValidation::recordProblem(const DrawRecord& record) {
    return englishOf(recordFault(record));
}

std::optional<std::string> DrawValidation::newDrawProblem(const DrawRecord& record) {
    if (auto problem = recordProblem(record))
        return problem;
    return drawDayProblem(DrawCalendar::roundToDay(record.date));
}

std::optional<std::string> DrawValidation::drawDayProblem(DayNumber day) {
    if (DrawCalendar::isDrawDay(day))
        return std::nullopt;
    static constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
    return DrawCalendar::isoDate(day) + " is a " + kWeekdays[DrawCalendar::weekday(day)] +
           ", no draw day: draws are on Wednesdays and Saturdays, since " +
           DrawCalendar::isoDate(DrawCalendar::kMondayDrawsFrom) + " on Mondays too";
}

std::optional<std::string> DrawValidation::afterTodayProblem(const DrawRecord& record,
                                                             DayNumber today) {
    if (record.date <= today)
        return std::nullopt;
    return DrawCalendar::isoDate(DrawCalendar::roundToDay(record.date)) + " lies after today, " +
           DrawCalendar::isoDate(today);
}

std::optional<std::string> DrawValidation::numbersProblem(const Numbers& numbers) {
    return englishOf(numbersFault(numbers));
}

std::optional<std::string> DrawValidation::newNumbersProblem(const Numbers& numbers) {
    if (auto problem = numbersProblem(numbers))
        return problem;
    return englishOf(repeatedWhite(numbers));
}

bool DrawValidation::sameDraw(const Numbers& a, const Numbers& b) {
    Numbers left = a;
    Numbers right = b;
    std::sort(left.begin(), left.begin() + 5);
    std::sort(right.begin(), right.begin() + 5);
    return left == right;
}

} // namespace powerball
