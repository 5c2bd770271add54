#pragma once

// The Qt side of the section modes (form/section_modes.h): writes a move
// into the window's controls, found by name, and lays the stack of sections
// out again.

#include "form/section_modes.h"

class QScrollArea;
class QWidget;

namespace tavrolen {

// Writes `move` into the controls under `form`: the height of `group`
// first, then the enabled states in the move's order.
void ApplySectionMove(QWidget& form, QWidget& group, const form::SectionMove& move);

// Lays out the stack of sections in `box` again at once, so that the groups
// below a resized one and the button row move before the handler returns.
void RealignStack(QScrollArea& box);

}  // namespace tavrolen
