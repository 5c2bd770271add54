#include "cli/help_formatter.h"

namespace tavrolen::cli {
namespace {

// Characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

HelpFormatter::HelpFormatter() {
    column_width(36);
    // The headings help2man looks for in a Russian help: "Использование:" for
    // the synopsis, "Параметры:" for the options (the group of --help).
    label("Usage", "Использование");
    label("OPTIONS", "ПАРАМЕТРЫ");
}

// As CLI11 lays an option out: the name padded to the column, or alone on
// its line when it leaves fewer than two spaces before the column (help2man
// takes a single space for part of the name), then the description,
// indented on every line.
std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
    std::string text = "  " + make_option_name(option, isPositional) + make_option_opts(option);
    const std::string description = make_option_desc(option);
    const std::string indent(get_column_width(), ' ');
    const std::size_t width = CharacterCount(text);
    if (!description.empty()) {
        if (width + 2 > get_column_width()) {
            text += "\n" + indent;
        } else {
            text.append(get_column_width() - width, ' ');
        }
        for (const char c : description) {
            text += c;
            if (c == '\n')
                text += indent;
        }
    }
    return text + "\n";
}

}  // namespace tavrolen::cli
