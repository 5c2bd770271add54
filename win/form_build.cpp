// The window's controls, made from the form table: the sections in the
// scrolling input panel, each section's controls in Tab order with their
// captions and hints, the report; each control's events bound to the
// window's handler named after it.

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "form/accessible_names.h"
#include "form/form_texts.h"
#include "form/site_link.h"
#include "win/button_controls.h"
#include "win/edit_controls.h"
#include "win/form_window.h"
#include "win/label.h"
#include "win/list_control.h"
#include "win/panes.h"
#include "win/tooltip.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

using form::Kind;

// The events of the form: which handler each control's click or change
// calls. Bound once, when the control is made.
struct EventBinding {
    std::string_view control;
    void (FormWindow::*handler)();
};
constexpr EventBinding kEvents[] = {
    {"ButtonCalc", &FormWindow::ButtonCalcClick},
    {"ComboBox_Window", &FormWindow::ComboBox_WindowChange},
    {"ComboBox_Door", &FormWindow::ComboBox_DoorChange},
    {"ComboBox_Brick", &FormWindow::ComboBox_BrickChange},
    {"CSpinEdit_FrontCount", &FormWindow::CSpinEdit_FrontCountChange},
    {"CSpinEdit_WindowCount", &FormWindow::CSpinEdit_WindowCountChange},
    {"CSpinEdit_DoorCount", &FormWindow::CSpinEdit_DoorCountChange},
    {"ButtonPrint", &FormWindow::ButtonPrintClick},
    {"LabelSite", &FormWindow::LabelSiteClick},
    {"CheckBox_WindowS", &FormWindow::CheckBox_WindowSClick},
    {"CheckBox_DoorS", &FormWindow::CheckBox_DoorSClick},
    {"ComboBox_WallThickness", &FormWindow::ComboBox_WallThicknessChange},
    {"CheckBox_FrontS", &FormWindow::CheckBox_FrontSClick},
    {"CheckBox_S", &FormWindow::CheckBox_SClick},
};

void (FormWindow::*HandlerOf(std::string_view control))() {
    for (const EventBinding& binding : kEvents) {
        if (binding.control == control) {
            return binding.handler;
        }
    }
    return nullptr;
}

std::wstring Text(std::string_view utf8) {
    return Widen(utf8);
}

// A control's place in the Tab order; those without one after the others.
int TabRank(const form::Control& control) {
    return control.tabOrder < 0 ? 1 << 20 : control.tabOrder;
}

}  // namespace

template <typename Wrapper>
Wrapper& FormWindow::Keep(const form::Control& designed, std::unique_ptr<Wrapper> control) {
    Wrapper& kept = *control;
    byName_.emplace(std::string(designed.name), &kept);
    controls_.push_back(std::move(control));
    return kept;
}

void FormWindow::Build() {
    auto tooltips = std::make_unique<Tooltip>(host_, window_);
    tooltips_ = tooltips.get();
    controls_.push_back(std::move(tooltips));
    auto panel = std::make_unique<ScrollingPane>(host_, window_);
    panel_ = panel.get();
    panel_->onScroll = [this] { PlaceSections(); };
    controls_.push_back(std::move(panel));

    for (const form::Control& designed : form::Controls()) {
        if (designed.kind != Kind::Section) {
            continue;
        }
        // Not clipping its children: the group frame covers the section and
        // leaves its inside to the section's own background.
        Section section;
        section.designed = &designed;
        section.height = designed.place.height;
        section.pane = &Keep(designed, std::make_unique<Pane>(host_, panel_->hwnd()));
        sections_.push_back(std::move(section));
    }
    for (Section& section : sections_) {
        BuildSection(section);
    }

    // The report fills the right panel; a hidden label names it.
    CreateChildWindow(L"STATIC", Text(form::kReportName), SS_LEFT | SS_NOPREFIX, window_);
    for (const form::Control& designed : form::Controls()) {
        if (designed.kind == Kind::Report) {
            report_ = &Keep(designed, std::make_unique<ReportBox>(host_, window_));
        }
    }
}

