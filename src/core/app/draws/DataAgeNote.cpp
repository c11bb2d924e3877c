/*
 * Reads the draw file for the number of draws and the day of the newest one, and turns how far
 * that day lags behind today into the note about how current the data are.
 */
#include "app/draws/DataAgeNote.h"

#include <algorithm>

namespace powerball {

HistoryFacts HistoryFacts::of(const ProgramFiles& files) {
    HistoryFacts facts;
    const DrawHistory history = files.drawHistory();
    if (!history.exists())
        return facts;
    const std::vector<DrawRecord> records = history.readAll();
    facts.drawCount = static_cast<int>(records.size());
    // The newest draw is found by date, not by its place in the file. An empty file leaves
    // newestDraw unset, and drawCount is then 0.
    const auto newest =
        std::max_element(records.begin(), records.end(),
                         [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    if (newest != records.end())
        facts.newestDraw = DrawCalendar::datePart(newest->date);
    return facts;
}

std::optional<DataAge> HistoryFacts::age(DayNumber today) const {
    if (!newestDraw)
        return std::nullopt;
    return DataAge::of(*newestDraw, today);
}

std::string dataAgeText(const MessageTable& messages, const std::optional<DataAge>& age,
                        const TextFormat& format) {
    if (!age)
        return {};
    const std::string newest = format.date(age->newestDraw);
    // Stale data also name the count of missing draws as the second placeholder.
    if (age->stale)
        return fillPlaceholders(messages.text(Msg::DataAgeBehind),
                                {newest, std::to_string(age->missingDraws)});
    return fillPlaceholders(messages.text(Msg::DataAgeCurrent), {newest});
}

} // namespace powerball
