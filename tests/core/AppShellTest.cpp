/*
 * Drives the application shell through start-up and activation with a fixed clock and a temporary
 * draw folder, and checks the state each step leaves. startUp only sets the defaults from the
 * ports and the folder. The newest draw, its panel text, the frequency chart and any notice of the
 * settings store arrive with activate, so a test must call the two in that order.
 */
#include "app/AppShell.h"

#include "ports/MemoryRegistryStore.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::ScriptedPrompts;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

TEST(AppShell, StartUpAndFirstActivationShowTheNewestDraw) {
    TempFolder folder;
    writeDrawFile(folder, {draw("2026-08-01", {1, 2, 3, 4, 5}, 6, 2),
                           draw("2026-08-05", {14, 20, 59, 60, 61}, 25, 2)});
    // The clock stands months after the newest stored draw, so selectedDate starts at today and
    // activation has to move it back to the newest draw.
    const FixedClock clock(day("2026-12-10"));
    Ports ports;
    ports.clock = &clock;
    AppState state;
    AppShell::startUp(state, ports, folder.path());
    EXPECT_TRUE(state.checkEnabled);
    EXPECT_EQ(state.startDate, DrawCalendar::kDesignedStartDate);
    EXPECT_EQ(state.scanFromDate, state.startDate);
    EXPECT_EQ(state.selectedDate, clock.today());
    EXPECT_EQ(state.maxRuns, 50000);

    AppShell::activate(state, ports);
    // Index 1 is the second of the two stored draws, counted from zero.
    EXPECT_EQ(state.drawIndex, 1);
    EXPECT_EQ(DrawCalendar::isoDate(static_cast<int>(state.selectedDate)), "2026-08-05");
    // 214 is 14+20+59+60+61, the white numbers of the newest draw; its Powerball 25 is not added.
    EXPECT_EQ(state.panelCrossSumText, "Quersumme: 214");
    // Activation ends with the frequency chart of both draws (average 114.5 to even).
    EXPECT_EQ(state.chart.barCount(), 69);
    EXPECT_EQ(state.chart.caption(),
              "Zahlenverteilung     Ziehungen: 2    mittlere Quersumme: 114");
    EXPECT_EQ(state.pageInFront, Page::TipOverview);
}

class NoticeStore : public MemoryRegistryStore {
public:
    // Returns the same notice on every call, so the test can compare the shown text with a fresh
    // call.
    std::optional<MessageError> notice() const override {
        return MessageError(Msg::SettingsDamaged,
                            {"registry.reg", "line 1", "registry.reg.damaged"});
    }
};

// A notice of the settings store outlives the first hint: it comes once as a box.
TEST(AppShell, SettingsNoticeIsShownOnceAtTheFirstActivation) {
    TempFolder folder;
    writeDrawFile(folder, {draw("2026-08-01", {1, 2, 3, 4, 5}, 6, 2)});
    const FixedClock clock(day("2026-12-10"));
    NoticeStore store;
    ScriptedPrompts prompts;
    Ports ports;
    ports.clock = &clock;
    ports.registry = &store;
    ports.prompts = &prompts;
    AppState state;
    AppShell::startUp(state, ports, folder.path());
    // Start-up shows nothing; the notice waits for activation.
    EXPECT_TRUE(prompts.shown.empty());
    AppShell::activate(state, ports);
    // The second activation must not show the notice again, so exactly one text may have been
    // shown.
    AppShell::activate(state, ports);
    EXPECT_EQ(prompts.shown, std::vector<std::string>{store.notice()->what()});
}

TEST(AppShell, RecentStartDateGoesBackToTheMinimum) {
    const DayNumber today = day("2026-12-10");
    // A start date less than seven days before today, fractional days included, becomes
    // kMinimumDate; one exactly seven days back is kept.
    EXPECT_EQ(AppShell::startDateAfterRestore(today - 1, today), DrawCalendar::kMinimumDate);
    EXPECT_EQ(AppShell::startDateAfterRestore(today - 6.5, today), DrawCalendar::kMinimumDate);
    EXPECT_EQ(AppShell::startDateAfterRestore(today - 7, today), today - 7);
    EXPECT_EQ(AppShell::startDateAfterRestore(DrawCalendar::kDesignedStartDate, today),
              DrawCalendar::kDesignedStartDate);
}

} // namespace
