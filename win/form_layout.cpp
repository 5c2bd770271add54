// The window's fonts and layout at its DPI: the input panel on the left with
// its stack of sections, scrolled when the window is lower than the stack,
// and the report filling the rest.

#include <windows.h>

#include <algorithm>

#include "form/form_texts.h"
#include "form/site_link.h"
#include "win/dpi.h"
#include "win/edit_controls.h"
#include "win/form_window.h"
#include "win/list_control.h"
#include "win/panes.h"
#include "win/tooltip.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

using form::Kind;

// How far one arrow of the scroll bar scrolls the input panel, in designed
// pixels (a notch of the wheel three times as far).
constexpr int kScrollStep = 20;
// The widest a hint grows before it wraps, in designed pixels.
constexpr int kHintWidth = 600;

}  // namespace

void FormWindow::MakeFonts() {
    const auto make = [this](int designedPixels, BYTE charset) {
        return CreateFontW(-Scale(designedPixels, dpi_), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    };
    const HFONT form = make(11, DEFAULT_CHARSET);
    const HFONT report = make(16, RUSSIAN_CHARSET);
    DeleteObject(formFont_);
    DeleteObject(reportFont_);
    formFont_ = form;
    reportFont_ = report;
}

void FormWindow::ApplyFonts() {
    SetFontOfChildren(window_, formFont_);
    report_->SetFont(reportFont_);
    for (const Section& section : sections_) {
        for (const Placed& child : section.children) {
            if (child.designed->kind == Kind::List) {
                static_cast<DropDownList*>(child.control)
                    ->ApplyFont(formFont_, dpi_, child.designed->place.height);
            }
        }
    }
    tooltips_->SetMaxWidth(Scale(kHintWidth, dpi_));
    panel_->SetLineStep(Scale(kScrollStep, dpi_));
    InvalidateRect(window_, nullptr, TRUE);
}

void FormWindow::Layout() {
    if (panel_ == nullptr || report_ == nullptr) {
        return;
    }
    const form::FormFrame& frame = form::Frame();
    RECT client;
    GetClientRect(window_, &client);
    const int panelWidth = Scale(frame.inputPanelWidth, dpi_);
    panel_->Move(0, 0, panelWidth, client.bottom);
    const form::Margins& m = frame.reportMargins;
    const int x = panelWidth + Scale(m.left, dpi_);
    const int y = Scale(m.top, dpi_);
    report_->Move(x, y, std::max(0, static_cast<int>(client.right) - x - Scale(m.right, dpi_)),
                  std::max(0, static_cast<int>(client.bottom) - y - Scale(m.bottom, dpi_)));
    LayoutStack();
}

void FormWindow::LayoutStack() {
    const form::Margins& m = form::Frame().inputMargins;
    RECT panelRect;
    GetWindowRect(panel_->hwnd(), &panelRect);
    const int viewHeight = panelRect.bottom - panelRect.top;
    int stackHeight = Scale(m.top, dpi_) + Scale(m.bottom, dpi_);
    for (const Section& section : sections_) {
        stackHeight += Scale(section.height, dpi_);
    }
    panel_->SetExtent(viewHeight, stackHeight);
    const int width = SectionWidth();
    for (Section& section : sections_) {
        const int height = Scale(section.height, dpi_);
        if (section.group != nullptr) {
            MoveWindow(section.group, 0, 0, width, height, TRUE);
        }
        for (const Placed& child : section.children) {
            const form::Rect& p = child.designed->place;
            const int h = child.designed->kind == Kind::List
                              ? DropDownList::WindowHeight(p.height, dpi_)
                              : Scale(p.height, dpi_);
            int w = Scale(p.width, dpi_);
            if (child.designed->kind == Kind::Link) {
                // The whole address, however wide the font draws it.
                const int text =
                    TextWidth(child.control->hwnd(), formFont_, Widen(form::kSiteAddress));
                w = std::max(w, text + Scale(2, dpi_));
            }
            child.control->Move(Scale(p.x, dpi_), Scale(p.y, dpi_), w, h);
            // Rows below a closed section's edge are hidden, not only cut
            // off: screen readers and the mouse find nothing there.
            child.control->Show(p.y + p.height <= section.height);
        }
    }
    PlaceSections();
}

int FormWindow::SectionWidth() const {
    const form::Margins& m = form::Frame().inputMargins;
    RECT view;
    GetClientRect(panel_->hwnd(), &view);
    return std::max(0, static_cast<int>(view.right) - Scale(m.left, dpi_) - Scale(m.right, dpi_));
}

void FormWindow::PlaceSections() {
    const form::Margins& m = form::Frame().inputMargins;
    const int width = SectionWidth();
    int top = Scale(m.top, dpi_) - panel_->Position();
    for (Section& section : sections_) {
        const int height = Scale(section.height, dpi_);
        section.pane->Move(Scale(m.left, dpi_), top, width, height);
        top += height;
    }
    panel_->Repaint();
}

}  // namespace tavrolen::win
