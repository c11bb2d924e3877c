/*
 * Tests the main window with the shipped language files. It first checks that the caption index
 * and German file built from a live window match the shipped ones, and that every language file
 * has two lines per five-line index record and one message line per built-in message. Other tests
 * check which language, date format and width a start picks from fresh settings, the locale or a
 * stored setting. The rest switch languages through the menu actions and check texts, hints,
 * calendars, Qt's own dialog texts, and that no label or button text is cut off. Each test builds
 * its own window over its own folder or WindowFixture, so nothing carries over from one test to
 * the next.
 */
#include "CaptionIndex.h"
#include "LanguagePass.h"
#include "MainWindow.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "app/Settings.h"
#include "base/MessageTable.h"
#include "ports/MemoryRegistryStore.h"
#include "ports/RegistryKey.h"
#include "rules/language/LanguageFiles.h"
#include "rules/sheet/TipSheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace Qt::Literals::StringLiterals;
using powerball::MemoryRegistryStore;
using powerball::TipSheet;
using powerball::testing::TempFolder;
using powerball::testing::WindowFixture;
using powerball::ui::MainWindow;
namespace LanguageFiles = powerball::LanguageFiles;

namespace {

// Reads one file of the shipped language folder and turns each line into a QString, so it can be
// compared with lists the window builds or indexed by record.
QStringList shippedLines(const std::string& name) {
    QStringList lines;
    for (const std::string& line :
         LanguageFiles::readLines(powerball::testing::shippedLanguageFiles() / name, 1 << 16).lines)
        lines << QString::fromStdString(line);
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test case. Each `_data` slot fills the table of rows for the
// slot of the same name without that suffix, and the test slot then runs once per row.
class LanguageWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shippedIndexIsTheWindowsIndex();
    void everyLanguageHasALineForEachRecordAndMessage();
    void freshSettingsComeUpInEnglish();
    void aFirstStartSpeaksTheLocalesLanguage_data();
    void aFirstStartSpeaksTheLocalesLanguage();
    void aStartInTheStoredLanguageHasItsOwnWidth_data();
    void aStartInTheStoredLanguageHasItsOwnWidth();
    void aTaggedTipFieldKeepsItsText();
    void everyTextFitsInEveryLanguage();
    void datesAndCalendarsFollowTheChosenLanguage();
};

// A bare window with no draws and no fixture is enough here, because only the object tree and its
// texts are compared.
void LanguageWindowTest::shippedIndexIsTheWindowsIndex() {
    TempFolder folder;
    MainWindow window(folder.path());
    // The dialogs are added before any lines are read from the window, so their controls take part
    // in all three comparisons.
    powerball::ui::addProgramDialogs(window);
    QCOMPARE(powerball::ui::unnamedTexts(&window), QStringList());
    // On a difference: build powerball-caption-index and run it on data/Land.
    QCOMPARE(powerball::ui::captionIndexLines(&window), shippedLines("powerball.txt"));
    QCOMPARE(powerball::ui::languageFileLines(&window), shippedLines("Power_de.txt"));
}

void LanguageWindowTest::everyLanguageHasALineForEachRecordAndMessage() {
    // Each record of powerball.txt spans five lines. For example, 1000 index lines give 200
    // records, and each language file must then have 400 lines: a text and a hint per record.
    const qsizetype records = shippedLines("powerball.txt").size() / 5;
    const auto& builtIn = powerball::MessageTable::builtIn();
    for (const auto& language : LanguageFiles::languages()) {
        const QStringList lines = shippedLines(language.fileName);
        QVERIFY2(lines.size() == 2 * records, language.fileName);
        const QStringList messages = shippedLines(std::string(language.fileName) + ".meld");
        // The .meld file has one line per built-in message, in the same order, so line k
        // translates message k.
        QVERIFY2(messages.size() == static_cast<qsizetype>(builtIn.size()), language.fileName);
        for (std::size_t k = 0; k < builtIn.size(); ++k) {
            const QString message = messages[static_cast<qsizetype>(k)];
            const QString where =
                u"%1 entry %2"_s.arg(QString::fromLatin1(language.fileName)).arg(k);
            // An empty built-in message must stay empty and a non-empty one must not become empty.
            QVERIFY2(builtIn[k].empty() == message.isEmpty(), qPrintable(where));
            // A translation keeps every placeholder the program fills in.
            for (const char* placeholder : {"%1", "%2", "%3"})
                QVERIFY2(builtIn[k].find(placeholder) == std::string::npos ||
                             message.contains(QLatin1String(placeholder)),
                         qPrintable(where));
        }
    }
}

// A WindowFixture with the shipped languages and no stored language is expected to settle on index
// 2, the English menu entry.
void LanguageWindowTest::freshSettingsComeUpInEnglish() {
    WindowFixture program("2015-10-20", WindowFixture::Languages::Shipped);
    MainWindow& window = program.window();
    QVERIFY(program.showActive());
    // The pages behind the first follow the first paint.
    QTRY_VERIFY(window.allPagesBuilt());
    // QTRY_COMPARE polls until the language has been applied, since it may land after the window
    // is first shown.
    QTRY_COMPARE(window.state().languageIndex, 2);
    QVERIFY(window.findChild<QAction*>(u"actionLanguageEnglish"_s)->isChecked());
    const QStringList english = shippedLines("Power_en.txt");
    const QStringList index = shippedLines("powerball.txt");
    const qsizetype record = index.indexOf(u"calculateTipsButton"_s) / 5;
    auto* calculate = window.findChild<QPushButton*>(u"calculateTipsButton"_s);
    QCOMPARE(calculate->text(), english[2 * record]);
    // The generator's idle caption must hold the same translated text as the button shows.
    QCOMPARE(QString::fromStdString(window.state().generator.idleCaption), english[2 * record]);
    // Msg::Stop is used directly as a line index into the .meld file, which relies on the
    // one-line-per-message order checked above.
    QCOMPARE(QString::fromStdString(window.state().messages.text(powerball::Msg::Stop)),
             shippedLines("Power_en.txt.meld")[powerball::Msg::Stop]);

    // The mouse over the button puts its hint in the status bar.
    auto* hintPanel = window.findChild<QLabel*>(u"statusPanel1"_s);
    // The enter event is sent straight to the button, so no real pointer movement is needed for
    // the status bar to take the hint.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(calculate, &enter);
    const QString englishHint = calculate->toolTip();
    QCOMPARE(hintPanel->text(), englishHint);

    // A spin field's hint is translated like any edit field's.
    auto* spin = window.findChild<QSpinBox*>(u"UpDown12"_s);
    // The spin box's hint comes from the record of Edit85, not from a record named after the spin
    // box. If the name were missing, indexOf would return -1, and -1 / 5 truncates to 0, which the
    // check below rejects.
    const qsizetype spinRecord = index.indexOf(u"Edit85"_s) / 5;
    QVERIFY(spinRecord > 0);
    QCOMPARE(spin->toolTip(), english[2 * spinRecord + 1]);
    QCOMPARE(spin->toolTip(), u"The first X percent are given a higher probability"_s);

    // Back to German from the menu; the hint shown is said again in German.
    window.findChild<QAction*>(u"actionLanguageGerman"_s)->trigger();
    // Triggering the German entry must take effect at once, without polling, and set index 1.
    QCOMPARE(calculate->text(), u"Tipps berechnen"_s);
    QCOMPARE(window.state().languageIndex, 1);
    QVERIFY(calculate->toolTip() != englishHint);
    // The panel shows the German hint without a new enter event, so a language change refreshes
    // the hint that is already shown.
    QCOMPARE(hintPanel->text(), calculate->toolTip());
}

// Each row gives a LANG value and the language index, menu action, date format and panel prefix
// the first start must pick. A locale outside the nine languages falls back to English, index 2.
void LanguageWindowTest::aFirstStartSpeaksTheLocalesLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("languageAction");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("panelDate"); // of the newest draw, Wednesday 14 October 2015
    QTest::newRow("ru_RU") << u"ru_RU.UTF-8"_s << 6 << u"actionLanguageRussian"_s << u"dd.MM.yyyy"_s
                           << u"ср 14.10.15"_s;
    QTest::newRow("en_US") << u"en_US.UTF-8"_s << 2 << u"actionLanguageEnglish"_s << u"MM/dd/yyyy"_s
                           << u"Wed 10/14/15"_s;
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_s << 1 << u"actionLanguageGerman"_s << u"dd.MM.yyyy"_s
                           << u"Mi 14.10.15"_s;
    QTest::newRow("none of the nine") << u"sv_SE.UTF-8"_s << 2 << u"actionLanguageEnglish"_s
                                      << u"MM/dd/yyyy"_s << u"Wed 10/14/15"_s;
}

