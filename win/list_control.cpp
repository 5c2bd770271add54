/*
 * Runs a fixed-height, owner-drawn combo box: the system keeps the entries and the selection,
 * while this code measures and paints them. OnMeasureItem and OnDrawItem work with the DPI and
 * font held in the object, and ApplyFont replaces both and resizes the rows and the open list. A
 * window subclass sees the wheel before the combo box does and may hand it to another window.
 */
#include "win/list_control.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "win/controls.h"
#include "win/dpi.h"

namespace tavrolen::win {

namespace {

constexpr UINT_PTR kSubclassId = 1;
// Entries 13 designed pixels high; the closed box is 6 higher than one.
constexpr int kItemHeight = 13;
constexpr int kFrame = 6;
// How many entries the open list shows.
constexpr int kDropItems = 8;

}  // namespace

std::wstring ElideMiddle(HDC dc, const std::wstring& text, int width) {
    const auto widthOf = [dc](const std::wstring& s) {
        SIZE size{};
        GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
        return static_cast<int>(size.cx);
    };
    if (widthOf(text) <= width) {
        return text;
    }
    // Keeps one character fewer on each pass, so the first text that fits is also the longest.
    for (std::size_t keep = text.size(); keep > 0; --keep) {
        // An odd count favours the head: 5 kept of "abcdefgh" are 3 and 2, "abc…gh".
        const std::size_t head = (keep + 1) / 2;
        const std::wstring shown =
            text.substr(0, head) + L"…" + text.substr(text.size() - (keep - head));
        if (widthOf(shown) <= width) {
            return shown;
        }
    }
    // Not even one character fits beside the ellipsis; it is returned alone, whatever its own
    // width.
    return L"…";
}

DropDownList::DropDownList(ControlHost& host, HWND parent, const std::vector<std::wstring>& entries,
                           int startEntry, HWND wheelTarget, UINT dpi)
    : wheelTarget_(wheelTarget), dpi_(dpi) {
    Create(host, L"COMBOBOX", L"",
           WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
               CBS_HASSTRINGS,
           parent);
    for (const std::wstring& entry : entries) {
        AddListEntry(hwnd(), entry);
    }
    SetListIndex(hwnd(), startEntry);
    // The subclass keeps this object's address, so the object must not move while the window
    // exists.
    SetWindowSubclass(hwnd(), SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

int DropDownList::WindowHeight(int designedHeight, UINT dpi) {
    // With sizes left unscaled, a designed height of 21 gives 21 + 13 * 8 + 6 = 131.
    return Scale(designedHeight, dpi) + Scale(kItemHeight, dpi) * kDropItems + Scale(kFrame, dpi);
}

int DropDownList::Index() const {
    return ListIndex(hwnd());
}

int DropDownList::Count() const {
    return ListCount(hwnd());
}

std::wstring DropDownList::Entry(int index) const {
    return ListEntry(hwnd(), index);
}

std::wstring DropDownList::Text() const {
    return Entry(Index());
}

void DropDownList::ApplyFont(HFONT font, UINT dpi, int designedHeight) {
    font_ = font;
    dpi_ = dpi;
    SetFont(font);
    const int item = Scale(kItemHeight, dpi);
    const int box = Scale(designedHeight, dpi) - Scale(kFrame, dpi);
    // Index -1 means the closed box's own field, without its frame (21 - 6 = 15 unscaled); in a
    // fixed-height list, index 0 sets the height of all the rows.
    SendMessageW(hwnd(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), box);
    SendMessageW(hwnd(), CB_SETITEMHEIGHT, 0, item);
    // The open list as wide as its widest entry.
    const HDC dc = GetDC(hwnd());
    // A context from GetDC starts with the system font, so the widths would be wrong without this.
    const HGDIOBJ old = SelectObject(dc, font);
    int widest = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::wstring entry = Entry(i);
        SIZE size{};
        GetTextExtentPoint32W(dc, entry.c_str(), static_cast<int>(entry.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    // Room beside the text for its margins and the scroll bar, which would otherwise cover the end
    // of the widest entry.
    SendMessageW(hwnd(), CB_SETDROPPEDWIDTH,
                 static_cast<WPARAM>(widest + Scale(8, dpi) + MetricAt(SM_CXVSCROLL, dpi)), 0);
}

void DropDownList::OnCommand(WORD code) {
    if (code == CBN_SELCHANGE && onChange) {
        onChange();
    }
}

// A fixed-height list is measured only at its creation; later changes of height go through
// CB_SETITEMHEIGHT in ApplyFont.
bool DropDownList::OnMeasureItem(MEASUREITEMSTRUCT& measure) {
    if (measure.CtlType != ODT_COMBOBOX) {
        return false;
    }
    measure.itemHeight = static_cast<UINT>(Scale(kItemHeight, dpi_));
    return true;
}

bool DropDownList::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_COMBOBOX) {
        return false;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool closedBox = (item.itemState & ODS_COMBOBOXEDIT) != 0;
    // Disabled wins over selected, so a locked list shows its picked entry in grey and not
    // highlighted.
    const int background = disabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    const int foreground = disabled   ? COLOR_GRAYTEXT
                           : selected ? COLOR_HIGHLIGHTTEXT
                                      : COLOR_WINDOWTEXT;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(background));
    // The closed box with nothing picked has no entry to ask for; its background alone is painted.
    if (item.itemID == static_cast<UINT>(-1)) {
        return true;
    }
    std::wstring text = Entry(static_cast<int>(item.itemID));
    RECT area = item.rcItem;
    area.left += Scale(2, dpi_);
    area.right -= Scale(2, dpi_);
    const HGDIOBJ old = SelectObject(item.hDC, font_);
    // Rows of the open list stay whole, as ApplyFont made the list wide enough for them.
    if (closedBox) {
        text = ElideMiddle(item.hDC, text, area.right - area.left);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(foreground));
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, old);
    // Drawn last because it inverts the pixels already there; the system sets ODS_NOFOCUSRECT
    // while focus cues are hidden.
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        DrawFocusRect(item.hDC, &item.rcItem);
    }
    return true;
}

LRESULT CALLBACK DropDownList::SubclassProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
    switch (message) {
        case WM_MOUSEWHEEL:
            // An open list keeps the wheel to scroll its rows. Returning here keeps the message
            // from the combo box, which would otherwise change the picked entry.
            if (SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0 && !WheelIsOurs(list, lParam)) {
                const HWND target = reinterpret_cast<DropDownList*>(self)->wheelTarget_;
                return SendMessageW(target, message, wParam, lParam);
            }
            break;
        // The last message a window gets: the subclass comes off, and the message still goes on to
        // the combo box.
        case WM_NCDESTROY:
            RemoveWindowSubclass(list, SubclassProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace tavrolen::win
