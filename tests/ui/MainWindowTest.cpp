/*
 * Drives the Powerball tip window through its real widgets under Qt Test and checks what it shows,
 * stores and asks. Before each test, init writes four fixture draws into Powerball.dat in a fresh
 * temporary folder, opens the window on that folder and waits until every page is built and the
 * newest draw is on the panel; cleanup destroys the window before the folder. Tests find controls
 * by object name and type into tip fields. They answer prompts ahead of time through the window's
 * prompt queue, or handle real dialogs with a DialogWatch callback. Long operations such as
 * updates, generator runs and transfers return from the triggering click only when they end, so
 * tests act during them from QTimer callbacks that poll the window's state.
 */
#include "MainWindow.h"
#include "ClosedPort.h"
#include "DialogWatch.h"
#include "DrawEntryDialog.h"
#include "EmptyUpdateServer.h"
#include "FakeHttpServer.h"
#include "NumberListDialog.h"
#include "ReadableColours.h"
#include "TempFolder.h"
#include "UpdateServerProcess.h"
#include "WindowControls.h"
#include "app/stats/StatisticCommands.h"
#include "base/DrawCalendar.h"
#include "base/MessageTable.h"
#include "draws/DrawHistory.h"
#include "rules/sheet/TipSheet.h"

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using powerball::DrawCalendar;
using powerball::TipSheet;
using powerball::testing::DialogWatch;
using powerball::testing::EmptyUpdateServer;
using powerball::ui::DrawEntryDialog;
using powerball::ui::MainWindow;
using powerball::ui::NumberListDialog;
using Asked = powerball::ui::QtUserPrompts::Asked;

namespace {

// One fixture draw as written: the date, five white numbers in the order given, the Powerball and
// the Power Play multiplier.
struct Draw {
    QDate date;
    std::array<int, 5> white;
    int powerball;
    int powerPlay;
};

// Four draws; the newest is the one shown after start-up.
const std::vector<Draw> kDraws = {
    {{2024, 1, 1}, {1, 2, 3, 4, 5}, 6, 2},
    {{2024, 1, 3}, {10, 20, 30, 40, 50}, 11, 3},
    {{2024, 1, 6}, {7, 19, 40, 55, 66}, 9, 2},
    {{2024, 1, 8}, {2, 7, 19, 60, 61}, 9, 4},
};

// Converts every fixture draw to a DrawRecord dated by DrawCalendar's day number and writes them
// all to `file`. init uses it to seed the window, and the failing-command test uses it to put a
// readable file back.
void writeDrawFile(const std::filesystem::path& file) {
    std::vector<powerball::DrawRecord> records;
    for (const Draw& draw : kDraws) {
        powerball::DrawRecord record;
        record.date = DrawCalendar::dayNumber(draw.date.year(), draw.date.month(), draw.date.day());
        record.setNumbers(draw.white, draw.powerball, draw.powerPlay);
        records.push_back(record);
    }
    // The file is set up empty first and then receives all four records in one insertOrReplaceAll
    // call.
    const powerball::DrawHistory history(file);
    history.createEmpty();
    history.insertOrReplaceAll(records);
}

// The day.month.two-digit-year form in which the panel names a draw, e.g. 8 Jan 2024 gives
// "08.01.24"; tests look for it as a substring of the panel text.
QString shortDate(QDate date) {
    return date.toString(u"dd.MM.yy"_s);
}

// The expected background of a white field whose number was drawn.
const QColor kLime(0, 255, 0);
// The expected background of a Powerball field that hit; it is also the colour markedRed adjusts
// to the label's background.
const QColor kRed(255, 0, 0);

// The application's Base colour, which a field without a hit keeps.
QColor windowColor() {
    return QApplication::palette().color(QPalette::Base);
}

// The described red of a marked text, as it reads on the label's window colour: still red,
// and never below the readable contrast.
QColor markedRed(const QWidget* label) {
    // Uses the label's own Window colour rather than the application's, so the expectation follows
    // any palette the label has.
    const QColor window = label->palette().color(QPalette::Window);
    const QColor shown = powerball::ui::ReadableColours::accentOn(kRed, window);
    // Aborts the whole run rather than failing one check, because every test that compares against
    // this colour would otherwise pass on a non-red mark; e.g. (200, 40, 40) passes, while (120,
    // 130, 120) stops here.
    if (shown.red() <= std::max(shown.green(), shown.blue()))
        qFatal("the marked red is no longer red");
    return shown;
}

} // namespace

// Each private slot is one test case, and a slot ending in _data supplies the rows for the slot of
// the same name without the suffix. The private helpers reach controls of the window created in
// init.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test: fresh folder, fresh draw file, fresh window.
    void init();
    // Runs after every test, even a failed one, so no window or file carries over.
    void cleanup();

    void typedTextIsValidated_data();
    void typedTextIsValidated();
    void repeatedNumberIsMarkedAndRefusedForPrintAndHandOver();
    void leavingAFieldChecksTheSheet();
    void hitTextHintNamesThePrize();
    void lockedRowSurvivesClearing();
    void browsingStopsAtBothEnds();
    void checkButtonLocatesThePickedDate_data();
    void checkButtonLocatesThePickedDate();
    void hintOfControlUnderMouseGoesToStatusBar();
    void failingCommandIsReportedOnceAndWindowStaysUsable();
    void closingADialogChecksTheSelectedDateAgain();
    void switchingPagesFromATipFieldShowsTheChosenPage();
    void heightRescalesThePagesWidthDoesNot();
    void statisticControlsDrawTheChart_data();
    void statisticControlsDrawTheChart();
    void updateLocksMaintenanceUntilItEnds_data();
    void updateLocksMaintenanceUntilItEnds();
    void enteredDrawIsStoredShownDrawDeleted();
    void deletionRemovesTheShownDrawAndCtrlZBringsItBack();
    void importButtonStoresTheChosenFileOnlyWhenAgreed();
    void updateShortcutWinsInEveryField_data();
    void updateShortcutWinsInEveryField();
    void updateFromTheServerAppendsItsDraws();
    void updateThatFetchesNothingShowsWhy();
    void updateFromTheResultsFileAddsItsDraws();
    void escapeStopsTheResultsFileTransfer();
    void failingStatisticShowsItsBoxWithoutWaitCursor();
    void secondPressStopsTheRun_data();
    void secondPressStopsTheRun();
    void finishedRunFillsTheChosenRows();
    void closingDuringARunStopsItFirst();
    void poolDialogDecidesHowTheRunGoesOn_data();
    void poolDialogDecidesHowTheRunGoesOn();
    void editedRowTakesTheTickedNumbers();
    void confirmedListChangesNoRowAndKeepsItsWeights();
    void randomPickerFillsAnEmptyRow();
    void luckyNumberSeedsTheRandomSource_data();
    void luckyNumberSeedsTheRandomSource();

private:
    // Looks a control of type T up by object name under the window, through the shared testing
    // helper.
    template <class T> T* child(const QString& name) const {
        return powerball::testing::control<T>(m_window.get(), name);
    }
    // The tip field at `row` and position `f`: positions 0 to 4 hold the white numbers and 5 the
    // Powerball, as the tests below type them.
    QLineEdit* field(int row, int f) const {
        return powerball::testing::tipField(m_window.get(), row, f);
    }
    // Takes the std::string names that TipSheet builds (hits, cross sum, caption labels) and finds
    // the label.
    QLabel* label(const std::string& name) const {
        return child<QLabel>(QString::fromStdString(name));
    }
    // Text of the draw panel's label, which names the shown draw by shortDate plus its numbers.
    QString panelText() const { return child<QLabel>(u"panelDrawLabel"_s)->text(); }
    QDate pickedDate() const { return child<QDateEdit>(u"selectedDatePicker"_s)->date(); }

    // Types six texts into a row: five white numbers, then the Powerball.
    void typeRow(int row, const std::array<QString, 6>& texts) {
        powerball::testing::typeTipRow(m_window.get(), row, texts);
    }

    // Answers the window's next `count` boxes and input boxes with OK (or with `answer`)
    // without showing them. A test gives one more than it expects: an extra box is then
    // recorded, not left open.
    powerball::ui::QtUserPrompts& answerNext(int count, const std::optional<QString>& answer = {}) {
        // Queues one answer per call on the window's prompt object. As the import test shows, an
        // empty answer declines a question and cancels a file choice.
        for (int k = 0; k < count; ++k)
            m_window->prompts().setNextAnswer(answer);
        // Returned so that a caller can read asked() afterwards; the reference stays tied to the
        // window, so later prompts show up in it too.
        return m_window->prompts();
    }

    // Options under which no candidate is ever accepted: a run goes on until stopped.
    void makeRunsEndless() {
        child<QSpinBox>(u"UpDown7"_s)->setValue(30000);
        // The cross-sum minimum goes above the maximum, so no candidate can satisfy both bounds.
        child<QSpinBox>(u"UpDown1"_s)->setValue(279);
        child<QSpinBox>(u"UpDown2"_s)->setValue(21);
        // Confirms the spin boxes reached the settings; without that, a run could end on its own
        // and the stop tests would lose their point.
        QCOMPARE(m_window->state().settings.crossSumMin.value(), 279);
        QCOMPARE(m_window->state().settings.crossSumMax.value(), 21);
    }

    // The button that starts a generator run and, while one runs, shows "Stoppen" and stops it.
    QPushButton* calculateButton() const { return child<QPushButton>(u"calculateTipsButton"_s); }

    // The six texts of a row in field order, so that whole rows can be compared in one check.
    std::vector<QString> rowTexts(int row) const {
        std::vector<QString> texts;
        for (int f = 0; f < 6; ++f)
            texts.push_back(field(row, f)->text());
        return texts;
    }

    // Today for the tests that set it on the window: a fixed day, not the machine's.
    const powerball::FixedClock m_clock{DrawCalendar::dayNumber(2024, 1, 20)};
    // Holds Powerball.dat for the window; deleting it removes the folder and everything the tests
    // wrote there.
    std::unique_ptr<QTemporaryDir> m_folder;
    // The window under test, rebuilt by init for each test.
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowTest::init() {
    // Every test gets its own folder, so files written by one test never reach another.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    const std::filesystem::path folder = m_folder->path().toStdString();
    writeDrawFile(folder / "Powerball.dat");
    // The window is opened on the folder and reads Powerball.dat from it.
    m_window = std::make_unique<MainWindow>(folder);
    m_window->show();
    // Focus and key tests need an active window, so the fixture waits for activation before any
    // test runs.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The pages behind the first follow the first paint.
    QTRY_VERIFY(m_window->allPagesBuilt());
    // The first activation shows the newest draw.
    QTRY_VERIFY(panelText().contains(shortDate(kDraws.back().date)));
}

