#include "MainMenu.h"

#include "LanguagePass.h"
#include "rules/language/LanguageFiles.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

QAction* menuAction(QWidget* owner, const QString& name, const QString& text) {
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    owner->addAction(action);
    return action;
}

// The languages in menu order with the index each one has in the settings; each is called
// by its own name (LanguageFiles).
struct Language {
    const char16_t* name;
    int index;
};
constexpr Language kLanguages[] = {
    {u"actionLanguageGerman", 1},     {u"actionLanguageEnglish", 2}, {u"actionLanguageSpanish", 4},
    {u"actionLanguagePortuguese", 7}, {u"actionLanguageFrench", 3},  {u"actionLanguageItalian", 5},
    {u"actionLanguageRussian", 6},    {u"actionLanguageChinese", 8}, {u"actionLanguageHindi", 9},
};

// A menu of the bar. A menu is a window of its own, which the language pass does not enter:
// the entries and the action that opens the menu belong to the bar, so each has its record.
QMenu* barMenu(QMenuBar* bar, const QString& name, const QString& openerName,
               const QString& caption) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(name);
    LanguagePass::keepText(menu);
    auto* opener = new QAction(caption, bar);
    opener->setObjectName(openerName);
    opener->setMenu(menu);
    bar->addAction(opener);
    return menu;
}

QAction* barMenuEntry(QMenuBar* bar, QMenu* menu, const QString& name, const QString& text) {
    auto* action = new QAction(text, bar);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar) : QObject(bar) {
    m_loadDraws = menuAction(bar, u"actionLoadDraws"_s, u"&Ziehungsdaten laden"_s);
    m_loadDraws->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    m_calculate = menuAction(bar, u"actionCalculate"_s, u"&Berechnen"_s);
    m_calculate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    // The wheel dialog, also reached from the "Berechnung" page.
    m_wheel = menuAction(bar, u"actionWheel"_s, u"&Rad…"_s);

    buildEditMenu(bar);
    buildLanguageMenu(bar);

    // The entry "&Abgeben" is never shown but its Ctrl+G works: it belongs to the window
    // instead of the bar, as Qt switches off the shortcut of an action that is hidden.
    m_handOver = menuAction(bar->parentWidget() ? bar->parentWidget() : bar, u"actionHandOver"_s,
                            u"&Abgeben"_s);
    m_handOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

    // The platform's print dialog with a preview of the tip listing, beside the listing file
    // that "Tipp ausdrucken" hands to the desktop.
    m_print = menuAction(bar, u"actionPrint"_s, u"&Drucken…"_s);
    m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    m_close = menuAction(bar, u"actionClose"_s, u"&Schließen"_s);

    buildHelpMenu(bar);

    // Ctrl+S and Ctrl+O save and load the tips, as the buttons on the tip page do. Like
    // "&Abgeben" they belong to the window, so no menu entry is needed for the keys to work.
    QWidget* window = bar->parentWidget() ? bar->parentWidget() : bar;
    m_saveTips = menuAction(window, u"actionSaveTips"_s, u"Tipp speichern"_s);
    m_saveTips->setShortcut(QKeySequence::Save);
    m_loadTips = menuAction(window, u"actionLoadTips"_s, u"Tipp laden"_s);
    m_loadTips->setShortcut(QKeySequence::Open);
}

// Undo and redo of the user's changes: the sheet's and the draws'.
void MainMenu::buildEditMenu(QMenuBar* bar) {
    QMenu* menu = barMenu(bar, u"editMenu"_s, u"actionEditMenu"_s, u"B&earbeiten"_s);
    // An entry's tooltip names what it would take back or do again.
    menu->setToolTipsVisible(true);
    m_undo = barMenuEntry(bar, menu, u"actionUndo"_s, u"&Rückgängig"_s);
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undo->setEnabled(false);
    m_redo = barMenuEntry(bar, menu, u"actionRedo"_s, u"&Wiederholen"_s);
    m_redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    m_redo->setEnabled(false);
}

void MainMenu::buildHelpMenu(QMenuBar* bar) {
    QMenu* menu = barMenu(bar, u"helpMenu"_s, u"actionHelpMenu"_s, u"&Hilfe"_s);
    m_about = barMenuEntry(bar, menu, u"actionAbout"_s, u"Ü&ber Velmars Lumero…"_s);
    m_about->setMenuRole(QAction::AboutRole);
    m_shortcutList = barMenuEntry(bar, menu, u"actionShortcutList"_s, u"&Tastenkürzel"_s);
    m_manual = barMenuEntry(bar, menu, u"actionManual"_s, u"&Handbuch"_s);
    m_manual->setShortcut(QKeySequence::HelpContents);
}

void MainMenu::buildLanguageMenu(QMenuBar* bar) {
    auto* menu = new QMenu(u"Sprache/&Language"_s, bar);
    menu->setObjectName(u"languageMenu"_s);
    // The menu and the languages' own names read the same in every language.
    LanguagePass::keepText(menu);
    bar->addMenu(menu);

    m_languages = new QActionGroup(this);
    m_languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const Language& language : kLanguages) {
        QAction* action =
            menuAction(menu, QString::fromUtf16(language.name),
                       QString::fromUtf8(LanguageFiles::language(language.index)->menuName));
        action->setCheckable(true);
        LanguagePass::keepText(action);
        const int code = language.index;
        connect(action, &QAction::triggered, this, [this, code] { Q_EMIT languageChosen(code); });
        m_languages->addAction(action);
        m_languageEntries.push_back({language.index, action});
    }

    // Entries for working on language files, kept out of sight.
    QAction* separator = menu->addSeparator();
    separator->setObjectName(u"actionLanguageSeparator"_s);
    separator->setVisible(false);
    menuAction(menu, u"actionSaveLanguageFile"_s, u"Datei &speichern"_s)->setVisible(false);
    menuAction(menu, u"actionLoadLanguageFile"_s, u"Datei &laden"_s)->setVisible(false);
}

void MainMenu::showLanguage(int languageIndex) {
    for (const LanguageEntry& entry : m_languageEntries)
        entry.action->setChecked(entry.index == languageIndex);
}

} // namespace powerball::ui