void FormWindow::BuildSection(Section& section) {
    const HWND pane = section.pane->hwnd();
    if (!section.designed->text.empty()) {
        section.group = CreateChildWindow(L"BUTTON", Text(section.designed->text),
                                          WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, pane);
    }
    std::vector<const form::Control*> members;
    for (const form::Control& designed : form::Controls()) {
        if (designed.section == section.designed->name) {
            members.push_back(&designed);
        }
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const auto* a, const auto* b) { return TabRank(*a) < TabRank(*b); });

    std::vector<const form::Control*> done;
    const auto isDone = [&done](const form::Control* c) {
        return std::find(done.begin(), done.end(), c) != done.end();
    };
    // Each control is placed in its section, and shows its hint if it has one.
    const auto place = [&](const form::Control& designed, win::Control& control) {
        section.children.push_back({&control, &designed});
        done.push_back(&designed);
        if (!designed.hint.empty()) {
            tooltips_->Add(control.hwnd(), Text(designed.hint));
        }
    };
    // An event goes to the handler named after the control, once the window
    // is ready.
    const auto bind = [this](const form::Control& designed, std::function<void()>& event) {
        if (const auto handler = HandlerOf(designed.name)) {
            event = [this, handler] {
                if (ready_) {
                    (this->*handler)();
                }
            };
        }
    };
    const auto makeLabel = [&](const form::Control& designed) {
        place(designed, Keep(designed, std::make_unique<Label>(host_, pane, Text(designed.text))));
    };

    for (const form::Control* designed : members) {
        if (isDone(designed) || designed->kind == Kind::Label || designed->kind == Kind::Bevel) {
            continue;
        }
        // Its caption, then a hidden label with its full name, right before it.
        for (const form::Control* label : members) {
            if (label->kind == Kind::Label && label->buddy == designed->name && !isDone(label)) {
                makeLabel(*label);
            }
        }
        if (const std::string name = form::AccessibleName(designed->name); !name.empty()) {
            CreateChildWindow(L"STATIC", Text(name), SS_LEFT | SS_NOPREFIX, pane);
        }
        switch (designed->kind) {
            case Kind::Field:
                place(*designed,
                      Keep(*designed, std::make_unique<Edit>(host_, pane, Text(designed->text))));
                break;
            case Kind::Count: {
                auto& count =
                    Keep(*designed, std::make_unique<CountEdit>(host_, pane, L"0", panel_->hwnd()));
                bind(*designed, count.onChange);
                place(*designed, count);
                if (!designed->hint.empty()) {
                    tooltips_->Add(count.upDown(), Text(designed->hint));
                }
                break;
            }
            case Kind::List: {
                std::vector<std::wstring> entries;
                for (const std::string_view entry : designed->entries) {
                    entries.push_back(Text(entry));
                }
                auto& list = Keep(*designed, std::make_unique<DropDownList>(host_, pane, entries,
                                                                            designed->startEntry,
                                                                            panel_->hwnd(), dpi_));
                bind(*designed, list.onChange);
                place(*designed, list);
                if (designed->hint.empty()) {
                    // A list without a hint of its own shows its whole entry,
                    // which the closed box may have to shorten.
                    tooltips_->Add(list.hwnd(), [&list] { return list.Text(); });
                }
                break;
            }
            case Kind::CheckBox: {
                auto& box =
                    Keep(*designed, std::make_unique<CheckBox>(host_, pane, Text(designed->text)));
                bind(*designed, box.onClick);
                place(*designed, box);
                break;
            }
            case Kind::Button: {
                const bool isDefault = designed->name == "ButtonCalc";
                auto& button = Keep(*designed, std::make_unique<Button>(
                                                   host_, pane, Text(designed->text), isDefault));
                if (isDefault) {
                    defaultButton_ = &button;
                }
                bind(*designed, button.onClick);
                place(*designed, button);
                break;
            }
            case Kind::Link: {
                auto& link =
                    Keep(*designed, std::make_unique<Link>(host_, pane, Text(form::kSiteAddress)));
                bind(*designed, link.onClick);
                place(*designed, link);
                break;
            }
            default:
                break;
        }
        // The unit labels of its row follow it.
        for (const form::Control* label : members) {
            if (label->kind == Kind::Label && label->buddy.empty() && !isDone(label) &&
                label->place.y < designed->place.y + designed->place.height &&
                label->place.y + label->place.height > designed->place.y) {
                makeLabel(*label);
            }
        }
    }
    for (const form::Control* designed : members) {
        if (isDone(designed)) {
            continue;
        }
        if (designed->kind == Kind::Bevel) {
            place(*designed,
                  Keep(*designed, std::make_unique<Label>(host_, pane, L"", Label::Look::Line)));
        } else if (designed->kind == Kind::Label) {
            makeLabel(*designed);
        }
    }
}

}  // namespace tavrolen::win
