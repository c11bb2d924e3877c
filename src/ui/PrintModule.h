#pragma once

class QString;
class QTextDocument;
class QWidget;

// Qt Print Support's dialogs as a module of their own (PrintDialogs): the printing libraries
// are loaded when a print is first asked for, not with the window.

// The module's file name, as it lies in the program's module folder (AdapterModule).
inline constexpr char kPrintModuleFile[] = "powerball-print.so";
// The names of its entries.
inline constexpr char kPreviewEntry[] = "powerball_preview_document";
inline constexpr char kPrintEntry[] = "powerball_print_document";

// The platform's print dialog with a preview of `document`, titled `title`; the printer's
// job is named `job`. Returns when the dialog is closed.
extern "C" void powerball_preview_document(const QTextDocument& document, const QString& job,
                                           const QString& title, QWidget* parent);
using PreviewDocument = decltype(&powerball_preview_document);

// Asks for a printer with the platform's print dialog and prints `document` on it. False when
// the user cancelled.
extern "C" bool powerball_print_document(const QTextDocument& document, const QString& job,
                                         QWidget* parent);
using PrintDocument = decltype(&powerball_print_document);
