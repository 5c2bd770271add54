#pragma once

// The text controls: a one-line field, a count (a field with its up-down
// buttons) and the report (a read-only multi-line text).
// - A count keeps whatever the user types; its value is read by the count
//   rule (form/count_rule.h), and a number outside 0…9999 is limited when the
//   focus moves on to another control of the window. The up and down buttons
//   and keys and the wheel step it within the range.
// - The mouse wheel changes a count only while it has the focus and the
//   pointer is over it; otherwise the wheel goes to the window given.
// - The report lets Tab and Shift+Tab leave it, selects all with Ctrl+A and
//   copies with Ctrl+C, and keeps the white of a text box though read-only.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win/control.h"
#include "win/wheel.h"

namespace tavrolen::win {

class Edit : public Control {
  public:
    Edit(ControlHost& host, HWND parent, const std::wstring& text);

    void Focus() override;
    // The text changed (typed or set).
    std::function<void()> onChange;

  protected:
    Edit() = default;
    void OnCommand(WORD code) override;
};

class CountEdit : public Edit {
  public:
    // `wheelTarget` gets the wheel that the count does not take.
    CountEdit(ControlHost& host, HWND parent, const std::wstring& text, HWND wheelTarget);

    // The value moves by `steps` within the range and the text is selected.
    void Step(int steps);
    // Limits a number outside 0…9999 to the range, and a text that is not a
    // whole number to "0", as leaving the field does.
    void ApplyRange();

    HWND upDown() const { return upDown_; }
    void Move(int x, int y, int width, int height) override;
    void Show(bool shown) override;
    void Enable(bool enabled) override;

  private:
    static LRESULT CALLBACK SubclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self);
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

    HWND upDown_ = nullptr;
    HWND wheelTarget_ = nullptr;
    WheelNotches wheel_;
};

class ReportBox : public Control {
  public:
    ReportBox(ControlHost& host, HWND parent);

    void Focus() override;
    // One entry per line; shown from its start.
    std::vector<std::wstring> Lines() const;
    void SetLines(const std::vector<std::wstring>& lines);

    // The context menu was asked for, at this point of the screen (by the
    // keyboard: the box's top left corner).
    std::function<void(POINT at)> onContextMenu;

  private:
    static LRESULT CALLBACK SubclassProc(HWND report, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR);
    bool OnColourStatic(HDC dc, LRESULT& brush) override;
};

}  // namespace tavrolen::win
