#pragma once

// An estimate file: the form's input kept for later, read by the windows and
// by tavrolen-calc --input. It is one record of the tool's batch format
// (record/batch_record.h), pretty-printed UTF-8 JSON, with its kind and
// version first and the positions of the preset lists last:
//
//   {
//     "format": "tavrolen-estimate",
//     "version": 1,
//     "BuildingLength": "7",
//     ...
//     "MeshIntervalIndex": 5,
//     "PresetListIndex": {"Block": 1, "Window": 0, "Door": 0}
//   }

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/form_values.h"

namespace tavrolen::record {

inline constexpr std::string_view kEstimateFormat = "tavrolen-estimate";
inline constexpr std::int32_t kEstimateVersion = 1;
// Far above any estimate (about 1.5 KiB); a larger file is not read at all.
inline constexpr std::size_t kEstimateMaxBytes = 1024 * 1024;

struct Estimate {
    FormValues values;
    std::vector<std::pair<std::string, std::int32_t>> lists;  // {"Block", 1}
};

// The file's text. Texts that are not valid UTF-8 are written with U+FFFD.
std::string EstimateText(const Estimate& estimate);

// Reads a file's text into `estimate` and returns an empty string, or
// returns what keeps it from being an estimate, in the user's words
// ("неизвестный ключ \"Foo\"", "это не файл расчета: нет ключа \"format\"")
// and leaves `estimate` as it was. The field values are not checked here.
std::string ReadEstimate(std::string_view text, Estimate& estimate);

}  // namespace tavrolen::record
