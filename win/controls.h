#pragma once

// A thin layer over the few Win32 controls the window uses, so that the
// window's code reads values and states instead of sending raw messages:
// texts, the count rule of the count fields, the lists, the check boxes, and
// the behaviour each kind adds to the system's control (installed by
// subclassing):
// - a count field (EDIT + UPDOWN) keeps whatever the user types; its value
//   is read by the count rule, a number outside 0…9999 is limited when the
//   focus moves on to another control of the window;
// - the mouse wheel changes a list or a count only while that control has
//   the focus and the pointer is over it; otherwise it scrolls the panel;
// - the report (a read-only multi-line EDIT) lets Tab and Shift+Tab leave
//   it, selects all with Ctrl+A and copies with Ctrl+C.

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrolen::win {

std::wstring TextOf(HWND control);
void SetTextOf(HWND control, std::wstring_view text);
void SelectAllText(HWND edit);

bool IsChecked(HWND checkBox);
void SetChecked(HWND checkBox, bool checked);

// Lists (drop-down, pick only).
int ListIndex(HWND list);
void SetListIndex(HWND list, int index);
int ListCount(HWND list);
std::wstring ListEntry(HWND list, int index);
void AddListEntry(HWND list, std::wstring_view text);

// Count fields, by their edit, by the count rule of form/count_rule.h. The
// value the text shows, 0 for a text that is not a whole number; changes
// nothing.
std::int32_t ShownCountValue(HWND edit);
// Limits a number outside 0…9999 to the range, and a text that is not a
// whole number to "0", as leaving the field does.
void ApplyCountRange(HWND edit);
// The up and down buttons and keys: the value moves by `steps` within the
// range and the text is selected.
void StepCount(HWND edit, int steps);

// Behaviours added to system controls. `panel` receives the wheel that the
// control passes on.
void InstallCountBehaviour(HWND edit, HWND panel);
void InstallListBehaviour(HWND list, HWND panel);
void InstallReportBehaviour(HWND report);
void InstallLinkBehaviour(HWND link);

// The window class of the containers (the input panel and its sections):
// the dialog face colour, and the notifications of their controls passed on
// to the top-level window, which handles them all.
const wchar_t* PaneClass();

}  // namespace tavrolen::win
