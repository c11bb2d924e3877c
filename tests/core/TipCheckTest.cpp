/*
 * These tests check how the tip sheet is marked against a draw file holding three October 2015
 * draws, written into a temporary folder. matchTip is tested on its own; the other tests use the
 * TipCheckTest fixture, which writes the draw file and points the state at that folder. The
 * fixture also switches the check on and wires a counting sound player and scripted prompts into
 * the ports. Each test fills rows, sets a date and runs an evaluation or checkSheet. It then reads
 * back each row's hit text, colours, faults, cross sum and prize hint, along with the histogram,
 * status panel 1 and the draw texts.
 */
#include "app/evaluation/TipCheck.h"
#include "app/AppShell.h"
#include "app/Undo.h"
#include "app/draws/DrawMaintenance.h"
#include "app/generator/TipSheetEditing.h"
#include "rules/sheet/RowFault.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::ScriptedPrompts;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

// Counts the calls to play and keeps the last path, so a test can check which sound was asked for
// without playing audio.
class CountingSound : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override {
        ++plays;
        last = file;
    }
    int plays = 0;
    std::filesystem::path last;
};

class TipCheckTest : public ::testing::Test {
protected:
    // The draw file has to exist before any evaluation. The ports hold pointers to the fixture's
    // own sound and prompts members, so both live as long as each test.
    void SetUp() override {
        writeDrawFile(folder, powerball::testing::threeOctoberDraws());
        state.programFolder = folder.path();
        state.checkEnabled = true;
        ports.sound = &sound;
        ports.prompts = &prompts;
    }

    // Turns the ISO date into the selected date and runs the same whole evaluation the program
    // runs, so draw lookup, sorting, marking and prizes all take part.
    void evaluate(const char* isoDate) {
        state.selectedDate = day(isoDate);
        evaluateSelectedDate(state, ports);
    }

    TempFolder folder;
    AppState state;
    CountingSound sound;
    ScriptedPrompts prompts;
    Ports ports;
};

// The drawn whites are 7,19,33,45,60 and slot 6 holds the Powerball 12. The tip 2,7,19,33,40 hits
// 7, 19 and 33 at tip positions 1 to 3, giving 3 hits, and its sixth field 12 hits the Powerball.
TEST(matchTip, CountsHitsByPosition) {
    DrawNumbers drawn;
    drawn.slots = {7, 19, 33, 45, 60, 0, 12, 3};
    const MatchClass match = matchTip(drawn, {"2", "7", "19", "33", "40", "12", ""});
    EXPECT_EQ(match.hits, 3);
    EXPECT_EQ(match.positionHit, (std::array<bool, 5>{false, true, true, true, false}));
    EXPECT_TRUE(match.pbHit);

    // An empty white field stops the count where it stands: with white 3 empty only the
    // comparisons of the first drawn number with tip positions 1 and 2 happened.
    const MatchClass partial = matchTip(drawn, {"7", "19", "", "45", "60", "12", ""});
    EXPECT_EQ(partial.hits, 1);
    EXPECT_FALSE(partial.pbHit);

    // An empty Powerball field never counts as a Powerball hit, even when all five whites hit.
    const MatchClass noPowerball = matchTip(drawn, {"7", "19", "33", "45", "60", "", ""});
    EXPECT_EQ(noPowerball.hits, 5);
    EXPECT_FALSE(noPowerball.pbHit);
}

