#pragma once

#include "base/MessageTable.h"
#include "rules/sheet/TipSheet.h"

#include <optional>
#include <string>
#include <vector>

namespace powerball {

// Why a row of the sheet is no tip: a field holds something that is not a number, a number
// outside its range (white 1..69, Powerball 1..26), or a white number that stands in the row
// twice. An empty field is no fault: a row that is not filled in yet is simply not checked.
struct RowFault {
    enum class Kind { Unreadable, OutOfRange, Repeated };
    Kind kind = Kind::Unreadable;
    int field = 0;       // the field at fault (0..4 white, 5 Powerball)
    int firstField = -1; // with Repeated: the earlier field of the same number
    std::string text;    // the field's text as the user typed it

    bool operator==(const RowFault&) const = default;
};

// Every fault of the row, in field order: each field that is no number or lies outside its
// range, and each white number that stands in the row a second time.
std::vector<RowFault> rowFaults(const TipRow& row);
// The first of them; nothing when the row may be checked.
std::optional<RowFault> rowFault(const TipRow& row);

// Whether the row is a play: five different white numbers 1..69 and a Powerball 1..26.
bool isPlay(const TipRow& row);

// The first faulty row of the sheet (0-based) with its fault.
struct SheetFault {
    int row = 0;
    RowFault fault;
};
std::optional<SheetFault> sheetFault(const TipSheet& sheet);

// The short text in the row's hit column, and the sentence that says what is wrong.
std::string rowFaultShortText(const MessageTable& messages, const RowFault& fault);
std::string rowFaultReason(const MessageTable& messages, const RowFault& fault);
// The sentences of several faults, one after the other.
std::string rowFaultsReason(const MessageTable& messages, const std::vector<RowFault>& faults);

// Why the sheet cannot be handed over or printed: names the row and its fault.
std::string sheetFaultMessage(const MessageTable& messages, const SheetFault& fault);

} // namespace powerball
