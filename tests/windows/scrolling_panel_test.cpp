// The input panel as it scrolls, as the window grows and shrinks and as
// sections open and close: the focus is always on a control the panel
// shows, and on a real display the window's pixels are those of a window
// brought to the same state directly.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/form_table.h"
#include "tests/windows/window_fixture.h"
#include "win/controls.h"
#include "win/utf.h"

namespace tavrolen::test {
namespace {

// The client area's pixels, read from the window as it was last drawn:
// nothing is drawn again for the picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // rows top to bottom, 0x00RRGGBB
};

Picture Capture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    Picture picture{client.right, client.bottom, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(window);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* begin = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(begin, begin + picture.width * picture.height);
    for (std::uint32_t& pixel : picture.pixels) {
        pixel &= 0xFFFFFF;
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(window, screen);
    return picture;
}

// A picture as a BMP file, to look at when a comparison fails.
void SaveBmp(const Picture& picture, const std::wstring& path) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = picture.width;
    header.biHeight = -picture.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    const DWORD size = static_cast<DWORD>(picture.pixels.size() * 4);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + size;
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(picture.pixels.data()), size);
}

// Where the pixel comparisons keep the pictures of a failure: the folder
// that TAVROLEN_PIXEL_DIR names. Without it the window is not drawn for real
// (Wine's null display driver) and nothing is compared.
std::wstring PixelFolder() {
    wchar_t folder[1024] = {};
    return GetEnvironmentVariableW(L"TAVROLEN_PIXEL_DIR", folder, 1024) > 0 ? folder
                                                                            : std::wstring();
}

// Equal pictures, or where they differ, with both kept in the pixel folder.
::testing::AssertionResult SamePixels(const Picture& seen, const Picture& fresh,
                                      std::string_view name) {
    if (seen.width != fresh.width || seen.height != fresh.height) {
        return ::testing::AssertionFailure()
               << "the client areas differ in size: " << seen.width << " x " << seen.height
               << " and " << fresh.width << " x " << fresh.height;
    }
    int differing = 0;
    RECT box{seen.width, seen.height, -1, -1};
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * seen.width + x;
            if (seen.pixels[at] != fresh.pixels[at]) {
                ++differing;
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                       std::max<LONG>(box.right, x), std::max<LONG>(box.bottom, y)};
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    const std::wstring base = PixelFolder() + L"\\" + win::Widen(name);
    SaveBmp(seen, base + L"-seen.bmp");
    SaveBmp(fresh, base + L"-fresh.bmp");
    return ::testing::AssertionFailure()
           << differing << " pixels differ, within x " << box.left << "…" << box.right << ", y "
           << box.top << "…" << box.bottom << "; the pictures are " << win::Narrow(base)
           << "-seen.bmp and -fresh.bmp";
}

class ScrollingPanelTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The pointer away from the window: no control is hot.
        SetCursorPos(0, 0);
    }

    // The input panel: the parent of the sections.
    HWND Panel() const { return GetParent(Control("GroupBox1")); }

    // The farthest the panel scrolls.
    int Bottom() const {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE;
        GetScrollInfo(Panel(), SB_VERT, &info);
        return std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    }

    int Position() const {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_POS;
        GetScrollInfo(Panel(), SB_VERT, &info);
        return info.nPos;
    }

    void Scroll(WORD request, int times = 1) {
        for (int i = 0; i < times; ++i) {
            SendMessageW(Panel(), WM_VSCROLL, MAKEWPARAM(request, 0), 0);
            Pump();
        }
    }

    void Wheel(int notches) {
        RECT panel;
        GetWindowRect(Panel(), &panel);
        const int step = notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA;
        for (int i = 0; i < std::abs(notches); ++i) {
            SendMessageW(Panel(), WM_MOUSEWHEEL, MAKEWPARAM(0, step),
                         MAKELPARAM(panel.left + 10, panel.top + 10));
            Pump();
        }
    }

    // Gables, windows and doors: two each.
    void OpenSections() {
        for (std::string_view count :
             {"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"}) {
            SetText(count, L"2");
        }
    }

    void Resize(int width, int height) {
        SetWindowPos(window_->hwnd(), nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    }

    // The least size the user can give the window.
    void ShrinkToLeast() {
        MINMAXINFO limits{};
        SendMessageW(window_->hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        Resize(limits.ptMinTrackSize.x, limits.ptMinTrackSize.y);
    }

    // The window's name of a control, for messages.
    std::string NameOf(HWND control) const {
        for (const form::Control& c : form::Controls()) {
            if (window_->Control(c.name) == control) {
                return std::string(c.name);
            }
        }
        return "an unnamed control";
    }

    // Whether `control` lies wholly within what the panel shows.
    ::testing::AssertionResult InView(HWND control) const {
        RECT view;
        GetClientRect(Panel(), &view);
        MapWindowPoints(Panel(), nullptr, reinterpret_cast<POINT*>(&view), 2);
        RECT rect;
        GetWindowRect(control, &rect);
        if (rect.left >= view.left && rect.top >= view.top && rect.right <= view.right &&
            rect.bottom <= view.bottom) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << NameOf(control) << " at y " << rect.top << "…" << rect.bottom
               << " outside the panel's view y " << view.top << "…" << view.bottom
               << " (scrolled to " << Position() << ")";
    }

    // The window as it was last drawn, with no control focused: no caret and
    // no focus rectangle to tell two windows apart.
    Picture Seen() {
        SetFocus(nullptr);
        Pump();
        Picture picture = Capture(window_->hwnd());
        // Drawn for real: more than a background.
        std::vector<std::uint32_t> colours = picture.pixels;
        std::sort(colours.begin(), colours.end());
        EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 8)
            << "the window was not drawn";
        return picture;
    }

    // A new window in place of this one, as it opens or shrunk to the least
    // size.
    enum class Size { Designed, Least };
    void Reopen(Size size) {
        TearDown();
        SetUp();
        if (size == Size::Least) {
            ShrinkToLeast();
        }
    }

    static bool Painted() { return !PixelFolder().empty(); }
};

