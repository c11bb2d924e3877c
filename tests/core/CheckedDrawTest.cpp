/*
 * Checks how selectCheckedDraw picks the stored draw to evaluate: the draw of a given day, or the
 * newest when no day is given, and the errors that stop it. The fixture writes the three October
 * 2015 draws of the shared helper into a temporary program folder. It also sets selectedDate to a
 * day that no test picks, so a test can see whether a call changed the selection.
 */
#include "app/evaluation/CheckedDraw.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

class CheckedDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeDrawFile(folder, powerball::testing::threeOctoberDraws());
        state.programFolder = folder.path();
        state.selectedDate = day("2016-01-01");
    }

    TempFolder folder;
    AppState state;
};

TEST_F(CheckedDrawTest, TheDrawOfTheDayOrTheNewest) {
    // A day with a stored draw returns that day and also makes it the selected date.
    EXPECT_EQ(selectCheckedDraw(state, day("2015-10-10")), day("2015-10-10"));
    EXPECT_EQ(state.selectedDate, day("2015-10-10"));
    EXPECT_EQ(selectCheckedDraw(state, day("2015-10-07")), day("2015-10-07"));
    EXPECT_EQ(selectCheckedDraw(state, std::nullopt), day("2015-10-14"));
    EXPECT_EQ(state.selectedDate, day("2015-10-14"));
}

// The window's picker shows the next later draw, or the newest, for a day without one; a
// check of that day would report another draw's winnings as the day's.
TEST_F(CheckedDrawTest, ADayWithoutAStoredDrawIsRefusedNamingTheNewest) {
    // The cases are a day between two stored draws, a day after the newest, a day far in the
    // future and a day before the first draw; all of them must be refused.
    for (const char* date : {"2015-10-09", "2015-10-15", "2026-12-12", "1997-11-05"}) {
        SCOPED_TRACE(date);
        state.selectedDate = day("2016-01-01");
        try {
            selectCheckedDraw(state, day(date));
            ADD_FAILURE() << "not refused";
        } catch (const NoDrawOnDayError& error) {
            // The error carries both the asked day and the newest stored day, so its text can name
            // them.
            EXPECT_EQ(error.day, day(date));
            EXPECT_EQ(error.newest, day("2015-10-14"));
            EXPECT_EQ(error.text(state.messages),
                      "Für den " + state.textFormat().date(day(date)) +
                          " ist keine Ziehung gespeichert; die neueste gespeicherte Ziehung ist "
                          "vom 14.10.2015.");
        }
        EXPECT_EQ(state.selectedDate, day("2016-01-01")); // nothing selected
    }
}

TEST_F(CheckedDrawTest, NoDrawsAtAllAsksForThem) {
    TempFolder none;
    state.programFolder = none.path();
    for (int pass = 0; pass < 2; ++pass) { // no file, then an empty one
        SCOPED_TRACE(pass);
        try {
            selectCheckedDraw(state, std::nullopt);
            ADD_FAILURE() << "not refused";
        } catch (const MessageError& error) {
            EXPECT_EQ(error.entry(), Msg::NoDrawFile);
        }
        // After the first pass an empty draw file exists, so the second pass checks that a file
        // without records is refused like a missing one.
        state.drawHistory().createEmpty();
    }
}

} // namespace
