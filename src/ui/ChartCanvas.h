#pragma once

#include "ChartPicture.h"

#include <QWidget>

namespace powerball::ui {

// The drawing of the statistics chart. Qt Charts, with its OpenGL libraries, is slow to load,
// so the one drawing that uses it lies in a module of its own (ChartModule.h) that the chart
// page loads when it is first made, after the window's first paint. The canvas takes the
// palette's colours itself and follows a palette change.
class ChartCanvas : public QWidget {
public:
    using QWidget::QWidget;

    // Shows `picture` in place of what was shown.
    virtual void draw(const ChartPicture& picture) = 0;
};

} // namespace powerball::ui
