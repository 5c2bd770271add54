#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/input_fields.h"

namespace tavrolen::cli {
namespace {

// Appends `word` to a comma-separated list that wraps before 80 columns.
void AppendWrapped(std::string& list, std::string_view word, std::size_t& column) {
    constexpr std::size_t kIndent = 4, kWidth = 80;
    if (column == 0) {
        list.append(kIndent, ' ');
        column = kIndent;
    } else if (column + 2 + word.size() > kWidth) {
        list += ",\n";
        list.append(kIndent, ' ');
        column = kIndent;
    } else {
        list += ", ";
        column += 2;
    }
    list += word;
    column += word.size();
}

// Keys of the batch records by JSON type, generated from the one field table.
std::string BatchKeyList() {
    std::string strings, switches, integers;
    std::size_t stringsColumn = 0, switchesColumn = 0, integersColumn = 0;
    for (const InputField& input : InputFields()) {
        const std::string_view name = InputName(input.field);
        if (std::holds_alternative<SwitchField>(input.field)) {
            AppendWrapped(switches, name, switchesColumn);
        } else if (std::holds_alternative<MeshIndexField>(input.field)) {
            AppendWrapped(integers, name, integersColumn);
        } else {
            AppendWrapped(strings, name, stringsColumn);
        }
    }
    return "  строки JSON (тексты и количества):\n" + strings + "\n  true или false:\n" + switches +
           "\n  целое число:\n" + integers + "\n";
}

std::string Footer() {
    return "Значения параметров — тексты, как их вводят в поля окна. Дробную часть отделяет\n"
           "запятая или точка (\"2,5\" = \"2.5\"); читается начало текста до первого\n"
           "неподходящего символа (\"2.5 м\" -> 2.5); текст без цифр читается как 0.\n"
           "Количества (--gable-count, --window-count, --door-count) — целые числа со\n"
           "знаком в пределах 32 бит, пробелы по краям допустимы; любой другой текст\n"
           "(\"1.5\", \"abc\", \"99999999999\") читается как 0. Не заданный параметр берет\n"
           "начальное значение окна (указано после знака =); заданный несколько раз — последнее.\n"
           "\n"
           "Вывод: строки отчета в UTF-8, по одной в строке. Если расчет прерван ошибкой\n"
           "вычисления, выводятся строки, полученные до нее, сообщение пишется в stderr,\n"
           "код выхода 1.\n"
           "\n"
           "--json: один объект {\"lines\": [...], \"error\": null}; при ошибке вычисления\n"
           "\"error\" содержит ее сообщение, код выхода 1.\n"
           "\n"
           "--batch: читает из stdin JSON Lines, по одному объекту в строке, и на каждую\n"
           "строку входа выводит в том же порядке одну строку с объектом\n"
           "{\"lines\": [...], \"error\": ...}. Ключи объекта — имена полей:\n" +
           BatchKeyList() +
           "Отсутствующий ключ берет начальное значение окна. Строка, которая не является\n"
           "объектом JSON (в том числе пустая), содержит неизвестный или повторный ключ\n"
           "или значение не того типа, дает {\"lines\": [], \"error\": \"<причина>\"}, и\n"
           "обработка продолжается со следующей строки. Параметры полей вместе с --batch\n"
           "не задаются.\n"
           "\n"
           "Коды выхода: 0 — успех; 1 — расчет прерван ошибкой вычисления (в --batch — хотя\n"
           "бы одна запись); 2 — ошибка в командной строке; 3 — в --batch отвергнута хотя\n"
           "бы одна строка входа (важнее кода 1); 4 — внутренняя ошибка.\n";
}

// A mesh list position: any signed 32-bit integer, written as a count is.
const CLI::Validator kInt32Check(
    [](std::string& text) {
        return ParseCountText(text) ? std::string()
                                    : "ожидается целое число от -2147483648 до 2147483647";
    },
    "");

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
    CliOptions options;
    std::string meshIndexText = std::to_string(options.values.meshIntervalIndex);

    CLI::App app(
        "Калькулятор керамзитобетонных блоков без окна: выполняет расчет по значениям полей\n"
        "и выводит отчет.",
        "tavrolen-calc");
    app.set_help_flag("-h,--help", "Показать эту справку и выйти");
    app.set_version_flag("--version", TAVROLEN_VERSION, "Показать версию и выйти");
    app.footer(Footer());
    app.get_formatter()->column_width(36);

    app.add_flag("--batch", options.batch, "Читать записи JSON Lines из stdin (см. ниже)")
        ->group("Режим");
    app.add_flag("--json", options.json, "Вывести отчет одним объектом JSON")->group("Режим");

    FormValues& values = options.values;
    std::vector<CLI::Option*> fieldOptions;
    for (const InputField& input : InputFields()) {
        const std::string name = "--" + KebabCase(InputName(input.field));
        CLI::Option* option = nullptr;
        if (auto* f = std::get_if<TextField>(&input.field)) {
            option = app.add_option(name, values.text(*f), input.help)->type_name("TEXT");
        } else if (auto* f = std::get_if<CountField>(&input.field)) {
            option = app.add_option(name, values.count(*f), input.help)->type_name("TEXT");
        } else if (auto* f = std::get_if<SwitchField>(&input.field)) {
            option = app.add_flag(name, values.flag(*f), input.help);
        } else {
            option = app.add_option(name, meshIndexText, input.help)
                         ->type_name("INT")
                         ->check(kInt32Check);
        }
        if (!std::holds_alternative<SwitchField>(input.field)) {
            option->default_str(StartValueText(input.field));
        }
        // A later occurrence wins, so a wrapper script's values can be overridden.
        option->group(input.group)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        fieldOptions.push_back(option);
    }

    try {
        app.parse(argc, argv);
        for (const CLI::Option* option : fieldOptions) {
            if (options.batch && option->count() > 0) {
                throw CLI::ValidationError(option->get_name(),
                                           "не сочетается с --batch: записи несут свои значения");
            }
        }
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e, out, err);
        return {std::nullopt, status == 0 ? kExitOk : kExitUsage};
    }
    values.meshIntervalIndex = *ParseCountText(meshIndexText);
    return {std::move(options), kExitOk};
}

}  // namespace tavrolen::cli
