/*
 * Builds a modeless dialog that lists the draws of the history file. `DrawTableModel` holds the
 * rows, and `DrawFilterProxy` filters them by the typed words and sorts them by `kSortRole`.
 * `showState` sets every text from the message table, enables deleting only while no update runs,
 * points the model at the history file and reselects the draw the window shows. Return, Enter and
 * a double-click emit `drawPicked`. Delete and the delete button emit `deleteRequested`. The undo
 * button and Ctrl+Z emit `undoRequested`. Each of these acts on the current row's date after
 * mapping from the proxy to the model.
 */
#include "DrawTableDialog.h"

#include "Conversions.h"
#include "DrawTableModel.h"
#include "LanguagePass.h"
#include "app/draws/DrawMaintenance.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

DrawTableDialog::DrawTableDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(u"drawTableDialog"_s);
    // Its texts come from the message table, in the language in use.
    LanguagePass::keepText(this);
    // The dialog stays open beside the window, which keeps running and can move the shown draw.
    setModal(false);

    m_model = new DrawTableModel(this);
    m_proxy = new DrawFilterProxy(this);
    m_proxy->setSourceModel(m_model);
    // Sorting goes by the model's sort role rather than by the displayed text.
    m_proxy->setSortRole(DrawTableModel::kSortRole);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(u"drawTableFilter"_s);
    LanguagePass::keepText(m_filter);
    // The count is refreshed after each filter change because its first number is the rows left
    // visible.
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_proxy->setFilterWords(text);
        showCount();
    });
    top->addWidget(m_filter, 1);
    m_count = new QLabel(this);
    m_count->setObjectName(u"drawTableCount"_s);
    LanguagePass::keepText(m_count);
    top->addWidget(m_count);
    layout->addLayout(top);

    m_view = new QTableView(this);
    m_view->setObjectName(u"drawTableView"_s);
    LanguagePass::keepText(m_view);
    m_view->setModel(m_proxy);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->verticalHeader()->hide();
    // Every row is one line: the view never measures the rows, so it opens at once however
    // long the history is.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font's line height plus 6 pixels of padding.
    m_view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // One width serves every white-number column, from `FirstWhite` up to but not including
    // `Powerball`. The loop relies on those columns lying next to each other.
    const int digit = fontMetrics().horizontalAdvance(u"00"_s) + 16;
    m_view->setColumnWidth(DrawTableModel::Date,
                           fontMetrics().horizontalAdvance(u"00.00.0000"_s) + 16);
    m_view->setColumnWidth(DrawTableModel::Weekday,
                           fontMetrics().horizontalAdvance(u"Mon."_s) + 24);
    for (int column = DrawTableModel::FirstWhite; column < DrawTableModel::Powerball; ++column)
        m_view->setColumnWidth(column, digit);
    m_view->setColumnWidth(DrawTableModel::Powerball,
                           fontMetrics().horizontalAdvance(u"Powerball"_s) + 16);
    m_view->setColumnWidth(DrawTableModel::PowerPlay,
                           fontMetrics().horizontalAdvance(u"Power Play"_s) + 16);
    m_view->setSortingEnabled(true);
    // Opens with the newest draw on top.
    m_view->sortByColumn(DrawTableModel::Date, Qt::DescendingOrder);
    connect(m_view, &QTableView::doubleClicked, this, [this] { pickCurrent(); });
    layout->addWidget(m_view, 1);

    // As widget shortcuts, Return and keypad Enter pick only while the table has focus, so the
    // filter's Enter never picks a draw.
    auto* pick =
        new QShortcut(QKeySequence(Qt::Key_Return), m_view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(pick, &QShortcut::activated, this, &DrawTableDialog::pickCurrent);
    auto* pickEnter =
        new QShortcut(QKeySequence(Qt::Key_Enter), m_view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(pickEnter, &QShortcut::activated, this, &DrawTableDialog::pickCurrent);
    // Delete goes through `deleteCurrent`, which refuses while the button is disabled, so the key
    // is blocked during an update just as the button is.
    auto* remove =
        new QShortcut(QKeySequence::Delete, m_view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &DrawTableDialog::deleteCurrent);

    auto* buttons = new QHBoxLayout;
    m_delete = new QPushButton(this);
    m_delete->setObjectName(u"drawTableDeleteButton"_s);
    LanguagePass::keepText(m_delete);
    // Enter in the filter never deletes: no button of the table is the default one.
    m_delete->setAutoDefault(false);
    connect(m_delete, &QPushButton::clicked, this, &DrawTableDialog::deleteCurrent);
    buttons->addWidget(m_delete);
    m_undo = new QPushButton(this);
    m_undo->setObjectName(u"drawTableUndoButton"_s);
    LanguagePass::keepText(m_undo);
    m_undo->setAutoDefault(false);
    connect(m_undo, &QPushButton::clicked, this, &DrawTableDialog::undoRequested);
    // Ctrl+Z in the table takes back a change of the draws, as its button does.
    auto* undoKey = new QAction(this);
    undoKey->setShortcut(QKeySequence::Undo);
    addAction(undoKey);
    // The action's shortcut fires whatever the button's state, so it repeats the button's enabled
    // check.
    connect(undoKey, &QAction::triggered, this, [this] {
        if (m_undo->isEnabled())
            Q_EMIT undoRequested();
    });
    buttons->addWidget(m_undo);
    buttons->addStretch(1);
    m_close = new QPushButton(this);
    m_close->setObjectName(u"drawTableCloseButton"_s);
    LanguagePass::keepText(m_close);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    // Starting size, in pixels.
    resize(620, 480);
}

void DrawTableDialog::showState(const AppState& state) {
    const MessageTable& m = state.messages;
    setWindowTitle(qs(m.text(Msg::DrawTableTitle)));
    m_filter->setPlaceholderText(qs(m.text(Msg::DrawTableFilter)));
    m_filter->setToolTip(qs(m.text(Msg::DrawTableFilter)));
    m_view->setToolTip(qs(m.text(Msg::DrawTableHint)));
    m_delete->setText(qs(m.text(Msg::DrawTableDelete)));
    m_delete->setToolTip(qs(m.text(Msg::DrawTableHint)));
    m_undo->setText(qs(m.text(Msg::UndoCaption)));
    m_undo->setToolTip(qs(DrawMaintenance::undoText(state)));
    m_close->setText(qs(m.text(Msg::DrawTableClose)));
    m_countPattern = qs(m.text(Msg::DrawTableCount));
    m_model->setCaptions({qs(m.text(Msg::DrawTableDate)), qs(m.text(Msg::DrawTableWeekday)),
                          qs(m.text(Msg::DrawTablePowerball)), qs(m.text(Msg::DrawTablePowerPlay)),
                          qs(m.text(Msg::DrawTableCrossSum))});
    m_model->setTextFormat(state.textFormat());

    // An update that is running blocks deleting and undo.
    const bool idle = !state.updateRunning();
    m_delete->setEnabled(idle);
    // Undo also needs at least one recorded change of the draws.
    m_undo->setEnabled(idle && !state.drawChanges.empty());

    m_model->setFile(state.drawHistory().path());
    // The current row moves only when the rows were reread or the window shows another draw.
    // Otherwise, a row the user picked by hand stays current.
    const bool reread = m_model->refresh();
    // The row of the draw the window shows is the current one, as the arrows move it.
    if (reread || state.panelDrawDate != m_shownDraw) {
        m_shownDraw = state.panelDrawDate;
        selectDraw(m_shownDraw);
    }
    showCount();
}

// Returns the date of the current row, or nothing when no row is current. The proxy row is mapped
// to the model row first because sorting and filtering reorder the rows.
std::optional<double> DrawTableDialog::currentDate() const {
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return m_model->dateAt(m_proxy->mapToSource(current).row());
}

void DrawTableDialog::pickCurrent() {
    if (const auto date = currentDate())
        Q_EMIT drawPicked(*date);
}

void DrawTableDialog::deleteCurrent() {
    if (!m_delete->isEnabled())
        return;
    if (const auto date = currentDate())
        Q_EMIT deleteRequested(*date);
}

// Leaves the selection alone when the date has no row (`rowOf` below 0) or when the filter hides
// that row.
void DrawTableDialog::selectDraw(double date) {
    const int row = m_model->rowOf(date);
    if (row < 0)
        return;
    const QModelIndex shown = m_proxy->mapFromSource(m_model->index(row, DrawTableModel::Date));
    if (!shown.isValid())
        return;
    m_view->setCurrentIndex(shown);
    m_view->scrollTo(shown);
}

// `%1` becomes the rows the filter leaves and `%2` all rows of the model, both written in the
// default locale's number format.
void DrawTableDialog::showCount() {
    QString text = m_countPattern;
    text.replace(u"%1"_s, QLocale().toString(m_proxy->rowCount()));
    text.replace(u"%2"_s, QLocale().toString(m_model->rowCount()));
    m_count->setText(text);
}

} // namespace powerball::ui
