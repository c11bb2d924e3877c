#pragma once

#include "app/AppState.h"

#include <nlohmann/json.hpp>

namespace powerball::cli {

using Json = nlohmann::ordered_json;

Json drawJson(const DrawRecord& record, int index);
Json currentDrawJson(const AppState& state);
// The tip rows the text output lists (the filled ones, all 12 with `verbose`), each in the
// one shape every verb gives a row: its number on the sheet from 1, `white` the five white
// numbers and `powerball` (null where a field is empty or holds no number), `locked`; with
// `verbose` also the fields as typed and the window's colours and texts.
Json tipRowsJson(const AppState& state, bool verbose);
bool rowIsFilled(const TipRow& row);
Json histogramJson(const MatchHistogram& histogram);
std::string isoDay(double date);

} // namespace powerball::cli
