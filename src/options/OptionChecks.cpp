/*
 * Builds CLI11 validators, each of which returns an empty string to accept a value or a message to
 * refuse it. isoDate and wholeNumber also rewrite the option text into a plain integer, and the
 * range checks meant to run after them read that integer back through number(). secondsFromTo
 * parses its own text and so needs nothing before it.
 */
#include "options/OptionChecks.h"

#include "base/DrawCalendar.h"
#include "base/TextParsing.h"

#include <charconv>
#include <cmath>

namespace powerball {

namespace {

// Only ever sees a value wholeNumber() or isoDate() has passed.
int number(const std::string& text) {
    // The fallback of 0 only matters if a range check runs without its parsing validator before
    // it.
    return parseInteger(text).value_or(0);
}

} // namespace

CLI::Validator isoDate() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto day = DrawCalendar::parseIsoDate(text);
            if (!day)
                return "\"" + text + "\" is not a date of the form yyyy-mm-dd";
            // The text becomes the day number, so later checks and an int option read a plain
            // integer.
            text = std::to_string(*day);
            return {};
        },
        "");
}

CLI::Validator notBeforeMinimumDate() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Compares day numbers, so the message turns the minimum back into yyyy-mm-dd.
            if (number(text) < DrawCalendar::kMinimumDate)
                return "the earliest date is " + DrawCalendar::isoDate(DrawCalendar::kMinimumDate);
            return {};
        },
        "");
}

CLI::Validator wholeNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto value = parseInteger(text);
            if (!value)
                return "\"" + text + "\" is not a whole number";
            // Writes the number back in canonical form, so a leading + is gone by the time the
            // range checks read it.
            text = std::to_string(*value);
            return {};
        },
        "");
}

CLI::Validator countAtLeast(int lowest) {
    return CLI::Validator(
        [lowest](std::string& text) -> std::string {
            // For example, countAtLeast(1) refuses "0" and accepts "1".
            if (number(text) < lowest)
                return "needs a count of " + std::to_string(lowest) + " or more";
            return {};
        },
        "");
}

CLI::Validator countFromTo(int lowest, int highest) {
    return CLI::Validator(
        [lowest, highest](std::string& text) -> std::string {
            const int value = number(text);
            // Both bounds are inclusive: countFromTo(1, 12) accepts 1 and 12 and refuses 13.
            if (value < lowest || value > highest)
                return "needs a count from " + std::to_string(lowest) + " to " +
                       std::to_string(highest);
            return {};
        },
        "");
}

CLI::Validator secondsFromTo(int lowest, int highest) {
    return CLI::Validator(
        [lowest, highest](std::string& text) -> std::string {
            double value = 0;
            const char* end = text.data() + text.size();
            // std::from_chars ignores the locale and takes no leading whitespace or '+'.
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // stop != end refuses trailing text such as "5s"; isfinite refuses "inf" and "nan",
            // which from_chars accepts.
            if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
                return "\"" + text + "\" is not a number of seconds";
            // The bounds are inclusive, and decimals compare as they are: 2.5 passes a range of 1
            // to 5.
            if (value < lowest || value > highest)
                return "needs a number of seconds from " + std::to_string(lowest) + " to " +
                       std::to_string(highest);
            return {};
        },
        "");
}

} // namespace powerball
