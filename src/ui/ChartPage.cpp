#include "ChartPage.h"

#include "AdapterModule.h"
#include "ChartModule.h"
#include "Conversions.h"
#include "StatisticHints.h"
#include "base/DrawCalendar.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

QColor qColor(BarColor color) {
    return QColor(color.red, color.green, color.blue);
}

// Every how many bars the horizontal axis names one: at most about twenty names fit.
int labelStep(int barCount) {
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100})
        if (barCount <= 20 * step)
            return step;
    return 200;
}

// The distance between the value axis' marks: a whole 1, 2 or 5 times a power of ten that
// gives about five marks, so every mark is a whole number.
int tickInterval(int span) {
    for (int power = 1;; power *= 10)
        for (const int factor : {1, 2, 5})
            if (span <= 5 * factor * power)
                return factor * power;
}

} // namespace

ChartPage::ChartPage(QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);

    m_tools = new QToolBar(this);
    m_tools->setObjectName(u"chartToolBar"_s);
    m_tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addStatisticAction(u"actionNumberFrequency"_s, u"Verteilung"_s, StatisticKind::NumberFrequency);
    addStatisticAction(u"actionOverdueNumbers"_s, u"Ausstehende"_s, StatisticKind::OverdueNumbers);
    addStatisticAction(u"actionPowerballFrequency"_s, u"Powerball"_s,
                       StatisticKind::PowerballFrequency);
    addStatisticAction(u"actionOverduePowerballs"_s, u"Powerball offen"_s,
                       StatisticKind::OverduePowerballs);
    addStatisticAction(u"actionPairs"_s, u"2er"_s, StatisticKind::Pairs);
    addStatisticAction(u"actionTriples"_s, u"3er"_s, StatisticKind::Triples);
    addStatisticAction(u"actionQuads"_s, u"4er"_s, StatisticKind::Quads);
    addStatisticAction(u"actionCrossSums"_s, u"QS"_s, StatisticKind::CrossSums);
    page->addWidget(m_tools);

    m_startDate = new QDateEdit(this);
    m_startDate->setObjectName(u"StartDate"_s);
    m_startDate->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_startDate->setCalendarPopup(true);
    m_startDate->setMinimumDate(dateOfDay(DrawCalendar::kMinimumDate));
    m_startDate->setDate(dateOfDay(DrawCalendar::kDesignedStartDate));
    m_startDate->setToolTip(u"Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen "
                            u"danach werden nicht berücksichtigt"_s);
    connect(m_startDate, &QDateEdit::dateChanged, this,
            [this](QDate date) { Q_EMIT startDatePicked(dayOfDate(date)); });

    // Qt Charts comes with the page, not with the window (ChartModule.h).
    try {
        m_canvas = AdapterModule::entry<MakeChartCanvas>(kChartModuleFile, kChartModuleEntry)(this);
        m_canvas->setObjectName(u"statisticCanvas"_s);
        page->addWidget(m_canvas, 1);
    } catch (const std::exception& failure) {
        m_missingReason = failure.what();
        m_missing = new QLabel(this);
        m_missing->setObjectName(u"chartMissing"_s);
        m_missing->setAlignment(Qt::AlignCenter);
        m_missing->setWordWrap(true);
        m_missing->setTextFormat(Qt::PlainText);
        page->addWidget(m_missing, 1);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_startDate);
    page->addLayout(bottom);
}

void ChartPage::addStatisticAction(const QString& name, const QString& caption,
                                   StatisticKind kind) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // The hint is the status tip, as for every action, and the tool bar shows it as tooltip.
    action->setStatusTip(statisticHint(kind));
    action->setToolTip(statisticHint(kind));
    connect(action, &QAction::triggered, this, [this, kind] { Q_EMIT statisticRequested(kind); });
    m_tools->addAction(action);
}

void ChartPage::showState(const AppState& state) {
    m_redMeaning = qs(state.messages.text(Msg::ChartPrimes));
    m_greenMeaning = qs(state.messages.text(Msg::ChartOtherNumbers));
    if (m_missing)
        m_missing->setText(
            qs(fillPlaceholders(state.messages.text(Msg::ChartMissing), {m_missingReason})));
    const QSignalBlocker quiet(m_startDate);
    m_startDate->setDate(dateOfDay(state.startDate));
    if (isVisible()) {
        m_waiting.reset();
        showChart(state.chart);
    } else {
        m_waiting = state.chart;
    }
}

void ChartPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_waiting) {
        showChart(*m_waiting);
        m_waiting.reset();
    }
}

void ChartPage::showChart(const StatisticChart& chart) {
    ChartPicture next = pictureOf(chart);
    if (m_shown == next || !m_canvas)
        return;
    m_canvas->draw(next);
    m_shown = std::move(next);
}

ChartPicture ChartPage::pictureOf(const StatisticChart& chart) const {
    ChartPicture picture;
    const std::vector<ChartBar>& bars = chart.bars();
    // Red and green first, then the other colours as the bars use them.
    std::vector<BarColor> colours{BarColors::Red, BarColors::Green};
    for (const ChartBar& bar : bars) {
        if (std::find(colours.begin(), colours.end(), bar.color) == colours.end())
            colours.push_back(bar.color);
        picture.bars.push_back({static_cast<double>(bar.value), qColor(bar.color)});
    }
    const auto uses = [&bars](BarColor colour) {
        return std::any_of(bars.begin(), bars.end(),
                           [colour](const ChartBar& bar) { return bar.color == colour; });
    };
    for (const BarColor colour : colours) {
        picture.colours.push_back(qColor(colour));
        picture.meanings.push_back(colour == BarColors::Red     ? m_redMeaning
                                   : colour == BarColors::Green ? m_greenMeaning
                                                                : QString());
    }
    // A chart of red and green bars says what the colours mean; one colour needs no legend.
    picture.legendVisible = uses(BarColors::Red) && uses(BarColors::Green);
    picture.barsVisible = chart.statisticSeriesOn();
    picture.secondVisible = chart.secondSeriesOn();

    // The bars stand at 0, 1, 2 ...; the axis names them by the numbers they stand for.
    // The first bar always has its name; then every step-th number, none crowding the first.
    const int count = static_cast<int>(bars.size());
    const int step = labelStep(count);
    for (int i = 0; i < count; ++i) {
        const int x = bars[static_cast<std::size_t>(i)].x;
        if (i == 0 || (x % step == 0 && 2 * i >= step))
            picture.labels.push_back({QString::number(x), static_cast<double>(i)});
    }
    // Axis titles are read as rich text: the caption keeps its spaces and is never markup.
    picture.numberTitle = qs(chart.caption()).toHtmlEscaped().replace(u' ', u"&nbsp;"_s);

    // The axis starts at 0: a bar's length is its value.
    const AxisRange range = chart.shownRange();
    picture.minimum = range.minimum;
    picture.maximum = std::max(range.maximum, range.minimum + 1);
    picture.tickInterval = tickInterval(picture.maximum - range.minimum);
    return picture;
}

} // namespace powerball::ui
