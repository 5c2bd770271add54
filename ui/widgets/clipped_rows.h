#pragma once

// A group box whose height cuts off its lower rows (a closed section) hides
// those rows, so that screen readers and keyboard navigation do not report
// them as showing. Nothing changes on the screen: the rows were cut off.

class QGroupBox;

namespace tavrolen {

// Hides the children of `box` that lie wholly below its edge, now and after
// every change of its height.
void HideRowsBelowEdge(QGroupBox& box);

}  // namespace tavrolen
