#pragma once

// The report as the tool writes it: as text, one line per report line, and
// as the "lines" of a JSON result object.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tavrolen::cli::test {

// The text output of a report: every line ends with a line feed.
inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The report lines of one result object ({"lines": [...], "error": ...}).
inline std::vector<std::string> ResultLines(const nlohmann::json& result) {
    return result.at("lines").get<std::vector<std::string>>();
}

}  // namespace tavrolen::cli::test