// With LANG=ru_RU.UTF-8 and no settings the window started in English while the command line
// spoke Russian; the dates kept the German form until the user found the check box.
void LanguageWindowTest::aFirstStartSpeaksTheLocalesLanguage() {
    QFETCH(QString, lang);
    QFETCH(int, language);
    QFETCH(QString, languageAction);
    QFETCH(QString, dateFormat);
    QFETCH(QString, panelDate);
    // Only `lang` is set. The fixture receives it together with the shipped language files and an
    // empty settings store.
    powerball::LocaleEnvironment locale;
    locale.lang = lang.toStdString();
    WindowFixture program("2015-10-20", WindowFixture::Languages::Shipped, locale);
    MainWindow& window = program.window();
    QVERIFY(program.showActive());
    QTRY_COMPARE(window.state().languageIndex, language);
    QVERIFY(window.findChild<QAction*>(languageAction)->isChecked());
    QTRY_VERIFY(window.allPagesBuilt());
    // On a first start CheckBox32 is checked, which is the state in which the date fields use the
    // language's own format checked on the next line.
    QVERIFY(window.findChild<QCheckBox*>(u"CheckBox32"_s)->isChecked());
    QCOMPARE(window.findChild<QDateEdit*>(u"selectedDatePicker"_s)->displayFormat(), dateFormat);
    // The panel text must begin with the weekday and short date of the newest draw in the locale's
    // form.
    QVERIFY2(QString::fromStdString(window.state().panelDrawText).startsWith(panelDate),
             window.state().panelDrawText.c_str());
}

