/*
 * Drives the real main window through Qt Test and checks five things: options, tip fields, proxy
 * entries and the window size, written to a registry-format file in a temporary folder, come back
 * in the next window; a file that does not parse is moved aside with a note in a box and in the
 * status bar; coupled spin boxes bound each other; pointing at a control puts its hint in the
 * status panel; and chart shortcuts switch pages. Every test starts from init, which stores one
 * draw and opens a window. openWindow destroys any earlier window before opening a new one, and
 * closeWindow releases the window before the store it borrowed.
 */
#include "MainWindow.h"
#include "base/DrawCalendar.h"
#include "draws/DrawHistory.h"
#include "platform/registry/RegistryFileStore.h"
#include "rules/sheet/TipSheet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using powerball::RegistryFileStore;
using powerball::TipSheet;
using powerball::ui::MainWindow;

// The options and the window size in the real window, kept in a settings file of the test's
// own and found again by the next window.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void changedOptionsSurviveARestart();
    void maximisedWindowKeepsTheStoredSize();
    void damagedSettingsFileIsKeptAsideWithANote_data();
    void damagedSettingsFileIsKeptAsideWithANote();
    void spinCouplingsAdjustTheOtherRange();
    void pointingAtAnOptionShowsItsHint_data();
    void pointingAtAnOptionShowsItsHint();
    void chartShortcutsRunTheirStatistic();

private:
    // A new window over the settings file; the previous one is gone by then. `beforeShow`
    // may answer the boxes its first activation brings.
    void openWindow(const std::function<void(MainWindow&)>& beforeShow = {}) {
        // The old window holds a raw pointer to m_store, which the next line replaces, so the
        // window has to go before its store does.
        m_window.reset();
        m_store = std::make_unique<RegistryFileStore>(settingsFile());
        // The temporary folder is the window's data folder and the store is only lent; declaring
        // m_store before m_window also makes it the later one destroyed.
        m_window = std::make_unique<MainWindow>(m_folder->path().toStdString(), m_store.get());
        // This runs before show(), so answers queued here are already in place when the first
        // activation opens its boxes.
        if (beforeShow)
            beforeShow(*m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The pages behind the first follow the first paint.
        QTRY_VERIFY(m_window->allPagesBuilt());
    }
    // close() is called while the store still exists, then the window is released, and only then
    // the store.
    void closeWindow() {
        m_window->close();
        m_window.reset();
        m_store.reset();
    }
    // The same name in the same folder each time, so a reopened window reads what the closed one
    // left there.
    std::filesystem::path settingsFile() const {
        return std::filesystem::path(m_folder->path().toStdString()) / "registry.reg";
    }
    // A control missing under that objectName ends the whole run through qFatal rather than
    // returning null, so callers use the result without checking it.
    template <class T> T* child(const QString& name) const {
        T* found = m_window->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString statusHint() const { return child<QLabel>(u"statusPanel1"_s)->text(); }

    // A new folder for each test, removed in cleanup only after the window and the store are gone.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RegistryFileStore> m_store;
    std::unique_ptr<MainWindow> m_window;
};

// Gives each test a fresh folder whose draw file holds one record, then opens a window over that
// folder.
void SettingsWindowTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // One stored draw, so that the activation has a draw to show.
    powerball::DrawRecord record;
    record.date = powerball::DrawCalendar::dayNumber(2024, 1, 6);
    record.setNumbers({7, 19, 40, 55, 66}, 9, 2);
    const powerball::DrawHistory history(std::filesystem::path(m_folder->path().toStdString()) /
                                         "Powerball.dat");
    history.createEmpty();
    history.insertOrReplaceAll({record});
    openWindow();
}

// Teardown runs in reverse order of dependence: window, then store, then the folder whose files
// both use.
void SettingsWindowTest::cleanup() {
    m_window.reset();
    m_store.reset();
    m_folder.reset();
}