void MainWindowTest::cleanup() {
    // The window goes first, so it is closed before the folder holding its draw file is deleted.
    m_window.reset();
    m_folder.reset();
}

void MainWindowTest::typedTextIsValidated_data() {
    // Which of the six fields of row 6 receives the text.
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<QString>("typed");
    // What the field holds right after typing, before it is left.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hits"); // once the field is left

    // What the user typed stays where it is; a value that is no tip marks its row.
    QTest::newRow("white 69 stays") << 0 << u"69"_s << u"69"_s << u""_s;
    QTest::newRow("white 70 is marked") << 0 << u"70"_s << u"70"_s << u"ungültig"_s;
    QTest::newRow("white 0 is marked") << 3 << u"0"_s << u"0"_s << u"ungültig"_s;
    // The field drops leading zeros as it is typed, so "007" shows "7" and counts as a valid white
    // number.
    QTest::newRow("leading zeros go") << 4 << u"007"_s << u"7"_s << u""_s;
    QTest::newRow("letters are marked") << 1 << u"x"_s << u"x"_s << u"ungültig"_s;
    // 26 is the highest Powerball the sheet accepts, and 69 (two rows up) the highest white
    // number.
    QTest::newRow("powerball 26 stays") << 5 << u"26"_s << u"26"_s << u""_s;
    QTest::newRow("powerball 27 is marked") << 5 << u"27"_s << u"27"_s << u"ungültig"_s;
}

void MainWindowTest::typedTextIsValidated() {
    QFETCH(int, fieldIndex);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, hits);

    // Row 6 is used because no other test state touches it here.
    QLineEdit* edit = field(6, fieldIndex);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Moving the focus to another field is what counts as leaving it and starts the sheet check.
    field(0, 0)->setFocus();
    // QTRY waits, because the check may come after the focus change rather than during it.
    QTRY_COMPARE(label(TipSheet::hitsLabelName(6))->text(), hits);
    // A border in the field's style sheet is the mark of a refused value: present exactly when the
    // hits label reports one.
    QCOMPARE(edit->styleSheet().contains(u"border"_s), !hits.isEmpty());
}

void MainWindowTest::repeatedNumberIsMarkedAndRefusedForPrintAndHandOver() {
    // Row 2 holds 7 three times; the Powerball 9 repeats the white 9, which is not a duplicate
    // because it is a different number pool.
    typeRow(2, {u"7"_s, u"7"_s, u"7"_s, u"8"_s, u"9"_s, u"9"_s});
    field(0, 0)->setFocus();
    QTRY_COMPARE(label(TipSheet::hitsLabelName(2))->text(), u"doppelt"_s);
    QCOMPARE(label(TipSheet::hitsLabelName(2))->toolTip(),
             u"Die Zahl 7 steht zweimal in der Reihe"_s);
    QVERIFY(field(2, 0)->styleSheet().contains(u"border"_s));
    QVERIFY(field(2, 1)->styleSheet().contains(u"border"_s));
    // The 8 in position 3 is not part of the duplicate, so its field keeps an empty style sheet.
    QVERIFY(field(2, 3)->styleSheet().isEmpty());
    // An invalid row gets no cross sum.
    QCOMPARE(label(TipSheet::crossSumLabelName(2))->text(), QString()); // not checked

    // Neither handed over nor printed: the box names the row.
    const std::filesystem::path folder = m_folder->path().toStdString();
    // Two refusal boxes are expected, one for printing and one for handing over, plus one spare,
    // so an unexpected third box is recorded instead of left open.
    answerNext(3);
    child<QPushButton>(u"printTipsButton"_s)->click();
    m_window->findChild<QAction*>(u"actionHandOver"_s)->trigger();
    // Holds every prompt the window raised, so its size proves that both commands refused exactly
    // once.
    const std::vector<Asked>& asked = m_window->prompts().asked();
    QCOMPARE(asked.size(), std::size_t(2));
    for (const Asked& box : asked)
        QCOMPARE(box.text, u"Tipp 3 ist kein gültiger Tipp: Die Zahl 7 steht zweimal in der "
                           u"Reihe. Bitte korrigieren Sie ihn zuerst."_s);
    // Neither output path was created in the folder, so nothing was written for the invalid row.
    QVERIFY(!std::filesystem::exists(folder / "Tipp.txt"));
    QVERIFY(!std::filesystem::exists(folder / "Tipps"));
}

void MainWindowTest::leavingAFieldChecksTheSheet() {
    // A dark theme: the plain hit count takes its text colour, never a fixed black.
    struct PaletteBack {
        QPalette kept = QApplication::palette();
        ~PaletteBack() { QApplication::setPalette(kept); }
    } paletteBack;
    QPalette dark = paletteBack.kept;
    const QColor lightText(230, 230, 230);
    dark.setColor(QPalette::WindowText, lightText);
    QApplication::setPalette(dark);

    // Against the newest draw 2 7 19 60 61, Powerball 9.
    typeRow(0, {u"40"_s, u"7"_s, u"33"_s, u"2"_s, u"19"_s, u"9"_s});
    // Row 1 hits only 7 and 2 and misses the Powerball (1), so it reads "2".
    typeRow(1, {u"52"_s, u"7"_s, u"50"_s, u"51"_s, u"2"_s, u"1"_s});

    const std::array<QString, 5> sorted = {u"2"_s, u"7"_s, u"19"_s, u"33"_s, u"40"_s};
    for (int f = 0; f < 5; ++f) {
        QCOMPARE(field(0, f)->text(), sorted[static_cast<std::size_t>(f)]);
        // After the check the white numbers are sorted, and 2, 7 and 19 land in positions 0 to 2,
        // so only those three turn lime; 33 and 40 keep the window colour.
        QCOMPARE(field(0, f)->palette().color(QPalette::Base), f < 3 ? kLime : windowColor());
    }
    QCOMPARE(field(0, 5)->palette().color(QPalette::Base), kRed);
    QLabel* hits = label(TipSheet::hitsLabelName(0));
    QCOMPARE(hits->text(), u"3 + PB"_s);
    // A hit count that includes the Powerball is drawn in marked red, adjusted to the label's
    // background.
    QCOMPARE(hits->palette().color(QPalette::WindowText), markedRed(hits));
    QCOMPARE(label(TipSheet::crossSumLabelName(0))->text(), u"101"_s);

    // Two hits and no Powerball: the text colour, and the Powerball field keeps the window
    // colour.
    QCOMPARE(field(1, 0)->text(), u"2"_s);
    QLabel* twoHits = label(TipSheet::hitsLabelName(1));
    QCOMPARE(twoHits->text(), u"2"_s);
    // Without the Powerball the count takes the palette's WindowText, here the light text of the
    // dark theme.
    QCOMPARE(twoHits->palette().color(QPalette::WindowText), lightText);
    QCOMPARE(field(1, 5)->palette().color(QPalette::Base), windowColor());

    // A row that was checked and then loses a number keeps its cross sum, loses its hits.
    QLineEdit* first = field(0, 0);
    first->setFocus();
    // Selecting, deleting and tabbing out empties the first field, which leaves the row
    // incomplete.
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClick(first, Qt::Key_Tab);
    // An incomplete row loses its hit count, while the cross sum from the last complete check
    // stays.
    QCOMPARE(hits->text(), QString());
    QCOMPARE(label(TipSheet::crossSumLabelName(0))->text(), u"101"_s);
    // The lime marks go as well: field 1, still holding the drawn 7, is back to the window colour.
    QCOMPARE(field(0, 1)->palette().color(QPalette::Base), windowColor());
}

void MainWindowTest::hitTextHintNamesThePrize() {
    // Against the newest draw 2 7 19 60 61, Powerball 9, Power Play 4.
    typeRow(0, {u"40"_s, u"7"_s, u"33"_s, u"2"_s, u"19"_s, u"9"_s});
    QLabel* hits = label(TipSheet::hitsLabelName(0));
    // The tooltip gives the prize class, the base prize, the prize multiplied by the newest draw's
    // Power Play 4 (100 $ × 4 = 400 $) and the odds.
    QCOMPARE(hits->text(), u"3 + PB"_s);
    QCOMPARE(hits->toolTip(), u"Gewinnklasse: 3 + PB\nGewinn: 100 $\nmit Power Play: 400 $\n"
                              u"Chance: 1 zu 14.494,11"_s);
    // Status panel 1 shows the total over all checked rows.
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(),
             u"Gewinn des Tipps: 100 $ (mit Power Play: 400 $)"_s);

    // A second winning row adds to the total; an unchecked row has no hint.
    typeRow(1, {u"2"_s, u"7"_s, u"19"_s, u"60"_s, u"1"_s, u"1"_s});
    QCOMPARE(label(TipSheet::hitsLabelName(1))->toolTip(),
             u"Gewinnklasse: 4\nGewinn: 100 $\nmit Power Play: 400 $\nChance: 1 zu 36.525,17"_s);
    // The totals add up across rows: 100 + 100 = 200 $, and 400 + 400 = 800 $ with Power Play.
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(),
             u"Gewinn des Tipps: 200 $ (mit Power Play: 800 $)"_s);
    // Row 2 was never filled, so it has no check and no hint.
    QCOMPARE(label(TipSheet::hitsLabelName(2))->toolTip(), QString());
}

