/*
 * Prints lines of text as one spooler job, measuring each line before drawing it so that a page
 * ends before a line that would cross its bottom edge. The job object holds the device context,
 * the font and whether a document is open. Its calls run in order: Start once, StartPage and
 * EndPage around each page, then End. A refused call throws, and unwinding then aborts a document
 * still open.
 */
#include "win/gdi_print.h"

#include <windows.h>

#include <winspool.h>

#include <stdexcept>

#include "form/form_texts.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

constexpr char kNoDefaultPrinter[] = "Не найден принтер по умолчанию";
constexpr char kCannotPrepare[] = "Не удалось подготовить задание печати";
constexpr char kRefused[] = "Система печати не приняла задание";
constexpr int kReportPoints = 12;

std::wstring DefaultPrinterName() {
    DWORD size = 0;
    // Without a buffer this call only reports the length needed; size stays 0 when there is no
    // default printer.
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) {
        return {};
    }
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size)) {
        return {};
    }
    // On success size counts the terminating null too: a name of 5 characters gives 6, cut back to
    // 5 here.
    name.resize(size > 0 ? size - 1 : 0);
    return name;
}

// Owns the printer's device context and its job, ended or aborted.
class PrintJob {
  public:
    explicit PrintJob(const std::wstring& printer)
        : dc_(CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr)) {
        // A throw from here skips the destructor, so DeleteDC never gets the null handle.
        if (dc_ == nullptr) {
            throw std::runtime_error(kCannotPrepare);
        }
    }
    ~PrintJob() {
        if (started_) {
            AbortDoc(dc_);
        }
        if (font_ != nullptr) {
            DeleteObject(font_);
        }
        DeleteDC(dc_);
    }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    HDC dc() const { return dc_; }

    void Start() {
        DOCINFOW info{};
        info.cbSize = sizeof(info);
        const std::wstring title = Widen(form::kPrintJobTitle);
        info.lpszDocName = title.c_str();
        if (StartDocW(dc_, &info) <= 0) {
            throw std::runtime_error(kRefused);
        }
        started_ = true;
        // Points to device pixels: 12 pt at 600 DPI is 12 * 600 / 72 = 100. The minus sign asks
        // for that character height rather than the height of the whole cell.
        const int height = -MulDiv(kReportPoints, GetDeviceCaps(dc_, LOGPIXELSY), 72);
        font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    }
    void StartPage() {
        if (::StartPage(dc_) <= 0) {
            throw std::runtime_error(kRefused);
        }
        SelectObject(dc_, font_);
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkMode(dc_, TRANSPARENT);
    }
    void EndPage() {
        if (::EndPage(dc_) <= 0) {
            throw std::runtime_error(kRefused);
        }
    }
    void End() {
        // Cleared before EndDoc, so a refusal here is not followed by AbortDoc in the destructor.
        started_ = false;
        if (EndDoc(dc_) <= 0) {
            throw std::runtime_error(kRefused);
        }
    }

  private:
    HDC dc_;
    HFONT font_ = nullptr;
    bool started_ = false;
};

}  // namespace

void PrintOnDefaultPrinter(const std::vector<std::wstring>& lines) {
    const std::wstring printer = DefaultPrinterName();
    if (printer.empty()) {
        throw std::runtime_error(kNoDefaultPrinter);
    }
    PrintJob job(printer);
    job.Start();
    const HDC dc = job.dc();
    const int width = GetDeviceCaps(dc, HORZRES);
    const int height = GetDeviceCaps(dc, VERTRES);
    if (width <= 0 || height <= 0) {
        throw std::runtime_error(kCannotPrepare);
    }
    // Measuring and drawing share these flags, otherwise a line could wrap differently from the
    // height reserved for it.
    constexpr UINT kFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;
    job.StartPage();
    int top = 0;
    for (const std::wstring& line : lines) {
        // An empty line is one line high.
        const std::wstring shown = line.empty() ? L" " : line;
        RECT area{0, 0, width, height};
        DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &area, kFormat | DT_CALCRECT);
        const int lineHeight = area.bottom - area.top;
        // With a height of 1000, a 50-high line at 960 would reach 1010 and opens a new page; one
        // that ends at exactly 1000 stays. The test of top keeps a line taller than the page from
        // leaving a blank page before it.
        if (top > 0 && top + lineHeight > height) {
            job.EndPage();
            job.StartPage();
            top = 0;
        }
        RECT place{0, top, width, top + lineHeight};
        DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &place, kFormat);
        top += lineHeight;
    }
    job.EndPage();
    job.End();
}

}  // namespace tavrolen::win
