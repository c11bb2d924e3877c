/*
 * Looks up each print dialog by name as an entry of the print module and calls it. Any failure to
 * load the module or find the entry comes back as a MessageError.
 */
#include "PrintDialogs.h"

#include "AdapterModule.h"
#include "PrintModule.h"
#include "base/MessageError.h"

namespace powerball::ui {

template <class Entry> Entry PrintDialogs::entry(const char* name) {
    try {
        return AdapterModule::entry<Entry>(kPrintModuleFile, name);
    } catch (const std::exception& failure) {
        // The loader's own text goes into the message, so the user sees why printing is not
        // available.
        throw MessageError(Msg::PrintMissing, {failure.what()});
    }
}

void PrintDialogs::preview(const QTextDocument& document, const QString& job, const QString& title,
                           QWidget* parent) {
    entry<PreviewDocument>(kPreviewEntry)(document, job, title, parent);
}

bool PrintDialogs::print(const QTextDocument& document, const QString& job, QWidget* parent) {
    return entry<PrintDocument>(kPrintEntry)(document, job, parent);
}

} // namespace powerball::ui
