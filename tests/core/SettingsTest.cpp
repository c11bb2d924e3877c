/*
 * Checks how the main window's settings are read from and written to the registry-like store,
 * using an in-memory store, a fixed clock and scripted prompts. Tests either fill the store with
 * put or start up on an empty one, run AppShell::startUp, and compare the resulting AppState or
 * the values Settings::values reports; some then call AppShell::shutDown and start up again to
 * prove a round trip. They pin the defaults of a first start, the language a locale chooses, how
 * wrong-typed or out-of-range values are taken, the exact list and order of names written at
 * close, and what happens when the store cannot write. The last test covers saveSheet, which
 * writes only the tip fields changed since the last save.
 */
#include "app/Settings.h"
#include "app/AppShell.h"
#include "ports/MemoryRegistryStore.h"

#include "ScriptedPrompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace powerball;
using powerball::testing::ScriptedPrompts;

namespace {

// A day number from DrawCalendar, so it can be compared with stored date values such as
// DateTimePicker2.
const DayNumber kToday = DrawCalendar::dayNumber(2026, 1, 10);

// A fresh main window's state started up on the store, as at program start.
class SettingsTest : public ::testing::Test {
protected:
    // Each call builds a fresh AppState and starts it up on the shared store, as a new program
    // start does; the folder given is one no test writes to.
    AppState startUp() {
        AppState state;
        AppShell::startUp(state, ports(), "/nowhere/");
        return state;
    }
    // Points the ports at the fixture's clock, store and prompts, so startUp and shutDown talk
    // only to these doubles.
    Ports ports() {
        Ports ports;
        ports.clock = &clock;
        ports.registry = &registry;
        ports.prompts = &prompts;
        return ports;
    }
    // Writes one value under Settings::kKey through a RegistryKey, as the program itself stores
    // it.
    void put(const NamedSetting& setting) {
        RegistryKey key(registry, Settings::kKey);
        Settings::write(key, setting);
    }
    // Looks a setting up by name among the values the state would write; an unknown name fails the
    // test and yields an empty value.
    SettingValue restored(const AppState& state, const std::string& name) {
        for (const NamedSetting& setting : Settings::values(state))
            if (setting.name == name)
                return setting.value;
        ADD_FAILURE() << "no setting " << name;
        return {};
    }
    // Lists the stored names in the key's own order, or none when the key does not exist yet.
    std::vector<std::string> storedNames() const {
        std::vector<std::string> names;
        if (const auto* key = registry.findKey(Settings::kKey))
            for (const auto& entry : key->values)
                names.push_back(entry.name);
        return names;
    }

    FixedClock clock{kToday};
    MemoryRegistryStore registry;
    ScriptedPrompts prompts;
};

// Every value that closing the window writes, in the order it has always written them.
std::vector<std::string> saveList() {
    // The order matters: the first close must write exactly this list, so any added or moved value
    // changes it.
    std::vector<std::string> names{"NeuerSchein"};
    // The choice of the language's formats came last, as check box 32.
    for (int k = 1; k <= 32; ++k)
        if (k != 17 && k != 21)
            names.push_back("Chekcbox" + std::to_string(k));
    // Check boxes 17 and 21 are left out, so thirty check box names precede these eight.
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "height", "width",
                             "Sprache", "TippTop", "TippLeft"})
        names.emplace_back(name);
    for (int k = 1; k <= 19; ++k)
        names.push_back("UpDown" + std::to_string(k));
    // Tip fields 1 to 9 are written in this shuffled order, not by number.
    for (int k : {1, 2, 3, 7, 8, 9, 4, 5, 6})
        names.push_back("Edit" + std::to_string(k));
    // Four ranges of further fields follow: 27 + 12 + 24 + 12 = 75 names, with the gaps between
    // them never written.
    for (auto [first, last] : {std::pair{10, 36}, {43, 54}, {56, 79}, {93, 104}})
        for (int k = first; k <= last; ++k)
            names.push_back("Edit" + std::to_string(k));
    // The closing names cover prices, browser and proxy, the draw source and its URL, the start
    // date, the country and the tip file folder.
    for (const char* name :
         {"ZWEIPREIS", "EINPREIS", "Browser", "URLEdit", "ProxyHostEdit", "ProxyPortEdit",
          "FeedSourceRadio", "FeedURLEdit", "DateTimePicker2", "Land", "TipFileFolder"})
        names.emplace_back(name);
    return names;
}

