/*
 * Shows the core's prompts as modal Qt boxes and dialogs. Message boxes, text input, file and
 * folder dialogs and yes/no questions first build an Asked record and offer it to
 * answeredInAdvance. While test answers are queued, that call keeps the record and hands over the
 * first answer in place of the user, and the dialog is not shown. The program's own dialogs (draw
 * entry, number list, click script) pass through prepare before they show and do not look at the
 * queue. Warnings, file and folder dialogs, questions and the click-script dialog are parented
 * through frontParent, so they stand over any modal dialog already open.
 */
#include "QtUserPrompts.h"

#include "ClickScriptDialog.h"
#include "Conversions.h"
#include "DrawEntryDialog.h"
#include "NumberListDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

void QtUserPrompts::showMessage(const std::string& text) {
    // A message is shown exactly as plain text is.
    showPlainText(text);
}

void QtUserPrompts::showPlainText(const std::string& text) {
    showBox(Asked::Kind::Message, QMessageBox::Information, QApplication::applicationName(),
            qs(text), m_parent);
}

void QtUserPrompts::showFailure(const std::string& text) {
    // The failure text is decoded as local 8-bit text.
    showBox(Asked::Kind::Failure, QMessageBox::Critical, QApplication::applicationName(),
            QString::fromLocal8Bit(text), m_parent);
}

void QtUserPrompts::showWarning(const std::string& caption, const std::string& text) {
    showBox(Asked::Kind::Warning, QMessageBox::Warning, qs(caption), qs(text), frontParent());
}

void QtUserPrompts::showBox(Asked::Kind kind, QMessageBox::Icon icon, const QString& caption,
                            const QString& text, QWidget* parent) {
    // The box is built before the queue is checked, so the record holds the title, text and format
    // just as the box would show them.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    Asked asked;
    asked.kind = kind;
    asked.caption = box.windowTitle();
    asked.text = box.text();
    asked.format = box.textFormat();
    // A message box has only OK, so whatever answer is queued is dropped.
    std::optional<QString> ignored;
    if (answeredInAdvance(std::move(asked), ignored))
        return;
    box.exec();
}

std::optional<DrawEntry> QtUserPrompts::askDrawNumbers(const DrawEntry& prefilled) {
    // Cancelling yields nullopt; accepting yields the dialog's entry.
    DrawEntryDialog dialog(prefilled, m_messages, m_parent);
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.entry();
}

NumberListDialog& QtUserPrompts::listDialog() {
    // Made once and parented to m_parent. The same dialog then serves both pool and row questions.
    if (!m_listDialog) {
        m_listDialog = new NumberListDialog(m_random, *this, m_parent);
        prepare(*m_listDialog);
    }
    return *m_listDialog;
}

PoolListAnswer QtUserPrompts::askPoolNumbers(NumberListBoxes& boxes) {
    NumberListDialog& dialog = listDialog();
    dialog.setUse(NumberListDialog::Use::Pool);
    // The captions are read from the table at each call, so they follow the language in use.
    dialog.setPickerCaptions(qs(m_messages.text(Msg::Random)),
                             qs(m_messages.text(Msg::StopPicker)));
    dialog.setBoxes(boxes);
    // The dialog's exec result is not used. The boxes are copied back and the pool answer is read
    // from the dialog in every case.
    dialog.exec();
    boxes = dialog.boxes();
    return dialog.poolAnswer();
}

bool QtUserPrompts::askRowNumbers(const std::string& caption, NumberListBoxes& boxes) {
    NumberListDialog& dialog = listDialog();
    dialog.setUse(NumberListDialog::Use::Row);
    dialog.setWindowTitle(qs(caption));
    dialog.setPickerCaptions(qs(m_messages.text(Msg::Random)),
                             qs(m_messages.text(Msg::StopPicker)));
    dialog.setBoxes(boxes);
    const int result = dialog.exec();
    // The boxes are written back whether the dialog was accepted or not.
    boxes = dialog.boxes();
    // Restores the pool use and the default caption, so a later pool question does not show this
    // row's caption.
    dialog.setUse(NumberListDialog::Use::Pool);
    dialog.setWindowTitle(qs(m_messages.text(Msg::ListDialogCaption)));
    return result == QDialog::Accepted;
}

