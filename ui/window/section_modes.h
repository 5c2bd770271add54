#pragma once

// Opening and closing the gable, window and door sections, and the "Ввести
// общую площадь" (total area) mode of every section. A section's state is held
// by its controls only: the count, the check box, and the heights and enabled
// states written here.

#include <cstdint>
#include <initializer_list>

class QScrollArea;
class QWidget;

namespace tavrolen {

// Group heights in pixels of the 96 dpi design. A closed group shows its
// caption and the count row; the rows below are cut off by its edge.
inline constexpr int kClosedSectionHeight = 42;
inline constexpr int kGablesOpenHeight = 125;
inline constexpr int kOpeningOpenHeight = 152;

// A count other than 0 (a negative one too) opens the section: the group gets
// `openHeight` and `controls` are enabled; 0 gives the closed height and
// disables them. The height is written first.
void ApplySectionCount(QWidget& group, int openHeight, std::int32_t count,
                       std::initializer_list<QWidget*> controls);

// Total-area mode: `totalArea` is enabled while `checked`, and `dimensions`
// (count, list and sizes) while not.
void ApplyTotalAreaMode(bool checked, QWidget& totalArea,
                        std::initializer_list<QWidget*> dimensions);

// Lays out the stack of sections in `box` again at once, so that the groups
// below a resized one and the button row move before the handler returns.
void RealignStack(QScrollArea& box);

}  // namespace tavrolen