// Each option is changed the way a user would change it (click, setValue, typed keys), then the
// window is restarted and every value is read back.
void SettingsWindowTest::changedOptionsSurviveARestart() {
    child<QCheckBox>(u"CheckBox2"_s)->click();
    child<QCheckBox>(u"CheckBox31"_s)->click(); // a Powerball no longer counts as a hit ...
    child<QSpinBox>(u"UpDown6"_s)->setValue(7); // ... so 7 is too many after the restart
    child<QSpinBox>(u"UpDown18"_s)->setValue(100);
    child<QSpinBox>(u"UpDown8"_s)->setValue(9);
    child<QRadioButton>(u"RadioButton3"_s)->click();
    // The name of the tip field in row 0, field 0 comes from TipSheet::fieldName; it gets focus
    // first so that keyClicks land in it like typing.
    QLineEdit* tipField = child<QLineEdit>(QString::fromStdString(TipSheet::fieldName(0, 0)));
    tipField->setFocus();
    QTest::keyClicks(tipField, u"42"_s);
    QTest::keyClicks(child<QLineEdit>(u"ProxyHostEdit"_s), u"proxy.example"_s);
    closeWindow();

    openWindow();
    QVERIFY(child<QCheckBox>(u"CheckBox2"_s)->isChecked());
    QVERIFY(!child<QCheckBox>(u"CheckBox31"_s)->isChecked());
    auto* earlierWin = child<QSpinBox>(u"UpDown6"_s);
    // With CheckBox31 cleared, the reopened spin allows at most 5, and QSpinBox clamps the stored
    // 7 down to 5.
    QCOMPARE(earlierWin->maximum(), 5);
    QCOMPARE(earlierWin->value(), 5);
    QCOMPARE(child<QSpinBox>(u"UpDown18"_s)->value(), 100);
    QCOMPARE(child<QSpinBox>(u"UpDown8"_s)->value(), 9);
    QVERIFY(child<QRadioButton>(u"RadioButton3"_s)->isChecked());
    QVERIFY(!child<QRadioButton>(u"RadioButton1"_s)->isChecked());
    QCOMPARE(child<QLineEdit>(QString::fromStdString(TipSheet::fieldName(0, 0)))->text(), u"42"_s);
    QCOMPARE(child<QLineEdit>(u"ProxyHostEdit"_s)->text(), u"proxy.example"_s);
    // The port was never typed into, yet it reads "80" after the restart.
    QCOMPARE(child<QLineEdit>(u"ProxyPortEdit"_s)->text(), u"80"_s);
}

// Grows the window by 40 by 30 and checks that size after a restart; then maximises it and
// restarts again, expecting the stored normal size rather than the maximised one.
void SettingsWindowTest::maximisedWindowKeepsTheStoredSize() {
    const QSize stored = m_window->size() + QSize(40, 30);
    m_window->resize(stored);
    // QTRY waits until the window system has applied the resize before the size is stored by
    // closing.
    QTRY_COMPARE(m_window->size(), stored);
    closeWindow();

    openWindow();
    QCOMPARE(m_window->size(), stored);
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    closeWindow();

    openWindow();
    QCOMPARE(m_window->size(), stored);
}

// Without language files the built-in German speaks; with them the default language, English,
// as a damaged file names none.
void SettingsWindowTest::damagedSettingsFileIsKeptAsideWithANote_data() {
    // Each row says whether the language folder is copied in, and gives the text the note must
    // contain.
    QTest::addColumn<bool>("languageFiles");
    QTest::addColumn<QString>("note");
    QTest::newRow("built-in German") << false << u"war beschädigt (line 1"_s;
    QTest::newRow("English") << true << u"was damaged (line 1"_s;
}

void SettingsWindowTest::damagedSettingsFileIsKeptAsideWithANote() {
    QFETCH(bool, languageFiles);
    QFETCH(QString, note);
    // Closed first, so no window or store is open over the file while it is overwritten.
    closeWindow();
    if (languageFiles)
        std::filesystem::copy(std::filesystem::path(POWERBALL_SOURCE_DIR) / "data" / "Land",
                              std::filesystem::path(m_folder->path().toStdString()) / "Land");
    // These exact bytes are compared with the aside copy at the end, so they must be moved
    // unchanged.
    QFile damaged(QString::fromStdString(settingsFile().string()));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("no registry file\n[\n");
    damaged.close();

    // The note comes once as a plain-text box after the window appears, naming the kept file.
    const powerball::ui::QtUserPrompts* prompts = nullptr;
    // Queues an answer for the box and keeps a pointer to the prompts object, which belongs to the
    // window and so stays valid until cleanup resets it.
    openWindow([&prompts](MainWindow& window) {
        window.prompts().setNextAnswer();
        prompts = &window.prompts();
    });
    QTRY_VERIFY(!prompts->asked().empty());
    const QString boxText = prompts->asked().front().text;
    QCOMPARE(prompts->asked().front().format, Qt::PlainText);
    // The kept file is the settings path with ".damaged" added, for example registry.reg.damaged
    // in the same folder.
    const QString asideName = QString::fromStdString(settingsFile().string()) + u".damaged"_s;
    QVERIFY2(boxText.contains(asideName), qPrintable(boxText));
    QVERIFY2(boxText.contains(note), qPrintable(boxText));
    // The status bar says it in the same language as the box.
    QVERIFY2(statusHint().contains(note), qPrintable(statusHint()));
    // The German word appears only in the row without language files.
    QCOMPARE(statusHint().contains(u"beschädigt"_s), !languageFiles);
    QFile aside(asideName);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("no registry file\n[\n"));
}

