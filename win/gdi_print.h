#pragma once

// Printing the report through GDI on the system's default printer, as one
// job titled «Расчет» (form::kPrintJobTitle). The lines are laid out over the printer's whole
// printable area in the report's font (Tahoma 12 pt), long lines wrapped at
// word ends, on as many pages as they need. No dialog, no page setup.

#include <string>
#include <vector>

namespace tavrolen::win {

// Throws std::runtime_error with a Russian message (UTF-8):
// «Не найден принтер по умолчанию» without a default printer,
// «Не удалось подготовить задание печати» when its device cannot be opened,
// «Система печати не приняла задание» when the spooler refuses the job.
void PrintOnDefaultPrinter(const std::vector<std::wstring>& lines);

}  // namespace tavrolen::win
