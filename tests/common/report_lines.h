#pragma once

// Finds a report line by its label rather than by its place, so a test names
// the figure it checks and a line added above it moves nothing.

#include <string>
#include <string_view>
#include <vector>

namespace tavrolen::test {

// The first line that reads `label` and then a colon: "Общий вес" finds
// "Общий вес: 0 кг" but not "Общий вес блоков: 0 кг". When there is none, a
// note naming the label, so that a comparison with it fails readably.
inline std::string LineWithLabel(const std::vector<std::string>& lines, std::string_view label) {
    for (const std::string& line : lines) {
        if (line.size() > label.size() && line.compare(0, label.size(), label) == 0 &&
            line[label.size()] == ':') {
            return line;
        }
    }
    return "(no line labelled \"" + std::string(label) + "\")";
}

}  // namespace tavrolen::test
