/*
 * Gives the window's menu actions first claim on their shortcut keys while a child widget has
 * focus: an application-wide filter sees each shortcut-override request, and when an enabled,
 * visible action has that key it swallows the request unanswered, so the key goes to the shortcut.
 * Text fields keep Select All.
 */
#include "MenuShortcutPriority.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <utility>

namespace powerball::ui {

MenuShortcutPriority::MenuShortcutPriority(QWidget* window, QList<QAction*> actions)
    : QObject(window), m_window(window), m_actions(std::move(actions)) {
    // Override requests go to the focused widget, so the filter watches the whole application; its
    // parent is the window.
    qApp->installEventFilter(this);
}

bool MenuShortcutPriority::keptByTextField(const QWidget* widget, const QKeyEvent& key) {
    const bool takesText =
        qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
    return takesText && key.matches(QKeySequence::SelectAll);
}

bool MenuShortcutPriority::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of other windows, such as dialogs, keep their keys.
    if (!widget || widget->window() != m_window)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (keptByTextField(widget, key))
        return false;
    // Built from one key combination, so only single-chord shortcuts compare equal.
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* action : std::as_const(m_actions)) {
        // Swallowed unanswered, the override request leaves the key to the shortcut.
        if (action->isEnabled() && action->isVisible() && action->shortcut() == pressed)
            return true;
    }
    return false;
}

} // namespace powerball::ui