// Tab and Shift+Tab round the whole form with every section open in a
// window of the least size: each control that takes the focus is scrolled
// into view, the ones at the bottom as well as the first field again.
TEST_F(ScrollingPanelTest, EveryTabStopIsScrolledIntoView) {
    OpenSections();
    ShrinkToLeast();
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        Scroll(SB_TOP);
        SetFocus(Control("Edit_b"));
        Pump();
        // Every tab stop shown and enabled lies in the panel but the report.
        int stops = 0;
        for (std::string_view name : form::TabOrder()) {
            const HWND stop = Control(name);
            stops += IsChild(Panel(), stop) && IsWindowVisible(stop) && IsWindowEnabled(stop);
        }
        int inPanel = 0;
        int deepest = 0;
        for (int i = 0; i < 100; ++i) {
            Press(VK_TAB, backwards);
            const HWND focus = GetFocus();
            ASSERT_NE(focus, nullptr);
            if (IsChild(Panel(), focus)) {
                EXPECT_TRUE(InView(focus));
                ++inPanel;
                deepest = std::max(deepest, Position());
            }
            if (focus == Control("Edit_b")) {
                break;
            }
        }
        EXPECT_EQ(GetFocus(), Control("Edit_b")) << "Tab did not come round";
        EXPECT_EQ(inPanel, stops);
        // The window is low enough that the last ones are below the view at
        // first.
        EXPECT_GT(deepest, 0) << "the panel never scrolled";
    }
}

// A refused field gets the focus in view wherever the panel stood.
TEST_F(ScrollingPanelTest, RefusedFieldIsScrolledIntoView) {
    struct Refusal {
        std::string_view field;
        const wchar_t* text;
        WORD scrolledTo;
    };
    OpenSections();
    // Sizes for the opened sections: their start sizes of 0 are refused.
    for (const auto& [field, text] : {std::pair{"Edit_FrontWidth", L"8"},
                                      {"Edit_FrontLong", L"2,5"},
                                      {"Edit_WindowHeight", L"1,3"},
                                      {"Edit_WindowWidth", L"2,2"},
                                      {"Edit_DoorHeight", L"2"},
                                      {"Edit_DoorWidth", L"0,8"}}) {
        SetText(field, text);
    }
    ShrinkToLeast();
    for (const Refusal& r :
         {Refusal{"Edit_b", L"abc", SB_BOTTOM}, Refusal{"Edit_DoorHeight", L"abc", SB_TOP},
          Refusal{"Edit_BrickPrice", L"-1", SB_BOTTOM}}) {
        SCOPED_TRACE(std::string(r.field));
        const std::wstring kept = win::TextOf(Control(r.field));
        SetText(r.field, r.text);
        Scroll(r.scrolledTo);
        const int before = Position();
        Click("ButtonCalc");
        ASSERT_EQ(errors_.size(), 1u);
        ASSERT_EQ(NameOf(GetFocus()), r.field) << win::Narrow(errors_.front());
        errors_.clear();
        EXPECT_TRUE(InView(GetFocus()));
        EXPECT_NE(Position(), before) << "the field was in view already: the case shows nothing";
        SetText(r.field, kept);
    }
}

