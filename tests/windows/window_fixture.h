#pragma once

// The real Win32 window in the test's own process, driven with window
// messages: texts set as the edits take them, lists picked and boxes clicked
// as the user does, keys posted and passed through the window's keyboard
// handling. Errors, printing and the link go to recorders unless a test puts
// the real ones back. Under Wine the tests run with its null display driver;
// scripts/test-windows runs the scrolling panel's again with its X11 driver.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_values.h"
#include "win/form_window.h"

namespace tavrolen::test {

// What a run of the core gives for the same values: its report lines, or the
// message of the refusal (as the error box shows it).
struct CoreResult {
    std::vector<std::wstring> lines;
    std::wstring error;
};
CoreResult RunCore(FormValues values);

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces the window by a new one with the recorders, shown; the input
    // is remembered in `rememberedFile` (none: nowhere).
    void MakeWindow(const std::wstring& rememberedFile = {});

    HWND Control(std::string_view name) const;
    HWND Field(const FieldRef& field) const;
    // Handles every message waiting, as the program's loop does.
    void Pump();
    void SetText(std::string_view control, std::wstring_view text);
    void SetText(const FieldRef& field, std::string_view utf8);
    // Picks an entry the way the user does: the list changes and tells its
    // window.
    void Pick(std::string_view list, int entry);
    void Click(std::string_view control);
    // A key pressed on the focused control, through the window's keyboard
    // handling.
    void Press(UINT key, bool shift = false);
    // Characters typed into the focused control.
    void Type(std::wstring_view text);
    // Puts `values` into the window: counts first (they open the sections),
    // then the boxes, the lists and the texts.
    void Enter(const FormValues& values);
    RECT Rect(std::string_view control) const;

    std::unique_ptr<win::FormWindow> window_;
    std::vector<std::wstring> errors_;
    std::vector<std::vector<std::wstring>> printed_;
    std::vector<std::wstring> links_;
};

}  // namespace tavrolen::test
