// A whole calculation run on arbitrary texts: it ends with a full report or
// with one of the three floating-point messages (keeping a partial report or
// the previous one), and it leaves the caller's floating-point environment and
// locale exactly as they were. The same texts through the input check: a
// refused field leaves the previous report, openings that take up the walls
// are refused after the area block, and what the check accepts never ends in
// a floating-point error and gives the same report as the run without it on
// the same texts, those the checked run does not use made "0" (as typed, an
// infinite or overflowing one of them may end the unchecked run instead).
//
// Input: lines separated by "\n": the 20 texts in the order of TextField, the
// three count texts, a line of four switch characters ("1" is on) and the
// mesh list position. Missing lines keep the window's start values.

#include <cfenv>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_run.h"
#include "calc/form_values.h"
#include "calc/input_check.h"

namespace {

using tavrolen::CountField;
using tavrolen::SwitchField;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "calculation run: %s\n", what);
    std::abort();
}

tavrolen::FormValues ReadFormValues(std::string_view input) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    tavrolen::FormValues values;
    std::size_t i = 0;
    for (std::string& text : values.texts) {
        if (i < lines.size()) {
            text = lines[i];
        }
        ++i;
    }
    for (std::string& count : values.counts) {
        if (i < lines.size()) {
            count = lines[i];
        }
        ++i;
    }
    if (i < lines.size()) {
        for (std::size_t s = 0; s < values.switches.size() && s < lines[i].size(); ++s) {
            values.switches[s] = lines[i][s] == '1';
        }
    }
    ++i;
    if (i < lines.size()) {
        std::int32_t mesh = 0;
        const auto line = lines[i];
        if (std::from_chars(line.data(), line.data() + line.size(), mesh).ec == std::errc()) {
            values.meshIntervalIndex = mesh;
        }
    }
    return values;
}

// What the run must give back: the x87 control word and exception flags, the
// SSE control and status register, the locale and its decimal mark.
struct CallerState {
    std::uint16_t x87Control;
    std::uint16_t x87Flags;
    std::uint32_t mxcsr;
    std::string locale;
    std::string decimalPoint;

    static CallerState Now() {
        CallerState s;
        std::uint16_t status;
        asm volatile("fnstcw %0" : "=m"(s.x87Control));
        asm volatile("fnstsw %0" : "=m"(status));
        asm volatile("stmxcsr %0" : "=m"(s.mxcsr));
        s.x87Flags = status & 0x3F;
        s.locale = std::setlocale(LC_ALL, nullptr);
        s.decimalPoint = std::localeconv()->decimal_point;
        return s;
    }
    bool operator==(const CallerState&) const = default;
};

