#pragma once

#include "ChartCanvas.h"

// The chart's drawing with Qt Charts as a module of its own (ChartCanvas).

// The module's file name, as it lies in the program's module folder (AdapterModule).
inline constexpr char kChartModuleFile[] = "powerball-chart.so";
// The name of its one entry.
inline constexpr char kChartModuleEntry[] = "powerball_make_chart_canvas";

// Makes a canvas, a child of `parent`, that shows no bars yet.
extern "C" powerball::ui::ChartCanvas* powerball_make_chart_canvas(QWidget* parent);
using MakeChartCanvas = decltype(&powerball_make_chart_canvas);
