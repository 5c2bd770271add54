#pragma once

// One line of --batch input: a JSON object whose keys are field names
// ("BuildingLength", "UseTotalWallArea", "MeshIntervalIndex", ...), an
// optional "id" that the caller gets back with the result, and the optional
// keys of an estimate file: "format" (a string), "version" (an integer) and
// "PresetListIndex" (an object of integers), which a run does not read. An
// estimate file is one such record over several lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/form_values.h"

namespace tavrolen::record {

// The keys that an estimate file (record/estimate.h) adds to a record and
// that a run does not read: the file's kind, its version, and the positions
// of the lists whose entry the fields do not give.
inline constexpr std::string_view kFormatKey = "format";
inline constexpr std::string_view kVersionKey = "version";
inline constexpr std::string_view kListsKey = "PresetListIndex";

struct EstimateKeys {
    std::optional<std::string> format;
    std::optional<std::int32_t> version;
    std::vector<std::pair<std::string, std::int32_t>> lists;  // {"Block", 1}, in file order
};

// Resets `values` to the window's start values and sets the fields the line
// names: texts and counts from JSON strings, switches from true/false,
// MeshIntervalIndex from an integer that fits 32 bits. Returns false and sets
// `error` to a message for the user when the line is blank, is not JSON, is
// not an object, or has an unknown key, a repeated key or a value of the
// wrong type, or holds a NUL byte. `idJson` gets the record's "id" (a string
// or an integer that fits 64 bits) as JSON text, ready to be copied into the
// result ("7", "\"a-1\""), also when the line is no valid record, wherever the
// id stands; empty when there is none, when the id itself is malformed or
// repeated, or when what makes the line invalid keeps it from being read:
//   {"Foo":1,"id":7}                  -> error, "7"
//   {"id":7,"BuildingLength":"5"}<NUL> -> error, "7" (read up to the NUL)
//   {"id":7,"Bui<NUL>                 -> error, none (a number counts once
//                                        the next key or the end is read)
//   {"id":"a","Bui<NUL>               -> error, "\"a\"" (a text is whole)
//   {"id":007}, {"id":0x10}, {"id":1,"id":2}, [{"id":7}] -> error, none
// Reuses the strings of `values`, `error` and `idJson`.
bool ReadBatchRecord(std::string_view line, FormValues& values, std::string& error,
                     std::string& idJson);

// The same through the JSON parser alone, without the quick road for simple
// records: what ReadBatchRecord must agree with. `estimate`, when given, gets
// the estimate keys of a valid record.
bool ParseBatchRecord(std::string_view line, FormValues& values, std::string& error,
                      std::string& idJson, EstimateKeys* estimate = nullptr);

}  // namespace tavrolen::record