void MainWindowTest::lockedRowSurvivesClearing() {
    typeRow(0, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    // Row 6 repeats the newest draw exactly, so it reads "5 + PB" with cross sum 2+7+19+60+61 =
    // 149.
    typeRow(6, {u"2"_s, u"7"_s, u"19"_s, u"60"_s, u"61"_s, u"9"_s});
    QLabel* caption = label(TipSheet::captionName(6));
    const QColor unlocked = caption->palette().color(QPalette::WindowText);

    // Clicking a row's caption locks it, and a locked caption is drawn in marked red.
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(caption->palette().color(QPalette::WindowText), markedRed(caption));

    // Clearing empties every unlocked row, including its marks and labels, and leaves the locked
    // row with its numbers, colours and results.
    QTest::mouseClick(child<QPushButton>(u"clearAllTipsButton"_s), Qt::LeftButton);
    for (int f = 0; f < 6; ++f) {
        QCOMPARE(field(0, f)->text(), QString());
        QCOMPARE(field(0, f)->palette().color(QPalette::Base), windowColor());
    }
    QCOMPARE(label(TipSheet::hitsLabelName(0))->text(), QString());
    QCOMPARE(label(TipSheet::crossSumLabelName(0))->text(), QString());
    QCOMPARE(field(6, 4)->text(), u"61"_s);
    QCOMPARE(field(6, 4)->palette().color(QPalette::Base), kLime);
    QCOMPARE(label(TipSheet::hitsLabelName(6))->text(), u"5 + PB"_s);
    QCOMPARE(label(TipSheet::crossSumLabelName(6))->text(), u"149"_s);

    // A second click unlocks the row, the caption returns to its earlier colour, and the next
    // clearing empties it.
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(caption->palette().color(QPalette::WindowText), unlocked);
    QTest::mouseClick(child<QPushButton>(u"clearAllTipsButton"_s), Qt::LeftButton);
    QCOMPARE(field(6, 4)->text(), QString());
}

void MainWindowTest::browsingStopsAtBothEnds() {
    // One button click and the index in kDraws of the draw expected on the panel afterwards.
    struct Step {
        const char* button;
        int shownDraw;
    };
    // The walk starts at index 3, the newest draw that init shows, and tests both ends before
    // leaving each.
    const Step steps[] = {
        {"nextDrawButton", 3}, // already the newest: stays
        {"previousDrawButton", 2}, {"previousDrawButton", 1},
        {"previousDrawButton", 0}, {"previousDrawButton", 0}, // already the oldest: stays
        {"nextDrawButton", 1},
    };
    for (const Step& step : steps) {
        QTest::mouseClick(child<QToolButton>(QString::fromLatin1(step.button)), Qt::LeftButton);
        const Draw& draw = kDraws[static_cast<std::size_t>(step.shownDraw)];
        // The expected cross sum comes from the fixture, e.g. index 2 gives 7+19+40+55+66 = 187.
        int sum = 0;
        for (int white : draw.white)
            sum += white;
        QVERIFY2(panelText().contains(shortDate(draw.date)), qPrintable(panelText()));
        QVERIFY(panelText().contains(u"PB: %1 PP: %2"_s.arg(draw.powerball).arg(draw.powerPlay)));
        // The database page's label mirrors the panel text exactly.
        QCOMPARE(child<QLabel>(u"databaseDrawLabel"_s)->text(), panelText());
        QCOMPARE(child<QLabel>(u"panelCrossSumLabel"_s)->text(), u"Quersumme: %1"_s.arg(sum));
        // Browsing also moves the date picker to the shown draw.
        QCOMPARE(pickedDate(), draw.date);
    }
}

void MainWindowTest::checkButtonLocatesThePickedDate_data() {
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<int>("shownDraw");
    // The tip is exactly the draw of 3 Jan, so every other row measures how many of its numbers
    // another draw shares.
    QTest::addColumn<QString>("hits"); // of the tip 10 20 30 40 50, Powerball 11

    QTest::newRow("a draw day") << QDate(2024, 1, 3) << 1 << u"5 + PB"_s;
    // 4 Jan has no draw, so the later draw of 6 Jan is used; it shares only 40 with the tip.
    QTest::newRow("between two draws: the later") << QDate(2024, 1, 4) << 2 << u"1"_s;
    // A date before the first draw selects the first draw (1 2 3 4 5, Powerball 6), which shares
    // nothing with the tip.
    QTest::newRow("before the first") << QDate(2000, 5, 17) << 0 << u"0"_s;
    // A date after the last draw selects the newest draw, which shares nothing with the tip.
    QTest::newRow("after the last") << QDate(2025, 2, 1) << 3 << u"0"_s;
}

void MainWindowTest::checkButtonLocatesThePickedDate() {
    QFETCH(QDate, picked);
    QFETCH(int, shownDraw);
    QFETCH(QString, hits);

    typeRow(0, {u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"11"_s});
    child<QDateEdit>(u"selectedDatePicker"_s)->setDate(picked);
    // The check button both finds the draw for the picked date and checks row 0 against it.
    QTest::mouseClick(child<QPushButton>(u"checkSelectedDateButton"_s), Qt::LeftButton);

    const Draw& draw = kDraws[static_cast<std::size_t>(shownDraw)];
    QVERIFY2(panelText().contains(shortDate(draw.date)), qPrintable(panelText()));
    // The picker is moved to the draw that was found, not left on the picked date.
    QCOMPARE(pickedDate(), draw.date);
    QCOMPARE(label(TipSheet::hitsLabelName(0))->text(), hits);
}

void MainWindowTest::hintOfControlUnderMouseGoesToStatusBar() {
    auto* previous = child<QToolButton>(u"previousDrawButton"_s);
    // An enter event at (2, 2) in local, scene and global coordinates, sent straight to the widget
    // as if the mouse had moved onto it.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(previous, &enter);
    // The control's hint appears in status panel 1.
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(), u"vorhergehende Ziehung anzeigen"_s);

    // Caption labels carry a hint too; row 11's caption is used here.
    QLabel* caption = label(TipSheet::captionName(11));
    QApplication::sendEvent(caption, &enter);
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(),
             u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"_s);
}

void MainWindowTest::failingCommandIsReportedOnceAndWindowStaysUsable() {
    // A draw file that cannot be read: a folder in its place.
    const std::filesystem::path drawFile =
        std::filesystem::path(m_folder->path().toStdString()) / "Powerball.dat";
    // With a folder where the draw file should be, any command that reads the draws fails.
    std::filesystem::remove(drawFile);
    std::filesystem::create_directory(drawFile);

    // A real box: what is checked is that its focus, taken and given back, brings no second
    // one.
    QStringList reports;
    QList<Qt::TextFormat> formats;
    // DialogWatch hands each QMessageBox that appears to the lambda, which records its format and
    // text, accepts it and gives the focus back to the main window.
    const DialogWatch<QMessageBox> boxes([this, &reports, &formats](QMessageBox* box) {
        formats << box->textFormat();
        reports << box->text();
        box->accept();
        // The window manager gives the focus back to the main window.
        m_window->activateWindow();
    });
    QTest::mouseClick(child<QToolButton>(u"previousDrawButton"_s), Qt::LeftButton);
    // Allows up to ten seconds for the first box, as the command and its report run through the
    // event loop.
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 10000);
    // A second box would come with the focus coming back to the main window, or from the
    // activation that came meanwhile and runs once the command has ended: when the window
    // has the focus again and what was posted until then has run, that moment has passed.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // A queued call runs only after every event posted before it, so once it has run, any second
    // box caused by the reactivation would already have appeared.
    bool postedBeforeRan = false;
    QMetaObject::invokeMethod(
        this, [&postedBeforeRan] { postedBeforeRan = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(postedBeforeRan);

    // Exactly one box, shown in plain text, so a file name is shown literally and not read as
    // markup.
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});

    QCOMPARE(boxes.shown(), 1);
    QCOMPARE(reports.size(), 1);
    // The report names the file that could not be read.
    QVERIFY2(reports.first().contains(u"Powerball.dat"_s), qPrintable(reports.first()));

    // Puts a readable draw file back; the next click reads it and shows the second draw, proving
    // the window still works after the failure.
    std::filesystem::remove(drawFile);
    writeDrawFile(drawFile);
    QTest::mouseClick(child<QToolButton>(u"previousDrawButton"_s), Qt::LeftButton);
    QVERIFY(panelText().contains(shortDate(kDraws[1].date)));
}

