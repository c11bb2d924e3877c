#pragma once

#include "app/stats/StatisticKind.h"
#include "base/MessageError.h"
#include "base/MessageTable.h"
#include "rules/stats/StatisticChart.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace powerball {

// The pages of the main window, in tab order.
enum class Page { TipOverview, Calculation, Chart, Database, InternetOptions };

// What the window shows besides the sheet and the draw: the page in front, the status bar,
// the chart and the texts of the message table.
struct WindowView {
    Page pageInFront = Page::TipOverview;
    MessageTable messages;

    // Status bar: panel 0 the update's connection state, panel 1 hints and notes.
    std::array<std::string, 2> status;
    // Panel 1 holds what the program said about the user's last action (a draw stored or
    // taken back, the update's warning, the lucky number, an undo): the winnings note of a
    // check that follows in the same action, or of an activation, does not replace it. A
    // hint in its place, or a check the user asks for, ends it.
    bool statusSaid = false;
    void say(std::string text) {
        status[1] = std::move(text);
        statusSaid = true;
    }
    void showHint(std::string text) {
        status[1] = std::move(text);
        statusSaid = false;
    }
    // The note in panel 1 that start-up put there (the settings store's), so that a change of
    // language says it again while it still shows.
    std::optional<MessageError> statusNotice;
    // What start-up has to tell the user (a damaged settings file kept aside, no place to
    // keep the settings): shown once in a box, in the language in use, when the window first
    // becomes active, as the first hint in panel 1 would hide it.
    std::vector<MessageError> startupNotices;

    // The bar chart of the "Diagramm" page; the last statistic stays until the next one.
    StatisticChart chart;
    // The statistic the chart shows, to run again when the draw file changes; nothing
    // before the first.
    std::optional<StatisticKind> chartStatistic;
};

} // namespace powerball
