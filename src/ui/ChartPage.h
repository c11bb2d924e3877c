#pragma once

#include "ChartPicture.h"
#include "app/AppState.h"
#include "app/stats/StatisticCommands.h"
#include "rules/stats/StatisticChart.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QDateEdit;
class QLabel;
class QToolBar;

namespace powerball::ui {

class ChartCanvas;

// The page "Diagramm": the bar chart of the statistics with its tool bar and the date up to
// which the statistics count the draws. Laying out the chart is the costliest paint of the
// window, so a chart that changes while the page is out of sight is drawn when it comes
// into view (the start-up's frequency chart among them). The drawing itself is the chart
// module's (ChartCanvas); without it the page says why it shows no chart.
class ChartPage : public QWidget {
    Q_OBJECT

public:
    explicit ChartPage(QWidget* parent = nullptr);

    void showState(const AppState& state);

Q_SIGNALS:
    void statisticRequested(powerball::StatisticKind kind);
    // The user picked another end date of the statistics (a day number).
    void startDatePicked(double day);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showChart(const StatisticChart& chart);
    ChartPicture pictureOf(const StatisticChart& chart) const;
    void addStatisticAction(const QString& name, const QString& caption, StatisticKind kind);

    // The drawing, or the note that says why there is none.
    ChartCanvas* m_canvas = nullptr;
    QLabel* m_missing = nullptr;
    std::string m_missingReason;
    QDateEdit* m_startDate = nullptr;
    QToolBar* m_tools = nullptr;

    // What the chart shows now: a repaint of an unchanged chart leaves the drawing alone.
    std::optional<ChartPicture> m_shown;
    // The legend's texts in the language in use: what red and green bars stand for.
    QString m_redMeaning;
    QString m_greenMeaning;
    // The chart to show once the page is in view.
    std::optional<StatisticChart> m_waiting;
};

} // namespace powerball::ui
