#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace powerball::ui {

// What the statistics chart shows, worked out by the chart page and drawn by the chart
// module (ChartCanvas): plain values, so that the window itself needs no Qt Charts.
struct ChartPicture {
    struct Bar {
        double value = 0;
        QColor colour;
        bool operator==(const Bar&) const = default;
    };
    struct Label {
        QString text;
        double position = 0;
        bool operator==(const Label&) const = default;
    };

    // The bars from left to right; bar i stands at i.
    QList<Bar> bars;
    // The bars are stacked by colour, in this order (red and green first); each colour's
    // meaning names it in the legend, and a colour the chart does not use stays out of it.
    QList<QColor> colours;
    QList<QString> meanings;
    bool legendVisible = false;
    bool barsVisible = false;
    // The chart's second series, which no statistic fills or shows.
    bool secondVisible = false;
    // The names under the bars and the horizontal axis' title (rich text).
    QList<Label> labels;
    QString numberTitle;
    // The value axis: its range and the distance between its marks.
    int minimum = 0;
    int maximum = 1;
    int tickInterval = 1;

    bool operator==(const ChartPicture&) const = default;
};

} // namespace powerball::ui
