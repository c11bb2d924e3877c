/*
 * One compile-time table binds each control of the calculation dialog to its registry value name,
 * a readable name and its target. A flag target is a bool member, a spin target a SpinValue
 * member, and a radio target is the PowerballMode that the button selects. Every lookup by name
 * goes through findBinding, which accepts any of the three names. value, setValue and spin then
 * dispatch on the kind of target. A separate table gives hint texts by control name. The coupling
 * functions keep the limits of related spins consistent after one of them changes.
 */
#include "rules/generator/CalculationSettings.h"

#include <array>
#include <variant>

namespace powerball {

namespace {

using Flag = bool CalculationSettings::*;
using Spin = SpinValue CalculationSettings::*;
using Target = std::variant<Flag, Spin, PowerballMode>;

// The control's descriptor together with what it reads and writes in CalculationSettings.
struct Binding {
    OptionControl control;
    Target target;
};

// Only flags pass a separate value name, because the registry's spelling differs from the
// control's. Radios and spins use the control name for both.
constexpr Binding flag(std::string_view control, std::string_view valueName,
                       std::string_view readable, Flag target) {
    return {{control, valueName, OptionKind::Flag, readable}, target};
}
// A radio has no member of its own; it stands for one value of the shared powerballMode.
constexpr Binding radio(std::string_view control, std::string_view readable, PowerballMode mode) {
    return {{control, control, OptionKind::Radio, readable}, mode};
}
constexpr Binding spin(std::string_view control, std::string_view readable, Spin target) {
    return {{control, control, OptionKind::Spin, readable}, target};
}

using S = CalculationSettings;

// The registry spells the check boxes "Chekcbox"; 17 and 21 do not exist.
constexpr std::array kBindings{
    flag("CheckBox1", "Chekcbox1", "preferPairs", &S::preferPairs),
    flag("CheckBox2", "Chekcbox2", "preferFrequent", &S::preferFrequent),
    flag("CheckBox3", "Chekcbox3", "limitMaxOverlap", &S::limitMaxOverlap),
    flag("CheckBox4", "Chekcbox4", "limitLastDraw", &S::limitLastDraw),
    flag("CheckBox5", "Chekcbox5", "limitSecondLastDraw", &S::limitSecondLastDraw),
    flag("CheckBox6", "Chekcbox6", "preferTriples", &S::preferTriples),
    flag("CheckBox7", "Chekcbox7", "preferQuads", &S::preferQuads),
    flag("CheckBox8", "Chekcbox8", "forcePair", &S::forcePair),
    flag("CheckBox9", "Chekcbox9", "noEarlierWin", &S::noEarlierWin),
    flag("CheckBox10", "Chekcbox10", "preferOverdue", &S::preferOverdue),
    flag("CheckBox11", "Chekcbox11", "preferRarePairs", &S::preferRarePairs),
    flag("CheckBox12", "Chekcbox12", "preferRareTriples", &S::preferRareTriples),
    flag("CheckBox13", "Chekcbox13", "preferRareQuads", &S::preferRareQuads),
    flag("CheckBox14", "Chekcbox14", "preferRare", &S::preferRare),
    flag("CheckBox15", "Chekcbox15", "onlyPreferred", &S::onlyPreferred),
    flag("CheckBox16", "Chekcbox16", "excludeRecentPowerball", &S::excludeRecentPowerball),
    flag("CheckBox18", "Chekcbox18", "noGroups", &S::noGroups),
    flag("CheckBox19", "Chekcbox19", "preferNeighbours", &S::preferNeighbours),
    flag("CheckBox20", "Chekcbox20", "showNumberList", &S::showNumberList),
    flag("CheckBox22", "Chekcbox22", "minPrimesOn", &S::minPrimesOn),
    flag("CheckBox23", "Chekcbox23", "limitThirdLastDraw", &S::limitThirdLastDraw),
    flag("CheckBox24", "Chekcbox24", "limitMinOverlap", &S::limitMinOverlap),
    flag("CheckBox25", "Chekcbox25", "minEvenOn", &S::minEvenOn),
    flag("CheckBox26", "Chekcbox26", "minOddOn", &S::minOddOn),
    flag("CheckBox27", "Chekcbox27", "overlapEachTip", &S::overlapEachTip),
    flag("CheckBox28", "Chekcbox28", "noRecentWin", &S::noRecentWin),
    flag("CheckBox29", "Chekcbox29", "avoidMonthNumbers", &S::avoidMonthNumbers),
    flag("CheckBox30", "Chekcbox30", "lessDateNumbers", &S::lessDateNumbers),
    flag("CheckBox31", "Chekcbox31", "countPowerball", &S::countPowerball),
    flag("CheckBox32", "Chekcbox32", "languageFormats", &S::languageFormats),
    radio("RadioButton1", "powerballRandom", PowerballMode::Random),
    radio("RadioButton2", "powerballRarest", PowerballMode::Rarest),
    radio("RadioButton3", "powerballLongestOutstanding", PowerballMode::LongestOutstanding),
    spin("UpDown1", "crossSumMin", &S::crossSumMin),
    spin("UpDown2", "crossSumMax", &S::crossSumMax),
    spin("UpDown3", "maxOverlap", &S::maxOverlap),
    spin("UpDown4", "maxLastDraw", &S::maxLastDraw),
    spin("UpDown5", "maxSecondLastDraw", &S::maxSecondLastDraw),
    spin("UpDown6", "earlierWinClass", &S::earlierWinClass),
    spin("UpDown7", "maxRunsThousands", &S::maxRunsThousands),
    spin("UpDown8", "rowCount", &S::rowCount),
    spin("UpDown9", "minOverlap", &S::minOverlap),
    spin("UpDown10", "minPrimes", &S::minPrimes),
    spin("UpDown11", "maxThirdLastDraw", &S::maxThirdLastDraw),
    spin("UpDown12", "frequentPercent", &S::frequentPercent),
    spin("UpDown13", "overduePercent", &S::overduePercent),
    spin("UpDown14", "rarePercent", &S::rarePercent),
    spin("UpDown15", "minEven", &S::minEven),
    spin("UpDown16", "minOdd", &S::minOdd),
    spin("UpDown17", "recentWinClass", &S::recentWinClass),
    spin("UpDown18", "recentWeeks", &S::recentWeeks),
    spin("UpDown19", "recentPowerballDraws", &S::recentPowerballDraws),
};

// The descriptors alone, copied in table order at compile time, so that controls() can hand out a
// span without exposing the targets.
constexpr std::array<OptionControl, kBindings.size()> kControls = [] {
    std::array<OptionControl, kBindings.size()> controls{};
    for (std::size_t k = 0; k < kBindings.size(); ++k)
        controls[k] = kBindings[k].control;
    return controls;
}();

// A linear search over the table that matches the dialog name, the registry name or the readable
// name. The first binding that matches wins, and the result is nullptr when nothing matches.
const Binding* findBinding(std::string_view name) {
    for (const Binding& binding : kBindings)
        if (binding.control.control == name || binding.control.valueName == name ||
            binding.control.readableName == name)
            return &binding;
    return nullptr;
}

// A hint may cover up to three controls; unused slots stay empty.
struct Hint {
    std::string_view controls[3];
    std::string_view text;
};

// Hints are keyed by control name alone, so they may name controls, such as the Edit fields, that
// have no binding in kBindings.
const std::array kHints{
    Hint{{"CheckBox2"}, "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"},
    Hint{{"CheckBox14"}, "die ersten X% der am seltensten gezogenen Zahlen bevorzugen"},
    Hint{{"CheckBox10"}, "die ersten X% der am längsten überfälligen Zahlen bevorzugen"},
    Hint{{"Edit85", "Edit86", "Edit87"},
         "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen"},
    Hint{{"CheckBox4", "CheckBox5", "CheckBox23"},
         "Übereinstimmung mit Zahlen aus vorhergehender Ziehung"},
    Hint{{"CheckBox9", "CheckBox28"},
         "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus "
         "deer Diagrammübersicht"},
    Hint{{"Edit42"},
         "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"},
    Hint{{"Edit91"},
         "Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen"},
    Hint{{"Edit92"}, "Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen"},
    Hint{{"CheckBox22"},
         "Primzahlen sind 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61 und "
         "67; gezählt werden sie unter den fünf weißen Zahlen und dem Powerball"},
    Hint{{"CheckBox32"},
         "Zeigt Daten und Zahlen so, wie man sie in der gewählten Sprache schreibt; Dateien "
         "behalten ihr Format"},
};

} // namespace

// The span covers the same entries as kBindings, in the same order.
std::span<const OptionControl> CalculationSettings::controls() {
    return kControls;
}

const OptionControl* CalculationSettings::find(std::string_view name) {
    const Binding* binding = findBinding(name);
    return binding ? &binding->control : nullptr;
}

// A flag reads 1 or 0, and a spin reads its current value. A radio reads 1 only when powerballMode
// equals its mode, so when the mode is Rarest, "RadioButton2" reads 1 and the other two read 0.
// The result is nothing for an unknown name.
std::optional<int> CalculationSettings::value(std::string_view name) const {
    const Binding* binding = findBinding(name);
    if (!binding)
        return std::nullopt;
    if (const auto* target = std::get_if<Flag>(&binding->target))
        return this->*(*target) ? 1 : 0;
    if (const auto* target = std::get_if<Spin>(&binding->target))
        return (this->*(*target)).value();
    return powerballMode == std::get<PowerballMode>(binding->target) ? 1 : 0;
}

// The result is false only for an unknown name. Any nonzero value sets a flag. Setting a radio to
// 0 changes nothing, since clearing one button does not choose another mode.
bool CalculationSettings::setValue(std::string_view name, int value) {
    const Binding* binding = findBinding(name);
    if (!binding)
        return false;
    if (const auto* target = std::get_if<Flag>(&binding->target))
        this->*(*target) = value != 0;
    else if (const auto* target = std::get_if<Spin>(&binding->target))
        (this->*(*target)).setValue(value);
    else if (value != 0)
        powerballMode = std::get<PowerballMode>(binding->target);
    return true;
}

// The result is nullptr for unknown names and also for flags and radios.
const SpinValue* CalculationSettings::spin(std::string_view name) const {
    const Binding* binding = findBinding(name);
    if (!binding)
        return nullptr;
    const auto* target = std::get_if<Spin>(&binding->target);
    return target ? &(this->*(*target)) : nullptr;
}

// The first hint that lists the control gives the text; the result is an empty view when none
// does. The empty check keeps unused slots from matching.
std::string_view CalculationSettings::hint(std::string_view control) {
    for (const Hint& hint : kHints)
        for (std::string_view name : hint.controls)
            if (!name.empty() && name == control)
                return hint.text;
    return {};
}

// The maximum is 7 when countPowerball is set and 5 otherwise.
void CalculationSettings::limitEarlierWinClass() {
    earlierWinClass.setMaximum(countPowerball ? 7 : 5);
}

// This keeps minOverlap at or below maxOverlap from both sides. With maxOverlap 3 and minOverlap
// 1, minOverlap may go up to 3 and maxOverlap down to 1.
void CalculationSettings::onMaxOverlapPressed() {
    minOverlap.setMaximum(maxOverlap.value());
    maxOverlap.setMinimum(minOverlap.value());
}

void CalculationSettings::onMinOverlapReleased() {
    maxOverlap.setMinimum(minOverlap.value());
}

// minEven and minOdd together stay at or below 6. With minOdd at 4, minEven may go up to 2 at
// most.
void CalculationSettings::onMinEvenTouched() {
    minEven.setMaximum(6 - minOdd.value());
}

void CalculationSettings::onMinOddTouched() {
    minOdd.setMaximum(6 - minEven.value());
}

// This runs after a spin's value changed; names other than these four spins change no limits.
void CalculationSettings::coupleAfterChange(std::string_view control) {
    if (control == "UpDown3")
        onMaxOverlapPressed();
    else if (control == "UpDown9")
        onMinOverlapReleased();
    // Without a press of the other spin, its limit must follow now: else an arrow key could
    // never step it past the limit of the old value.
    else if (control == "UpDown15") {
        // The changed spin's limit follows first, then the other's from the new value. With minOdd
        // at 1, setting minEven to 4 gives minEven a maximum of 5 and minOdd a maximum of 2.
        onMinEvenTouched();
        onMinOddTouched();
    } else if (control == "UpDown16") {
        onMinOddTouched();
        onMinEvenTouched();
    }
}

} // namespace powerball