TEST_F(TipCheckTest, RowsShowHitsColoursAndSounds) {
    struct Case {
        const char* line;
        const char* sorted;
        const char* hitText;
        HitColor hitColor;
        std::array<FieldColor, 7> colors;
        const char* crossSum;
    };
    using enum FieldColor;
    // Row 1 sorts to 2,7,19,33,40 and hits at positions 1 to 3, so it gets 3 red hits with cross
    // sum 101. Row 2 sorts to 1,2,3,7,19 and hits 7 and 19 at positions 3 and 4, so it gets 2
    // black hits with cross sum 32. Row 3 has no white hit but its 12 lights the Powerball field
    // red. Row 4 has an empty white field, so it gets no marks and no cross sum.
    const std::vector<Case> cases{
        {"40,7,33,2,19,,",
         "2,7,19,33,40,,",
         "3",
         HitColor::Red,
         {Window, Lime, Lime, Lime, Window, Window, Window},
         "101"},
        {"7,19,1,2,3,5,",
         "1,2,3,7,19,5,",
         "2",
         HitColor::Black,
         {Window, Window, Window, Lime, Lime, Window, Window},
         "32"},
        {"1,2,3,4,5,12,",
         "1,2,3,4,5,12,",
         "0 + PB",
         HitColor::Red,
         {Window, Window, Window, Window, Window, Red, Window},
         "15"},
        {"1,2,,4,5,12,",
         "1,2,,4,5,12,",
         "",
         HitColor::Black,
         {Window, Window, Window, Window, Window, Window, Window},
         ""},
    };
    for (std::size_t r = 0; r < cases.size(); ++r)
        state.tips.setLine(static_cast<int>(r), cases[r].line);
    evaluate("2015-10-10");

    for (std::size_t r = 0; r < cases.size(); ++r) {
        const TipRow& row = state.tips.row(static_cast<int>(r));
        SCOPED_TRACE(cases[r].line);
        EXPECT_EQ(state.tips.line(static_cast<int>(r)), cases[r].sorted);
        EXPECT_EQ(row.hitText, cases[r].hitText);
        EXPECT_EQ(row.hitColor, cases[r].hitColor);
        EXPECT_EQ(row.colors, cases[r].colors);
        EXPECT_EQ(row.crossSumText, cases[r].crossSum);
    }
    // The sound plays twice, once for the 3-hit row and once for the 0 + PB row, and the last path
    // is yippee.wav in the program folder. The row with an empty field adds nothing to the
    // histogram, so count(0, false) stays 0.
    EXPECT_EQ(sound.plays, 2);
    EXPECT_EQ(sound.last, folder.file("yippee.wav"));
    EXPECT_EQ(state.histogram.count(3, false), 1);
    EXPECT_EQ(state.histogram.count(2, false), 1);
    EXPECT_EQ(state.histogram.count(0, true), 1);
    EXPECT_EQ(state.histogram.count(0, false), 0);
}

