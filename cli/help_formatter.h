#pragma once

// CLI11's help layout with Russian headings, and option columns lined up by
// characters rather than bytes: the type names and descriptions are Cyrillic,
// two bytes a letter in UTF-8.

#include <CLI/CLI.hpp>
#include <string>

namespace tavrolen::cli {

class HelpFormatter final : public CLI::Formatter {
  public:
    HelpFormatter();
    std::string make_option(const CLI::Option* option, bool isPositional) const override;
};

}  // namespace tavrolen::cli
