/*
 * A non-modal window that shows a report file as read-only plain text, with buttons to save as,
 * print, open with the desktop's program and close. showFile reads the raw bytes up to a cap,
 * keeps them and shows them decoded. saveAs writes those kept bytes, not the text on screen; print
 * prints the shown text. Failures in reading, saving, printing or opening raise no box: they
 * appear in a note label under the text, which is hidden while empty.
 */
#include "ReportWindow.h"

#include "Conversions.h"
#include "LanguagePass.h"
#include "PrintDialogs.h"
#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/MessageError.h"
#include "base/MessageTable.h"
#include "base/TextDecoding.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

// Reports are a few hundred lines; anything far beyond is no report of this program.
constexpr std::size_t kMaxReportBytes = 16 * 1024 * 1024;

// With auto-default off, Enter does not press whichever button has the focus.
QPushButton* button(QWidget* owner, const QString& name, const QString& caption) {
    auto* made = new QPushButton(caption, owner);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

} // namespace

ReportWindow::ReportWindow(const MessageTable& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages) {
    setObjectName(u"reportWindow"_s);
    // The title is the file's name, in every language.
    LanguagePass::keepText(this);
    // Non-modal, so the main window stays usable while the report is open.
    setModal(false);

    m_view = new QPlainTextEdit(this);
    m_view->setObjectName(u"reportText"_s);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font keeps the report's columns lined up.
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LanguagePass::keepText(m_view);

    m_note = new QLabel(this);
    m_note->setObjectName(u"reportNote"_s);
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->hide();
    LanguagePass::keepText(m_note);

    m_save = button(this, u"reportSaveButton"_s, u"Speichern &unter…"_s);
    QPushButton* print = button(this, u"reportPrintButton"_s, u"&Drucken…"_s);
    QPushButton* open = button(this, u"reportOpenButton"_s, u"Mit Standardprogramm ö&ffnen"_s);
    QPushButton* close = button(this, u"reportCloseButton"_s, u"&Schließen"_s);
    connect(m_save, &QPushButton::clicked, this, &ReportWindow::saveAs);
    connect(print, &QPushButton::clicked, this, &ReportWindow::print);
    connect(open, &QPushButton::clicked, this, &ReportWindow::openWithDesktop);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(print);
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
    resize(720, 520);
}

void ReportWindow::showFile(const std::filesystem::path& file) {
    // The path is stored first, so the title, save, print and open all refer to it even when
    // reading fails.
    m_file = file;
    // Clears any note left from an earlier file.
    setNote({});
    try {
        m_bytes = readFileBytes(file, kMaxReportBytes);
        // Carriage returns are stripped, so CRLF line ends show as single breaks.
        m_view->setPlainText(qs(TextDecoding::toUtf8(m_bytes)).remove(u'\r'));
    } catch (const std::exception& failure) {
        // The bytes are cleared on failure, so no earlier report's bytes stay behind to be saved.
        m_bytes.clear();
        m_view->clear();
        setNote(qs(failureText(failure, m_messages)));
    }
    // The title is set whether reading succeeded or not.
    setWindowTitle(qs(file.filename().string()));
}

QString ReportWindow::text() const {
    return m_view->toPlainText();
}

// Returns nullopt on success and the message to show otherwise.
std::optional<QString> ReportWindow::saveTo(const std::filesystem::path& target) {
    try {
        // The original bytes are written, so the copy keeps the file's own encoding and line ends.
        saveFileAtomically(target, m_bytes);
        return std::nullopt;
    } catch (const FileSaveError& failure) {
        // The reason alone: the message names the file already.
        return qs(fillPlaceholders(m_messages.text(Msg::ReportSaveFailed),
                                   {target.string(), failure.reasonText(m_messages)}));
    } catch (const std::exception& failure) {
        // Any other exception supplies its what() text as the reason.
        return qs(fillPlaceholders(m_messages.text(Msg::ReportSaveFailed),
                                   {target.string(), failure.what()}));
    }
}

void ReportWindow::saveAs() {
    // Proposes the report's own name in the user's documents folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed = folder + u'/' + qs(m_file.filename().string());
    // The caption is the button text without its '&': "Speichern &unter…" becomes "Speichern
    // unter…".
    const QString chosen = QFileDialog::getSaveFileName(this, m_save->text().remove(u'&'), proposed,
                                                        qs(m_messages.text(Msg::ReportSaveFilter)));
    if (chosen.isEmpty())
        return;
    // A successful save clears the note; a failure shows its message there.
    setNote(saveTo(toPath(chosen)).value_or(QString()));
}

void ReportWindow::print() {
    QTextDocument document;
    // The printed text uses the view's fixed font.
    document.setDefaultFont(m_view->font());
    document.setPlainText(text());
    try {
        // The job is named after the file's stem. A cancelled print needs nothing more; a print
        // module that cannot load ends up in the note.
        PrintDialogs::print(document, qs(m_file.stem().string()), this);
    } catch (const std::exception& failure) {
        setNote(qs(failureText(failure, m_messages)));
    }
}

void ReportWindow::openWithDesktop() {
    // openUrl returns false when no program takes the file, and the note then says so.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qs(m_file.string()))))
        setNote(qs(fillPlaceholders(m_messages.text(Msg::ReportNoViewer), {m_file.string()})));
}

void ReportWindow::setNote(const QString& note) {
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

} // namespace powerball::ui
