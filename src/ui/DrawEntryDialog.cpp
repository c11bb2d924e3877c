/*
 * Builds a dialog with a date picker and spin boxes for five white numbers, the Powerball and
 * Power Play, prefilled from a `DrawEntry`. On OK, `entry()` reads the widgets back and
 * `drawEntryFault` judges them. A refusal names a field by the numbering `field()` uses;
 * `markField` tints and focuses that field, the reason label shows why, and the dialog stays open.
 * Only values the rule takes reach `QDialog::accept`.
 */
#include "DrawEntryDialog.h"
#include "ReadableColours.h"

#include "Conversions.h"
#include "LanguageLocale.h"
#include "LanguagePass.h"
#include "draws/DrawEntryRules.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

// A bold caption in red, used before the Powerball and Power Play spins.
QLabel* redLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    ReadableColours::markText(label, QColor(Qt::red));
    return label;
}

} // namespace

DrawEntryDialog::DrawEntryDialog(const DrawEntry& prefilled, const MessageTable& messages,
                                 QWidget* parent)
    : QDialog(parent), m_messages(messages) {
    setObjectName(u"drawEntryDialog"_s);
    setWindowTitle(u"Zahlen der Ziehung eingeben"_s);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    m_date = new QDateEdit(this);
    m_date->setObjectName(u"entryDatePicker"_s);
    m_date->setDisplayFormat(u"dd.MM.yyyy"_s);
    LanguageLocale::showDates(*m_date);
    m_date->setCalendarPopup(true);
    m_date->setMinimumDate(dateOfDay(DrawCalendar::kMinimumDate));
    m_date->setDate(dateOfDay(prefilled.date));
    row->addWidget(m_date);
    // Names the spins `whiteSpin1` to `whiteSpin5`: `i` counts from 0, the names from 1.
    for (std::size_t i = 0; i < m_white.size(); ++i) {
        m_white[i] = spin(u"whiteSpin%1"_s.arg(i + 1), DrawEntry::kWhiteMin, DrawEntry::kWhiteMax,
                          prefilled.white[i]);
        row->addWidget(m_white[i]);
    }
    row->addWidget(redLabel(u"powerballLabel"_s, u"PB:"_s, this));
    m_powerball = spin(u"powerballSpin"_s, DrawEntry::kPowerballMin, DrawEntry::kPowerballMax,
                       prefilled.powerball);
    row->addWidget(m_powerball);
    row->addWidget(redLabel(u"powerPlayLabel"_s, u"PP:"_s, this));
    m_powerPlay = spin(u"powerPlaySpin"_s, DrawEntry::kPowerPlayMin, DrawEntry::kPowerPlayMax,
                       prefilled.powerPlay);
    row->addWidget(m_powerPlay);
    layout->addLayout(row);

    // Why OK did not take the values; empty until then.
    m_reason = new QLabel(this);
    m_reason->setObjectName(u"entryReasonLabel"_s);
    LanguagePass::keepText(m_reason);
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setWordWrap(true);
    ReadableColours::markText(m_reason, QColor(Qt::red));
    // Hidden until the first refusal; after that it stays shown and only its text changes.
    m_reason->setVisible(false);
    layout->addWidget(m_reason);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Abort | QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"okButton"_s);
    buttons->button(QDialogButtonBox::Abort)->setObjectName(u"abortButton"_s);
    // The caption the language pass translates; Qt's own would stay English in German.
    buttons->button(QDialogButtonBox::Abort)->setText(u"Abbrechen"_s);
    buttons->setObjectName(u"entryButtons"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Opens at the designed size, grown where the layout's size hint needs more room.
    resize(QSize(kDesignedClientWidth, kDesignedClientHeight).expandedTo(sizeHint()));
}

QSpinBox* DrawEntryDialog::spin(const QString& name, int minimum, int maximum, int value) {
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// Index 0 is the date, 1 to 5 are the white numbers at `index - 1` (3 gives `m_white[2]`), 6 is
// the Powerball, and any other index gives the Power Play.
QAbstractSpinBox* DrawEntryDialog::field(int index) const {
    if (index == 0)
        return m_date;
    if (index <= static_cast<int>(m_white.size()))
        return m_white[static_cast<std::size_t>(index - 1)];
    return index == 6 ? m_powerball : m_powerPlay;
}

// The refused field gets a light red ground; a style sheet would redraw the spin buttons.
void DrawEntryDialog::markField(int index) {
    // Resets the ground of all eight fields and tints only `index`. A field marked by an earlier
    // refusal therefore loses its tint when another field is refused.
    for (int k = 0; k <= 7; ++k)
        ReadableColours::fillField(field(k),
                                   k == index ? std::optional(kRefusedColor) : std::nullopt);
    // Focus and a full selection let the next keystrokes replace the refused value.
    field(index)->setFocus();
    field(index)->selectAll();
}

void DrawEntryDialog::accept() {
    // The check runs on the values as they stand, with the reason in the language of `m_messages`.
    if (const std::optional<DrawEntryFault> fault = drawEntryFault(entry(), m_messages)) {
        markField(fault->field);
        m_reason->setText(qs(fault->reason));
        m_reason->setVisible(true);
        return;
    }
    QDialog::accept();
}

DrawEntry DrawEntryDialog::entry() const {
    DrawEntry values;
    // The picked day becomes the program's day number through `dayOfDate`.
    values.date = static_cast<DayNumber>(dayOfDate(m_date->date()));
    for (std::size_t i = 0; i < m_white.size(); ++i)
        values.white[i] = m_white[i]->value();
    values.powerball = m_powerball->value();
    values.powerPlay = m_powerPlay->value();
    return values;
}

} // namespace powerball::ui
