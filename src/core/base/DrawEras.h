#pragma once

#include "base/DrawCalendar.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace powerball {

// The Power Play values a draw of an era can have, as a set: bit v stands for the value v.
// 0 (no Power Play recorded) is allowed in every era.
using PowerPlaySet = std::uint16_t;

constexpr PowerPlaySet powerPlaysOf(std::initializer_list<int> values) {
    PowerPlaySet set = 1; // 0
    for (int value : values)
        set = static_cast<PowerPlaySet>(set | (1u << value));
    return set;
}

// The game on a given day. The drums changed five times before the game took its present
// form on 7 October 2015. The Power Play came on 7 March 2001; from 18 January 2012 to
// 22 January 2014 it paid fixed prizes and no multiplier was drawn. The history holds a
// multiplier of 1 only before the drums of 9 October 2002 and one of 10 only after them. A
// draw keeps the rules of its own time, as the bundled history shows them.
struct DrawEra {
    DayNumber firstDay = 0; // the first draw day of the era
    int highestWhite = 0;
    int highestPowerball = 0;
    PowerPlaySet powerPlays = 1;

    constexpr bool allowsPowerPlay(int value) const {
        return value >= 0 && value < 16 && ((powerPlays >> value) & 1u) != 0;
    }
    // "0, 2, 3, 4, 5, 10": the values allowed, for a message.
    std::string powerPlayList() const {
        std::string list;
        for (int value = 0; value < 16; ++value)
            if (allowsPowerPlay(value))
                list += (list.empty() ? "" : ", ") + std::to_string(value);
        return list;
    }
};

inline constexpr PowerPlaySet kNoPowerPlay = powerPlaysOf({});
inline constexpr PowerPlaySet kFirstPowerPlays = powerPlaysOf({1, 2, 3, 4, 5});
inline constexpr PowerPlaySet kPowerPlays = powerPlaysOf({2, 3, 4, 5, 10});

inline constexpr std::array<DrawEra, 8> kDrawEras{{
    {0, 49, 42, kNoPowerPlay},         // from the first stored draw on
    {36957, 49, 42, kFirstPowerPlays}, // 7 March 2001, the first Power Play
    {37538, 53, 42, kPowerPlays},      // 9 October 2002
    {38595, 55, 42, kPowerPlays},      // 31 August 2005
    {39820, 59, 39, kPowerPlays},      // 7 January 2009
    {40926, 59, 35, kNoPowerPlay},     // 18 January 2012, Power Play paid fixed prizes
    {41661, 59, 35, kPowerPlays},      // 22 January 2014, the multiplier back
    {42284, 69, 26, kPowerPlays},      // 7 October 2015, the game as it is played today
}};

constexpr const DrawEra& drawEraOn(DayNumber day) {
    std::size_t k = kDrawEras.size() - 1;
    while (k > 0 && day < kDrawEras[k].firstDay)
        --k;
    return kDrawEras[k];
}

} // namespace powerball