void LanguageWindowTest::aStartInTheStoredLanguageHasItsOwnWidth_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 2;
    QTest::newRow("German") << 1;
    QTest::newRow("Russian") << 6;
}

// A start in the stored language opens as wide as that language needs: the designed width,
// or the steps of 8 pixels beyond it that every entry of its menu bar or its pages need,
// never the width the German bar took before the language was applied. Since its bar has
// "Edit", English too needs a few steps past the designed width.
void LanguageWindowTest::aStartInTheStoredLanguageHasItsOwnWidth() {
    // The window is built by hand, not through WindowFixture, so the language can be stored before
    // the window reads its settings.
    QFETCH(int, language);
    TempFolder folder;
    std::filesystem::copy(powerball::testing::shippedLanguageFiles(), folder.file("Land"));
    powerball::testing::writeDrawFile(folder, powerball::testing::threeOctoberDraws());
    MemoryRegistryStore store;
    // Storing "Sprache" before construction makes the start take this language from the settings
    // rather than from fresh defaults.
    powerball::RegistryKey(store, powerball::Settings::kKey).writeInteger("Sprache", language);
    MainWindow window(folder.path(), &store);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(window.state().languageIndex, language);
    QTRY_VERIFY(window.allPagesBuilt());
    // Pending layout requests are flushed so the menu bar's action geometry is final before it is
    // measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QMenuBar* bar = window.menuBar();
    QStringList outOfView;
    int lastRight = 0;
    // Hidden entries and separators are skipped. Any other entry with no valid place, or one
    // reaching the bar's width, counts as cut off, and the rightmost edge seen is kept for the
    // width check.
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar->actionGeometry(action);
        if (!place.isValid() || place.right() >= bar->width())
            outOfView << action->text();
        lastRight = std::max(lastRight, place.right());
    }
    QVERIFY2(outOfView.isEmpty(), qPrintable(outOfView.join(u", "_s)));
    // No wider than the designed width, the bar's last entry or the pages ask for.
    const int needed = std::max(
        {MainWindow::kDesignedClientWidth, lastRight + 1, window.minimumSizeHint().width()});
    QVERIFY2(window.width() <= needed + 8,
             qPrintable(u"%1 px wide, %2 needed"_s.arg(window.width()).arg(needed)));
    // The width the bar asks for in steps of 8 pixels from the designed one.
    const auto fittedWidth = [bar] {
        int right = 0;
        for (QAction* action : bar->actions())
            if (action->isVisible() && !action->isSeparator())
                right = std::max(right, bar->actionGeometry(action).right());
        int width = MainWindow::kDesignedClientWidth;
        while (right >= width)
            width += 8;
        return width;
    };
    // Only the English start is held to the exact stepped width, since its "Edit" entry is known
    // to need steps past the designed width.
    if (language == 2)
        QCOMPARE(window.width(), fittedWidth());

    // The width the language took goes back with it.
    window.findChild<QAction*>(u"actionLanguageEnglish"_s)->trigger();
    QCOMPARE(window.state().languageIndex, 2);
    QCOMPARE(window.width(), fittedWidth());
    // Six 8 px steps are the most English may add to the designed width.
    QVERIFY(window.width() <= MainWindow::kDesignedClientWidth + 48);
}

