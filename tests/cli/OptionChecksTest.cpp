// The checks of option values: what they let through, and as what.
#include "options/OptionChecks.h"

#include "base/DrawCalendar.h"

#include <gtest/gtest.h>

using namespace powerball;

namespace {

// One row of the table: a label for failure output, the validator, the text given to it, whether
// it passes, and what the option then holds.
struct Case {
    const char* what;
    CLI::Validator check;
    std::string text;
    bool accepted;
    std::string handedOn; // the value the option then holds, when accepted
};

TEST(OptionChecksTest, AcceptAndHandOnOnlyWhatTheOldReadersTook) {
    // An accepted ISO date is handed on as the number form of `DrawCalendar::kMinimumDate`. The
    // first case shows 1997-11-05 becomes exactly that minimum.
    const std::string minimum = std::to_string(DrawCalendar::kMinimumDate);
    // One day before the minimum, which `notBeforeMinimumDate` must refuse.
    const std::string dayBefore = std::to_string(DrawCalendar::kMinimumDate - 1);
    // Impossible dates such as 2015-02-30 are refused, not rolled over. A leading plus is dropped
    // from whole numbers, while a leading space, a trailing letter or a value too large is
    // refused. Fractional seconds are accepted but "nan" is not.
    const Case cases[] = {
        {"date", isoDate(), "1997-11-05", true, minimum},
        {"date", isoDate(), "2015-13-01", false, ""},
        {"date", isoDate(), "2015-02-30", false, ""},
        {"date", isoDate(), "10.10.2015", false, ""},
        {"date", isoDate(), "", false, ""},
        {"picker", notBeforeMinimumDate(), minimum, true, minimum},
        {"picker", notBeforeMinimumDate(), dayBefore, false, ""},
        {"number", wholeNumber(), "+12", true, "12"},
        {"number", wholeNumber(), "-5", true, "-5"},
        {"number", wholeNumber(), "12x", false, ""},
        {"number", wholeNumber(), " 12", false, ""},
        {"number", wholeNumber(), "", false, ""},
        {"number", wholeNumber(), "99999999999", false, ""},
        {"count", countAtLeast(0), "0", true, "0"},
        {"count", countAtLeast(0), "-1", false, ""},
        {"range", countFromTo(1, 12), "1", true, "1"},
        {"range", countFromTo(1, 12), "12", true, "12"},
        {"range", countFromTo(1, 12), "0", false, ""},
        {"range", countFromTo(1, 12), "13", false, ""},
        {"seconds", secondsFromTo(0, 3600), "0.5", true, "0.5"},
        {"seconds", secondsFromTo(0, 3600), "3600", true, "3600"},
        {"seconds", secondsFromTo(0, 3600), "3600.5", false, ""},
        {"seconds", secondsFromTo(0, 3600), "-1", false, ""},
        {"seconds", secondsFromTo(0, 3600), "2s", false, ""},
        {"seconds", secondsFromTo(0, 3600), "nan", false, ""},
        {"seconds", secondsFromTo(0, 3600), "", false, ""},
    };
    for (const Case& c : cases) {
        // A CLI11 validator takes its text by reference and may rewrite it. The copy shows what
        // the option would then hold.
        std::string text = c.text;
        const std::string failure = c.check(text);
        // CLI11 validators return an empty string on success and the refusal text otherwise.
        EXPECT_EQ(failure.empty(), c.accepted) << c.what << " \"" << c.text << "\": " << failure;
        if (c.accepted) {
            // Only accepted values are handed on, so only they have a form to compare.
            EXPECT_EQ(text, c.handedOn) << c.what << " \"" << c.text << '"';
        }
    }
}

// A refusal names the range as the option takes it: "--last 0" once answered "Value 0 not in
// range 0.000000 to 1797693134862315708145274237317043567981…".
TEST(OptionChecksTest, ARefusalNamesTheRangeReadably) {
    // Each refusal states the bounds as the plain integers the option takes.
    const std::pair<CLI::Validator, std::string> cases[] = {
        {countAtLeast(1), "needs a count of 1 or more"},
        {countFromTo(1, 12), "needs a count from 1 to 12"},
        {secondsFromTo(0, 3600), "needs a number of seconds from 0 to 3600"},
    };
    for (const auto& [check, message] : cases) {
        // -7 lies outside all three ranges, so each check must refuse it with its own wording.
        std::string text = "-7";
        EXPECT_EQ(check(text), message);
    }
}

} // namespace