void MainWindowTest::closingADialogChecksTheSelectedDateAgain() {
    // 2 Jan has no draw, so a new check of this date lands on 3 Jan, kDraws[1].
    child<QDateEdit>(u"selectedDatePicker"_s)->setDate(QDate(2024, 1, 2));

    // Any dialog owned by the window will do; what matters is that the window becomes active again
    // after it.
    QDialog dialog(m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
    // What the window manager does when a dialog goes: the main window becomes active.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    // Reactivation re-checks the picked date, so the panel moves from the newest draw to 3 Jan.
    QTRY_VERIFY2(panelText().contains(shortDate(kDraws[1].date)), qPrintable(panelText()));
}

void MainWindowTest::switchingPagesFromATipFieldShowsTheChosenPage() {
    // The page switch takes the focus from the field, and the check runs meanwhile.
    QLineEdit* edit = field(0, 0);
    edit->setFocus();
    // The field now holds unchecked text, so leaving it starts a check.
    QTest::keyClicks(edit, u"5"_s);
    auto* pages = child<QTabWidget>(u"pages"_s);
    // Clicks the centre of tab 3's header rather than calling setCurrentIndex, so the focus change
    // and the check happen as they do for a user.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(3).center());

    QCOMPARE(pages->currentIndex(), 3);
    // Page 3 holds the database label, so it being visible and the tip field hidden proves the
    // chosen page is on top.
    QVERIFY(child<QLabel>(u"databaseDrawLabel"_s)->isVisible());
    QVERIFY(!edit->isVisible());
}

void MainWindowTest::heightRescalesThePagesWidthDoesNot() {
    auto* pages = child<QTabWidget>(u"pages"_s);
    // The pages' font size and the first field's height at the window's first size, for comparison
    // after resizing.
    const qreal designedPoints = pages->font().pointSizeF();
    const int designedFieldHeight = field(0, 0)->height();
    const QSize designed = m_window->size();

    // Only the height is doubled; the width stays as it was.
    m_window->resize(designed.width(), 2 * designed.height());
    QTRY_COMPARE(m_window->height(), 2 * designed.height());
    // The font scales with the height: twice the height, twice the point size.
    QCOMPARE(pages->font().pointSizeF(), 2 * designedPoints);
    // The field must grow beyond one and a half times its height, e.g. from 20 to more than 30
    // pixels.
    QTRY_VERIFY(field(0, 0)->height() > designedFieldHeight * 3 / 2);

    // The larger font may widen what the pages need; wider than that still keeps the font.
    const int wider = std::max(m_window->width(), m_window->minimumSizeHint().width()) + 100;
    m_window->resize(wider, m_window->height());
    QTRY_COMPARE(m_window->width(), wider);
    // Extra width leaves the font as the height set it.
    QCOMPARE(pages->font().pointSizeF(), 2 * designedPoints);
}

void MainWindowTest::statisticControlsDrawTheChart_data() {
    QTest::addColumn<QString>("control");
    // The StatisticKind passed as an int, for the test data table.
    QTest::addColumn<int>("kind");
    using powerball::StatisticKind;
    // Menu actions and buttons paired with the statistic each should run; several share a kind, so
    // both ways in are tested.
    const std::pair<const char*, StatisticKind> controls[] = {
        {"actionNumberFrequency", StatisticKind::NumberFrequency},
        {"actionOverdueNumbers", StatisticKind::OverdueNumbers},
        {"actionPowerballFrequency", StatisticKind::PowerballFrequency},
        {"actionOverduePowerballs", StatisticKind::OverduePowerballs},
        {"actionPairs", StatisticKind::Pairs},
        {"actionTriples", StatisticKind::Triples},
        {"actionQuads", StatisticKind::Quads},
        {"actionCrossSums", StatisticKind::CrossSums},
        {"pairsButton", StatisticKind::Pairs},
        {"triplesButton", StatisticKind::Triples},
        {"quadsButton", StatisticKind::Quads},
        {"overdueButton", StatisticKind::OverdueNumbers},
        {"overduePowerballButton", StatisticKind::OverduePowerballs},
        {"tipDistributionButton", StatisticKind::TipDistribution},
    };
    for (const auto& [control, kind] : controls)
        QTest::newRow(control) << QString::fromLatin1(control) << static_cast<int>(kind);
}

void MainWindowTest::statisticControlsDrawTheChart() {
    QFETCH(QString, control);
    QFETCH(int, kind);
    // Counting the draws from the first one on, every statistic has bars to show.
    child<QDateEdit>(u"StartDate"_s)->setDate(kDraws.front().date);
    // The picker's date reaches the state as a DrawCalendar day number.
    QCOMPARE(m_window->state().startDate, double(DrawCalendar::dayNumber(2024, 1, 1)));
    typeRow(0, {u"2"_s, u"7"_s, u"19"_s, u"40"_s, u"66"_s, u"9"_s});

    // What the statistic makes of the window's state, run on a copy of it.
    powerball::AppState expected = m_window->state();
    // The copy drops the change callback, so running the statistic on it does not notify the
    // window.
    expected.onChanged = nullptr;
    powerball::runStatistic(expected, static_cast<powerball::StatisticKind>(kind));
    // An empty expected chart would make the comparisons below prove nothing.
    QVERIFY(expected.chart.barCount() > 0);

    // The name is tried as an action first and otherwise used as a push button.
    if (auto* action = m_window->findChild<QAction*>(control))
        action->trigger();
    else
        child<QPushButton>(control)->click();
    // The wait cursor set during the statistic is gone once the trigger returns.
    QVERIFY(!QApplication::overrideCursor());

    const powerball::StatisticChart& shown = m_window->state().chart;
    QCOMPARE(shown.bars(), expected.chart.bars());
    QCOMPARE(shown.caption(), expected.chart.caption());
    // The window brings to the front the page that the state names.
    QCOMPARE(child<QTabWidget>(u"pages"_s)->currentIndex(),
             static_cast<int>(m_window->state().pageInFront));

    // The chart page draws its chart when it comes into view.
    child<QTabWidget>(u"pages"_s)->setCurrentIndex(static_cast<int>(powerball::Page::Chart));
    QChart* chart = child<QChartView>(u"statisticChartView"_s)->chart();
    auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().at(0));
    // The first series holds the bars without value labels; the second series stays hidden.
    QVERIFY(bars && bars->isVisible() && !bars->isLabelsVisible());
    QVERIFY(!chart->series().at(1)->isVisible());
    // For each bar, exactly one bar set holds its value and has the bar's colour, and all other
    // sets hold 0 there; a zero bar appears in no set.
    for (int i = 0; i < shown.barCount(); ++i) {
        const powerball::ChartBar& bar = shown.bars()[static_cast<std::size_t>(i)];
        int colored = 0;
        for (QBarSet* set : bars->barSets()) {
            if (set->at(i) == 0)
                continue;
            ++colored;
            QCOMPARE(set->at(i), qreal(bar.value));
            QCOMPARE(set->color(), QColor(bar.color.red, bar.color.green, bar.color.blue));
        }
        QCOMPARE(colored, bar.value == 0 ? 0 : 1);
    }
    auto* numbers = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
    QTextDocument title;
    // The axis title is HTML; turning it into plain text and replacing non-breaking spaces with
    // spaces lets it be compared with the caption.
    title.setHtml(numbers->titleText());
    QCOMPARE(title.toPlainText().replace(QChar::Nbsp, u' ').toStdString(), shown.caption());
    QCOMPARE(numbers->categoriesLabels().first(), QString::number(shown.bars().front().x));
    // Each category label names the x value of the bar at the label's end value, so the labels
    // line up with the bars.
    for (const QString& label : numbers->categoriesLabels()) {
        const auto at = static_cast<std::size_t>(numbers->endValue(label));
        QCOMPARE(QString::number(shown.bars().at(at).x), label);
    }
    // Bars sit at 0 to count − 1, so the axis ends half a bar past the last, e.g. 69 bars give
    // 68.5.
    QCOMPARE(numbers->max(), shown.barCount() - 0.5);
    auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).at(0));
    // A flat range (all bars alike) cannot be drawn; the axis then spans one unit.
    const powerball::AxisRange range = shown.shownRange();
    QCOMPARE(values->min(), qreal(range.minimum));
    QCOMPARE(values->max(), qreal(std::max(range.maximum, range.minimum + 1)));
    // Every bar shows, the rarest number's too.
    for (const powerball::ChartBar& bar : shown.bars())
        QVERIFY2(bar.value > values->min() || bar.value <= 0, qPrintable(QString::number(bar.x)));
    // Red and green bars say what they stand for.
    const bool twoColours =
        std::any_of(shown.bars().begin(), shown.bars().end(), [](const powerball::ChartBar& bar) {
            return bar.color == powerball::BarColors::Red;
        });
    QCOMPARE(chart->legend()->isVisible(), twoColours);
}

void MainWindowTest::updateShortcutWinsInEveryField_data() {
    // The page that must be in front for the control to take the focus.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("fieldName");
    // Whether Ctrl+A must select text in the control rather than start an update.
    QTest::addColumn<bool>("textField");
    QTest::newRow("tip field") << 0 << u"Edit1"_s << true;
    QTest::newRow("spin box") << 0 << u"UpDown8"_s << true;
    QTest::newRow("date field") << 3 << u"selectedDatePicker"_s << true;
    QTest::newRow("proxy field") << 4 << u"ProxyHostEdit"_s << true;
    QTest::newRow("results file address") << 4 << u"FeedURLEdit"_s << true;
    QTest::newRow("button") << 3 << u"updateDatabaseButton"_s << false;
}

