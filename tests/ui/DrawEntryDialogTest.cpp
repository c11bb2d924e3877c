/*
 * Drives the draw entry dialog directly and through QtUserPrompts. It checks the prefilled values
 * and spin ranges, that OK returns the typed entry and Abort nothing, and that a refused value
 * keeps the dialog open with the field coloured and a reason shown. The tests use the built-in
 * message table, so every expected text is the German one. Controls are found by object name
 * through child(), which ends the run with the missing name rather than let a null pointer crash.
 */
#include "DrawEntryDialog.h"
#include "Conversions.h"
#include "DialogWatch.h"
#include "QtUserPrompts.h"
#include "ReadableColours.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using powerball::DrawEntry;
using powerball::ui::DrawEntryDialog;

namespace {

// A Saturday entry whose numbers fit the present game, so OK accepts it as it stands; each test
// below changes one field of it.
const DrawEntry kPrefilled{
    powerball::DrawCalendar::dayNumber(2024, 1, 6), {7, 19, 40, 55, 66}, 9, 2};

template <class T> T* child(const QWidget& dialog, const QString& name) {
    T* found = dialog.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// While it lives, answers each entry dialog that opens: sets the Powerball and presses the
// button.
std::unique_ptr<powerball::testing::DialogWatch<DrawEntryDialog>>
answerDialogs(QDialogButtonBox::StandardButton button, int powerball) {
    // Assigning a new watch to the returned pointer destroys the old one, so only the newest
    // answer applies to the next dialog.
    return std::make_unique<powerball::testing::DialogWatch<DrawEntryDialog>>(
        [button, powerball](DrawEntryDialog* dialog) {
            // The Powerball is changed before the press, so the returned entry shows it came from
            // the dialog: the prefilled 9 becomes 23.
            child<QSpinBox>(*dialog, u"powerballSpin"_s)->setValue(powerball);
            QTest::mouseClick(child<QDialogButtonBox>(*dialog, u"entryButtons"_s)->button(button),
                              Qt::LeftButton);
        });
}

} // namespace

class DrawEntryDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensFilledWithLimitedFields();
    void okReturnsTheValuesAbortNothing();
    void refusedValuesKeepTheDialogOpenWithTheFieldMarked();
    void anOlderEraKeepsTheTypedNumbersAndOkSaysItsRule_data();
    void anOlderEraKeepsTheTypedNumbersAndOkSaysItsRule();
};

void DrawEntryDialogTest::opensFilledWithLimitedFields() {
    const powerball::MessageTable messages;
    DrawEntryDialog dialog(kPrefilled, messages);
    QCOMPARE(dialog.windowTitle(), u"Zahlen der Ziehung eingeben"_s);
    QCOMPARE(dialog.entry(), kPrefilled);
    QCOMPARE(child<QDateEdit>(dialog, u"entryDatePicker"_s)->date(), QDate(2024, 1, 6));

    struct Field {
        QString name;
        int minimum;
        int maximum;
    };
    // The widest ranges the game has had, whatever the date: the era is OK's to check.
    const Field fields[] = {{u"whiteSpin1"_s, 1, 69},
                            {u"whiteSpin5"_s, 1, 69},
                            {u"powerballSpin"_s, 1, 42},
                            {u"powerPlaySpin"_s, 0, 11}};
    // The three dates lie in different eras, and the ranges must stay the widest for each of them.
    for (const QDate& date : {QDate(2024, 1, 6), QDate(1998, 1, 3), QDate(2012, 6, 6)}) {
        child<QDateEdit>(dialog, u"entryDatePicker"_s)->setDate(date);
        for (const Field& field : fields) {
            auto* spin = child<QSpinBox>(dialog, field.name);
            QCOMPARE(spin->minimum(), field.minimum);
            QCOMPARE(spin->maximum(), field.maximum);
        }
    }
    QCOMPARE(
        child<QDialogButtonBox>(dialog, u"entryButtons"_s)->button(QDialogButtonBox::Abort)->text(),
        u"Abbrechen"_s);

    for (const QString& name : {u"powerballLabel"_s, u"powerPlayLabel"_s}) {
        auto* label = child<QLabel>(dialog, name);
        QVERIFY(label->font().bold());
        // The described red, as dark as the window colour needs for the text to read.
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 powerball::ui::ReadableColours::accentOn(
                     QColor(Qt::red), label->palette().color(QPalette::Window)));
    }
    QCOMPARE(child<QLabel>(dialog, u"powerballLabel"_s)->text(), u"PB:"_s);
    QCOMPARE(child<QLabel>(dialog, u"powerPlayLabel"_s)->text(), u"PP:"_s);
}

void DrawEntryDialogTest::okReturnsTheValuesAbortNothing() {
    QWidget parent;
    parent.show();
    powerball::RandomSource random;
    const powerball::MessageTable messages;
    powerball::ui::QtUserPrompts prompts(&parent, random, messages);

    auto answer = answerDialogs(QDialogButtonBox::Ok, 23);
    DrawEntry expected = kPrefilled;
    expected.powerball = 23;
    // With OK the entry comes back as prefilled except for the Powerball the watch set.
    QCOMPARE(prompts.askDrawNumbers(kPrefilled), std::optional<DrawEntry>(expected));

    answer = answerDialogs(QDialogButtonBox::Abort, 34);
    // Abort gives an empty optional even though the watch changed the Powerball to 34.
    QCOMPARE(prompts.askDrawNumbers(kPrefilled), std::optional<DrawEntry>());
}

