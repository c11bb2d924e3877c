#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace powerball::ui {

// Lets the main menu's shortcuts win over the controls of the main window: a spin box or a
// date field would otherwise keep Ctrl+R or Ctrl+S for itself. A key that edits text (Ctrl+A
// selects all) stays with the text field that has the focus, so the update does not start
// while the user means the field. Dialogs keep their own keys.
class MenuShortcutPriority : public QObject {
    Q_OBJECT

public:
    MenuShortcutPriority(QWidget* window, QList<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `key` is one a text field uses for its own typing, and `widget` takes typing.
    static bool keptByTextField(const QWidget* widget, const QKeyEvent& key);

    QWidget* m_window;
    QList<QAction*> m_actions;
};

} // namespace powerball::ui