// Ctrl+A starts the update from the window; in a text field it selects the field's text (it
// once started a download from the results file's address field).
void MainWindowTest::updateShortcutWinsInEveryField() {
    QFETCH(int, page);
    QFETCH(QString, fieldName);
    QFETCH(bool, textField);
    EmptyUpdateServer server;
    // The update server is the source, so a wrongly started update would go to the empty test
    // server and be counted there.
    child<QRadioButton>(u"ServerSourceRadio"_s)->click(); // the walk of the update server
    auto* address = child<QLineEdit>(u"URLEdit"_s);
    address->selectAll();
    QTest::keyClicks(address, server.base());
    if (fieldName == u"FeedURLEdit"_s) {
        // The results file's address is open to typing while it is the source; a download
        // started by mistake would reach the test's own server.
        child<QRadioButton>(u"FeedSourceRadio"_s)->click();
        auto* feed = child<QLineEdit>(u"FeedURLEdit"_s);
        feed->selectAll();
        QTest::keyClicks(feed, server.base() + u"/rows.csv"_s);
    }

    child<QTabWidget>(u"pages"_s)->setCurrentIndex(page);
    QWidget* focused = child<QWidget>(fieldName);
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    // Spin boxes and date edits are not line edits themselves, so their inner QLineEdit is used.
    auto* edit = qobject_cast<QLineEdit*>(focused);
    if (!edit)
        edit = focused->findChild<QLineEdit*>();
    if (edit) {
        // The field gets some text, and nothing is selected, so a full selection afterwards can
        // only come from Ctrl+A.
        if (edit->text().isEmpty())
            QTest::keyClicks(edit, u"7"_s);
        edit->deselect();
    }
    QTimer stopper;
    // Every 5 ms the timer stops an update once the server has seen a request, so a wrongly
    // started update still ends and the key press returns.
    connect(&stopper, &QTimer::timeout, this, [&] {
        if (m_window->state().updateRunning() && server.requests() > 0)
            child<QPushButton>(u"stopUpdateButton"_s)->click();
    });
    stopper.start(5);
    // The key goes to whatever widget holds the focus, as a user's key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    stopper.stop();
    QVERIFY(!m_window->state().updateRunning());
    if (textField) {
        // In a text field, Ctrl+A reaches no server and selects the whole text.
        QCOMPARE(server.requests(), 0);
        QVERIFY(edit);
        QVERIFY(!edit->text().isEmpty());
        QCOMPARE(edit->selectedText(), edit->text());
    } else {
        // On a button, Ctrl+A reaches the window and the update starts.
        QVERIFY(server.requests() > 0);
    }
}

void MainWindowTest::updateLocksMaintenanceUntilItEnds_data() {
    QTest::addColumn<QString>("trigger");
    // Whether the running update is ended by closing the window instead of pressing stop.
    QTest::addColumn<bool>("closeWhileRunning");
    QTest::newRow("draw panel, stop") << u"updateDrawsButton"_s << false;
    QTest::newRow("database page, stop") << u"updateDatabaseButton"_s << false;
    QTest::newRow("menu, close") << u"actionLoadDraws"_s << true;
}

void MainWindowTest::updateLocksMaintenanceUntilItEnds() {
    QFETCH(QString, trigger);
    QFETCH(bool, closeWhileRunning);
    EmptyUpdateServer server;
    child<QRadioButton>(u"ServerSourceRadio"_s)->click(); // the walk of the update server
    auto* address = child<QLineEdit>(u"URLEdit"_s);
    address->selectAll();
    QTest::keyClicks(address, server.base());
    // The typed address reaches the state's internet settings.
    QCOMPARE(m_window->state().internet.url, server.base().toStdString());

    // Controls that change the draw file and must stay disabled while an update runs.
    const QStringList locked = {u"updateDrawsButton"_s, u"updateDatabaseButton"_s,
                                u"deleteDrawButton"_s, u"enterDrawButton"_s};
    auto* stop = child<QPushButton>(u"stopUpdateButton"_s);
    // The stop button is only shown during an update.
    QVERIFY(stop->isHidden());

    // Looks at the window while the update runs, then ends it. The watcher runs whenever the
    // window runs its events, so it sees the first request as soon as the server has it.
    bool seenRunning = false;
    int requestsAtStop = 0;
    QTimer watcher;
    // Acts once, on the first tick at which the update runs and the server has a request: it
    // records the request count, checks the locks and then ends the update.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (!m_window->state().updateRunning() || seenRunning || server.requests() == 0)
            return;
        seenRunning = true;
        requestsAtStop = server.requests();
        for (const QString& name : locked)
            QVERIFY2(!child<QWidget>(name)->isEnabled(), qPrintable(name));
        QVERIFY(!stop->isHidden());
        // The menu action stays enabled during the run.
        QVERIFY(m_window->findChild<QAction*>(u"actionLoadDraws"_s)->isEnabled());
        if (closeWhileRunning) {
            m_window->close();
            // A close during the update does not hide the window at once; the update has to end
            // first.
            QVERIFY(m_window->isVisible());
        } else {
            stop->click();
        }
    });
    // A zero-interval timer fires each time the event loop runs, so the watcher sees the first
    // request as early as possible.
    watcher.start(0);

    // The trigger returns only once the update has ended.
    if (auto* action = m_window->findChild<QAction*>(trigger))
        action->trigger();
    else
        child<QAbstractButton>(trigger)->click();
    watcher.stop();

    QVERIFY(seenRunning);
    QVERIFY(!m_window->state().updateRunning());
    // The walk ended before the next request: the one under way was the last.
    QCOMPARE(server.requests(), requestsAtStop);
    QVERIFY(stop->isHidden());
    // Status panel 0 shows the status text held in the state.
    QCOMPARE(child<QLabel>(u"statusPanel0"_s)->text().toStdString(), m_window->state().status[0]);
    if (closeWhileRunning) {
        // The refused close comes back once the update has ended, and the window then hides.
        QTRY_VERIFY(!m_window->isVisible());
    } else {
        // Every locked control is enabled again after the stop.
        for (const QString& name : locked)
            QVERIFY2(child<QWidget>(name)->isEnabled(), qPrintable(name));
    }
}