// Checks pairs of spin boxes that bound each other, reacting to clicks, typed text and arrow keys.
void SettingsWindowTest::spinCouplingsAdjustTheOtherRange() {
    auto* maxOverlap = child<QSpinBox>(u"UpDown3"_s);
    auto* minOverlap = child<QSpinBox>(u"UpDown9"_s);
    maxOverlap->setValue(3);
    // A press and release on the spin box acts as the user's click that applies the coupling.
    QTest::mousePress(maxOverlap, Qt::LeftButton);
    QTest::mouseRelease(maxOverlap, Qt::LeftButton);
    QCOMPARE(minOverlap->maximum(), 3);
    minOverlap->setValue(4); // beyond the bound just set
    // QSpinBox clamps the 4 to the new maximum of 3.
    QCOMPARE(minOverlap->value(), 3);

    auto* minEven = child<QSpinBox>(u"UpDown15"_s);
    auto* minOdd = child<QSpinBox>(u"UpDown16"_s);
    minOdd->setValue(4);
    QTest::mousePress(minEven, Qt::LeftButton);
    QTest::mouseRelease(minEven, Qt::LeftButton);
    // With UpDown16 at 4, UpDown15's maximum becomes 2 and its value is clamped to 2.
    QCOMPARE(minEven->maximum(), 2);
    QCOMPARE(minEven->value(), 2);

    // Typed text and the arrow keys couple as well as the spin buttons.
    minOverlap->setValue(0);
    // With UpDown9 at 0, UpDown3 allows 0, so the typed "1" that replaces the selected text is
    // accepted, and UpDown9's maximum follows it to 1.
    QCOMPARE(maxOverlap->minimum(), 0);
    maxOverlap->setFocus();
    maxOverlap->selectAll();
    QTest::keyClicks(maxOverlap, u"1"_s);
    QCOMPARE(minOverlap->maximum(), 1);
    minOdd->setFocus();
    QTest::keyClick(minOdd, Qt::Key_Down);
    // One step down takes UpDown16 from 4 to 3, while its maximum stays 4; the pairs seen here are
    // 4 with 2, and 3 with 3.
    QCOMPARE(minOdd->value(), 3);
    QCOMPARE(minOdd->maximum(), 4);
    minEven->setFocus();
    QTest::keyClick(minEven, Qt::Key_Up);
    QCOMPARE(minEven->value(), 3);
    QCOMPARE(minEven->maximum(), 3);
}

// Rows give a control's objectName and the exact status text expected after pointing at it; a null
// QString means the panel must be empty.
void SettingsWindowTest::pointingAtAnOptionShowsItsHint_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("check box") << u"CheckBox2"_s
                               << u"Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"_s;
    QTest::newRow("spin with its edit's hint")
        << u"UpDown6"_s
        << u"Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"_s;
    QTest::newRow("no hint clears the panel") << u"CheckBox1"_s << QString();
    QTest::newRow("caption tail of its check box")
        << u"CheckBox28Tail"_s
        << u"Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  "
           u"aus deer Diagrammübersicht"_s;
    QTest::newRow("caption of a spin without hint") << u"crossSumFromLabel"_s << QString();
    QTest::newRow("chart button") << u"overdueChartButton"_s
                                  << u"Erzeugt die Grafik für die Ausstehenden Zahlen"_s;
    QTest::newRow("chart tool bar")
        << u"actionOverduePowerballs"_s << u"wie lange sind die einzelnen Sternzahlen überfällig"_s;
}

// Page 1 is shown first, then previousDrawButton is entered so the panel already holds a hint;
// this way the empty rows prove the panel is cleared, not merely left empty.
void SettingsWindowTest::pointingAtAnOptionShowsItsHint() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    child<QTabWidget>(u"pages"_s)->setCurrentIndex(1);
    auto* previous = child<QToolButton>(u"previousDrawButton"_s);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(previous, &enter); // some hint beforehand
    QVERIFY(!statusHint().isEmpty());
    QWidget* pointed = m_window->findChild<QWidget*>(control);
    // Names that are not widgets are QActions; the tool-bar QToolButton whose default action that
    // is receives the enter event instead.
    if (!pointed) { // a tool bar action: the button that shows it
        const auto* action = child<QAction>(control);
        for (auto* button : m_window->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                pointed = button;
        QVERIFY(pointed);
    }
    QApplication::sendEvent(pointed, &enter);
    QCOMPARE(statusHint(), hint);
}

// The frequency chart button leaves page 1 in front; the pairs button, the groups text link and
// the cross-sum text each bring page 2 forward.
void SettingsWindowTest::chartShortcutsRunTheirStatistic() {
    auto* pages = child<QTabWidget>(u"pages"_s);
    pages->setCurrentIndex(1);
    // The frequency shortcut beside the first option leaves the page in front.
    QTest::mouseClick(child<QToolButton>(u"frequentChartButton"_s), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QTest::mouseClick(child<QToolButton>(u"pairsChartButton"_s), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 2);

    // The explanatory texts of the conditions do the same.
    pages->setCurrentIndex(1);
    // The signal is emitted directly with "1" instead of clicking the link inside the label.
    Q_EMIT child<QLabel>(u"groupsChartText"_s)->linkActivated(u"1"_s);
    QCOMPARE(pages->currentIndex(), 2);
    pages->setCurrentIndex(1);
    QTest::mouseClick(child<QLabel>(u"crossSumChartText"_s), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 2);
}

// QTEST_MAIN creates the application and runs each private slot in declaration order, with init
// and cleanup around each, and each _data function supplying the rows of its test.
QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
