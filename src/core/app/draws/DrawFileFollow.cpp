/*
 * Remembers a mark of the draw file in the state and renews the chart only when a later look finds
 * a different mark.
 */
#include "app/draws/DrawFileFollow.h"

#include "app/stats/StatisticCommands.h"
#include "draws/DrawFileMark.h"

namespace powerball {

bool DrawFileFollow::changed(AppState& state) {
    const DrawFileMark now = DrawFileMark::of(state.drawHistory().path());
    const bool first = !state.drawFileFollowed;
    // The first look has no earlier mark, so it never counts as a change, but its mark is still
    // stored for the next look.
    const bool moved = !first && *state.drawFileFollowed != now;
    state.drawFileFollowed = now;
    return moved;
}

bool DrawFileFollow::follow(AppState& state) {
    if (!changed(state))
        return false;
    renewChart(state);
    return true;
}

} // namespace powerball