void MainWindowTest::enteredDrawIsStoredShownDrawDeleted() {
    const powerball::DrawHistory history(std::filesystem::path(m_folder->path().toStdString()) /
                                         "Powerball.dat");
    // Fills the entry dialog with 10 Jan, whites 44 3 17 28 9 and Powerball 12, then presses OK.
    const DialogWatch<DrawEntryDialog> entry([](DrawEntryDialog* dialog) {
        dialog->findChild<QDateEdit*>(u"entryDatePicker"_s)->setDate(QDate(2024, 1, 10));
        const int white[] = {44, 3, 17, 28, 9};
        for (int i = 0; i < 5; ++i)
            dialog->findChild<QSpinBox*>(u"whiteSpin%1"_s.arg(i + 1))->setValue(white[i]);
        dialog->findChild<QSpinBox*>(u"powerballSpin"_s)->setValue(12);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    child<QPushButton>(u"enterDrawButton"_s)->click();

    const std::vector<powerball::DrawRecord> entered = history.readAll();
    // The entered draw is added as the last record.
    QCOMPARE(entered.size(), kDraws.size() + 1);
    const powerball::DrawRecord& stored = entered.back();
    QCOMPARE(stored.date, double(DrawCalendar::dayNumber(2024, 1, 10)));
    const powerball::DrawNumbers numbers = stored.drawNumbers();
    // white() counts from 1 over the sorted numbers, so the first is 3 and the fifth is 44.
    QCOMPARE((std::array{numbers.white(1), numbers.white(5), numbers.powerball()}),
             (std::array{3, 44, 12}));

    // The window shows the draw the dialog opened with; that one goes.
    const QString shown = child<QLabel>(u"databaseDrawLabel"_s)->text();
    QVERIFY2(shown.contains(shortDate(kDraws.back().date)), qPrintable(shown));
    // Deletion removes the draw the window shows, 8 Jan, not the one just entered.
    child<QPushButton>(u"deleteDrawButton"_s)->click();
    QVERIFY(!QApplication::overrideCursor());
    std::vector<double> dates;
    for (const powerball::DrawRecord& record : history.readAll())
        dates.push_back(record.date);
    std::vector<double> expected;
    // What remains: the fixture draws without 8 Jan, plus the entered 10 Jan.
    for (const int day : {1, 3, 6, 10})
        expected.push_back(DrawCalendar::dayNumber(2024, 1, day));
    QCOMPARE(dates, expected);
}

void MainWindowTest::deletionRemovesTheShownDrawAndCtrlZBringsItBack() {
    const powerball::DrawHistory history(std::filesystem::path(m_folder->path().toStdString()) /
                                         "Powerball.dat");
    const std::vector<powerball::DrawRecord> before = history.readAll();
    // Two later draws through "Eingeben", each from the newest draw the panel shows.
    std::vector<QDate> entered{QDate(2024, 1, 10), QDate(2024, 1, 13)};
    const DialogWatch<DrawEntryDialog> entry([&entered](DrawEntryDialog* dialog) {
        dialog->findChild<QDateEdit*>(u"entryDatePicker"_s)->setDate(entered.front());
        entered.erase(entered.begin());
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    child<QPushButton>(u"enterDrawButton"_s)->click();
    child<QPushButton>(u"enterDrawButton"_s)->click();
    QCOMPARE(history.readAll().size(), kDraws.size() + 2);
    // The status names the last entry and offers undo by Ctrl+Z.
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(),
             u"Ziehung vom 13.01.2024 gespeichert – Strg+Z nimmt die Eingabe zurück"_s);

    // Steps with the arrows; the draw the panel shows is the one that goes.
    for (const char* button : {"nextDrawButton", "nextDrawButton", "previousDrawButton"})
        QTest::mouseClick(child<QToolButton>(QString::fromLatin1(button)), Qt::LeftButton);
    const QString panel = panelText();
    QVERIFY2(panel.contains(u"10.01.24"_s), qPrintable(panel));
    QCOMPARE(pickedDate(), QDate(2024, 1, 10));
    child<QPushButton>(u"deleteDrawButton"_s)->click();
    std::vector<double> dates;
    for (const powerball::DrawRecord& record : history.readAll())
        dates.push_back(record.date);
    // 10 Jan is gone and every other draw stays, as the size check confirms.
    QCOMPARE(std::count(dates.begin(), dates.end(), double(DrawCalendar::dayNumber(2024, 1, 10))),
             0);
    QCOMPARE(dates.size(), kDraws.size() + 1);
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(),
             u"Ziehung vom 10.01.2024 gelöscht – Strg+Z stellt sie wieder her"_s);
    // After a deletion the undo button is enabled and its tooltip names what it would take back.
    auto* undo = child<QPushButton>(u"undoDrawButton"_s);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->toolTip(), u"Rückgängig: Löschen der Ziehung vom 10.01.2024"_s);

    // Ctrl+Z, three times: the deletion, then both entries are taken back.
    // From a button: a text field keeps Ctrl+Z for its own typing.
    m_window->activateWindow(); // as the window manager does when the dialogs have gone
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The key presses go to a button, because a text field would take Ctrl+Z for itself.
    QWidget* button = child<QPushButton>(u"clearAllTipsButton"_s);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    // Three undos take back the deletion and both entries, leaving the file as it was at the
    // start.
    QVERIFY(history.readAll() == before);
    QVERIFY(!undo->isEnabled());
    // With nothing left to undo, the button is disabled and its tooltip is plain.
    QCOMPARE(undo->toolTip(), u"Rückgängig"_s);
}

void MainWindowTest::importButtonStoresTheChosenFileOnlyWhenAgreed() {
    const std::filesystem::path folder = m_folder->path().toStdString();
    const powerball::DrawHistory history(folder / "Powerball.dat");
    const std::vector<powerball::DrawRecord> before = history.readAll();
    {
        // A results file in binary mode so its CRLF endings are kept: 10 Jan is new and has no
        // multiplier, and 8 Jan repeats a stored draw.
        std::ofstream csv(folder / "results.csv", std::ios::binary);
        csv << "Draw Date,Winning Numbers,Multiplier\r\n"
               "01/10/2024,03 09 17 28 44 12,\r\n"
               "01/08/2024,02 07 19 60 61 09,4\r\n";
    }
    const QString file = QString::fromStdString((folder / "results.csv").string());
    QPushButton* import = child<QPushButton>(u"importDrawsButton"_s);
    QCOMPARE(import->text(), u"Importieren…"_s);

    // The file is chosen, the question is answered No: nothing changes.
    answerNext(1, file);
    answerNext(1);
    import->click();
    // A reference, so later prompts show up in it and its size counts all of them.
    const std::vector<Asked>& asked = m_window->prompts().asked();
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[0].kind, Asked::Kind::OpenFile);
    QCOMPARE(asked[0].filter, u"Ziehungen (*.csv)"_s);
    QCOMPARE(asked[1].kind, Asked::Kind::Question);
    // The question sums up the file against the history before anything is written: 10 Jan is new
    // and 8 Jan unchanged.
    QCOMPARE(asked[1].text,
             u"1 neue Ziehungen, 0 geänderte, 1 unverändert\n\nJetzt importieren?"_s);
    QVERIFY(history.readAll() == before);

    // The file dialog cancelled: no question at all.
    answerNext(1);
    import->click();
    QCOMPARE(asked.size(), std::size_t(3));
    QVERIFY(history.readAll() == before);

    // Yes: the new draw is stored, and nothing more is asked (the extra answer stays unused).
    answerNext(1, file);
    // Two answers are queued while one question is expected; that asked grows by exactly two shows
    // nothing more was asked.
    answerNext(2, u"yes"_s);
    import->click();
    QCOMPARE(asked.size(), std::size_t(5));
    QCOMPARE(asked.back().kind, Asked::Kind::Question);
    const std::vector<powerball::DrawRecord> after = history.readAll();
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.back().date, double(DrawCalendar::dayNumber(2024, 1, 10)));
    // An empty multiplier is stored as Power Play 0.
    QCOMPARE(after.back().drawNumbers().powerPlay(), 0);

    // The views follow the file: the new newest draw in full, with its cross sum, and the
    // arrows reach every stored draw from it.
    QCOMPARE(panelText(), u"Mi 10.01.24    3  9  17  28  44   PB: 12 PP: 0"_s);
    QCOMPARE(child<QLabel>(u"panelCrossSumLabel"_s)->text(), u"Quersumme: 101"_s);
    QCOMPARE(pickedDate(), QDate(2024, 1, 10));
    QCOMPARE(child<QLabel>(u"statusPanel1"_s)->text(), u"1 Ziehungen importiert"_s);
    // The arrows move from the imported draw back to 8 Jan and forward again.
    QTest::mouseClick(child<QToolButton>(u"previousDrawButton"_s), Qt::LeftButton);
    QVERIFY(panelText().contains(shortDate(kDraws.back().date)));
    QTest::mouseClick(child<QToolButton>(u"nextDrawButton"_s), Qt::LeftButton);
    QVERIFY(panelText().contains(u"10.01.24"_s));
}

void MainWindowTest::updateFromTheServerAppendsItsDraws() {
    namespace testing = powerball::testing;
    // The server knows two draws after the window's newest; the draw day after them is
    // not in yet, and the server says so.
    std::vector<powerball::DrawRecord> served = {
        testing::draw("2024-01-10", {1, 9, 22, 33, 44}, 5),
        testing::draw("2024-01-13", {2, 8, 21, 34, 45}, 6)};
    // The server and the window share a fixed today, whatever the machine's date.
    m_window->setClock(m_clock);
    const testing::TempFolder serverFolder;
    // A server process in its own folder that serves the CSV of the two draws and treats the given
    // date as today.
    const testing::UpdateServerProcess server(serverFolder,
                                              testing::writeCsv(serverFolder, "served.csv", served),
                                              DrawCalendar::isoDate(m_clock.today()));
    child<QRadioButton>(u"ServerSourceRadio"_s)->click(); // the walk of the update server
    auto* address = child<QLineEdit>(u"URLEdit"_s);
    address->selectAll();
    QTest::keyClicks(address, QString::fromStdString(server.base()));

    // One box is expected plus one spare.
    const auto& prompts = answerNext(2);
    QTest::mouseClick(child<QToolButton>(u"updateDrawsButton"_s), Qt::LeftButton);

    QCOMPARE(prompts.asked().size(), 1u);
    const Asked& message = prompts.asked().front();
    QCOMPARE(message.kind, Asked::Kind::Message);
    QCOMPARE(message.format, Qt::PlainText);
    // The box names 15 Jan 2024, the draw day after the newest served draw, which the server does
    // not have yet.
    QVERIFY2(message.text.contains(u"15.01.2024"_s), qPrintable(message.text));
    const powerball::DrawHistory history(std::filesystem::path(m_folder->path().toStdString()) /
                                         "Powerball.dat");
    const std::vector<powerball::DrawRecord> stored = history.readAll();
    // Both served draws are appended to the four fixture draws.
    QCOMPARE(stored.size(), kDraws.size() + served.size());
    QCOMPARE(stored.back().drawNumbers(), served.back().drawNumbers());
    // The panel follows the file: the newest draw in full, with its own cross sum.
    QVERIFY2(panelText().startsWith(u"Sa 13.01.24    2  8  21  34  45   PB: 6 PP: "_s),
             qPrintable(panelText()));
    // Cross sum of 2+8+21+34+45 = 110.
    QCOMPARE(child<QLabel>(u"panelCrossSumLabel"_s)->text(), u"Quersumme: 110"_s);
    QCOMPARE(pickedDate(), QDate(2024, 1, 13));
    // The window's client keeps its connection open; the server stops quickly once it goes.
    m_window.reset();
}

void MainWindowTest::updateThatFetchesNothingShowsWhy() {
    child<QRadioButton>(u"ServerSourceRadio"_s)->click(); // the walk of the update server
    auto* address = child<QLineEdit>(u"URLEdit"_s);
    address->selectAll();
    // A port nobody listens on, so the update fails to connect.
    const powerball::testing::ClosedPort nothingListens;
    QTest::keyClicks(address, QString::fromStdString(nothingListens.base()));

    const auto& prompts = answerNext(2);
    QTest::mouseClick(child<QToolButton>(u"updateDrawsButton"_s), Qt::LeftButton);

    QCOMPARE(prompts.asked().size(), 1u);
    const Asked& box = prompts.asked().front();
    QCOMPARE(box.format, Qt::PlainText);
    // The one box reports in plain text that nothing could be loaded from the update server.
    QVERIFY2(box.text.contains(u"vom Update-Server geladen werden"_s), qPrintable(box.text));
    const QString status = child<QLabel>(u"statusPanel0"_s)->text();
    QVERIFY(!status.isEmpty());
    // The status reports the outcome and does not stay on the loading text.
    QVERIFY(status != u"Loading"_s);
}

void MainWindowTest::failingStatisticShowsItsBoxWithoutWaitCursor() {
    const std::filesystem::path drawFile =
        std::filesystem::path(m_folder->path().toStdString()) / "Powerball.dat";
    std::filesystem::remove(drawFile);
    // As in the failing-command test, a folder replaces the draw file so reading the draws fails.
    std::filesystem::create_directory(drawFile);

    const auto& prompts = answerNext(2);
    child<QPushButton>(u"pairsButton"_s)->click();

    QCOMPARE(prompts.asked().size(), 1u);
    // The failure is recorded with the wait cursor already off, and no cursor remains afterwards.
    QCOMPARE(prompts.asked().front().kind, Asked::Kind::Failure);
    QVERIFY(!prompts.asked().front().waitCursor);
    QVERIFY(!QApplication::overrideCursor());
}

void MainWindowTest::secondPressStopsTheRun_data() {
    // Whether the second press is the Ctrl+R shortcut or a click on the button.
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("button") << false;
    QTest::newRow("Ctrl+R") << true;
}