void DrawEntryDialogTest::refusedValuesKeepTheDialogOpenWithTheFieldMarked() {
    const powerball::MessageTable messages;
    DrawEntryDialog dialog(kPrefilled, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* fourth = child<QSpinBox>(dialog, u"whiteSpin4"_s);
    fourth->setValue(19); // the second white number again
    auto* ok = child<QDialogButtonBox>(dialog, u"entryButtons"_s)->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // Still open, with what was typed, the field marked and the reason beside it.
    QVERIFY(dialog.isVisible());
    // result() is still 0, the value it had before any press, because the refused OK did not close
    // the dialog.
    QCOMPARE(dialog.result(), 0);
    // The repeated number is kept as typed, not corrected: 7 19 40 19 66.
    QCOMPARE(dialog.entry().white, (std::array<int, 5>{7, 19, 40, 19, 66}));
    QCOMPARE(fourth->palette().color(QPalette::Base), DrawEntryDialog::kRefusedColor);
    // Only the field that repeats the number is marked; the first field, holding 7, keeps its
    // usual ground.
    QVERIFY(child<QSpinBox>(dialog, u"whiteSpin1"_s)->palette().color(QPalette::Base) !=
            DrawEntryDialog::kRefusedColor);
    auto* reason = child<QLabel>(dialog, u"entryReasonLabel"_s);
    QVERIFY(reason->isVisible());
    QCOMPARE(reason->text(), u"Die Zahl 19 steht zweimal in der Reihe"_s);

    // A day without a draw marks the date and says so in the table's language, not in the
    // words of the draw rule.
    fourth->setValue(20);
    // Setting the fourth field to 20 has removed the duplicate, so the date is the only fault left
    // for OK to name.
    auto* date = child<QDateEdit>(dialog, u"entryDatePicker"_s);
    date->setDate(QDate(2024, 1, 4)); // a Thursday
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(date->palette().color(QPalette::Base), DrawEntryDialog::kRefusedColor);
    QCOMPARE(
        reason->text(),
        u"04.01.2024 ist kein Ziehungstag (Mittwoch und Samstag, ab 23.08.2021 auch Montag)"_s);

    // Back on the Saturday with five distinct numbers, nothing is refused, so OK accepts and hides
    // the dialog.
    date->setDate(QDate(2024, 1, 6));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(DrawEntryDialogTest)
#include "DrawEntryDialogTest.moc"

void DrawEntryDialogTest::anOlderEraKeepsTheTypedNumbersAndOkSaysItsRule_data() {
    QTest::addColumn<QDate>("olderDay");
    QTest::addColumn<int>("markedField");
    QTest::addColumn<QString>("reason");
    // Each row marks the first white number above its era's limit. In 1998 the limit is 49, so 59
    // in the third field is marked. In 2012 the limit is 59, so 59 passes and 60 in the fourth
    // field is marked.
    QTest::newRow("1998: whites 1..49")
        << QDate(1998, 1, 3) << 3
        << u"Die weiße Zahl 59 gab es am 03.01.1998 nicht: damals gingen die weißen Zahlen von 1 "
           u"bis 49"_s;
    QTest::newRow("2012: whites 1..59, Powerball 1..35")
        << QDate(2012, 6, 6) << 4
        << u"Die weiße Zahl 60 gab es am 06.06.2012 nicht: damals gingen die weißen Zahlen von 1 "
           u"bis 59"_s;
}

// Stepping the date through older eras once clamped 59 60 61 to 49 49 49 for good: what was
// typed stays, and OK names the rule of the date's era.
void DrawEntryDialogTest::anOlderEraKeepsTheTypedNumbersAndOkSaysItsRule() {
    QFETCH(QDate, olderDay);
    QFETCH(int, markedField);
    QFETCH(QString, reason);
    const powerball::MessageTable messages;
    const DrawEntry typed{
        powerball::DrawCalendar::dayNumber(2024, 1, 6), {7, 19, 59, 60, 61}, 24, 2};
    DrawEntryDialog dialog(typed, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* date = child<QDateEdit>(dialog, u"entryDatePicker"_s);
    // Passing through 1998 first, whatever the row, checks that the narrowest range on the way
    // clamps none of the typed numbers.
    date->setDate(QDate(1998, 1, 3));
    date->setDate(olderDay);
    // 59 60 61 and the Powerball 24 survive both date changes unchanged.
    QCOMPARE(dialog.entry().white, typed.white);
    QCOMPARE(dialog.entry().powerball, typed.powerball);

    auto* ok = child<QDialogButtonBox>(dialog, u"entryButtons"_s)->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    auto* marked = child<QSpinBox>(dialog, u"whiteSpin%1"_s.arg(markedField));
    QCOMPARE(marked->palette().color(QPalette::Base), DrawEntryDialog::kRefusedColor);
    QCOMPARE(child<QLabel>(dialog, u"entryReasonLabel"_s)->text(), reason);

    // Back in the present game the same numbers are a draw.
    date->setDate(QDate(2024, 1, 6));
    // The whole entry, date included, is again the one passed in, so the older era left no trace.
    QCOMPARE(dialog.entry(), typed);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}