TEST_F(TipCheckTest, RowsThatAreNoTipsAreMarkedAndLeftOut) {
    struct Case {
        const char* line;
        RowFault::Kind kind;
        std::vector<int> marked;
        const char* hitText;
        const char* reason;
    };
    // Whites must lie in 1..69 and the Powerball in 1..26. Rows that mix faults report OutOfRange
    // in case 2 but Unreadable once a non-number is present. Each repeat is named only once, for
    // example "Die Zahl 7" for three sevens.
    const std::vector<Case> cases{
        {"7,7,7,8,9,12,",
         RowFault::Kind::Repeated,
         {0, 1, 2},
         "doppelt",
         "Die Zahl 7 steht zweimal in der Reihe"},
        // Every bad value is marked and named, not only the first.
        {"70,5,5,0,99,27,",
         RowFault::Kind::OutOfRange,
         {0, 1, 2, 3, 4, 5},
         "ungültig",
         "70 ist keine Zahl von 1 bis 69; Die Zahl 5 steht zweimal in der Reihe; 0 ist keine "
         "Zahl von 1 bis 69; 99 ist keine Zahl von 1 bis 69; 27 ist keine Zahl von 1 bis 26"},
        {"1,x,3,3,y,0,",
         RowFault::Kind::Unreadable,
         {1, 2, 3, 4, 5},
         "ungültig",
         "x ist keine Zahl von 1 bis 69; Die Zahl 3 steht zweimal in der Reihe; y ist keine "
         "Zahl von 1 bis 69; 0 ist keine Zahl von 1 bis 26"},
        {"1,2,3,4,99,6,",
         RowFault::Kind::OutOfRange,
         {4},
         "ungültig",
         "99 ist keine Zahl von 1 bis 69"},
        {"1,2,3,4,5,27,",
         RowFault::Kind::OutOfRange,
         {5},
         "ungültig",
         "27 ist keine Zahl von 1 bis 26"},
        {"1,x,3,,5,6,",
         RowFault::Kind::Unreadable,
         {1},
         "ungültig",
         "x ist keine Zahl von 1 bis 69"},
        {"0,2,3,4,5,6,",
         RowFault::Kind::OutOfRange,
         {0},
         "ungültig",
         "0 ist keine Zahl von 1 bis 69"},
    };
    for (std::size_t r = 0; r < cases.size(); ++r)
        state.tips.setLine(static_cast<int>(r), cases[r].line);
    evaluate("2015-10-10"); // 7 19 33 45 60, Powerball 12

    for (std::size_t r = 0; r < cases.size(); ++r) {
        SCOPED_TRACE(cases[r].line);
        const TipRow& row = state.tips.row(static_cast<int>(r));
        // This is an ASSERT because the lines below dereference the fault.
        ASSERT_TRUE(rowFault(row));
        EXPECT_EQ(rowFault(row)->kind, cases[r].kind);
        // A faulty row is not sorted, unlike the valid rows of the test above.
        EXPECT_EQ(state.tips.line(static_cast<int>(r)), cases[r].line); // kept as typed
        std::array<bool, 7> marked{};
        for (int f : cases[r].marked)
            marked[static_cast<std::size_t>(f)] = true;
        EXPECT_EQ(row.faulty, marked);
        EXPECT_EQ(row.hitText, cases[r].hitText);
        EXPECT_EQ(row.hitHint, cases[r].reason);
        EXPECT_EQ(row.hitColor, HitColor::Red);
        EXPECT_EQ(row.crossSumText, "");
    }
    // Left out of the check: no hits counted, no sound, no prize.
    EXPECT_EQ(sound.plays, 0);
    for (int hits = 0; hits <= 5; ++hits)
        EXPECT_EQ(state.histogram.count(hits, false) + state.histogram.count(hits, true), 0);
    // The sheet fault names the first faulty row by index 0, while the message counts from 1
    // ("Tipp 1").
    EXPECT_EQ(sheetFault(state.tips)->row, 0);
    EXPECT_EQ(sheetFaultMessage(state.messages, *sheetFault(state.tips)),
              "Tipp 1 ist kein gültiger Tipp: Die Zahl 7 steht zweimal in der Reihe. Bitte "
              "korrigieren Sie ihn zuerst.");

    // Corrected, the row is checked and its marks go.
    state.tips.setField(0, 1, "19");
    state.tips.setField(0, 2, "33");
    evaluate("2015-10-10");
    EXPECT_EQ(state.tips.row(0).faulty, (std::array<bool, 7>{}));
    EXPECT_EQ(state.tips.row(0).hitText, "3 + PB");
}

TEST_F(TipCheckTest, EmptiedRowKeepsItsCrossSum) {
    // After the fields are emptied, checkSheet clears the hit text and resets the colours to a
    // value-initialised array. The cross sum from the last complete row stays.
    state.tips.setLine(0, "40,7,33,2,19,,");
    evaluate("2015-10-10");
    for (int f = 0; f < 5; ++f)
        state.tips.setField(0, f, "");
    checkSheet(state, sound);
    EXPECT_EQ(state.tips.row(0).crossSumText, "101");
    EXPECT_EQ(state.tips.row(0).hitText, "");
    EXPECT_EQ(state.tips.row(0).colors, (std::array<FieldColor, 7>{}));
}

