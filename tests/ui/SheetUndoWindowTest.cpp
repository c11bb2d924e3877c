// The sheet's undo in the real window: Ctrl+Z and Ctrl+Shift+Z inside and outside a tip
// field, the menu entries, and the stored sheet that follows each change while the window
// is open.
#include "MainWindow.h"
#include "WindowControls.h"
#include "WindowFixture.h"
#include "app/Settings.h"
#include "ports/RegistryKey.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;
using powerball::RegistryKey;
using powerball::Settings;
using powerball::TipSheet;
using powerball::testing::control;
using powerball::testing::tipField;
using powerball::testing::WindowFixture;
using powerball::ui::MainWindow;

class SheetUndoWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ctrlZTakesBackTheSheetAndAFieldKeepsItsOwnTyping();
    void theStoredSheetFollowsEachChange();

private:
    QString status() const { return control<QLabel>(m_window, u"statusPanel1"_s)->text(); }
    QAction* action(const QString& name) const { return control<QAction>(m_window, name); }
    std::optional<std::string> stored(const std::string& name) const {
        return RegistryKey(m_fixture->store(), Settings::kKey).readString(name);
    }

    std::unique_ptr<WindowFixture> m_fixture;
    MainWindow* m_window = nullptr;
};

void SheetUndoWindowTest::init() {
    m_fixture = std::make_unique<WindowFixture>();
    m_window = &m_fixture->window();
    QVERIFY(m_fixture->showActive());
}

void SheetUndoWindowTest::cleanup() {
    m_window = nullptr;
    m_fixture.reset();
}

void SheetUndoWindowTest::ctrlZTakesBackTheSheetAndAFieldKeepsItsOwnTyping() {
    QAction* undo = action(u"actionUndo"_s);
    QAction* redo = action(u"actionRedo"_s);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), u"&Rückgängig"_s);
    QCOMPARE(undo->shortcut(), QKeySequence(u"Ctrl+Z"_s));
    QCOMPARE(redo->shortcut(), QKeySequence(u"Ctrl+Shift+Z"_s));

    QLineEdit* first = tipField(m_window, 0, 0);
    first->setFocus();
    QTest::keyClicks(first, u"7"_s);
    QTest::keyClick(first, Qt::Key_Tab); // the typing of a field is one step
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->toolTip(), u"Rückgängig: Eingabe in Tipp 1"_s);
    auto* clear = control<QPushButton>(m_window, u"clearAllTipsButton"_s);
    clear->click();
    QCOMPARE(first->text(), QString());

    // In a field with nothing of its own to take back, Ctrl+Z takes back the sheet's step.
    QLineEdit* second = tipField(m_window, 0, 1);
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(first->text(), u"7"_s);
    QCOMPARE(status(), u"Rückgängig: Alle Tipps löschen"_s);

    // Typing of its own the field takes back itself; the sheet stays.
    QTest::keyClicks(second, u"9"_s);
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(second->text(), QString());
    QCOMPARE(first->text(), u"7"_s);
    QCOMPARE(m_window->state().tips.field(0, 1), std::string());
    // Past its own typing the key reaches the sheet again.
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(first->text(), QString());
    QCOMPARE(status(), u"Rückgängig: Eingabe in Tipp 1"_s);
    QVERIFY(!undo->isEnabled());

    // From a button, Ctrl+Shift+Z does the step again; the typing into the second field was
    // a new change, after which "Alle Tipps löschen" is no longer there to be done again.
    clear->setFocus();
    QTRY_VERIFY(clear->hasFocus());
    QVERIFY(redo->isEnabled());
    QTest::keyClick(clear, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(first->text(), u"7"_s);
    QCOMPARE(status(), u"Wiederholen: Eingabe in Tipp 1"_s);
    QVERIFY(!redo->isEnabled());
    QVERIFY(undo->isEnabled());
}

// A change reaches the settings while the window is open: a crash or a logout loses nothing.
void SheetUndoWindowTest::theStoredSheetFollowsEachChange() {
    const std::string name = TipSheet::fieldName(2, 0);
    QCOMPARE(stored(name), std::nullopt);
    QLineEdit* field = tipField(m_window, 2, 0);
    field->setFocus();
    QTest::keyClicks(field, u"42"_s);
    QTRY_COMPARE(stored(name), std::optional<std::string>("42"));
    QVERIFY(m_window->isVisible());

    control<QPushButton>(m_window, u"clearAllTipsButton"_s)->click();
    QTRY_COMPARE(stored(name), std::optional<std::string>(""));
    // Another program's value of a field the window did not change stays.
    RegistryKey(m_fixture->store(), Settings::kKey).writeString(TipSheet::fieldName(5, 5), "3");
    action(u"actionUndo"_s)->trigger();
    QTRY_COMPARE(stored(name), std::optional<std::string>("42"));
    QCOMPARE(stored(TipSheet::fieldName(5, 5)), std::optional<std::string>("3"));
}

QTEST_MAIN(SheetUndoWindowTest)
#include "SheetUndoWindowTest.moc"
