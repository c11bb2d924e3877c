#pragma once

#include "base/MessageTable.h"
#include "base/TextFormat.h"
#include "draws/DrawRecord.h"

#include <string>

namespace powerball {

// How a draw is written on the "Datenbank" page, the draw panel and in the history search's
// replay, one spacing for all: "Sa 24.10.15    69  1  40  2  30   PB: 26 PP: 10". The
// weekday in the language, the date in the shown format.
std::string drawText(const TextFormat& format, double date, const DrawNumbers& numbers);

// "Quersumme: 101" with the message table's word for cross sum.
std::string crossSumText(const MessageTable& messages, int sum);

} // namespace powerball