TEST_F(TipCheckTest, PrizesOfTheRowsAndTheirTotalInTheStatusBar) {
    // Row 0 misses only 61, so it scores 4 + PB. The totals add up as 50,000 from row 0 plus 100
    // from row 1, giving 50,100. Power Play 3 triples this to 150,300.
    state.tips.setLine(0, "7,19,33,45,61,12,"); // 4 + PB
    state.tips.setLine(1, "7,19,33,1,2,12,");   // 3 + PB
    state.tips.setLine(2, "1,2,3,4,5,6,");      // nothing
    evaluate("2015-10-10");                     // Power Play 3
    ASSERT_TRUE(state.prizes.rows[0] && state.prizes.rows[1] && state.prizes.rows[2]);
    EXPECT_FALSE(state.prizes.rows[3]); // an empty row is not checked
    EXPECT_EQ(state.prizes.rows[0]->tier, PrizeTier::FourPlusPowerball);
    EXPECT_EQ(state.prizes.rows[2]->tier, PrizeTier::None);
    EXPECT_EQ(state.prizes.totalUsd, 50'100);
    EXPECT_EQ(state.prizes.totalPowerPlayUsd, 150'300);
    EXPECT_EQ(state.status[1], "Gewinn des Tipps: 50.100 $ (mit Power Play: 150.300 $)");
    EXPECT_EQ(state.tips.row(1).hitHint,
              "Gewinnklasse: 3 + PB\nGewinn: 100 $\nmit Power Play: 300 $\nChance: 1 zu 14.494,11");
    EXPECT_EQ(state.tips.row(2).hitHint, "keine Gewinnklasse");
    EXPECT_EQ(state.tips.row(3).hitHint, "");

    // Nothing won any more: the note goes, and a row that lost a number loses its hint.
    state.tips.setField(0, 0, "");
    state.tips.setLine(1, "1,2,3,4,5,6,");
    checkSheet(state, sound);
    EXPECT_EQ(state.tips.row(0).hitHint, "");
    EXPECT_EQ(state.prizes.totalUsd, 0);
    EXPECT_EQ(state.status[1], "");

    // A note of another command stays when the sheet wins nothing.
    state.status[1] = "Glückszahl 7 gesetzt";
    checkSheet(state, sound);
    EXPECT_EQ(state.status[1], "Glückszahl 7 gesetzt");
}

// What the program has just said about the user's action stays in panel 1, though the
// check that follows in the same action (or the activation after its box) finds winnings;
// the note shows after a check the user asks for.
TEST_F(TipCheckTest, WhatTheProgramSaidStaysUntilTheUserAsksForACheck) {
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string said;
    };
    const std::vector<Case> cases{
        {"lucky number",
         [&] {
             prompts.textAnswer = "4711";
             setLuckyNumber(state, ports);
             AppShell::activate(state, ports);
         },
         "Glückszahl 4711 gesetzt"},
        {"delete", [&] { DrawMaintenance::deleteShownDraw(state, ports); },
         "Ziehung vom 10.10.2015 gelöscht – Strg+Z stellt sie wieder her"},
        {"undo of the delete",
         [&] {
             DrawMaintenance::deleteShownDraw(state, ports);
             Undo::undo(state, ports);
         },
         "Ziehung vom 10.10.2015 wiederhergestellt"},
        {"entry",
         [&] {
             prompts.editEntry = [](DrawEntry&) {};
             DrawMaintenance::enterDraw(state, ports);
         },
         "Ziehung vom 10.10.2015 gespeichert – Strg+Z nimmt die Eingabe zurück"},
        {"undo of the sheet",
         [&] {
             Undo::sheetStep(state, SheetAction::Lock, 4, [&] { state.tips.toggleLock(4); });
             Undo::undo(state, ports);
         },
         "Rückgängig: Sperre von Tipp 5"},
    };
    // Each pass writes the draw file again, because the delete cases remove the 10 October draw.
    // It also refills rows that win, so a prize note would show if the panel were overwritten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeDrawFile(folder, powerball::testing::threeOctoberDraws());
        // Every row wins against one of the three draws.
        state.tips.setLine(0, "7,19,33,45,61,12,");
        state.tips.setLine(1, "11,21,31,41,50,8,");
        state.tips.setLine(2, "1,2,3,4,9,6,");
        evaluate("2015-10-10");
        state.showHint("");
        c.action();
        EXPECT_EQ(state.status[1], c.said);
        // This stands for the check after an activation: the action's note must survive it.
        evaluateSelectedDate(state, ports); // an activation's check
        EXPECT_EQ(state.status[1], c.said);

        // A check the user asks for replaces the note with the winnings. So does
        // evaluatePickedDate after the note is said again.
        checkSheetOnRequest(state, sound); // a field left
        EXPECT_TRUE(state.status[1].starts_with("Gewinn des Tipps: ")) << state.status[1];
        state.say(c.said);
        state.selectedDate = day("2015-10-07");
        evaluatePickedDate(state, ports);
        EXPECT_TRUE(state.status[1].starts_with("Gewinn des Tipps: ")) << state.status[1];
    }
}