// Stepwise scrolling, down with the wheel and the scroll bar's arrows and
// back up again, leaves the pixels of a window scrolled there at once.
TEST_F(ScrollingPanelTest, ScrolledPanelDrawsWhatAFreshOneDraws) {
    if (!Painted()) {
        GTEST_SKIP() << "scripts/test-windows compares pixels on an X display";
    }
    ShrinkToLeast();
    OpenSections();
    Wheel(-2);
    Scroll(SB_LINEDOWN, 3);
    for (int i = 0; i < 20 && Position() < Bottom(); ++i) {
        Wheel(-1);
    }
    const int bottom = Position();
    ASSERT_EQ(bottom, Bottom());
    const Picture down = Seen();
    Reopen(Size::Least);
    OpenSections();
    Scroll(SB_BOTTOM);
    EXPECT_TRUE(SamePixels(down, Seen(), "scrolled-down"));
    EXPECT_EQ(Position(), bottom);

    Scroll(SB_LINEUP, 4);
    Wheel(2);
    for (int i = 0; i < 50 && Position() > 0; ++i) {
        Scroll(SB_LINEUP);
    }
    ASSERT_EQ(Position(), 0);
    const Picture up = Seen();
    Reopen(Size::Least);
    OpenSections();
    EXPECT_TRUE(SamePixels(up, Seen(), "scrolled-back-up"));
}

// Growing the window and shrinking it back, also when the panel was
// scrolled and when maximized and restored, leaves the pixels of a window
// that had that size from the start.
TEST_F(ScrollingPanelTest, GrownAndShrunkWindowDrawsWhatAFreshOneDraws) {
    if (!Painted()) {
        GTEST_SKIP() << "scripts/test-windows compares pixels on an X display";
    }
    SetText("CSpinEdit_WindowCount", L"2");
    RECT designed;
    GetWindowRect(window_->hwnd(), &designed);
    const int width = designed.right - designed.left;
    const int height = designed.bottom - designed.top;
    Resize(width + 200, height + 150);
    Resize(width, height);
    ShowWindow(window_->hwnd(), SW_MAXIMIZE);
    Pump();
    ShowWindow(window_->hwnd(), SW_RESTORE);
    Pump();
    const Picture resized = Seen();
    Reopen(Size::Designed);
    SetText("CSpinEdit_WindowCount", L"2");
    EXPECT_TRUE(SamePixels(resized, Seen(), "grown-and-shrunk"));

    // Scrolled at the least size, then large enough to show everything, then
    // the least again: the panel stands at the top.
    OpenSections();
    ShrinkToLeast();
    Scroll(SB_BOTTOM);
    ASSERT_GT(Position(), 0);
    Resize(width + 200, height + 400);
    ASSERT_EQ(Position(), 0);
    ShrinkToLeast();
    const Picture scrolledAndResized = Seen();
    Reopen(Size::Least);
    OpenSections();
    EXPECT_TRUE(SamePixels(scrolledAndResized, Seen(), "scrolled-grown"));
}

// A count typed open and closed again leaves the pixels of a window whose
// section was never opened.
TEST_F(ScrollingPanelTest, SectionOpenedAndClosedDrawsWhatAFreshOneDraws) {
    if (!Painted()) {
        GTEST_SKIP() << "scripts/test-windows compares pixels on an X display";
    }
    const HWND count = Control("CSpinEdit_WindowCount");
    for (const wchar_t* typed : {L"2", L"0"}) {
        SetFocus(count);
        SendMessageW(count, EM_SETSEL, 0, -1);
        Type(typed);
    }
    ASSERT_EQ(win::TextOf(count), L"0");
    const Picture closed = Seen();
    Reopen(Size::Designed);
    EXPECT_TRUE(SamePixels(closed, Seen(), "opened-and-closed"));

    // The same in a window low enough to scroll, scrolled down in between.
    ShrinkToLeast();
    SetText("CSpinEdit_FrontCount", L"2");
    SetText("CSpinEdit_DoorCount", L"2");
    Wheel(-3);
    SetText("CSpinEdit_DoorCount", L"0");
    Wheel(5);
    SetText("CSpinEdit_FrontCount", L"0");
    ASSERT_EQ(Position(), 0);
    const Picture scrolledAndClosed = Seen();
    Reopen(Size::Least);
    EXPECT_TRUE(SamePixels(scrolledAndClosed, Seen(), "opened-scrolled-and-closed"));
}

}  // namespace
}  // namespace tavrolen::test
