#pragma once

// The window's hints: one tooltip control that shows a hint over each
// control given to it, after a pause, for a while. A hint is a fixed text
// or one asked for each time it shows.

#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "win/control.h"

namespace tavrolen::win {

class Tooltip : public Control {
  public:
    // Hints of the controls in `owner`; none at all when the system cannot
    // make the tooltip control.
    Tooltip(ControlHost& host, HWND owner);
    ~Tooltip() override;

    // A fixed hint over `control`; lines separated by "\n".
    void Add(HWND control, const std::wstring& hint);
    // A hint over `control` that is asked for each time it shows.
    void Add(HWND control, std::function<std::wstring()> hint);
    void SetMaxWidth(int pixels);

  private:
    void AddTool(HWND control, wchar_t* text);
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

    HWND owner_ = nullptr;
    std::map<HWND, std::function<std::wstring()>> asked_;
    std::wstring shown_;  // the asked hint on show: the control reads it from here
};

}  // namespace tavrolen::win
