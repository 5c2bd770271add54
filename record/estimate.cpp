/*
 * Turns an Estimate into JSON text and back. Writing walks the InputFields() table, so the keys
 * and their order come from there, between the format and version keys and the list positions.
 * Reading hands the whole text to ParseBatchRecord() and then judges the format and version it
 * reports through EstimateKeys, so a syntax error is named before a missing format key.
 */
#include "record/estimate.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "calc/input_fields.h"
#include "record/batch_record.h"

namespace tavrolen::record {

std::string EstimateText(const Estimate& estimate) {
    // Keeps the keys in the order written: the form's order.
    nlohmann::ordered_json object;
    object[kFormatKey] = kEstimateFormat;
    object[kVersionKey] = kEstimateVersion;
    const FormValues& values = estimate.values;
    for (const InputField& row : InputFields()) {
        const std::string key(row.key);
        if (const auto* f = std::get_if<TextField>(&row.field)) {
            object[key] = values.text(*f);
        } else if (const auto* f = std::get_if<CountField>(&row.field)) {
            object[key] = values.count(*f);
        } else if (const auto* f = std::get_if<SwitchField>(&row.field)) {
            object[key] = values.flag(*f);
        } else {
            // The mesh position, written as a JSON number. A new kind of field would land here too
            // and needs its own branch above.
            object[key] = values.meshIntervalIndex;
        }
    }
    // Set to an empty object first: an estimate without lists then gets {} and not null. The
    // reference points into `object`, which must get no further keys while it is used.
    nlohmann::ordered_json& lists = object[kListsKey] = nlohmann::ordered_json::object();
    for (const auto& [list, position] : estimate.lists) {
        lists[list] = position;
    }
    // Without `replace`, dump() would throw on invalid UTF-8.
    return object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string ReadEstimate(std::string_view text, Estimate& estimate) {
    if (text.size() > kEstimateMaxBytes) {
        return "файл больше " + std::to_string(kEstimateMaxBytes / 1024) +
               " КиБ, это не файл расчета";
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return "файл пуст";
    }
    // Filled in place of `estimate`, which must stay as it was when a later check fails.
    Estimate read;
    EstimateKeys keys;
    std::string error;
    std::string idJson;
    if (!ParseBatchRecord(text, read.values, error, idJson, &keys)) {
        return error;
    }
    if (!keys.format) {
        return "это не файл расчета: нет ключа \"" + std::string(kFormatKey) + "\"";
    }
    if (*keys.format != kEstimateFormat) {
        return "это не файл расчета: ключ \"" + std::string(kFormatKey) + "\" равен \"" +
               *keys.format + "\", а не \"" + std::string(kEstimateFormat) + "\"";
    }
    if (!keys.version) {
        return "это не файл расчета: нет ключа \"" + std::string(kVersionKey) + "\"";
    }
    if (*keys.version < 1) {
        return "неверная версия файла расчета: " + std::to_string(*keys.version);
    }
    if (*keys.version > kEstimateVersion) {
        return "файл расчета версии " + std::to_string(*keys.version) +
               " записан более новой программой; эта читает версию " +
               std::to_string(kEstimateVersion);
    }
    read.lists = std::move(keys.lists);
    estimate = std::move(read);
    return {};
}

}  // namespace tavrolen::record