TEST_F(TipCheckTest, EmptySheetAndSwitchedOffCheck) {
    evaluate("2015-10-10");
    for (int r = 0; r < TipSheet::kRowCount; ++r)
        EXPECT_EQ(state.tips.row(r).hitText, "");
    EXPECT_EQ(state.histogram.cells, MatchHistogram{}.cells);

    state.tips.setLine(0, "7,19,33,45,60,12,");
    state.checkEnabled = false;
    checkSheet(state, sound);
    EXPECT_EQ(state.tips.row(0).hitText, "");
    EXPECT_EQ(sound.plays, 0);
}

// One spacing for every draw, wherever it stands in the file (the first record once read
// "PB:6 PP:2" and the last "PB: 8 PP: 10").
TEST_F(TipCheckTest, DrawTextsHaveOneSpacingWhereverTheDrawStands) {
    struct Case {
        const char* selected;
        const char* text;
        const char* selectedAfter;
        int index;
    };
    // A date before or between draws selects the next draw on or after it, and a date past the
    // last draw selects the last one. The selected date moves to the draw's date, while
    // scanFromDate keeps the date that was asked for.
    const std::vector<Case> cases{
        {"2015-10-01", "Mi 07.10.15    1  2  3  4  5   PB: 6 PP: 2", "2015-10-07", 0},
        {"2015-10-09", "Sa 10.10.15    7  19  33  45  60   PB: 12 PP: 3", "2015-10-10", 1},
        {"2015-10-14", "Mi 14.10.15    11  21  31  41  51   PB: 8 PP: 10", "2015-10-14", 2},
        {"2016-03-01", "Mi 14.10.15    11  21  31  41  51   PB: 8 PP: 10", "2015-10-14", 2},
    };
    for (const Case& c : cases) {
        evaluate(c.selected);
        EXPECT_EQ(state.databaseDrawText, c.text);
        EXPECT_EQ(state.panelDrawText, c.text);
        EXPECT_EQ(state.drawIndex, c.index);
        EXPECT_EQ(DrawCalendar::isoDate(static_cast<int>(state.selectedDate)), c.selectedAfter);
        EXPECT_EQ(state.scanFromDate, day(c.selected));
    }
    // The last draw shown gives the panel cross sum: 11 + 21 + 31 + 41 + 51 = 155.
    EXPECT_EQ(state.panelCrossSumText, "Quersumme: 155");
}

TEST_F(TipCheckTest, SingleRecordIsTheLast) {
    // With only one record, a date before it still shows that record.
    writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 2)});
    evaluate("2015-10-01");
    EXPECT_EQ(state.databaseDrawText, "Mi 07.10.15    1  2  3  4  5   PB: 6 PP: 2");
}

TEST_F(TipCheckTest, MissingDrawFileIsReportedAndCreated) {
    // Without Powerball.dat, the prompt shows kNoDrawFileMessage once, an empty file is created
    // and row 0 gets no hit text.
    std::filesystem::remove(folder.file("Powerball.dat"));
    state.tips.setLine(0, "7,19,33,45,60,12,");
    evaluate("2015-10-10");
    EXPECT_EQ(prompts.shown, std::vector<std::string>{kNoDrawFileMessage});
    EXPECT_TRUE(std::filesystem::exists(folder.file("Powerball.dat")));
    EXPECT_EQ(state.tips.row(0).hitText, "");

    // Now it is empty: the previous current draw stays and the sheet is checked against it.
    state.currentDraw.numbers.slots = {7, 19, 33, 45, 60, 0, 12, 3};
    state.currentDraw.date = day("2015-10-10");
    state.drawIndex = 4;
    evaluate("2016-01-01");
    EXPECT_EQ(state.drawIndex, 0);
    EXPECT_EQ(state.tips.row(0).hitText, "5 + PB");
    EXPECT_EQ(DrawCalendar::isoDate(static_cast<int>(state.selectedDate)), "2015-10-10");
    EXPECT_EQ(state.databaseDrawText, "");
}

} // namespace
