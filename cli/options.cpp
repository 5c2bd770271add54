/*
 * Turns the argument vector into either a CliOptions to run with or an exit status.
 * ParseCommandLine registers fixed mode options and one option per row of the field table, each
 * bound by reference to a local variable. SplitValues then rewrites the arguments into one uniform
 * form, CLI11 parses them, and checks across options follow. A usage error, whether from
 * SplitValues, CLI11 or those checks, ends up in one string that is printed in one place. The help
 * footer is assembled here too, with its list of batch keys taken from the same field table.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "calc/numbers.h"
#include "cli/exit_codes.h"
#include "cli/field_help.h"
#include "cli/help_formatter.h"
#include "version_values.h"

namespace tavrolen::cli {
namespace {

// Help and version go to `out`; a failed write is an error, not a success.
int WriteOut(const std::string& text, std::ostream& out, std::ostream& err) {
    // The flush pushes buffered text out now, so that a full disk or a closed pipe shows in the
    // stream state before the status is chosen.
    out << text << std::flush;
    if (out)
        return kExitOk;
    err << "tavrolen-calc: не удалось записать вывод\n";
    return kExitInternal;
}

// Appends `word` to a comma-separated list that wraps before 80 columns.
void AppendWrapped(std::string& list, std::string_view word, std::size_t& column) {
    // `column` is the caller's running position in the current line, and 0 means that nothing has
    // been written yet. The 2 in the width test is the ", " before the word: at column 70 a word
    // of 8 gives 70 + 2 + 8 = 80 and stays, one of 9 gives 81 and starts a new line.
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

// Keys of the batch records by JSON type, generated from the field table.
std::string BatchKeyList() {
    // The table mixes the kinds, so the three lists grow in turns and each needs a column counter
    // of its own.
    std::string strings, switches, integers;
    std::size_t stringsColumn = 0, switchesColumn = 0, integersColumn = 0;
    for (const InputField& row : InputFields()) {
        if (row.kind == FieldKind::Switch) {
            AppendWrapped(switches, row.key, switchesColumn);
        } else if (row.kind == FieldKind::ListPosition) {
            AppendWrapped(integers, row.key, integersColumn);
        } else {
            // Counts come here with the texts, since a record carries them as strings. A field
            // kind added later would also land here unless it gets its own branch.
            AppendWrapped(strings, row.key, stringsColumn);
        }
    }
    return "  строки JSON (тексты и количества):\n" + strings + "\n  true или false:\n" + switches +
           "\n  целое число:\n" + integers + "\n";
}

// Only the key list is generated. The limits, exit codes and option names in this text are typed
// by hand, so a change to one of them in the code has to be repeated here.
std::string Footer() {
    return "Значения параметров — тексты, как их вводят в поля окна; дробную часть отделяет\n"
           "запятая или точка (\"2,5\" = \"2.5\"), пробелы по краям допустимы. Не заданный\n"
           "параметр берет начальное значение окна (указано после знака =); заданный\n"
           "несколько раз — последнее.\n"
           "\n"
           "Проверка: перед расчетом каждое поле, которое расчет прочтет, проверяется в\n"
           "порядке окна. Текст, который не является числом целиком (\"2.5 м\", \"1 200\",\n"
           "\"abc\"), пустое поле (кроме цены), число вне пределов поля (они указаны у\n"
           "каждого параметра), количество и номер сетки, записанные не цифрами целого\n"
           "числа (\"1,5\", \"2,0\"), отвергаются: отчет не выводится, сообщение о первом\n"
           "таком поле пишется в stderr, код выхода 1. Так же отвергается расчет, в\n"
           "котором окна и двери занимают всю площадь стен. Поля разделов с количеством 0\n"
           "и размеры, вместо которых задана общая площадь, расчет не читает и проверка\n"
           "не смотрит.\n"
           "В сообщениях проверки между числом и единицей измерения и перед \"—\" стоит\n"
           "неразрывный пробел (U+00A0).\n"
           "\n"
           "--unchecked: поля читаются как введены, без проверки. Читается начало текста\n"
           "до первого неподходящего символа (\"2.5 м\" -> 2.5), текст без цифр — как 0;\n"
           "количество, которое не является целым числом со знаком в пределах 32 бит\n"
           "(\"1.5\", \"abc\", \"99999999999\"), — как 0; --mesh-interval-index — любое целое\n"
           "число в пределах 32 бит (другой текст — ошибка командной строки, код 2).\n"
           "Ввод, принятый проверкой, дает тот же отчет, что и с --unchecked, если только\n"
           "поле, которое расчет с проверкой не читает (оно читается как 0), не прерывает\n"
           "расчет без проверки ошибкой вычисления: --window-height 1e200 --window-width\n"
           "1e200 без окон дает отчет с проверкой и \"Floating point overflow\" без нее.\n"
           "\n"
           "Вывод: строки отчета в UTF-8, по одной в строке. Если расчет прерван ошибкой\n"
           "вычисления, выводятся строки, полученные до нее, сообщение пишется в stderr,\n"
           "код выхода 1.\n"
           "\n"
           "--json: один объект {\"lines\": [...], \"error\": null}. Если поле отвергнуто —\n"
           "{\"lines\": [], \"error\": \"<сообщение>\", \"field\": \"<ключ поля>\"} (ключи те же,\n"
           "что в --batch); при ошибке вычисления \"lines\" содержит строки до нее, \"error\" —\n"
           "ее сообщение. В обоих случаях код выхода 1.\n"
           "\n"
           "--batch: читает из stdin JSON Lines, по одному объекту в строке, и на каждую\n"
           "строку входа выводит в том же порядке одну строку с объектом\n"
           "{\"lines\": [...], \"error\": ...}. Ключи объекта — имена полей:\n" +
           BatchKeyList() +
           "Отсутствующий ключ берет начальное значение окна. Необязательный ключ \"id\"\n"
           "(строка или целое число в пределах 64 бит) копируется первым ключом в объект\n"
           "результата этой строки, также при ошибке: {\"id\": ..., \"lines\": [...], ...}.\n"
           "Запись, поле которой отвергнуто, дает {\"id\": ..., \"lines\": [], \"error\":\n"
           "\"<сообщение>\", \"field\": \"<ключ поля>\"}; --unchecked действует и на записи.\n"
           "Строка, которая не является объектом JSON (в том числе пустая), содержит\n"
           "нулевой байт, текст после объекта, неизвестный или повторный ключ или значение\n"
           "не того типа, дает {\"lines\": [], \"error\": \"<причина>\"}. После записи с\n"
           "ошибкой обработка продолжается со следующей строки. Строка длиннее\n"
           "--max-line-bytes (по умолчанию 1048576 байт = 1 МиБ) дает запись об ошибке и\n"
           "пропускается до своего конца без хранения в памяти; если конца строки нет еще\n"
           "через 1073741824 байт (1 ГиБ), обработка прекращается с кодом 5. Параметры\n"
           "полей вместе с --batch не задаются. Если ввод не читается (ошибка чтения,\n"
           "stdin — папка или закрыт), не хватает памяти или не удается запись вывода,\n"
           "обработка прекращается: результаты, полученные до этого, выводятся, сообщение\n"
           "пишется в stderr и кончается словами \"обработано строк: N\": результаты первых\n"
           "N строк выведены целиком, продолжать можно со строки N + 1.\n"
           "\n"
           "--input ФАЙЛ: значения полей берутся из файла расчета, который сохраняет окно\n"
           "(«Сохранить расчет…», Ctrl+S), и выполняется один расчет, как с теми же\n"
           "значениями в параметрах. Файл — один объект JSON в UTF-8 с ключами записей\n"
           "--batch и ключами \"format\": \"tavrolen-estimate\", \"version\": 1 и\n"
           "\"PresetListIndex\" (положения списков размеров в окне; расчет их не читает,\n"
           "--batch их тоже допускает). Если файл не читается, больше 1 МиБ, не JSON,\n"
           "содержит нулевой байт, не имеет ключа \"format\" (файл другой программы),\n"
           "неизвестный ключ или значение не того типа, расчета нет: в stderr пишется\n"
           "\"tavrolen-calc: <файл>: <причина>\", код выхода 6. Параметры полей и --batch\n"
           "вместе с --input не задаются.\n"
           "\n"
           "Флаг (--json, --batch, --unchecked, --use-...) задается без значения или со\n"
           "значением true или false (--json=false).\n"
           "\n"
           "Коды выхода: 0 — успех; 1 — ввод отвергнут проверкой или расчет прерван\n"
           "ошибкой вычисления (в --batch — хотя бы одна запись); 2 — ошибка в командной\n"
           "строке; 3 — в --batch отвергнута хотя бы одна строка входа, которая не\n"
           "является записью (важнее кода 1); 4 — не удалось записать вывод или не хватило\n"
           "памяти (важнее остальных); 5 — в --batch ввод не прочитан до конца (важнее\n"
           "кодов 1 и 3); 6 — файл --input не прочитан или не является файлом расчета.\n";
}

// 2 to the power 40, that is 1099511627776. The message of LineBytesCheck spells the same number
// out, so the two must change together.
constexpr std::uint64_t kMaxLineBytesLimit = std::uint64_t{1} << 40;

// A CLI11 validator accepts by returning an empty string; other text is the error, which
// UsageMessage passes on to the user. It sees the text before CLI11 converts it, so a bad number
// gets this message and not CLI11's own.
CLI::Validator LineBytesCheck() {
    return CLI::Validator(
        [](std::string& text) {
            std::uint64_t value = 0;
            // For an unsigned type from_chars takes digits only, with no sign, leading space or
            // locale. "12k" stops at the k and fails the end test below, "-1" does not start at
            // all, and a number beyond 64 bits sets `ec`.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool ok = !text.empty() && ec == std::errc() &&
                            end == text.data() + text.size() && value >= 1 &&
                            value <= kMaxLineBytesLimit;
            return ok ? std::string() : "ожидается целое число байт от 1 до 1099511627776";
        },
        "");
}

// The option that `arg` names ("--json", "--wall-height=2" -> "--wall-height"),
// or empty.
std::string NamedOption(const std::string& arg, const std::vector<std::string>& names) {
    // Without '=' find returns npos and substr keeps the whole argument. The name must then match
    // in full, so a shortened "--wall" does not count as "--wall-height".
    const std::string name = arg.substr(0, arg.find('='));
    return std::find(names.begin(), names.end(), name) != names.end() ? name : std::string();
}

// An argument as the user would type it in a shell: in double quotes when it
// is empty or holds a space or a quote, so that "" shows.
//   abc -> abc    "" -> ""    a b -> "a b"    a"b -> "a\"b"
std::string Quoted(const std::string& arg) {
    // A backslash forces quotes as well, because it is the escape character inside them: a\b ->
    // "a\\b".
    if (!arg.empty() && arg.find_first_of(" \t\n\"\\") == std::string::npos)
        return arg;
    std::string text = "\"";
    // Going byte by byte does not harm Cyrillic: the bytes of a multi-byte UTF-8 character are all
    // 0x80 or above and cannot equal a quote or a backslash.
    for (const char c : arg) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return text + '"';
}

// Brings the arguments into the one form CLI11 reads alike for every value:
// "--name=value" of an option with a value becomes "--name" "value", so
// "--name=" is the empty text as "--name \"\"" is. CLI11 would take any next
// argument as the value, an option too ("--building-length --batch"): a value
// that names one of the tool's options is an error here, while other texts
// that start with '-' ("-5", "-INF", "-") stay values. A flag takes no value
// or exactly "true" or "false" (CLI11 would read "yes", "2" or "0x1" its own
// way); --help and --version take none. Returns the error.
std::string SplitValues(const std::vector<std::string>& args,
                        const std::vector<std::string>& valueOptions,
                        const std::vector<std::string>& flagOptions,
                        const std::vector<std::string>& allOptions, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The rest is copied as typed, "--" included, so that "-- --json" does not turn into a
        // flag or get an error about values. A "--" that directly follows an option needing a
        // value never gets here: it was consumed as that value.
        if (arg == "--") {
            out.insert(out.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        // The size test means that something follows the name, which can only be '=' and a value.
        // A bare "--json" falls through and is copied below.
        if (const std::string flag = NamedOption(arg, flagOptions);
            !flag.empty() && arg.size() > flag.size()) {
            if (flag == "--help" || flag == "--version")
                return "параметр " + flag + " задается без значения: " + Quoted(arg);
            // The 1 skips the '='. For "--json=" the value is empty and is refused like any other
            // word.
            const std::string value = arg.substr(flag.size() + 1);
            if (value != "true" && value != "false")
                return "флаг принимает только значение true или false: " + Quoted(arg);
        }
        const std::string name = NamedOption(arg, valueOptions);
        // Flags, including "--json=true", and unknown arguments go on whole; CLI11 reads the
        // former and reports the latter.
        if (name.empty()) {
            out.push_back(arg);
        } else if (arg.size() > name.size()) {
            // The joined form is not compared with the option names, because the '=' already shows
            // that the text is meant as a value: "--input=--json" becomes "--input" and "--json".
            out.push_back(name);
            out.push_back(arg.substr(name.size() + 1));
        } else if (i + 1 == args.size() || !NamedOption(args[i + 1], allOptions).empty()) {
            return "у параметра " + name + " нет значения";
        } else {
            out.push_back(name);
            // Stepping `i` over the value keeps the next round from examining it as an argument of
            // its own.
            out.push_back(args[++i]);
        }
    }
    return {};
}

// CLI11's own messages are English: each error the command line can give,
// in the user's words.
std::string UsageMessage(const CLI::ParseError& e, const CLI::App& app) {
    // Arguments that matched nothing are listed quoted, so an empty one or one with spaces can be
    // recognised in the message.
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        std::string list;
        for (const std::string& arg : app.remaining()) {
            list += list.empty() ? "" : " ";
            list += Quoted(arg);
        }
        return "непонятные аргументы: " + list;
    }
    if (dynamic_cast<const CLI::ValidationError*>(&e) != nullptr)
        return e.what();  // the checks above write Russian
    return "командная строка не понята";
}

}  // namespace

// CLI11 writes through references to `options`, `inputFile`, `unchecked` and `meshIndexText`, so
// these must stay in place until parsing is over; only then are values moved out of them.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
    CliOptions options;
    // The mesh position is taken as text, not as an integer, so that a bad entry can reach the
    // input check. It starts as the start value in digits, and without the option the conversion
    // at the end gives that value back.
    std::string meshIndexText = std::to_string(options.values.meshIntervalIndex);

    CLI::App app(
        "Калькулятор керамзитобетонных блоков без окна: выполняет расчет по значениям\n"
        "полей и выводит отчет.",
        "tavrolen-calc");
    app.set_help_flag("-h,--help", "Показать эту справку и выйти")->group("Параметры");
    app.set_version_flag("--version", std::string(version_values::kFileVersionText),
                         "Показать версию и выйти")
        ->group("Параметры");
    app.footer(Footer());
    app.formatter(std::make_shared<HelpFormatter>());

    app.add_flag("--batch", options.batch, "Читать записи JSON Lines из stdin (см. ниже)")
        ->group("Режим");
    std::string inputFile;
    // The option is kept for its count(), which tells an empty file name given by the user from no
    // --input at all.
    CLI::Option* inputOption =
        app.add_option("--input", inputFile, "Взять значения полей из файла расчета")
            ->type_name("ФАЙЛ")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->group("Режим");
    app.add_flag("--json", options.json, "Вывести отчет одним объектом JSON")->group("Режим");
    bool unchecked = false;
    app.add_flag("--unchecked", unchecked, "Читать поля как введены, без проверки")->group("Режим");
    app.add_option("--max-line-bytes", options.lineLimits.maxLineBytes,
                   "Наибольшая длина строки входа --batch, байт")
        ->type_name("ЧИСЛО")
        ->check(LineBytesCheck())
        ->default_str(std::to_string(options.lineLimits.maxLineBytes))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->group("Режим");

    FormValues& values = options.values;
    std::vector<CLI::Option*> fieldOptions;
    for (const InputField& row : InputFields()) {
        const std::string name = "--" + std::string(row.option);
        const std::string help = FieldHelp(row);
        CLI::Option* option = nullptr;
        // The alternative held by row.field picks the variable that CLI11 writes to. The last
        // branch takes whatever is not a text, a count or a switch as the mesh position and binds
        // it to `meshIndexText`, not to `values`.
        if (auto* f = std::get_if<TextField>(&row.field)) {
            option = app.add_option(name, values.text(*f), help)->type_name("ТЕКСТ");
        } else if (auto* f = std::get_if<CountField>(&row.field)) {
            option = app.add_option(name, values.count(*f), help)->type_name("ТЕКСТ");
        } else if (auto* f = std::get_if<SwitchField>(&row.field)) {
            option = app.add_flag(name, values.flag(*f), help);
        } else {
            option = app.add_option(name, meshIndexText, help)->type_name("ЧИСЛО");
        }
        if (row.kind != FieldKind::Switch) {
            // This sets only the default shown in the help; the variable keeps the start value it
            // already has in `values`.
            option->default_str(std::string(row.startText));
        }
        // A later occurrence wins, so a wrapper script's values can be overridden.
        option->group(std::string(row.section))
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // Collected for the checks after parsing, which refuse field options next to --batch or
        // --input.
        fieldOptions.push_back(option);
    }

    // The loop below gathers long names only, so the short "-h" is added by hand; without it
    // "--input -h" would take "-h" as the file name.
    std::vector<std::string> valueOptions, flagOptions, allOptions = {"-h"};
    // This has to run after the last option is registered: SplitValues knows only the names found
    // here. An option whose minimum number of values is 0 is a flag, and CLI11's list also holds
    // --help and --version, which land among the flags.
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            (option->get_expected_min() > 0 ? valueOptions : flagOptions).push_back("--" + name);
            allOptions.push_back("--" + name);
        }
    }

    // Skips the program name; std::min keeps the range empty when argc is 0.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    std::vector<std::string> split;
    // An error here skips CLI11 altogether, so "--help --input" reports the missing value and does
    // not print the help.
    std::string usageError = SplitValues(args, valueOptions, flagOptions, allOptions, split);
    if (usageError.empty()) {
        try {
            // CLI11 takes the arguments last first.
            std::reverse(split.begin(), split.end());
            app.parse(split);
            // Tests the value of the flag, not its presence: "--batch=false --input f" is allowed.
            // Throwing inside the try sends the conflict through the same catch as CLI11's own
            // errors.
            if (options.batch && inputOption->count() > 0) {
                throw CLI::ValidationError("--input", "не сочетается с --batch");
            }
            // Here presence alone counts, so a field option that repeats the start value, or a
            // switch given as "=false", conflicts too. --json, --unchecked and --max-line-bytes
            // are not in the list and may go with either mode.
            for (const CLI::Option* option : fieldOptions) {
                if (options.batch && option->count() > 0) {
                    throw CLI::ValidationError(
                        option->get_name(), "не сочетается с --batch: записи несут свои значения");
                }
                if (inputOption->count() > 0 && option->count() > 0) {
                    throw CLI::ValidationError(
                        option->get_name(),
                        "не сочетается с --input: файл расчета несет свои значения");
                }
            }
            // Unchecked, the run takes the mesh position as it is: a signed
            // 32-bit integer, written as a count is. Checked, any other text
            // goes to the input check, which refuses it as the field's own.
            if (unchecked && !ParseCountText(meshIndexText)) {
                throw CLI::ValidationError("--" + std::string(FieldRow(MeshIndexField{}).option),
                                           "ожидается целое число от -2147483648 до 2147483647");
            }
        } catch (const CLI::CallForHelp&) {
            // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand
            // before it, or a request for help would end as a usage error.
            return {std::nullopt, WriteOut(app.help(), out, err)};
        } catch (const CLI::CallForVersion&) {
            return {std::nullopt,
                    WriteOut(std::string(version_values::kFileVersionText) + "\n", out, err)};
        } catch (const CLI::ParseError& e) {
            usageError = UsageMessage(e, app);
        }
    }
    if (!usageError.empty()) {
        err << "tavrolen-calc: " << usageError << "\nСправка: tavrolen-calc --help\n";
        return {std::nullopt, kExitUsage};
    }
    // Text that is no 32-bit integer gets here only with the check on, as the test above has
    // refused it otherwise. "3" sets the index to 3, while "abc" leaves the index at its start
    // value and is kept as text for the check to refuse.
    if (const std::optional<std::int32_t> position = ParseCountText(meshIndexText)) {
        values.meshIntervalIndex = *position;
    } else {
        values.meshIntervalText = meshIndexText;
    }
    // The optional stays empty unless the option was given, and main reads a file only when it is
    // set.
    if (inputOption->count() > 0) {
        options.inputFile = std::move(inputFile);
    }
    options.check = unchecked ? InputCheck::Off : InputCheck::On;
    return {std::move(options), kExitOk};
}

}  // namespace tavrolen::cli
