#pragma once

// Where the window opens, in every window: its outer top-left corner at the
// designed place whenever the whole window, frame included, fits the
// screen's work area; otherwise moved just far enough to fit, and only when
// it is still too large (an 800 x 600 screen) made smaller, never below the
// least client size.

namespace tavrolen::form {

// The designed outer top-left corner on the screen.
inline constexpr int kDesignedLeft = 549;
inline constexpr int kDesignedTop = 309;
// The least client size: the input panel beside a report whose lines do not
// wrap; fits an 800 x 600 screen with its frame.
inline constexpr int kLeastClientWidth = 760;
inline constexpr int kLeastClientHeight = 563;

// One axis of the window's outer rectangle.
struct AxisSpan {
    int start = 0;
    int extent = 0;

    friend constexpr bool operator==(const AxisSpan&, const AxisSpan&) = default;
};

// The span made to fit `room` cells from `first` but kept at least `least`
// long, and moved just far enough into [first, first + room).
//   ({549, 830}, 0, 1366, 776) -> {536, 830}
//   ({549, 830}, 0, 800, 776)  -> {0, 800}
//   ({309, 590}, 0, 1080, 600) -> {309, 600}
constexpr AxisSpan FitAxis(AxisSpan span, int first, int room, int least) {
    int extent = span.extent < room ? span.extent : room;
    extent = extent > least ? extent : least;
    int start = span.start < first + room - extent ? span.start : first + room - extent;
    start = start > first ? start : first;
    return {start, extent};
}

}  // namespace tavrolen::form