// The calendars, Qt's dialogs and the weekday follow the chosen language, whatever the
// system's locale; the dates keep "dd.mm.yyyy" until the language's formats are chosen.
void LanguageWindowTest::datesAndCalendarsFollowTheChosenLanguage() {
    WindowFixture program("2015-10-20", WindowFixture::Languages::Shipped);
    MainWindow& window = program.window();
    QVERIFY(program.showActive());
    QTRY_COMPARE(window.state().languageIndex, 2);
    QTRY_VERIFY(window.allPagesBuilt());
    const QList<QDateEdit*> dates = window.findChildren<QDateEdit*>();
    QVERIFY(!dates.isEmpty());
    // Takes the panel text up to its first space, which is the weekday the tests compare.
    const auto panelWeekday = [&window] {
        const QString text = QString::fromStdString(window.state().panelDrawText);
        return text.left(text.indexOf(u' '));
    };
    struct Case {
        const char* action;
        QLocale::Language language;
        Qt::DayOfWeek firstDay;
        QString wednesday, saturday; // the October draws are on these days
        QString languageFormat;
        QString cancel; // Qt's own button text
    };
    // China's first day of the week is taken from QLocale itself instead of being fixed in the
    // table.
    const QList<Case> cases{
        {"actionLanguageEnglish", QLocale::English, Qt::Sunday, u"Wed"_s, u"Sat"_s, u"MM/dd/yyyy"_s,
         u"Cancel"_s},
        {"actionLanguageRussian", QLocale::Russian, Qt::Monday, u"ср"_s, u"сб"_s, u"dd.MM.yyyy"_s,
         u"Отмена"_s},
        {"actionLanguageChinese", QLocale::Chinese,
         QLocale(QLocale::Chinese, QLocale::China).firstDayOfWeek(), u"周三"_s, u"周六"_s,
         u"yyyy/MM/dd"_s, u"取消"_s},
        {"actionLanguagePortuguese", QLocale::Portuguese, Qt::Sunday, u"qua"_s, u"sáb"_s,
         u"dd/MM/yyyy"_s, u"Cancelar"_s},
        {"actionLanguageGerman", QLocale::German, Qt::Monday, u"Mi"_s, u"Sa"_s, u"dd.MM.yyyy"_s,
         u"Abbrechen"_s},
    };
    auto* languageFormats = window.findChild<QCheckBox*>(u"CheckBox32"_s);
    QVERIFY(languageFormats);
    // German comes last, and each case clicks the check box twice, so every case starts from the
    // same check box state.
    for (const Case& c : cases) {
        window.findChild<QAction*>(QString::fromLatin1(c.action))->trigger();
        QCOMPARE(QLocale().language(), c.language);
        // Qt's own dialog texts must be translated into the chosen language, not into the system's
        // language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        // Fresh settings write dates as the language does; the check box takes the fixed
        // form back.
        languageFormats->click();
        for (QDateEdit* date : dates) {
            QCOMPARE(date->calendarWidget()->locale().language(), c.language);
            QCOMPARE(date->calendarWidget()->firstDayOfWeek(), c.firstDay);
            QCOMPARE(date->displayFormat(), u"dd.MM.yyyy"_s);
        }
        QVERIFY(!window.state().panelDrawText.empty());
        const int weekday = powerball::DrawCalendar::weekday(
            powerball::DrawCalendar::roundToDay(window.state().panelDrawDate));
        // The October draws fall only on Wednesdays and Saturdays, which DrawCalendar numbers 3
        // and 6 here.
        QVERIFY(weekday == 3 || weekday == 6);
        QCOMPARE(panelWeekday(), weekday == 3 ? c.wednesday : c.saturday);

        // The second click brings back the language's own format and restores the check box for
        // the next case.
        languageFormats->click();
        for (QDateEdit* date : dates)
            QCOMPARE(date->displayFormat(), c.languageFormat);
    }
}

