/*
 * Draws a ChartPicture with Qt Charts. The constructor builds the chart once: a stacked bar
 * series, a second bar series that starts hidden, a category axis along the bottom and a value
 * axis on the left, with both series attached to both axes. Each draw empties and refills the
 * stacked series and the category labels, then takes the ranges and tick interval from the
 * picture; showLegend names the new sets and hides the markers of colours that have no bar. The
 * chart's colours follow the widget palette at construction and again on every palette change. The
 * factory at the end is exported with C linkage so it can be looked up by name.
 */
#include "QtChartsCanvas.h"

#include "ChartModule.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QPen>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace powerball::ui {

using namespace Qt::Literals::StringLiterals;

namespace {

// `share` of `ink` over `ground`: lines that stand back from the labels on any palette.
QColor blended(const QColor& ink, const QColor& ground, double share) {
    // Each channel is mixed linearly and rounded. For example, share 0.25 of text 0 over ground
    // 255 gives lround(0.25*0 + 0.75*255) = lround(191.25) = 191.
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(share * a + (1.0 - share) * b));
    };
    return QColor(channel(ink.red(), ground.red()), channel(ink.green(), ground.green()),
                  channel(ink.blue(), ground.blue()));
}

} // namespace

QtChartsCanvas::QtChartsCanvas(QWidget* parent) : ChartCanvas(parent) {
    m_chart = new QChart;
    m_chart->setObjectName(u"statisticChart"_s);
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(2, 2, 2, 2));

    m_bars = new QStackedBarSeries(m_chart);
    m_bars->setBarWidth(0.8);
    m_bars->setLabelsVisible(false);
    m_chart->addSeries(m_bars);
    // The second series is attached to the axes like the first but starts hidden; draw only shows
    // or hides it as the picture says.
    m_second = new QBarSeries(m_chart);
    m_second->setLabelsVisible(false);
    m_chart->addSeries(m_second);
    m_second->setVisible(false);

    m_numberAxis = new QCategoryAxis(m_chart);
    // Each label stands on the value given with it. Bar k sits at k, so a label at position 3 lies
    // under the fourth bar.
    m_numberAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_numberAxis->setGridLineVisible(false);
    m_chart->addAxis(m_numberAxis, Qt::AlignBottom);
    m_valueAxis = new QValueAxis(m_chart);
    m_valueAxis->setLabelFormat(u"%d"_s);
    // With dynamic ticks anchored at 0, ticks fall on multiples of the interval that draw sets.
    // Interval 5 over 0 to 23 gives ticks at 0, 5, 10, 15 and 20.
    m_valueAxis->setTickType(QValueAxis::TicksDynamic);
    m_valueAxis->setTickAnchor(0);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    // Both series share both axes, so they are scaled alike.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_bars), static_cast<QAbstractSeries*>(m_second)}) {
        series->attachAxis(m_numberAxis);
        series->attachAxis(m_valueAxis);
    }

    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(u"statisticChartView"_s);
    m_view->setRenderHint(QPainter::Antialiasing, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Colours are set here once; changeEvent sets them again on every palette change.
    followPalette();
}

void QtChartsCanvas::changeEvent(QEvent* event) {
    ChartCanvas::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void QtChartsCanvas::followPalette() {
    // Base is the ground of views and tables and Text is their ink, so light and dark palettes
    // both work.
    const QColor ground = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    m_chart->setBackgroundBrush(ground);
    m_chart->setBackgroundPen(QPen(blended(text, ground, 0.25)));
    // With the plot area's own background off, the chart's ground shows through behind the bars.
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->setTitleBrush(text);
    m_chart->legend()->setLabelColor(text);
    m_chart->legend()->setBorderColor(blended(text, ground, 0.25));
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_numberAxis), static_cast<QAbstractAxis*>(m_valueAxis)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        // The axis line is the strongest mix, the grid lighter and the minor grid lightest, so the
        // lines fade behind the labels.
        axis->setLinePenColor(blended(text, ground, 0.6));
        axis->setGridLineColor(blended(text, ground, 0.2));
        axis->setMinorGridLineColor(blended(text, ground, 0.1));
    }
    // The view behind the chart gets the same ground, so no differently coloured edge shows around
    // the chart.
    m_view->setBackgroundBrush(ground);
}

void QtChartsCanvas::draw(const ChartPicture& picture) {
    // One set per colour, stacked: each bar stands in the set of its colour and is 0 in the
    // others, so every bar shows in its own colour.
    m_bars->clear();
    // The colour list sets the number and order of the sets. For colours red and blue with bars
    // (red 4, blue 2, red 1), the sets are red [4, 0, 1] and blue [0, 2, 0]. A bar whose colour is
    // not in the list is 0 in every set and shows nothing.
    for (const QColor& colour : picture.colours) {
        auto* set = new QBarSet(QString());
        set->setColor(colour);
        set->setBorderColor(colour);
        for (const ChartPicture::Bar& bar : picture.bars)
            set->append(bar.colour == colour ? bar.value : 0);
        m_bars->append(set);
    }
    m_bars->setVisible(picture.barsVisible);
    // Runs after the new sets are appended, because it reads those sets and their legend markers.
    showLegend(picture);
    m_second->setVisible(picture.secondVisible);

    // The loop walks the label list as it was returned, before any removal.
    for (const QString& label : m_numberAxis->categoriesLabels())
        m_numberAxis->remove(label);
    for (const ChartPicture::Label& label : picture.labels)
        m_numberAxis->append(label.text, label.position);
    // Each bar k stands at k, so the axis runs half a bar beyond the first and last. Seven bars
    // give -0.5 to 6.5; with no bars the span stays -0.5 to 0.5 instead of collapsing.
    const double end = std::max<double>(static_cast<double>(picture.bars.size()), 1) - 0.5;
    m_numberAxis->setStartValue(-0.5);
    m_numberAxis->setRange(-0.5, end);
    m_numberAxis->setTitleText(picture.numberTitle);

    m_valueAxis->setRange(picture.minimum, picture.maximum);
    m_valueAxis->setTickInterval(picture.tickInterval);
}

void QtChartsCanvas::showLegend(const ChartPicture& picture) {
    // The sets are in the order of picture.colours, so meanings[k] names colour k.
    const QList<QBarSet*> sets = m_bars->barSets();
    const QList<QLegendMarker*> markers = m_chart->legend()->markers(m_bars);
    for (qsizetype k = 0; k < sets.size(); ++k) {
        QBarSet* set = sets[k];
        // A set with no matching meaning keeps the empty label it was made with.
        if (k < picture.meanings.size())
            set->setLabel(picture.meanings[k]);
        // A colour counts as used when any of its values is nonzero. Markers of unused colours are
        // hidden, so the legend lists only the colours on show.
        bool used = false;
        for (int i = 0; i < set->count() && !used; ++i)
            used = set->at(i) != 0;
        if (k < markers.size())
            markers[k]->setVisible(used);
    }
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->legend()->setVisible(picture.legendVisible);
}

} // namespace powerball::ui

// Returns a new canvas for the caller to take.
extern "C" __attribute__((visibility("default"))) powerball::ui::ChartCanvas*
powerball_make_chart_canvas(QWidget* parent) {
    return new powerball::ui::QtChartsCanvas(parent);
}
