#include "PrintDialogs.h"

#include "AdapterModule.h"
#include "PrintModule.h"
#include "base/MessageTable.h"

#include <stdexcept>

namespace powerball::ui {

template <class Entry> Entry PrintDialogs::entry(const char* name, const MessageTable& messages) {
    try {
        return AdapterModule::entry<Entry>(kPrintModuleFile, name);
    } catch (const std::exception& failure) {
        throw std::runtime_error(
            fillPlaceholders(messages.text(Msg::PrintMissing), {failure.what()}));
    }
}

void PrintDialogs::preview(const QTextDocument& document, const QString& job, const QString& title,
                           const MessageTable& messages, QWidget* parent) {
    entry<PreviewDocument>(kPreviewEntry, messages)(document, job, title, parent);
}

bool PrintDialogs::print(const QTextDocument& document, const QString& job,
                         const MessageTable& messages, QWidget* parent) {
    return entry<PrintDocument>(kPrintEntry, messages)(document, job, parent);
}

} // namespace powerball::ui
