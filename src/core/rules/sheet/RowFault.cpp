#include "rules/sheet/RowFault.h"

#include "base/TextParsing.h"

#include <algorithm>
#include <array>

namespace powerball {

namespace {

int highestOf(int field) {
    return field < TipRow::kWhiteCount ? 69 : 26;
}

} // namespace

std::vector<RowFault> rowFaults(const TipRow& row) {
    std::vector<RowFault> faults;
    std::array<std::optional<int>, TipRow::kWhiteCount> white{};
    for (int f = 0; f <= TipRow::kPowerballField; ++f) {
        const std::string& text = row.fields[static_cast<std::size_t>(f)];
        if (trimmed(text).empty())
            continue;
        const std::optional<int> value = parseInteger(trimmed(text));
        if (!value) {
            faults.push_back({RowFault::Kind::Unreadable, f, -1, text});
            continue;
        }
        if (*value < 1 || *value > highestOf(f)) {
            faults.push_back({RowFault::Kind::OutOfRange, f, -1, text});
            continue;
        }
        if (f == TipRow::kPowerballField)
            continue;
        const auto first = std::find(white.begin(), white.begin() + f, value);
        if (first != white.begin() + f)
            faults.push_back(
                {RowFault::Kind::Repeated, f, static_cast<int>(first - white.begin()), text});
        else
            white[static_cast<std::size_t>(f)] = value;
    }
    return faults;
}

std::optional<RowFault> rowFault(const TipRow& row) {
    std::vector<RowFault> faults = rowFaults(row);
    if (faults.empty())
        return std::nullopt;
    return faults.front();
}

bool isPlay(const TipRow& row) {
    for (int f = 0; f <= TipRow::kPowerballField; ++f)
        if (trimmed(row.fields[static_cast<std::size_t>(f)]).empty())
            return false;
    return rowFaults(row).empty();
}

std::optional<SheetFault> sheetFault(const TipSheet& sheet) {
    for (int r = 0; r < TipSheet::kRowCount; ++r)
        if (const auto fault = rowFault(sheet.row(r)))
            return SheetFault{r, *fault};
    return std::nullopt;
}

std::string rowFaultShortText(const MessageTable& messages, const RowFault& fault) {
    return messages.text(fault.kind == RowFault::Kind::Repeated ? Msg::RowFaultRepeatedShort
                                                                : Msg::RowFaultInvalidShort);
}

std::string rowFaultReason(const MessageTable& messages, const RowFault& fault) {
    const std::string shown(trimmed(fault.text));
    if (fault.kind == RowFault::Kind::Repeated)
        return fillPlaceholders(messages.text(Msg::RepeatedNumber), {shown});
    return fillPlaceholders(messages.text(Msg::NumberOutOfRange),
                            {shown, "1", std::to_string(highestOf(fault.field))});
}

std::string rowFaultsReason(const MessageTable& messages, const std::vector<RowFault>& faults) {
    std::vector<std::string> said; // a number three times is one reason, not two
    std::string reasons;
    for (const RowFault& fault : faults) {
        std::string reason = rowFaultReason(messages, fault);
        if (std::find(said.begin(), said.end(), reason) != said.end())
            continue;
        reasons += (reasons.empty() ? "" : "; ") + reason;
        said.push_back(std::move(reason));
    }
    return reasons;
}

std::string sheetFaultMessage(const MessageTable& messages, const SheetFault& fault) {
    return fillPlaceholders(messages.text(Msg::RowFaultRefused),
                            {std::to_string(fault.row + 1), rowFaultReason(messages, fault.fault)});
}

} // namespace powerball
