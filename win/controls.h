#pragma once

// A control's state read and set through its window handle: what the
// control wrappers (win/control.h) build on, and what a test reads from
// outside the window.

#include <windows.h>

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

}  // namespace tavrolen::win
