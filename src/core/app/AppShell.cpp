/*
 * Runs the main window's life cycle on the shared AppState. startUp sets defaults, restores the
 * settings from the registry store and then derives the start date, run limit, proxy port and scan
 * dates from what was restored. activate checks the selected date's draw, runs the frequency
 * statistic and shows the start-up notices that startUp queued. shutDown saves the settings and
 * reports a failure or a store note. startUp must run before activate, because activate reads the
 * notices that startUp collects.
 */
#include "app/AppShell.h"

#include "app/Settings.h"
#include "app/evaluation/TipCheck.h"
#include "app/stats/StatisticCommands.h"

#include <string>
#include <utility>
#include <vector>

namespace powerball {

void AppShell::startUp(AppState& state, const Ports& ports,
                       const std::filesystem::path& programFolder,
                       const LocaleEnvironment& locale) {
    const DayNumber today = ports.systemClock().today();
    state.scanToDate = today;
    state.programFolder = programFolder;
    state.soundFile = "yippee.wav";
    state.maxRuns = 100000;
    // Kept off while Settings::restore writes the tip fields; restore switches it on partway
    // through, or on its failure path.
    state.checkEnabled = false;

    // The settings; the tip check is switched on once the "Browser" value is read.
    Settings::restore(state, ports.registryStore(), locale);
    if (auto notice = ports.registryStore().notice())
        state.startupNotices.push_back(std::move(*notice));
    // Example: today 45000 and a restored date of 44995 is later than 44993, so the picker's
    // minimum is used; a restored date of 44990 stays.
    state.startDate = startDateAfterRestore(state.startDate, today);
    state.maxRuns = state.settings.maxRuns();
    if (state.internet.proxyHost.empty())
        state.internet.proxyPort = "80";
    state.drawFileName = std::string(DrawHistory::kFileName);
    state.drawHistory().removeLeftoverTemporaries();
    state.random.setSeed(ports.systemClock().seedValue());
    state.scanFromDate = state.startDate;
    state.selectedDate = today;
    state.changed();
}

void AppShell::activate(AppState& state, const Ports& ports) {
    evaluateSelectedDate(state, ports);
    runStatistic(state, StatisticKind::NumberFrequency);
    if (!state.startupNotices.empty()) {
        // The list is emptied here, so later activations show nothing; several notices are joined
        // with a blank line between them.
        const std::vector<MessageError> notices = std::exchange(state.startupNotices, {});
        std::string text;
        for (const MessageError& notice : notices)
            text += (text.empty() ? "" : "\n\n") + notice.text(state.messages);
        ports.userPrompts().showPlainText(text);
    }
}

void AppShell::shutDown(const AppState& state, const Ports& ports) {
    if (const auto failure = Settings::save(state, ports.registryStore()))
        ports.userPrompts().showMessage(state.messages.text(Msg::SettingsNotSaved) + *failure);
    if (const auto note = ports.registryStore().takeSaveNotice())
        ports.userPrompts().showMessage(note->text(state.messages));
}

double AppShell::startDateAfterRestore(double restored, DayNumber today) {
    return restored > today - 7 ? DrawCalendar::kMinimumDate : restored;
}

} // namespace powerball
