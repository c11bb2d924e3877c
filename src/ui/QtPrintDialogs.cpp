// The print module (PrintModule.h): the only code that uses Qt Print Support.
#include "PrintModule.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

// Uses a high-resolution printer whose job carries the given name. The preview draws its pages
// through paintRequested, which prints `document` onto whatever printer the dialog passes, so
// `document` must outlive exec.
extern "C" __attribute__((visibility("default"))) void
powerball_preview_document(const QTextDocument& document, const QString& job, const QString& title,
                           QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(u"printPreview"_s);
    dialog.setWindowTitle(title);
    // Large enough to read the page without zooming first.
    dialog.resize(780, 860);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { document.print(target); });
    dialog.exec();
}

// Closing the dialog in any way but accepting returns false and prints nothing. Otherwise the
// document prints on the printer as the user set it up.
extern "C" __attribute__((visibility("default"))) bool
powerball_print_document(const QTextDocument& document, const QString& job, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}
