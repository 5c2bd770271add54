/*
 * Scales designed lengths and asks Windows for sizes at a given DPI. Each per-monitor function is
 * looked up on first use and its pointer kept, null included; where it is null, the older
 * system-wide call answers instead.
 */
#include "win/dpi.h"

namespace tavrolen::win {

namespace {

template <typename Function>
Function Lookup(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using MetricForDpiFn = int(WINAPI*)(int, UINT);

// Falls back to the design DPI when the screen gives no usable value, so the result is never 0.
UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

int Scale(int designed, UINT dpi) {
    // MulDiv keeps the product in 64 bits and rounds: 83 at 120 is 9960 / 96 = 103.75, so 104.
    return MulDiv(designed, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

UINT DpiOf(HWND window) {
    static const auto forWindow = Lookup<GetDpiForWindowFn>("GetDpiForWindow");
    if (forWindow != nullptr && window != nullptr) {
        if (const UINT dpi = forWindow(window); dpi != 0) {
            return dpi;
        }
    }
    return SystemDpi();
}

RECT OuterRect(const RECT& client, DWORD style, DWORD exStyle, UINT dpi) {
    static const auto adjust = Lookup<AdjustForDpiFn>("AdjustWindowRectExForDpi");
    RECT outer = client;
    if (adjust == nullptr || !adjust(&outer, style, FALSE, exStyle, dpi)) {
        // Starts again from the client area, in case the failed call had changed the rectangle.
        outer = client;
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    }
    return outer;
}

int MetricAt(int index, UINT dpi) {
    static const auto metric = Lookup<MetricForDpiFn>("GetSystemMetricsForDpi");
    return metric != nullptr ? metric(index, dpi) : GetSystemMetrics(index);
}

}  // namespace tavrolen::win
