#pragma once

// The window's own texts beyond its controls', the same in every window.

#include <span>
#include <string>
#include <string_view>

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
// The caption of the error box: the program's name as the Start menu, the
// setup and the shortcuts write it.
inline constexpr char kErrorBoxCaption[] = "Тавролен";

// The text the error box shows for an error's message: a full stop is
// appended when the last character's code is above that of ".".
//   "Floating point division by zero" -> "Floating point division by zero."
//   "Готово." -> "Готово."    "(1)" -> "(1)"    "" -> ""
std::string ErrorBoxText(std::string message);

// The notice screen readers hear after a calculation: the report's lines
// without the empty ones at its end.
//   "a", "", "b", "" -> "Отчет обновлен, строк: 3"
std::string ReportNotice(std::span<const std::string> lines);

}  // namespace tavrolen::form
