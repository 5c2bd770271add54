#pragma once

// The base of the control wrappers, and the host that hands each control's
// notifications back to it.
//
// A wrapper owns one system control (a count also its up-down buttons). The
// window that holds the wrappers owns one ControlHost: every wrapper is
// created through it, so the host knows each control by its handle and by
// its id, and the window hands WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
// WM_MEASUREITEM and WM_CTLCOLORSTATIC to the host, which passes each to the
// wrapper of the control that sent it. The wrapper turns them into its typed
// callbacks (a click, a change). Ids are only for the system: the dialog
// keyboard names the default button by id, and an owner-drawn list is
// measured by id while it is still being created.

#include <windows.h>

#include <map>
#include <string>

namespace tavrolen::win {

class ControlHost;

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND hwnd() const { return hwnd_; }
    int id() const { return id_; }

    // Place, in the parent's client pixels; shown without activating.
    virtual void Move(int x, int y, int width, int height);
    virtual void Show(bool shown);
    virtual void Enable(bool enabled);
    virtual void SetFont(HFONT font);
    // The focus, and for text the whole text selected.
    virtual void Focus();
    // What the control shows as its value: its text (a list: its entry).
    virtual std::wstring Text() const;
    virtual void SetText(const std::wstring& text);
    // Whether Enter in this control is its own (a push button, a link)
    // instead of the window's default button.
    virtual bool TakesEnter() const { return false; }

    // The notifications the host reflects; each returns whether it took the
    // message and, for the ones with a result, sets it.
    virtual void OnCommand(WORD code);
    virtual bool OnNotify(const NMHDR& header, LRESULT& result);
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& item);
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& measure);
    virtual bool OnColourStatic(HDC dc, LRESULT& brush);

  protected:
    Control() = default;
    // Creates the system control as a child of `parent`, known to `host`
    // from before it exists (for the messages of its own creation).
    void Create(ControlHost& host, const wchar_t* windowClass, const std::wstring& text,
                DWORD style, HWND parent, DWORD exStyle = 0);
    // A window made otherwise (a pop-up) as this control's; may be nullptr.
    void Adopt(ControlHost& host, HWND window);
    // A second window of the same control (a count's up-down buttons).
    HWND CreatePart(const wchar_t* windowClass, DWORD style, HWND parent);

  private:
    HWND hwnd_ = nullptr;
    int id_ = 0;
    ControlHost* host_ = nullptr;
};

class ControlHost {
  public:
    ControlHost() = default;
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // The wrapper of a control window or of its part; nullptr for none.
    Control* Find(HWND window) const;
    Control* FindById(int id) const;
    // Hands a notification to the wrapper of the control that sent it; false
    // when no wrapper took it.
    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const;

  private:
    friend class Control;
    int NextId() { return nextId_++; }
    void Add(int id, Control& control) { byId_[id] = &control; }
    void Add(HWND window, Control& control) { byWindow_[window] = &control; }
    void Remove(const Control& control);

    int nextId_ = 101;
    std::map<int, Control*> byId_;
    std::map<HWND, Control*> byWindow_;
};

// A child window that is no control of ours (a caption, a frame, a line).
HWND CreateChildWindow(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                       HWND parent, DWORD exStyle = 0);
// Every child window of `parent`, at any depth, in `font`.
void SetFontOfChildren(HWND parent, HFONT font);
// The width of `text` in `font` as drawn in `window`.
int TextWidth(HWND window, HFONT font, const std::wstring& text);

}  // namespace tavrolen::win