// An unusual caller, chosen by the input: a rounding direction, an x87
// precision and exception flags already raised.
void SetCallerEnvironment(std::string_view input) {
    static constexpr int kRounding[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    static constexpr std::uint16_t kPrecision[] = {0x0000, 0x0200, 0x0300};  // 24, 53, 64 bits
    std::fesetround(kRounding[input.size() % 4]);
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    cw = static_cast<std::uint16_t>((cw & ~0x0300) | kPrecision[input.size() / 4 % 3]);
    asm volatile("fldcw %0" : : "m"(cw));
    const int flags = input.empty() ? 0 : static_cast<unsigned char>(input[0]) & FE_ALL_EXCEPT;
    std::feraiseexcept(flags);
}

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

constexpr std::string_view kFirstLabel = "Периметр ограждающих конструкций: ";
constexpr std::string_view kLastLabel = "Нагрузка на фундамент от стен: ";
constexpr std::string_view kLastUnit = " кг/см2";

bool EndsLikeAFullReport(const std::vector<std::string>& lines) {
    return lines.size() >= 2 && lines.back().empty() &&
           StartsWith(lines[lines.size() - 2], kLastLabel) &&
           EndsWith(lines[lines.size() - 2], kLastUnit);
}

// The number of lines of a full report for the inputs that were read.
std::size_t FullReportSize(const tavrolen::CalcInputs& in) {
    auto section = [](std::int32_t count, bool useTotal) -> std::size_t {
        return count > 0 ? (useTotal ? 2 : 4) : 0;
    };
    return 3 + section(in.GableCount, in.UseGableTotalArea) +
           section(in.WindowCount, in.UseWindowTotalArea) +
           section(in.DoorCount, in.UseDoorTotalArea) + 2 + 16 + 6;
}

bool IsOpening(const tavrolen::FieldRef& field) {
    using tavrolen::FieldRef;
    using tavrolen::TextField;
    return field == FieldRef(CountField::WindowCount) ||
           field == FieldRef(TextField::WindowTotalArea) ||
           field == FieldRef(CountField::DoorCount) || field == FieldRef(TextField::DoorTotalArea);
}

// Runs `values` with the input check. What it accepts must give the report
// of the run without the check on the same texts, those the run throws away
// made "0".
void RunChecked(tavrolen::FormValues values) {
    tavrolen::FormValues used = values;
    tavrolen::FormValueSource usedSource(used);
    for (std::size_t f = 0; f < tavrolen::kTextFieldCount; ++f) {
        if (!tavrolen::IsTextUsed(usedSource, static_cast<tavrolen::TextField>(f))) {
            used.texts[f] = "0";
        }
    }
    tavrolen::FormValueSource source(values);
    tavrolen::ReportBuffer report;
    report.Append("previous report");
    try {
        tavrolen::CalcRun(source, report, tavrolen::InputCheck::On);
    } catch (const tavrolen::InputRefused& refused) {
        const std::vector<std::string>& lines = report.lines();
        if (IsOpening(refused.refusal().field) && !lines.empty() &&
            StartsWith(lines.front(), kFirstLabel)) {
            return;  // refused after the area block
        }
        if (lines != std::vector<std::string>{"previous report"}) {
            Fail("a refused field changed the report");
        }
        return;
    } catch (const tavrolen::FloatError&) {
        Fail("accepted input ended in a floating-point error");
    }
    tavrolen::ReportBuffer unchecked;
    try {
        tavrolen::CalcRun(usedSource, unchecked);
    } catch (const tavrolen::FloatError&) {
        Fail("accepted input fails without the check");
    }
    if (unchecked.lines() != report.lines()) {
        Fail("accepted input gave another report than the run without the check");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A caller whose locale writes a decimal comma, when the machine has one.
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tavrolen::FormValues values = ReadFormValues(input);
    tavrolen::FormValueSource source(values);
    tavrolen::ReportBuffer report;
    report.Append("previous report");

    std::fenv_t original;
    std::fegetenv(&original);
    SetCallerEnvironment(input);
    const CallerState before = CallerState::Now();

    tavrolen::CalcInputs read;
    const char* error = nullptr;
    try {
        read = tavrolen::CalcRun(source, report);
    } catch (const tavrolen::FloatError& e) {
        error = e.what();
        if (std::string_view(error) != tavrolen::FloatErrorMessage(e.kind())) {
            Fail("an error with a text that is not its message");
        }
    }

    RunChecked(ReadFormValues(input));

    const CallerState after = CallerState::Now();
    std::fesetenv(&original);
    if (!(after == before)) {
        std::fprintf(stderr, "control %04x -> %04x, flags %02x -> %02x, mxcsr %08x -> %08x\n",
                     before.x87Control, after.x87Control, before.x87Flags, after.x87Flags,
                     before.mxcsr, after.mxcsr);
        Fail("the caller's floating-point environment or locale changed");
    }

    const std::vector<std::string>& lines = report.lines();
    if (error == nullptr) {
        if (lines.empty() || !StartsWith(lines.front(), kFirstLabel) ||
            !EndsLikeAFullReport(lines)) {
            Fail("a run without error did not write a full report");
        }
        if (lines.size() != FullReportSize(read)) {
            Fail("a full report with the wrong number of lines");
        }
        return 0;
    }
    const bool untouched = lines == std::vector<std::string>{"previous report"};
    // Emptied, then cut short: possibly before its first line.
    const bool partial =
        lines.empty() || (StartsWith(lines.front(), kFirstLabel) && !EndsLikeAFullReport(lines));
    if (!untouched && !partial) {
        Fail("a failed run left neither the previous report nor a partial one");
    }
    return 0;
}