// The window stays responsive during a run: the second press arrives as the stop, and the
// run hands back the caption, the cursor and the sheet.
void MainWindowTest::secondPressStopsTheRun() {
    QFETCH(bool, byShortcut);
    makeRunsEndless();
    typeRow(7, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    // Row 7's numbers are locked, so they must survive a run that is stopped.
    label(TipSheet::captionName(7))->setFocus();
    QTest::mouseClick(label(TipSheet::captionName(7)), Qt::LeftButton);
    QVERIFY(m_window->state().tips.row(7).locked);

    QString captionDuringRun;
    bool hourglassDuringRun = false;
    int countAtStop = 0;
    // The second press comes once the run is under way and has counted, however long that
    // takes on this machine.
    QTimer whenRunning;
    // Polls every 5 ms; it acts once the run is going and has counted at least one candidate,
    // records the caption, cursor and count, then makes the second press.
    connect(&whenRunning, &QTimer::timeout, this, [&] {
        if (!m_window->state().generatorRunning || m_window->state().generator.runCounter == 0)
            return;
        whenRunning.stop();
        captionDuringRun = calculateButton()->text();
        hourglassDuringRun = QApplication::overrideCursor() != nullptr;
        countAtStop = m_window->state().generator.runCounter;
        if (byShortcut)
            QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
        else
            calculateButton()->click();
    });
    whenRunning.start(5);
    // The click returns only after the run has ended, which here happens only through the second
    // press.
    calculateButton()->click();

    QCOMPARE(captionDuringRun, u"Stoppen"_s);
    QVERIFY(hourglassDuringRun);
    QVERIFY(countAtStop > 0);
    QCOMPARE(calculateButton()->text(), u"Tipps berechnen"_s);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!m_window->state().generatorRunning);
    // The locked row keeps its numbers, and rows 0, 5 and 11 stay empty, so a stopped run writes
    // no rows.
    QCOMPARE(rowTexts(7), (std::vector<QString>{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    for (int row : {0, 5, 11})
        QCOMPARE(field(row, 0)->text(), QString());
}

void MainWindowTest::finishedRunFillsTheChosenRows() {
    child<QSpinBox>(u"UpDown8"_s)->setValue(3);
    // Ctrl+R on the window starts a run, which here ends by itself.
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);

    QCOMPARE(calculateButton()->text(), u"Tipps berechnen"_s);
    // Rows 0 to 2 hold strictly rising whites from 1 to 69 and a Powerball from 1 to 26.
    for (int row = 0; row < 3; ++row) {
        int previous = 0;
        for (int f = 0; f < 5; ++f) {
            const int number = field(row, f)->text().toInt();
            QVERIFY2(number > previous && number <= 69, qPrintable(field(row, f)->text()));
            previous = number;
        }
        const int powerball = field(row, 5)->text().toInt();
        QVERIFY(powerball >= 1 && powerball <= 26);
    }
    // Row 3 is not filled: three rows were asked for.
    QCOMPARE(field(3, 0)->text(), QString());
}

void MainWindowTest::closingDuringARunStopsItFirst() {
    makeRunsEndless();
    bool closedAtOnce = true;
    bool closedDuringRun = false;
    QTimer whenRunning; // the close comes once the run is under way
    connect(&whenRunning, &QTimer::timeout, this, [&] {
        if (!m_window->state().generatorRunning)
            return;
        whenRunning.stop();
        closedDuringRun = true;
        // close() returns false while the run goes on, so the window is not closed at once.
        closedAtOnce = m_window->close();
    });
    whenRunning.start(5);
    calculateButton()->click();

    QVERIFY(closedDuringRun);
    QVERIFY(!closedAtOnce);
    // The run is ended first: the caption is back to its idle text, and the refused close then
    // completes.
    QCOMPARE(calculateButton()->text(), u"Tipps berechnen"_s);
    QTRY_VERIFY(!m_window->isVisible());
}

void MainWindowTest::poolDialogDecidesHowTheRunGoesOn_data() {
    QTest::addColumn<bool>("rebuild");
    // True presses the dialog's calculate button, false its abort button.
    QTest::newRow("Rechnen") << true;
    QTest::newRow("Abbrechen") << false;
}

// With the list shown, the pool comes ticked with its weights; "&Rechnen" goes on with the
// boxes as the user left them, the abort button ends the run.
void MainWindowTest::poolDialogDecidesHowTheRunGoesOn() {
    QFETCH(bool, rebuild);
    // This check box turns on showing the number list before a run.
    child<QCheckBox>(u"CheckBox20"_s)->click();
    QVERIFY(m_window->state().settings.showNumberList);

    bool poolShown = false;
    bool okCovered = false;
    bool cursorOverDialog = true;
    const DialogWatch<NumberListDialog> list([&](NumberListDialog* dialog) {
        auto* ok = dialog->findChild<QPushButton*>(u"okButton"_s);
        // The widget at the centre of the OK button is the calculate button, so OK is hidden under
        // it.
        okCovered = ok->parentWidget()->childAt(ok->geometry().center()) ==
                    dialog->findChild<QPushButton*>(u"calculateButton"_s);
        // No wait cursor is on while the dialog asks the user.
        cursorOverDialog = QApplication::overrideCursor() != nullptr;
        poolShown = true;
        for (int n = 1; n <= 69; ++n) {
            auto* box = dialog->findChild<QCheckBox*>(u"CheckBox%1"_s.arg(n));
            // A box is ticked exactly when its tooltip weight is above 0.
            poolShown = poolShown && box->isChecked() == (box->toolTip().toInt() > 0);
            // Unticks every number up to 20, so a run that goes on may use only higher numbers.
            if (n <= 20 && box->isChecked())
                box->click();
        }
        dialog->findChild<QPushButton*>(rebuild ? u"calculateButton"_s : u"abortButton"_s)->click();
    });
    calculateButton()->click();

    QVERIFY(poolShown);
    QVERIFY(okCovered);
    QVERIFY(!cursorOverDialog);
    QCOMPARE(calculateButton()->text(), u"Tipps berechnen"_s);
    QVERIFY(!QApplication::overrideCursor());
    // An aborted run leaves the sheet empty.
    if (!rebuild) {
        QCOMPARE(field(0, 0)->text(), QString());
        return;
    }
    // The run used the boxes as left: every white number in rows 0 to 4 is above 20.
    for (int row = 0; row < 5; ++row)
        for (int f = 0; f < 5; ++f)
            QVERIFY2(field(row, f)->text().toInt() > 20, qPrintable(field(row, f)->text()));
}

void MainWindowTest::editedRowTakesTheTickedNumbers() {
    typeRow(0, {u"3"_s, u"17"_s, u"22"_s, u"45"_s, u"61"_s, u"9"_s});

    QString caption;
    std::vector<int> ticked;
    std::vector<int> yellow;
    bool pickerShown = false;
    {
        const DialogWatch<NumberListDialog> list([&](NumberListDialog* dialog) {
            caption = dialog->windowTitle();
            pickerShown = dialog->findChild<QPushButton*>(u"pickerButton"_s)->isVisible();
            for (int n = 1; n <= 69; ++n) {
                auto* box = dialog->findChild<QCheckBox*>(u"CheckBox%1"_s.arg(n));
                if (box->isChecked())
                    ticked.push_back(n);
                // Yellow marks the numbers the row already holds.
                if (box->palette().color(QPalette::Window) == QColor(Qt::yellow))
                    yellow.push_back(n);
            }
            // Unticks 45 and ticks 50, then confirms.
            dialog->findChild<QCheckBox*>(u"CheckBox45"_s)->click();
            dialog->findChild<QCheckBox*>(u"CheckBox50"_s)->click();
            dialog->findChild<QPushButton*>(u"okButton"_s)->click();
        });
        child<QToolButton>(u"Tipp1Edit"_s)->click();
    }

    QCOMPARE(caption, u"Zahlen für Tipp  1"_s);
    QVERIFY(pickerShown);
    // The editor opens with the row's white numbers ticked.
    QCOMPARE(ticked, (std::vector<int>{3, 17, 22, 45, 61}));
    QCOMPARE(yellow, ticked);
    // The row takes 50 in place of 45, keeps its sorted order and its Powerball.
    QCOMPARE(rowTexts(0),
             (std::vector<QString>{u"3"_s, u"17"_s, u"22"_s, u"50"_s, u"61"_s, u"9"_s}));

    // Abort leaves the row as it is.
    const DialogWatch<NumberListDialog> list([](NumberListDialog* dialog) {
        // The change made before Abort is dropped: the row still begins with 3.
        dialog->findChild<QCheckBox*>(u"CheckBox3"_s)->click();
        dialog->findChild<QPushButton*>(u"abortButton"_s)->click();
    });
    child<QToolButton>(u"Tipp1Edit"_s)->click();
    QCOMPARE(field(0, 0)->text(), u"3"_s);
}

// The same lucky number gives the same rows whether the list was shown and confirmed with
// Enter or not shown at all; the row editor then shows the weights the pool left in the list.
void MainWindowTest::confirmedListChangesNoRowAndKeepsItsWeights() {
    // Sets the lucky number 4711 through its input box, runs the generator and returns all twelve
    // rows.
    const auto runWithLuckyNumber = [this] {
        answerNext(1, u"4711"_s);
        child<QPushButton>(u"luckyNumberButton"_s)->click();
        calculateButton()->click();
        std::vector<std::vector<QString>> rows;
        for (int row = 0; row < 12; ++row)
            rows.push_back(rowTexts(row));
        return rows;
    };
    const auto plain = runWithLuckyNumber();
    // The plain run filled rows, so comparing against it proves something.
    QVERIFY(!plain.front().front().isEmpty());

    child<QCheckBox>(u"CheckBox20"_s)->click();
    std::map<int, QString> poolWeights;
    {
        const DialogWatch<NumberListDialog> list([&](NumberListDialog* dialog) {
            for (int n = 1; n <= 69; ++n)
                poolWeights[n] = dialog->findChild<QCheckBox*>(u"CheckBox%1"_s.arg(n))->toolTip();
            // Return confirms the list dialog without changing a box.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        // Same seed and an untouched list give the same rows as without the list.
        QCOMPARE(runWithLuckyNumber(), plain);
    }
    // At least one number has a weight above 1, so the weights below carry information.
    QVERIFY(std::any_of(poolWeights.begin(), poolWeights.end(),
                        [](const auto& entry) { return entry.second.toInt() > 1; }));

    std::map<int, QString> rowWeights;
    const DialogWatch<NumberListDialog> list([&](NumberListDialog* dialog) {
        for (int n = 1; n <= 69; ++n)
            rowWeights[n] = dialog->findChild<QCheckBox*>(u"CheckBox%1"_s.arg(n))->toolTip();
        dialog->findChild<QPushButton*>(u"abortButton"_s)->click();
    });
    child<QToolButton>(u"Tipp1Edit"_s)->click();
    // The editor of row 1 shows the same weights the pool showed during the run.
    QCOMPARE(rowWeights, poolWeights);
}

// Six presses: the first starts the picker, four fix one pick each, the sixth stops it.
void MainWindowTest::randomPickerFillsAnEmptyRow() {
    std::vector<QString> captions;
    bool timerStoppedOnClose = false;
    const DialogWatch<NumberListDialog> list([&](NumberListDialog* dialog) {
        // Each press is followed by a wait for the caption it should lead to.
        auto* picker = dialog->findChild<QPushButton*>(u"pickerButton"_s);
        for (int press = 1; press <= 6; ++press) {
            picker->click();
            // A running picker names the pick in hand on its next tick; wait for that tick
            // rather than for a fixed time, which a loaded machine may not give it.
            const QString expected = press < 6 ? u"%1 Stop"_s.arg(press) : u"Zufall"_s;
            (void)QTest::qWaitFor([&] { return picker->text() == expected; }, 10000);
            captions.push_back(picker->text());
        }
        dialog->findChild<QPushButton*>(u"okButton"_s)->click();
        // Closing the dialog leaves the picker stopped.
        timerStoppedOnClose = !dialog->pickerRunning();
    });
    // Opens the editor of the third row, row index 2.
    child<QToolButton>(u"Tipp3Edit"_s)->click();

    QCOMPARE(captions, (std::vector<QString>{u"1 Stop"_s, u"2 Stop"_s, u"3 Stop"_s, u"4 Stop"_s,
                                             u"5 Stop"_s, u"Zufall"_s}));
    QVERIFY(timerStoppedOnClose);
    // The picker filled row 2 with strictly rising whites from 1 to 69 and a Powerball from 1 to
    // 26.
    int previous = 0;
    for (int f = 0; f < 5; ++f) {
        const int number = field(2, f)->text().toInt();
        QVERIFY2(number > previous && number <= 69, qPrintable(field(2, f)->text()));
        previous = number;
    }
    const int powerball = field(2, 5)->text().toInt();
    QVERIFY(powerball >= 1 && powerball <= 26);
}

void MainWindowTest::luckyNumberSeedsTheRandomSource_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirmed");
    // The expected status text; empty means the proposal is taken, and "unchanged" means the
    // status stays as before.
    QTest::addColumn<QString>("status");
    QTest::newRow("typed number") << u"12345"_s << true << u"Glückszahl 12345 gesetzt"_s;
    QTest::newRow("cancelled takes the proposal") << u"777"_s << false << QString();
    QTest::newRow("no number") << u"abc"_s << true << u"unchanged"_s;
}

void MainWindowTest::luckyNumberSeedsTheRandomSource() {
    QFETCH(QString, typed);
    QFETCH(bool, confirmed);
    QFETCH(QString, status);

    // A cancelled box gets no answer, which leaves the proposed number in force.
    const auto& prompts = answerNext(1, confirmed ? std::optional(typed) : std::nullopt);
    const QString before = child<QLabel>(u"statusPanel1"_s)->text();
    child<QPushButton>(u"luckyNumberButton"_s)->click();
    QCOMPARE(prompts.asked().size(), 1u);
    QCOMPARE(prompts.asked().front().kind, Asked::Kind::Text);
    // The input box opens with a proposed number as its default text.
    const QString proposal = prompts.asked().front().defaultText;

    // The proposal lies from 0 to 99998.
    QVERIFY(proposal.toInt() >= 0 && proposal.toInt() < 99999);
    const QString shown = child<QLabel>(u"statusPanel1"_s)->text();
    if (status.isEmpty()) {
        QCOMPARE(shown, u"Glückszahl %1 gesetzt"_s.arg(proposal));
        // Cancelling seeds the random source with the proposal and reports it.
        QCOMPARE(m_window->state().random.seed(), proposal.toUInt());
    } else if (status == u"unchanged"_s) {
        // Text that is not a number changes nothing shown.
        QCOMPARE(shown, before);
    } else {
        QCOMPARE(shown, status);
        // A typed number becomes the seed.
        QCOMPARE(m_window->state().random.seed(), typed.toUInt());
    }
}

// Creates the application object and runs every private slot of the class as a test case.
QTEST_MAIN(MainWindowTest)
// The results file as the source: Ctrl+A takes it whole and the new draws are stored and
// shown; the stored ones stay as they are.
void MainWindowTest::updateFromTheResultsFileAddsItsDraws() {
    powerball::testing::FakeHttpServer server;
    // Serves three draws newest first; the last repeats the stored 8 Jan, so two are new.
    server.routes().Get("/rows.csv", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Draw Date,Winning Numbers,Multiplier\n"
                             "01/13/2024,02 08 21 34 45 06,2\n"
                             "01/10/2024,01 09 22 33 44 05,3\n"
                             "01/08/2024,02 07 19 60 61 09,4\n",
                             "text/csv");
    });
    server.start();
    child<QRadioButton>(u"FeedSourceRadio"_s)->click();
    auto* address = child<QLineEdit>(u"FeedURLEdit"_s);
    // Choosing the results file as source enables its address field and disables the server
    // address.
    QVERIFY(address->isEnabled());
    QVERIFY(!child<QLineEdit>(u"URLEdit"_s)->isEnabled());
    address->selectAll();
    QTest::keyClicks(address, QString::fromStdString(server.base() + "/rows.csv"));
    QCOMPARE(m_window->state().internet.source, powerball::DrawSource::Feed);

    // Ctrl+A on the window starts the transfer and returns once it has ended.
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);

    const powerball::DrawHistory history(std::filesystem::path(m_folder->path().toStdString()) /
                                         "Powerball.dat");
    const std::vector<powerball::DrawRecord> stored = history.readAll();
    // Only the two new draws are added; 13 Jan is the last record.
    QCOMPARE(stored.size(), kDraws.size() + 2);
    QCOMPARE(stored.back().date, double(DrawCalendar::dayNumber(2024, 1, 13)));
    const powerball::MessageTable& messages = m_window->state().messages;
    // Status panel 0 shows the new-draws message with its placeholder filled by the count 2.
    QCOMPARE(child<QLabel>(u"statusPanel0"_s)->text().toStdString(),
             powerball::fillPlaceholders(messages.text(powerball::Msg::FeedNewDraws), {"2"}));
    // QTRY, since the panel may follow the stored draws after the transfer returns.
    QTRY_VERIFY(panelText().contains(u"13.01.24"_s));
}

