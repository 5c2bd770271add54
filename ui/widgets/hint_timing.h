#pragma once

// The application's hint (tool tip) timing: how long the mouse must rest on a
// control before its hint shows, and how long the hint then stays. Qt keeps
// the first in the style and the second per tool tip, so this wraps the
// application style and shows every hint with the chosen duration.

namespace tavrolen {

void SetHintTiming(int pauseMs, int hidePauseMs);

// The current values, as the running application applies them.
int HintPause();
int HintHidePause();

}  // namespace tavrolen
