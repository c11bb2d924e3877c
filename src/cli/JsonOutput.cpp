/*
 * Turns draws, the current draw, tip rows and a match histogram into nlohmann ordered_json, whose
 * objects keep their keys in insertion order. numbersJson builds the common shape of date, white
 * numbers, powerball and power_play, and drawJson and currentDrawJson place an index around it.
 * tipRowsJson skips unfilled rows unless verbose is set, and gives each field as a number or null.
 */
#include "JsonOutput.h"

#include "base/TextParsing.h"

namespace powerball::cli {

namespace {

// The two marking colours become hex strings, and the window's default colour becomes "window".
const char* colorName(FieldColor color) {
    switch (color) {
    case FieldColor::Lime:
        return "#00ff00";
    case FieldColor::Red:
        return "#ff0000";
    case FieldColor::Window:
        break;
    }
    // Placed after the switch, so any value not handled above also yields "window".
    return "window";
}

Json numbersJson(double date, const DrawNumbers& numbers) {
    Json white = Json::array();
    // white(k) counts from 1, so k runs 1..5.
    for (int k = 1; k <= 5; ++k)
        white.push_back(numbers.white(k));
    return {{"date", isoDay(date)},
            {"white", white},
            {"powerball", numbers.powerball()},
            {"power_play", numbers.powerPlay()}};
}

} // namespace

std::string isoDay(double date) {
    return DrawCalendar::isoDate(DrawCalendar::roundToDay(date));
}

Json drawJson(const DrawRecord& record, int index) {
    Json draw = {{"index", index}};
    // update appends the number keys after "index", so the index stands first in each draw.
    draw.update(numbersJson(record.date, record.drawNumbers()));
    return draw;
}

Json currentDrawJson(const AppState& state) {
    Json draw = numbersJson(state.currentDraw.date, state.currentDraw.numbers);
    // Here the date stands before the index; the remaining keys are then copied in their usual
    // order.
    Json ordered = {{"date", draw["date"]}, {"index", state.drawIndex}};
    for (const char* key : {"white", "powerball", "power_play"})
        ordered[key] = draw[key];
    return ordered;
}

bool rowIsFilled(const TipRow& row) {
    // Only the fields before kHiddenField count towards a row being filled.
    for (int f = 0; f < TipRow::kHiddenField; ++f)
        if (!row.fields[static_cast<std::size_t>(f)].empty())
            return true;
    return false;
}

namespace {

// A field as a number, or null when it is empty or holds something else.
Json fieldNumber(const std::string& field) {
    const std::optional<int> number = parseInteger(field);
    // Example: "" and "x" both give null.
    return number ? Json(*number) : Json(nullptr);
}

} // namespace

Json tipRowsJson(const AppState& state, bool verbose) {
    Json rows = Json::array();
    for (int r = 0; r < TipSheet::kRowCount; ++r) {
        const TipRow& row = state.tips.row(r);
        // Unfilled rows are left out unless verbose is set, so the row numbers may jump, for
        // example 1 then 4.
        if (!verbose && !rowIsFilled(row))
            continue;
        Json white = Json::array();
        for (int f = 0; f < TipRow::kWhiteCount; ++f)
            white.push_back(fieldNumber(row.fields[static_cast<std::size_t>(f)]));
        Json entry = {{"row", r + 1},
                      {"white", white},
                      {"powerball", fieldNumber(row.fields[TipRow::kPowerballField])},
                      {"locked", row.locked}};
        if (verbose) {
            Json colors = Json::array();
            for (FieldColor color : row.colors)
                colors.push_back(colorName(color));
            entry["fields"] = row.fields;
            entry["field_colors"] = colors;
            entry["hit_text"] = row.hitText;
            // Any hit colour other than red is written as black.
            entry["hit_color"] = row.hitColor == HitColor::Red ? "#ff0000" : "#000000";
            entry["cross_sum_text"] = row.crossSumText;
        }
        rows.push_back(entry);
    }
    return rows;
}

Json histogramJson(const MatchHistogram& histogram) {
    Json without = Json::array();
    Json with = Json::array();
    // Index h of each array is the count of rows with h white hits, from 0 to 5, without and with
    // a Powerball hit.
    for (int hits = 0; hits <= 5; ++hits) {
        without.push_back(histogram.count(hits, false));
        with.push_back(histogram.count(hits, true));
    }
    return {{"without_pb", without}, {"with_pb", with}};
}

} // namespace powerball::cli