TEST_F(SettingsTest, NoKeyAtAllKeepsTheDefaultsAndTheFirstCloseWritesEveryValue) {
    const AppState state = startUp();
    CalculationSettings fresh;
    // On a fresh start the only default changed is languageFormats, which takes the language's
    // formats.
    fresh.languageFormats = true;
    EXPECT_EQ(state.settings, fresh);
    // Without any stored language or locale the index falls back to 2.
    EXPECT_EQ(state.languageIndex, 2);
    EXPECT_EQ(state.internet.proxyPort, "80");
    EXPECT_EQ(state.startDate, DrawCalendar::kDesignedStartDate);
    EXPECT_EQ(state.window, WindowGeometry{});
    EXPECT_EQ(state.tips.line(0), ",,,,,,");
    EXPECT_EQ(state.maxRuns, 50000);
    EXPECT_TRUE(state.checkEnabled);
    EXPECT_EQ(state.status[1], "");

    AppShell::shutDown(state, ports());
    // One shutdown writes every name of saveList in that order, flushes the store once and shows
    // no prompt.
    EXPECT_EQ(storedNames(), saveList());
    EXPECT_EQ(registry.flushCount(), 1);
    EXPECT_TRUE(prompts.shown.empty());
}

// A first start spoke English under ru_RU while the command line spoke Russian: settings
// without a language take the locale's, as the command line does, and fresh settings write
// dates and numbers as the language does. What is stored stays.
TEST_F(SettingsTest, AFirstStartTakesTheLocalesLanguageAndItsFormats) {
    // Each case gives a locale environment, values already stored, and the language index and
    // format choice expected after start-up.
    struct Case {
        const char* name;
        LocaleEnvironment locale;
        std::vector<NamedSetting> stored;
        int language;
        bool languageFormats;
    };
    // The locale's third field decides unless the first is set, as in the LC_ALL case; a locale
    // outside the nine languages, or none, gives index 2, while a stored Sprache or Chekcbox32
    // wins over the locale.
    const Case cases[] = {
        {"Russian locale", {{}, {}, "ru_RU.UTF-8"}, {}, 6, true},
        {"German locale", {{}, {}, "de_DE.UTF-8"}, {}, 1, true},
        {"LC_ALL decides", {"fr_FR.UTF-8", {}, "ru_RU.UTF-8"}, {}, 3, true},
        {"a locale of none of the nine", {{}, {}, "sv_SE.UTF-8"}, {}, 2, true},
        {"no locale", {}, {}, 2, true},
        {"stored", {{}, {}, "ru_RU.UTF-8"}, {{"Sprache", 4}, {"Chekcbox32", false}}, 4, false},
        {"stored formats only", {{}, {}, "ru_RU.UTF-8"}, {{"Chekcbox32", false}}, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is replaced for each case, so no value leaks from one case into the next.
        registry = MemoryRegistryStore();
        for (const NamedSetting& setting : c.stored)
            put(setting);
        AppState state;
        // The locale is passed in explicitly, so the test does not depend on the environment it
        // runs in.
        AppShell::startUp(state, ports(), "/nowhere/", c.locale);
        EXPECT_EQ(state.languageIndex, c.language);
        EXPECT_EQ(state.settings.languageFormats, c.languageFormats);
    }
}

TEST_F(SettingsTest, AValueOfTheWrongTypeEndsOnlyItsGroup) {
    put({"Chekcbox1", true});
    // A text value where a flag is expected; the expectations show that reading stops there for
    // its group.
    put({"Chekcbox5", std::string("1")});
    put({"Chekcbox6", true});
    put({"height", 600});
    put({"Sprache", 3});
    put({"UpDown12", 40});
    put({"Edit1", std::string("12")});
    put({"ZWEIPREIS", std::string("0,70")});
    // Although Chekcbox6 was stored true, preferTriples stays off, and height and Sprache are not
    // applied either, while UpDown12, Edit1 and ZWEIPREIS later in the list still are.
    const AppState state = startUp();
    EXPECT_TRUE(state.settings.preferPairs);
    EXPECT_FALSE(state.settings.preferTriples);
    EXPECT_EQ(state.window.height, WindowGeometry::kDesignedHeight);
    EXPECT_EQ(state.languageIndex, 0); // no language is applied
    EXPECT_EQ(state.settings.frequentPercent.value(), 40);
    EXPECT_EQ(state.tips.field(0, 0), "12");
    EXPECT_EQ(state.internet.zweiPreis, "0,70");
}

// Each case stores one or more values and names the setting whose restored value is checked,
// showing the clamping and falling back the controls apply.
TEST_F(SettingsTest, StoredValuesAreTakenAsTheControlsTakeThem) {
    struct Case {
        std::vector<NamedSetting> stored;
        std::string name;
        SettingValue restored;
    };
    // A date in the previous year, stored as a day number, which must come back unchanged.
    const double lastYear = DrawCalendar::dayNumber(2025, 1, 4);
    // UpDown6 is held to 5 unless Chekcbox31 is on; spins are clamped, 500 to 128 and -3 to 21; a
    // leading zero is dropped from a tip field; only one radio button stays on, the first when
    // none is; a zero height falls back; a proxy port is kept only with a host; dates from today
    // on or far outside fall back to 35739.0.
    const std::vector<Case> cases{
        {{{"UpDown6", 7}, {"Chekcbox31", false}}, "UpDown6", 5},
        {{{"UpDown6", 7}, {"Chekcbox31", true}}, "UpDown6", 7},
        {{{"UpDown18", 500}}, "UpDown18", 128},
        {{{"UpDown1", -3}}, "UpDown1", 21},
        // A tip field keeps what was typed; the check marks the row that is no tip.
        {{{"Edit1", std::string("75")}}, "Edit1", std::string("75")},
        {{{"Edit6", std::string("07")}}, "Edit6", std::string("7")},
        {{{"Edit104", std::string("27")}}, "Edit104", std::string()},
        {{{"RadioButton1", false}, {"RadioButton2", false}, {"RadioButton3", false}},
         "RadioButton1",
         true},
        {{{"RadioButton2", true}, {"RadioButton3", true}}, "RadioButton3", true},
        {{{"Sprache", 7}}, "Sprache", 7},
        {{{"height", 0}}, "height", WindowGeometry::kDesignedHeight},
        {{{"width", 800}}, "width", 800},
        {{{"TippTop", 12}}, "TippTop", 12},
        {{{"ProxyHostEdit", std::string("proxy")}}, "ProxyPortEdit", std::string("80")},
        {{{"ProxyHostEdit", std::string("proxy")}, {"ProxyPortEdit", std::string("3128")}},
         "ProxyPortEdit",
         std::string("3128")},
        {{{"ProxyPortEdit", std::string("3128")}}, "ProxyPortEdit", std::string("80")},
        {{{"DateTimePicker2", lastYear}}, "DateTimePicker2", lastYear},
        {{{"DateTimePicker2", kToday - 1.0}}, "DateTimePicker2", 35739.0},
        {{{"DateTimePicker2", 1200.0}}, "DateTimePicker2", 35739.0},
        {{{"DateTimePicker2", 42000}}, "DateTimePicker2", 35739.0},
        {{{"NeuerSchein", std::string("x")}, {"Land", 4}}, "Land", 4},
        {{{"Losnummer", std::string("A-17")}}, "Losnummer", std::string("A-17")},
        {{{"TipFileFolder", std::string("/home/a/Tipps")}},
         "TipFileFolder",
         std::string("/home/a/Tipps")},
    };
    for (const Case& c : cases) {
        registry = MemoryRegistryStore();
        for (const NamedSetting& setting : c.stored)
            put(setting);
        const AppState state = startUp();
        // The message names the first stored value of the case, since cases have no names of their
        // own.
        EXPECT_EQ(restored(state, c.name), c.restored) << "case of " << c.stored.front().name;
    }
}

TEST_F(SettingsTest, BrowserStoredAsTextClearsTheCheckBox) {
    // A text value such as ja clears the browser check box, as a stored false does.
    for (const auto& [stored, browser] : std::vector<std::pair<SettingValue, bool>>{
             {std::string("ja"), false}, {std::string(), true}, {false, false}}) {
        registry = MemoryRegistryStore();
        put({"Browser", stored});
        AppState state;
        state.internet.browser = true;
        // restore is called on its own here, not through startUp, on a state whose browser flag
        // was set beforehand.
        Settings::restore(state, registry);
        EXPECT_EQ(state.internet.browser, browser);
        EXPECT_TRUE(state.checkEnabled);
    }
}

// Fresh settings take the public results file; settings that already name an update server
// keep it, since its user set it up; a stored choice is taken as it is.
TEST_F(SettingsTest, TheSourceOfTheDraws) {
    struct Case {
        const char* name;
        std::vector<NamedSetting> stored;
        DrawSource source;
    };
    // A stored server address from before the choice keeps the server; a stored FeedSourceRadio
    // decides on its own.
    const Case cases[] = {
        {"fresh settings", {}, DrawSource::Feed},
        {"a server address from before the choice",
         {{"URLEdit", std::string("http://lotto.example:8765")}},
         DrawSource::Server},
        {"the server chosen",
         {{"URLEdit", std::string("http://lotto.example:8765")}, {"FeedSourceRadio", false}},
         DrawSource::Server},
        {"the results file chosen",
         {{"URLEdit", std::string("http://lotto.example:8765")},
          {"FeedSourceRadio", true},
          {"FeedURLEdit", std::string("http://mirror.example/rows.csv")}},
         DrawSource::Feed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry = MemoryRegistryStore();
        for (const NamedSetting& setting : c.stored)
            put(setting);
        AppState state = startUp();
        EXPECT_EQ(state.internet.source, c.source);
        // Only the last case stores three values, among them a feed URL; the others must end with
        // the default feed address.
        if (c.stored.size() == 3)
            EXPECT_EQ(state.internet.feedUrl, "http://mirror.example/rows.csv");
        else
            EXPECT_EQ(state.internet.feedUrl, ResultsFeed::kDefaultUrl);
        // Closing and starting again must give back the same source and feed URL.
        AppShell::shutDown(state, ports());
        AppState again = startUp();
        EXPECT_EQ(again.internet.source, c.source);
        EXPECT_EQ(again.internet.feedUrl, state.internet.feedUrl);
    }
}

TEST_F(SettingsTest, AMaximisedWindowLeavesTheStoredSize) {
    put({"height", 600});
    put({"width", 800});
    AppState state = startUp();
    // The third field false on close leaves the stored 800 × 600 in place; the restart then
    // reports that size with true.
    state.window = {1900, 1000, false};
    AppShell::shutDown(state, ports());
    AppState again = startUp();
    EXPECT_EQ(again.window, (WindowGeometry{800, 600, true}));

    // With the third field true the current 900 × 700 is written and restored as it is.
    again.window = {900, 700, true};
    AppShell::shutDown(again, ports());
    EXPECT_EQ(startUp().window, (WindowGeometry{900, 700, true}));
}

TEST_F(SettingsTest, ARestartKeepsEveryValue) {
    AppState state = startUp();
    // Each flag is flipped from its default, so a value lost on the round trip would show as a
    // default.
    for (const OptionControl& control : CalculationSettings::controls()) {
        const std::string name(control.control);
        if (control.kind == OptionKind::Flag)
            state.settings.setValue(name, *state.settings.value(name) == 0);
    }
    for (const OptionControl& control : CalculationSettings::controls()) {
        if (control.kind != OptionKind::Spin)
            continue;
        // The lowest value, or the one above where that is the default.
        const std::string name(control.control);
        // Far below any spin's range, so setValue on a fresh probe gives that spin's minimum,
        // assuming it clamps as the settings do.
        const int lowest = -1000000;
        CalculationSettings probe;
        probe.setValue(name, lowest);
        const int minimum = *probe.value(name);
        // Where the minimum is the default, one above it is taken, so every spin differs from its
        // default.
        state.settings.setValue(name,
                                minimum == *state.settings.value(name) ? minimum + 1 : minimum);
    }
    state.settings.setValue("RadioButton2", 1);
    for (int r = 0; r < TipSheet::kRowCount; ++r)
        state.tips.setLine(r, std::to_string(r + 1) + ",20,30,40,69," + std::to_string(r + 3) +
                                  "," + std::to_string(r + 14));
    state.neuerSchein = 3;
    state.land = 5;
    state.tippTop = 1;
    state.tippLeft = 2;
    state.languageIndex = 9;
    state.window = {640, 480, true};
    // A quarter day is added to show the fraction of the start date survives the round trip too.
    state.startDate = DrawCalendar::dayNumber(2020, 2, 29) + 0.25;
    state.internet = {"proxy.example", "3128", "http://updates.example/", true, "0,60", "1,20"};
    // Losnummer is put into the store directly and into the state, with characters outside ASCII,
    // and must come back equal.
    put({"Losnummer", std::string("Los 4711 – Größe")});
    state.ticketNumber = "Los 4711 – Größe";
    AppShell::shutDown(state, ports());

    const AppState again = startUp();
    // The whole list of values must match after the restart, and maxRuns must be derived again
    // from the restored spin.
    EXPECT_EQ(Settings::values(again), Settings::values(state));
    EXPECT_EQ(again.maxRuns, state.settings.maxRuns());
}

TEST_F(SettingsTest, ABrokenStoreLosesNothingAndSaysSo) {
    // With writes failing from the start, the start-up already runs on a broken store.
    registry.failWrites();
    AppState state = startUp();
    // The language is not applied in this case, and the second status field names the settings.
    EXPECT_EQ(state.languageIndex, 0);
    EXPECT_TRUE(state.checkEnabled);
    EXPECT_THAT(state.status[1], ::testing::HasSubstr("Einstellungen"));

    // Closing on the broken store shows exactly one prompt saying the settings could not be saved.
    AppShell::shutDown(state, ports());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_THAT(prompts.shown[0],
                ::testing::StartsWith("Die Einstellungen konnten nicht gespeichert werden"));
}

TEST_F(SettingsTest, OptionsSetByNameKeepTheRunLimitCurrent) {
    AppState state = startUp();
    // UpDown7 holds thousands of runs, so 3 gives a run limit of 3000, set at once.
    EXPECT_TRUE(Settings::setOption(state, "UpDown7", 3));
    EXPECT_EQ(state.maxRuns, 3000);
    // Sprache is no option that setOption accepts, so the call reports false.
    EXPECT_FALSE(Settings::setOption(state, "Sprache", 3));
    // The readable name reaches the same spin as UpDown7: 4 gives 4000.
    EXPECT_TRUE(Settings::setOption(state, "maxRunsThousands", 4));
    EXPECT_EQ(state.maxRuns, 4000);
    // A readable name couples the spins as the control name does: the even numbers leave
    // room for the odd ones (2 of 6 even, so at most 4 odd, which leaves at most 2 even).
    ASSERT_EQ(state.settings.minEven.maximum(), 6);
    ASSERT_TRUE(Settings::setOption(state, "minOdd", 5));
    EXPECT_EQ(state.settings.minOdd.value(), 4);
    EXPECT_EQ(state.settings.minEven.maximum(), 2);
}

} // namespace

namespace {

// While the window is open the stored sheet follows each change: only the tip fields that
// changed are written, so that what another program wrote meanwhile stays.
TEST_F(SettingsTest, TheSheetIsStoredFieldByFieldWhileTheWindowIsOpen) {
    // The key exists before start-up, holding two tip fields and one option written as another
    // program would.
    registry.createKey(Settings::kKey);
    RegistryKey key(registry, Settings::kKey);
    key.writeString("Edit1", "5");
    key.writeString("Edit2", "9");
    key.writeInteger("UpDown8", 5);
    AppState state = startUp();
    // The sheet values at start-up are the baseline that later saves compare against.
    std::vector<NamedSetting> stored = Settings::sheetValues(state);
    const int flushes = registry.flushCount();
    // Saving an unchanged sheet writes nothing and does not flush the store.
    EXPECT_EQ(Settings::saveSheet(state, registry, stored), std::nullopt);
    EXPECT_EQ(registry.flushCount(), flushes) << "nothing changed, nothing written";

    // Another program (powerball-cli) changes a field and an option in the file.
    key.writeString("Edit2", "17");
    key.writeInteger("UpDown8", 7);
    // Two tip fields change in the window: the first field of row 0 and the Powerball field of row
    // 11.
    state.tips.setField(0, 0, "6");
    state.tips.setField(11, TipRow::kPowerballField, "3");
    // Only those two fields are written, so the values changed by the other program stay, and the
    // store is flushed once.
    EXPECT_EQ(Settings::saveSheet(state, registry, stored), std::nullopt);
    EXPECT_EQ(key.readString("Edit1"), "6");
    EXPECT_EQ(key.readString(TipSheet::fieldName(11, TipRow::kPowerballField)), "3");
    EXPECT_EQ(key.readString("Edit2"), "17");
    EXPECT_EQ(key.readInteger("UpDown8"), 7);
    EXPECT_EQ(registry.flushCount(), flushes + 1);

    // A store that cannot write says why; the change is written with the next one.
    registry.failWrites();
    state.tips.setField(0, 0, "8");
    // A failed write returns a message, which must not be empty.
    const auto failure = Settings::saveSheet(state, registry, stored);
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    // The baseline keeps the last written sheet, 6 from the successful save, so the unsaved 8
    // still counts as changed at the next save.
    EXPECT_EQ(stored.front().value, SettingValue(std::string("6")));
}

} // namespace
