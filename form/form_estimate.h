#pragma once

// The form's input as an estimate (record/estimate.h) and back: every
// field's text, count and switch as the tool's record holds them, and the
// position of each list.

#include <optional>
#include <string>

#include "form/form_view.h"
#include "record/estimate.h"

namespace tavrolen::form {

// The input as the window's controls hold it now.
record::Estimate ReadFormEstimate(FormView& view);

// The input the window starts with: the start values, the lists on their
// start entries.
record::Estimate StartEstimate();

// Why the window cannot show `estimate` (a list text or position that its
// list does not hold, a list it does not have), in the user's words; none
// when it can.
//   WallThicknessBlocks "3"     -> "Толщина стен: «3» нет в списке"
//   "PresetListIndex" {"Roof": 1} -> "нет списка \"Roof\""
std::optional<std::string> UnshowableReason(const record::Estimate& estimate);

// Writes a showable estimate into the controls: the lists first (a preset
// list may write its fields), then the switches, texts and counts. The
// section moves are the caller's.
void WriteFormEstimate(FormView& view, const record::Estimate& estimate);

}  // namespace tavrolen::form
