#pragma once

#include "app/AppState.h"

namespace powerball {

// The views that show what the draw file holds follow it at once, whoever wrote it (an
// update, an import, "Löschen", "Eingeben", Ctrl+Z, or another program such as
// `powerball-cli enter`).
class DrawFileFollow {
public:
    // Whether the draw file changed since the views last followed it; the first look only
    // takes the mark. Marks the file as followed.
    static bool changed(AppState& state);

    // When the file changed: the chart shows its statistic again over the draws as they are
    // now (renewChart). Returns whether it changed, so that the face renews its own views
    // of the file (the note on the age of the draws, the table of all draws).
    static bool follow(AppState& state);
};

} // namespace powerball
