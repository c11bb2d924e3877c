#pragma once

#include "ChartCanvas.h"

class QBarSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QStackedBarSeries;
class QValueAxis;

namespace powerball::ui {

// The statistics chart drawn with Qt Charts: one stacked bar series with a set per colour,
// a category axis of numbers and a value axis. Lives in the chart module (ChartModule.h).
class QtChartsCanvas : public ChartCanvas {
public:
    explicit QtChartsCanvas(QWidget* parent);

    void draw(const ChartPicture& picture) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Qt Charts paints its own light theme whatever the palette; the chart stands on the
    // palette's view ground instead, as the tables do. The bars keep their own colours.
    void followPalette();
    void showLegend(const ChartPicture& picture);

    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QStackedBarSeries* m_bars = nullptr;
    QBarSeries* m_second = nullptr;
    QCategoryAxis* m_numberAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
};

} // namespace powerball::ui
