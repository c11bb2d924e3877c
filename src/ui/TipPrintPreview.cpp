/*
 * Builds the printed tip page as a QTextDocument and shows it, or a plain text listing, in the
 * print preview. tipPageDocument sets the title, then a table with a header row and one row per
 * page row. putCell fills each cell. The two show functions only prepare a document and pass it to
 * PrintDialogs::preview, which must be done with it before it is destroyed.
 */
#include "TipPrintPreview.h"

#include "Conversions.h"
#include "PrintDialogs.h"
#include "base/MessageTable.h"
#include "rules/output/TipListing.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWidget>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

// One column for the row's label, one per white number, and one for the Powerball.
constexpr int kColumns = 1 + TipRow::kWhiteCount + 1;

// The block format is set before the text is inserted, so the alignment applies to the cell's
// paragraph and the text takes `format`.
void putCell(QTextTable* table, int row, int column, const QString& text,
             const QTextCharFormat& format, Qt::Alignment alignment = Qt::AlignRight) {
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    cursor.insertText(text, format);
}

} // namespace

std::unique_ptr<QTextDocument> tipPageDocument(const TipPage& page, const MessageTable& messages,
                                               const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());

    QTextCharFormat title;
    title.setFontPointSize(font.pointSizeF() * 1.5);
    title.setFontWeight(QFont::Bold);
    // The title is the first block; insertTable later puts the table in a block of its own below
    // it.
    cursor.insertText(qs(page.title), title);

    QTextCharFormat plain;
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat powerball;
    powerball.setFontWeight(QFont::Bold);
    // Digits of equal width, so that the columns stand in any font.
    powerball.setFontFixedPitch(true);
    // The labels and white numbers are fixed pitch, but the header cells are not.
    plain.setFontFixedPitch(true);

    QTextTableFormat format;
    format.setHeaderRowCount(1);
    // Padding and top margin scale with the font: at 10 points the padding is 5 points and the gap
    // under the title is 10 points.
    format.setCellPadding(font.pointSizeF() * 0.5);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setTopMargin(font.pointSizeF());
    QList<QTextLength> widths;
    // With five white numbers the widths add up to 16 + 5 × 11 + 29 = 100 percent.
    widths << QTextLength(QTextLength::PercentageLength, 16);
    for (int f = 0; f < TipRow::kWhiteCount; ++f)
        widths << QTextLength(QTextLength::PercentageLength, 11);
    widths << QTextLength(QTextLength::PercentageLength, 29);
    format.setColumnWidthConstraints(widths);

    // One header row plus one row per tip; an empty page gives a table with just the header.
    const int rowCount = static_cast<int>(page.rows.size()) + 1;
    QTextTable* table = cursor.insertTable(rowCount, kColumns, format);
    // The header's white-number cells become one cell at column 1, so the Numbers heading spans
    // them; the header cell of column 0 stays empty.
    table->mergeCells(0, 1, 1, TipRow::kWhiteCount);
    putCell(table, 0, 1, qs(messages.text(Msg::PrintNumbers)), heading, Qt::AlignHCenter);
    putCell(table, 0, kColumns - 1, qs(messages.text(Msg::PrintPowerball)), heading,
            Qt::AlignHCenter);

    // The Powerball column stands apart: a rule on its left and a tint of the palette's
    // alternate base, which prints light on paper.
    QTextTableCellFormat apart;
    apart.setLeftBorder(1);
    apart.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    apart.setBackground(QColor(0xee, 0xee, 0xee));
    // Starting at 0 includes the header cell, so the rule and tint run the full height of the
    // column.
    for (int r = 0; r < rowCount; ++r) {
        QTextTableCell cell = table->cellAt(r, kColumns - 1);
        cell.setFormat(apart);
    }
    for (int r = 1; r < rowCount; ++r) {
        // Table row r shows page row r − 1, because row 0 is the header.
        const TipListing::Row& row = page.rows[static_cast<std::size_t>(r - 1)];
        // The prefix is trimmed, since padding meant for a text listing would push the label away
        // from the left edge.
        putCell(table, r, 0, qs(TipListing::rowPrefix(row.rowIndex)).trimmed(), plain,
                Qt::AlignLeft);
        for (int f = 0; f < TipRow::kWhiteCount; ++f)
            putCell(table, r, 1 + f, QString::number(row.white[f]), plain);
        putCell(table, r, kColumns - 1, QString::number(row.powerball), powerball,
                Qt::AlignHCenter);
    }
    return document;
}

void showTipPrintPreview(const TipPage& page, const MessageTable& messages, QWidget* parent) {
    const std::unique_ptr<QTextDocument> document =
        tipPageDocument(page, messages, parent ? parent->font() : QFont());
    // The document is destroyed only after preview returns.
    PrintDialogs::preview(*document, u"Tipp"_s, qs(messages.text(Msg::PrintCaption)), parent);
}

void showListingPrintPreview(const QString& listing, const MessageTable& messages,
                             QWidget* parent) {
    QTextDocument document;
    // The system's fixed-width font at 11 points, whatever the window uses.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    document.setDefaultFont(font);
    // The listing ends its lines in CR LF; the document wants plain line breaks.
    QString text = listing;
    text.remove(u'\r');
    document.setPlainText(text);
    PrintDialogs::preview(document, u"Tipp"_s, qs(messages.text(Msg::PrintCaption)), parent);
}

} // namespace powerball::ui