std::optional<std::string> QtUserPrompts::askText(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& defaultText) {
    QInputDialog dialog(m_parent);
    dialog.setObjectName(u"textInputDialog"_s);
    dialog.setWindowTitle(qs(caption));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue(qs(defaultText));
    // The box is as wide as its title beside the title bar's buttons, so that a question put
    // in the title is read whole. The box takes its size from its layout, so the edit field
    // carries the width.
    constexpr int kTitleBarButtons = 140;
    // If no line edit is found, the dialog keeps its own width.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) +
                              kTitleBarButtons);
    Asked asked;
    asked.kind = Asked::Kind::Text;
    asked.caption = dialog.windowTitle();
    asked.text = dialog.labelText();
    asked.defaultText = dialog.textValue();
    std::optional<QString> answer;
    if (answeredInAdvance(std::move(asked), answer))
        return answer ? std::optional(toStd(*answer)) : std::nullopt;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toStd(dialog.textValue());
}

std::optional<std::filesystem::path> QtUserPrompts::askSaveFile(const FileQuestion& question) {
    return askFile(Asked::Kind::SaveFile, question);
}

std::optional<std::filesystem::path> QtUserPrompts::askOpenFile(const FileQuestion& question) {
    return askFile(Asked::Kind::OpenFile, question);
}

std::optional<std::filesystem::path> QtUserPrompts::askFile(Asked::Kind kind,
                                                            const FileQuestion& question) {
    // The extension serves the queued path and the dialog path alike.
    const QString extension = qs(question.defaultExtension);
    Asked asked;
    asked.kind = kind;
    asked.caption = qs(question.caption);
    asked.text = qs(question.proposedName);
    asked.defaultText = extension;
    asked.filter = qs(question.filter);
    asked.folder = QString::fromStdString(question.folder.string());
    std::optional<QString> answer;
    if (answeredInAdvance(std::move(asked), answer)) {
        if (!answer)
            return std::nullopt;
        // As the dialog completes a name typed without extension.
        QString name = *answer;
        // A queued "draws" with extension "csv" becomes "draws.csv"; "draws.txt" stays as it is.
        if (!extension.isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += u"."_s + extension;
        return toPath(name);
    }

    QFileDialog dialog(frontParent(), qs(question.caption),
                       QString::fromStdString(question.folder.string()), qs(question.filter));
    if (kind == Asked::Kind::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // In open mode only an existing file can be accepted.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The dialog adds this suffix to a name typed without one.
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(qs(question.proposedName));
    // Accepting with no file selected also counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> QtUserPrompts::askFolder(const std::string& caption,
                                                              const std::filesystem::path& start) {
    Asked asked;
    asked.kind = Asked::Kind::Folder;
    asked.caption = qs(caption);
    asked.folder = QString::fromStdString(start.string());
    std::optional<QString> answer;
    // `asked` is copied, not moved, because its caption and folder are used below.
    if (answeredInAdvance(asked, answer))
        return answer ? std::optional(toPath(*answer)) : std::nullopt;
    const QString folder =
        QFileDialog::getExistingDirectory(frontParent(), asked.caption, asked.folder);
    if (folder.isEmpty())
        return std::nullopt;
    return toPath(folder);
}

bool QtUserPrompts::askYesNo(const std::string& caption, const std::string& text) {
    Asked asked;
    asked.kind = Asked::Kind::Question;
    asked.caption = qs(caption);
    asked.text = qs(text);
    asked.format = Qt::PlainText;
    std::optional<QString> answer;
    // Any queued text means Yes; nullopt means No.
    if (answeredInAdvance(asked, answer))
        return answer.has_value();
    QMessageBox box(QMessageBox::Question, asked.caption, asked.text,
                    QMessageBox::Yes | QMessageBox::No, frontParent());
    box.setObjectName(u"questionBox"_s);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Any way of closing the box other than Yes, such as Escape, counts as No.
    return box.exec() == QMessageBox::Yes;
}

bool QtUserPrompts::askClickScript(ClickScriptChoice& choice) {
    // The dialog starts from the caller's choice.
    ClickScriptDialog dialog(choice, *this, frontParent());
    prepare(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The choice is written back even when the dialog was cancelled.
    choice = dialog.choice();
    return accepted;
}

void QtUserPrompts::prepare(QWidget& dialog) {
    // With no preparation set, each dialog shows as it was made.
    if (m_prepareDialog)
        m_prepareDialog(&dialog);
}

void QtUserPrompts::setNextAnswer(std::optional<QString> answer) {
    // Answers are taken first in, first out.
    m_answers.push_back(std::move(answer));
}

bool QtUserPrompts::answeredInAdvance(Asked asked, std::optional<QString>& answer) {
    if (m_answers.empty())
        return false;
    // A non-null override cursor means a cursor such as the wait cursor was in force when the
    // prompt came.
    asked.waitCursor = QApplication::overrideCursor() != nullptr;
    m_asked.push_back(std::move(asked));
    answer = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

QWidget* QtUserPrompts::frontParent() const {
    // The modal widget on top, if any, becomes the parent; otherwise the main window does.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

} // namespace powerball::ui
