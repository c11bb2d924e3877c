/*
 * Runs a command inside a catch-all and shows anything it throws as the prompts' failure box,
 * returning false in that case.
 */
#include "CommandGuard.h"

#include "base/MessageError.h"

#include <QApplication>

#include <exception>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

void showFailure(UserPrompts& prompts, const std::string& text) {
    // A command that failed under the wait cursor: the box gets the normal one.
    int waiting = 0;
    // Counts the stacked override cursors while removing them, so that the box shows the normal
    // cursor.
    for (; QApplication::overrideCursor(); ++waiting)
        QApplication::restoreOverrideCursor();
    prompts.showFailure(text);
    // Pushes as many wait cursors back, so the caller's later restore calls still match.
    for (; waiting > 0; --waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace

bool runGuarded(UserPrompts& prompts, const MessageTable& messages,
                const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        showFailure(prompts, failureText(error, messages));
    } catch (...) {
        // A throw that is not a `std::exception` has no text of its own.
        showFailure(prompts, "Unbekannter Fehler");
    }
    return false;
}

} // namespace powerball::ui
