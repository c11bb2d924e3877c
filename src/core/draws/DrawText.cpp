#include "draws/DrawText.h"

#include "base/DrawCalendar.h"

namespace powerball {

std::string drawText(const TextFormat& format, double date, const DrawNumbers& numbers) {
    std::string text = format.drawDate(DrawCalendar::roundToDay(date)) + "  ";
    for (int k = 1; k <= 5; ++k)
        text += "  " + std::to_string(numbers.white(k));
    return text + "   PB: " + std::to_string(numbers.powerball()) +
           " PP: " + std::to_string(numbers.powerPlay());
}

std::string crossSumText(const MessageTable& messages, int sum) {
    return messages.text(Msg::CrossSum) + ": " + std::to_string(sum);
}

} // namespace powerball
