#pragma once

// A drop-down list the user only picks from, drawn by us: the closed box
// shortens an entry that does not fit by cutting out its middle, and the
// open list is as wide as its widest entry. The mouse wheel changes the
// entry only while the closed list has the focus and the pointer is over
// it; otherwise the wheel goes to the window given.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/control.h"
#include "win/wheel.h"

namespace tavrolen::win {

class DropDownList : public Control {
  public:
    DropDownList(ControlHost& host, HWND parent, const std::vector<std::wstring>& entries,
                 int startEntry, HWND wheelTarget, UINT dpi);

    // The height of the list's window for a closed box `designedHeight`
    // high: the box and the open list below it.
    static int WindowHeight(int designedHeight, UINT dpi);

    int Index() const;
    int Count() const;
    std::wstring Entry(int index) const;
    // The picked entry; "" for none.
    std::wstring Text() const override;

    // The font, and the heights and widths at `dpi` for a closed box
    // `designedHeight` high.
    void ApplyFont(HFONT font, UINT dpi, int designedHeight);

    // An entry was picked.
    std::function<void()> onChange;

  private:
    static LRESULT CALLBACK SubclassProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self);
    void OnCommand(WORD code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& measure) override;

    HWND wheelTarget_ = nullptr;
    HFONT font_ = nullptr;
    UINT dpi_ = 96;
};

// The text with its middle cut out so that it fits `width` in `dc`'s font.
//   "390*190*188 (стеновой пустотелый М75)" -> "390*190*188 (стено…пустотелый М75)"
std::wstring ElideMiddle(HDC dc, const std::wstring& text, int width);

}  // namespace tavrolen::win
