#include "rules/stats/BarColor.h"

#include "base/GameRules.h"

namespace powerball {

BarColor whiteNumberBarColor(int number) {
    return isPrime(number) ? BarColors::Red : BarColors::Green;
}

} // namespace powerball
