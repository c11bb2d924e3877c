#pragma once

#include <QString>

class QTextDocument;
class QWidget;

namespace powerball::ui {

// The print dialogs, from the print module (PrintModule.h). When the module cannot be loaded,
// each throws a MessageError that says so, and why.
class PrintDialogs {
public:
    // The print dialog with a preview of `document` under `title`; the job is named `job`.
    static void preview(const QTextDocument& document, const QString& job, const QString& title,
                        QWidget* parent);
    // The print dialog, then the print of `document`. False when the user cancelled.
    static bool print(const QTextDocument& document, const QString& job, QWidget* parent);

private:
    template <class Entry> static Entry entry(const char* name);
};

} // namespace powerball::ui