void MainWindowTest::escapeStopsTheResultsFileTransfer() {
    powerball::testing::FakeHttpServer server;
    // Sent as it comes: a text type would be compressed, and the compressor holds it back.
    server.routes().Get("/rows.csv", [](const httplib::Request&, httplib::Response& response) {
        // The provider never ends: after the header it writes "0" every 20 ms, so only the client
        // can end the transfer.
        response.set_chunked_content_provider(
            "application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
                const std::string piece =
                    offset == 0 ? std::string("Draw Date,Winning Numbers,Multiplier\n") : "0";
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return sink.write(piece.data(), piece.size());
            });
    });
    server.start();
    child<QRadioButton>(u"FeedSourceRadio"_s)->click();
    auto* address = child<QLineEdit>(u"FeedURLEdit"_s);
    address->selectAll();
    QTest::keyClicks(address, QString::fromStdString(server.base() + "/rows.csv"));
    // The draw file's bytes before the transfer, to prove that a stopped transfer writes nothing.
    const std::vector<unsigned char> before = [this] {
        std::ifstream file(m_folder->filePath(u"Powerball.dat"_s).toStdString(), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    }();

    const powerball::MessageTable& messages = m_window->state().messages;
    // The received-data message up to its first placeholder, a prefix that matches the status
    // whatever count is shown.
    const QString receiving =
        QString::fromStdString(messages.text(powerball::Msg::FeedReceived)).section(u'%', 0, 0);
    bool escaped = false;
    QTimer watcher;
    // Presses Escape once the status shows data received and a count other than 0, so the transfer
    // is stopped in the middle.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (!escaped && m_window->state().updateRunning() &&
            child<QLabel>(u"statusPanel0"_s)->text().startsWith(receiving) &&
            !child<QLabel>(u"statusPanel0"_s)->text().contains(u" 0 "_s)) {
            escaped = true;
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
        }
    });
    watcher.start(5);
    // Returns only after the transfer has stopped.
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    watcher.stop();

    QVERIFY(escaped);
    QVERIFY(!m_window->state().updateRunning());
    // The status shows the stopped message, and the file is byte for byte unchanged.
    QCOMPARE(child<QLabel>(u"statusPanel0"_s)->text().toStdString(),
             messages.text(powerball::Msg::FeedStopped));
    std::ifstream file(m_folder->filePath(u"Powerball.dat"_s).toStdString(), std::ios::binary);
    QCOMPARE(std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {}), before);
}

#include "MainWindowTest.moc"
