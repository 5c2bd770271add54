#pragma once

// The controls the user clicks: a check box, a push button and a link.
// A link answers Enter and Space like a click, and Tab leaves it.

#include <windows.h>

#include <functional>
#include <string>

#include "win/control.h"

namespace tavrolen::win {

class CheckBox : public Control {
  public:
    CheckBox(ControlHost& host, HWND parent, const std::wstring& text);

    bool IsChecked() const;
    // Clicked by the user (or by a click sent to it).
    std::function<void()> onClick;

  private:
    void OnCommand(WORD code) override;
};

class Button : public Control {
  public:
    // The default button clicks when Enter is pressed in any control that
    // does not take Enter itself.
    Button(ControlHost& host, HWND parent, const std::wstring& text, bool isDefault);

    bool TakesEnter() const override { return true; }
    std::function<void()> onClick;

  private:
    void OnCommand(WORD code) override;
};

class Link : public Control {
  public:
    // Shows `text` as one link.
    Link(ControlHost& host, HWND parent, const std::wstring& text);

    bool TakesEnter() const override { return true; }
    std::function<void()> onClick;

  private:
    static LRESULT CALLBACK SubclassProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self);
    void OnCommand(WORD code) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void Click();
};

}  // namespace tavrolen::win
