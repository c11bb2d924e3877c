/*
 * A QLineEdit that is always centred and as narrow as the style allows for its text. It emits left
 * only when focus moves within the window, and lets undo and redo shortcuts through to the window
 * once its own history is used up.
 */
#include "TipFieldEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

TipFieldEdit::TipFieldEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
}

// The width is what the style adds around three zeros of the current font; the height stays
// QLineEdit's own, so the field lines up with other edits.
QSize TipFieldEdit::sizeHint() const {
    const QSize full = QLineEdit::sizeHint();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(u"000"_s), fontMetrics().height());
    const QSize wanted = style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
    return {wanted.width(), full.height()};
}

QSize TipFieldEdit::minimumSizeHint() const {
    // Making the minimum equal to the hint keeps layouts from squeezing the field below three
    // digits.
    return sizeHint();
}

// ShortcutOverride comes before the shortcut fires; when the base class handles it, the field
// keeps Ctrl+Z for itself even with nothing to undo.
bool TipFieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left unanswered, the request leaves the key to the window's shortcut.
        if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !isRedoAvailable()))
            return false;
    }
    return QLineEdit::event(event);
}

void TipFieldEdit::focusOutEvent(QFocusEvent* event) {
    // The base handler runs first, so the field has finished its own focus-out handling before
    // left is emitted.
    QLineEdit::focusOutEvent(event);
    // Switching to another application, or a menu popping up, is not leaving the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        Q_EMIT left();
}

} // namespace powerball::ui
