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

// The estimate entries of the report's context menu, after the copy
// entries, with their keys (Ctrl+N, Ctrl+O, Ctrl+S).
inline constexpr char kNewEstimateCommand[] = "Новый расчет";
inline constexpr char kOpenEstimateCommand[] = "Открыть расчет…";
inline constexpr char kSaveEstimateCommand[] = "Сохранить расчет…";
// The file dialogs: their titles, the kind of file they list and the name
// they offer for a new file.
inline constexpr char kOpenEstimateTitle[] = "Открыть расчет";
inline constexpr char kSaveEstimateTitle[] = "Сохранить расчет";
inline constexpr char kEstimateFileKind[] = "Расчеты Тавролен";
inline constexpr char kAllFilesKind[] = "Все файлы";
inline constexpr char kEstimateFileSuffix[] = ".tavrolen.json";
inline constexpr char kNewEstimateFileName[] = "Расчет.tavrolen.json";

// The messages about an estimate file, naming it:
//   "/home/u/дом.json", "неизвестный ключ \"Foo\"" ->
//   "Не удалось открыть расчет «/home/u/дом.json»: неизвестный ключ \"Foo\""
std::string OpenFailedText(std::string_view file, std::string_view reason);
std::string SaveFailedText(std::string_view file, std::string_view reason);
// The log's lines about the remembered input.
std::string NotRestoredText(std::string_view reason);
std::string NotRememberedText(std::string_view reason);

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
