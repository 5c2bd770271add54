#pragma once

// The window's own texts beyond its controls', the same in both windows.

namespace tavrolen::form {

// Follows the designed title, before the program's version.
inline constexpr char kVersionPrefix[] = ". Версия ";
// What screen readers call the report box.
inline constexpr char kReportName[] = "Отчет";
// "Печать" with no report to print.
inline constexpr char kEmptyReportMessage[] =
    "Отчет пуст: сначала выполните расчет кнопкой «Расчитать».";
// The title of the print job.
inline constexpr char kPrintJobTitle[] = "Расчет";
// The caption of the error box.
inline constexpr char kErrorBoxCaption[] = "Tavrolen";

}  // namespace tavrolen::form
