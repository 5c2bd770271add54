#pragma once

// A window for the form controller's tests: every control of the control
// table as a plain value, in its designed start state, and a log of every
// call the controller makes, in order ("text Edit_b 7", "enabled Edit_S 0",
// "height GroupBox_Door 152", "focus Edit_b", "error …", "report 27",
// "notice …", "print Расчет 27", "link …", "list ComboBox_Door 2", "check
// CheckBox_S 1", "log …"). Like a real window, it reports a change of a
// count's text back to the controller. Its files are texts in a map, and its
// dialogs answer with `openPath` and `savePath`.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_controller.h"
#include "form/form_table.h"
#include "form/form_view.h"

namespace tavrolen::test {

class FakeView final : public form::FormView {
  public:
    FakeView() {
        for (const form::Control& c : form::Controls()) {
            const std::string name(c.name);
            enabled[name] = true;
            switch (c.kind) {
                case form::Kind::Field:
                case form::Kind::Count:
                    texts[name] = std::string(c.text);
                    break;
                case form::Kind::List:
                    lists[name] = c.startEntry;
                    break;
                case form::Kind::CheckBox:
                    checks[name] = c.checked;
                    break;
                case form::Kind::Section:
                    heights[name] = c.place.height;
                    break;
                default:
                    break;
            }
        }
    }

    // The index in the log of the first entry that starts with `start`;
    // log.size() when there is none.
    std::size_t Find(std::string_view start) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].starts_with(start)) {
                return i;
            }
        }
        return log.size();
    }

    std::string ControlText(std::string_view control) override {
        const std::string name(control);
        if (name == failingRead && ++reads == failOnRead) {
            throw std::runtime_error("boom");
        }
        if (const auto list = lists.find(name); list != lists.end()) {
            const form::Control& c = *form::FindControl(control);
            return list->second < 0 ? std::string() : std::string(c.entries[list->second]);
        }
        return texts.at(name);
    }
    void SetControlText(std::string_view control, std::string_view text) override {
        const std::string name(control);
        const bool changed = texts.at(name) != text;
        texts[name] = std::string(text);
        log.push_back("text " + name + " " + std::string(text));
        if (changed && form::FindControl(control)->kind == form::Kind::Count) {
            controller->CountChanged(control);
        }
    }
    bool IsChecked(std::string_view checkBox) override { return checks.at(std::string(checkBox)); }
    int ListIndex(std::string_view list) override { return lists.at(std::string(list)); }
    void SetListIndex(std::string_view list, int index) override {
        lists.at(std::string(list)) = index;
        log.push_back("list " + std::string(list) + " " + std::to_string(index));
    }
    void SetChecked(std::string_view checkBox, bool checked) override {
        checks.at(std::string(checkBox)) = checked;
        log.push_back("check " + std::string(checkBox) + (checked ? " 1" : " 0"));
    }
    void SetEnabled(std::string_view control, bool on) override {
        enabled.at(std::string(control)) = on;
        log.push_back("enabled " + std::string(control) + (on ? " 1" : " 0"));
    }
    void SetSectionHeight(std::string_view section, int height) override {
        heights.at(std::string(section)) = height;
        log.push_back("height " + std::string(section) + " " + std::to_string(height));
    }
    void FocusAndSelect(std::string_view control) override {
        log.push_back("focus " + std::string(control));
    }
    void ShowError(std::string_view text) override { log.push_back("error " + std::string(text)); }
    void ShowReport(std::span<const std::string> lines) override {
        report.assign(lines.begin(), lines.end());
        log.push_back("report " + std::to_string(lines.size()));
    }
    std::vector<std::string> ReportLines() override { return report; }
    void Announce(std::string_view notice) override {
        log.push_back("notice " + std::string(notice));
    }
    void PrintReport(std::span<const std::string> lines, std::string_view title) override {
        log.push_back("print " + std::string(title) + " " + std::to_string(lines.size()));
    }
    void OpenLink(std::string_view link) override { log.push_back("link " + std::string(link)); }
    std::optional<std::string> AskOpenPath() override { return openPath; }
    std::optional<std::string> AskSavePath() override { return savePath; }
    std::string ReadEstimateFile(std::string_view path) override {
        const auto file = files.find(std::string(path));
        if (file == files.end()) {
            throw std::runtime_error("файл не найден");
        }
        return file->second;
    }
    void WriteEstimateFile(std::string_view path, std::string_view text) override {
        if (failWrites) {
            throw std::runtime_error("на диске нет места");
        }
        files[std::string(path)] = std::string(text);
    }
    std::optional<std::string> ReadRemembered() override {
        if (failWrites) {
            throw std::runtime_error("нет доступа");
        }
        return remembered;
    }
    void WriteRemembered(std::string_view text) override {
        if (failWrites) {
            throw std::runtime_error("на диске нет места");
        }
        remembered = std::string(text);
    }
    void LogLine(std::string_view line) override { log.push_back("log " + std::string(line)); }

    form::FormController* controller = nullptr;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> checks;
    std::map<std::string, int> lists;
    std::map<std::string, bool> enabled;
    std::map<std::string, int> heights;
    std::vector<std::string> report;
    std::vector<std::string> log;
    std::map<std::string, std::string> files;
    std::optional<std::string> remembered;
    std::optional<std::string> openPath;
    std::optional<std::string> savePath;
    bool failWrites = false;  // the remembered input and the files cannot be read or written
    // Makes read number `failOnRead` of control `failingRead` throw.
    std::string failingRead;
    int failOnRead = 0;
    int reads = 0;
};

// A fake window with its controller, started as a window starts.
struct StartedForm {
    StartedForm() {
        view.controller = &controller;
        controller.Start();
        view.log.clear();
    }
    FakeView view;
    form::FormController controller{view};
};

}  // namespace tavrolen::test