void LanguageWindowTest::aTaggedTipFieldKeepsItsText() {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("Land"));
    powerball::testing::writeDrawFile(folder, powerball::testing::threeOctoberDraws());
    const std::string field = TipSheet::fieldName(0, 0);
    // A hand-made index with two records: the first names the tip field, with empty texts, and the
    // second the clear button. Binary mode keeps the \r\n line ends exactly as written.
    std::ofstream(folder.file("Land") / "powerball.txt", std::ios::binary)
        << "mainWindow\r\n"
        << field << "\r\n\r\n\r\n0\r\nmainWindow\r\nclearAllTipsButton\r\n"
        << "Löschen aller Tipps\r\n\r\n0\r\n";
    // The English file gives the tip field's record the text "X" and the hint "hint X". The field
    // must still end with an empty tooltip while the clear button takes its English texts.
    std::ofstream(folder.file("Land") / "Power_en.txt", std::ios::binary)
        << "X\r\nhint X\r\nClear all plays\r\nEmpties every play that is not locked\r\n";
    // The store is empty, so the language comes from fresh settings, which pick English as shown
    // in freshSettingsComeUpInEnglish.
    MemoryRegistryStore store;
    MainWindow window(folder.path(), &store);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* clear = window.findChild<QPushButton*>(u"clearAllTipsButton"_s);
    QTRY_COMPARE(clear->text(), u"Clear all plays"_s);
    QCOMPARE(clear->toolTip(), u"Empties every play that is not locked"_s);
    auto* tipField = window.findChild<QLineEdit*>(QString::fromStdString(field));
    // No .meld file is written, so the message table keeps its built-in German texts.
    QCOMPARE(tipField->toolTip(), QString());
    // The messages stay German without a message file.
    QCOMPARE(QString::fromStdString(window.state().messages.text(powerball::Msg::Stop)),
             u"Stoppen"_s);
}

// A text that needs more room than its control has is cut off on the screen.
void collectTooNarrow(QWidget* window, const QString& language, QStringList& found) {
    // Skips hidden widgets, unnamed ones and those with a nonzero tag property. Only labels and
    // buttons are measured, and word-wrapped labels are skipped because they grow in height
    // instead of width.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().isEmpty() ||
            widget->property(powerball::ui::LanguagePass::kTagProperty).toInt() != 0)
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap())
                continue;
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        // A 1 px tolerance keeps rounding in size hints from being reported as a cut-off text.
        if (widget->sizeHint().width() > widget->width() + 1)
            found << u"%1: %2 \"%3\" needs %4 px, has %5"_s
                         .arg(language, widget->objectName(), text)
                         .arg(widget->sizeHint().width())
                         .arg(widget->width());
    }
}

// For each shipped language, finds the menu action whose text equals the language's menu name; if
// several match, the last one found is used.
void LanguageWindowTest::everyTextFitsInEveryLanguage() {
    WindowFixture program("2015-10-20", WindowFixture::Languages::Shipped);
    MainWindow& window = program.window();
    QVERIFY(program.showActive());
    // The pages behind the first follow the first paint.
    QTRY_VERIFY(window.allPagesBuilt());
    QStringList tooNarrow;
    auto* pages = window.findChild<QTabWidget*>(u"pages"_s);
    auto* calculationPages = window.findChild<QTabWidget*>(u"calculationPages"_s);
    for (const auto& language : LanguageFiles::languages()) {
        const QString name = QString::fromUtf8(language.menuName);
        QAction* choice = nullptr;
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == name)
                choice = action;
        QVERIFY2(choice, qPrintable(name));
        choice->trigger();
        QCOMPARE(window.state().languageIndex, language.code);
        // Hidden tabs are skipped. The page holding calculationPages is visited once per sub page
        // and every other page once, so each visible page is laid out and measured in every
        // language.
        for (int page = 0; page < pages->count(); ++page) {
            if (!pages->isTabVisible(page))
                continue;
            pages->setCurrentIndex(page);
            const int subPages = pages->currentWidget()->isAncestorOf(calculationPages)
                                     ? calculationPages->count()
                                     : 1;
            for (int sub = 0; sub < subPages; ++sub) {
                if (subPages > 1)
                    calculationPages->setCurrentIndex(sub);
                // Nested layouts settle one level per round of posted layout requests.
                for (int round = 0; round < 5; ++round) {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    QCoreApplication::processEvents();
                }
                collectTooNarrow(&window, name, tooNarrow);
            }
        }
    }
    // Widgets that stay visible on several pages or sub pages are reported once per visit, so
    // repeated entries are removed before the result is shown.
    tooNarrow.removeDuplicates();
    QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join(u'\n')));
}

// QTEST_MAIN creates the application object these widget tests need and runs every test slot.
QTEST_MAIN(LanguageWindowTest)
#include "LanguageWindowTest.moc"
