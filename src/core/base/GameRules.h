#pragma once

#include <array>
#include <cstddef>

namespace powerball {

// The game as the program plays it: five white numbers out of 1..69, a Powerball out of 1..26.
inline constexpr int kWhiteCount = 5;
inline constexpr int kHighestWhite = 69;
inline constexpr int kHighestPowerball = 26;

// Whether a number is a prime. The charts colour the primes among the white numbers, and
// the prime filter and its cost count them among a row's six numbers: one rule for all.
constexpr bool isPrime(int number) {
    if (number < 2)
        return false;
    for (int divisor = 2; divisor * divisor <= number; ++divisor)
        if (number % divisor == 0)
            return false;
    return true;
}

// The primes a row can hold, 2 .. 67, in ascending order.
inline constexpr auto kPrimes = [] {
    constexpr int count = [] {
        int n = 0;
        for (int k = 1; k <= kHighestWhite; ++k)
            n += isPrime(k) ? 1 : 0;
        return n;
    }();
    std::array<int, count> primes{};
    std::size_t at = 0;
    for (int k = 1; k <= kHighestWhite; ++k)
        if (isPrime(k))
            primes[at++] = k;
    return primes;
}();

} // namespace powerball
