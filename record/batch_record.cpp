#include "record/batch_record.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "calc/input_fields.h"
#include "record/json_text.h"
#include "record/simple_record.h"

namespace tavrolen::record {
namespace {

// The JSON type estimate files are written with (record/estimate.cpp): one
// copy of the library's parser and writer in the program.
using Json = nlohmann::ordered_json;

// Receives the parser's events and writes the values straight into the
// FormValues, so a record builds no JSON tree.
class RecordHandler {
  public:
    RecordHandler(std::string_view line, FormValues& values, std::string& error,
                  std::string& idJson, EstimateKeys& estimate)
        : lineSize_(line.size()),
          values_(values),
          error_(error),
          idJson_(idJson),
          estimate_(estimate) {}

    bool null() { return WrongType(); }
    bool boolean(bool value) {
        if (inObject_ && field_ != nullptr) {
            if (auto* f = std::get_if<SwitchField>(&field_->field)) {
                values_.flag(*f) = value;
                return true;
            }
        }
        return WrongType();
    }
    bool number_integer(Json::number_integer_t value) {
        if (idNext_)
            return SetId(std::to_string(value));
        return Position(value >= kInt32Min && value <= kInt32Max, value);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (idNext_ && value <= static_cast<Json::number_unsigned_t>(kInt64Max))
            return SetId(std::to_string(value));
        return Position(value <= static_cast<Json::number_unsigned_t>(kInt32Max), value);
    }
    bool number_float(Json::number_float_t, const std::string&) { return WrongType(); }
    bool string(std::string& value) {
        if (idNext_) {
            std::string json;
            AppendJsonString(value, json);
            return SetId(std::move(json));
        }
        if (extra_ == Extra::Format && !inLists_) {
            estimate_.format = std::move(value);
            return true;
        }
        if (inObject_ && field_ != nullptr) {
            if (auto* f = std::get_if<TextField>(&field_->field)) {
                values_.text(*f).assign(value);
                return true;
            }
            if (auto* f = std::get_if<CountField>(&field_->field)) {
                values_.count(*f).assign(value);
                return true;
            }
        }
        return WrongType();
    }
    bool binary(Json::binary_t&) { return WrongType(); }
    bool start_object(std::size_t) {
        if (extra_ == Extra::Lists && !inLists_) {
            inLists_ = true;
            return true;
        }
        if (inObject_)
            return WrongType();
        inObject_ = true;
        return true;
    }
    bool end_object() {
        if (inLists_) {
            inLists_ = false;
            extra_ = Extra::None;
        }
        return true;
    }
    bool start_array(std::size_t) { return WrongType(); }
    bool end_array() { return true; }

    bool key(std::string& name) {
        if (inLists_) {
            for (const auto& [list, position] : estimate_.lists) {
                if (list == name)
                    return Fail("ключ \"" + std::string(kListsKey) + "\": ключ \"" + name +
                                "\" повторяется");
            }
            estimate_.lists.emplace_back(std::move(name), 0);
            return true;
        }
        extra_ = Extra::None;
        for (const auto& [key, extra] : kExtraKeys) {
            if (name != key)
                continue;
            const auto bit = static_cast<std::size_t>(extra);
            if (extrasSeen_[bit])
                return Fail("ключ \"" + name + "\" повторяется");
            extrasSeen_[bit] = true;
            extra_ = extra;
            field_ = nullptr;
            return true;
        }
        if (name == kIdKey) {
            if (idSeen_)
                return Fail("ключ \"id\" повторяется");
            idSeen_ = idNext_ = true;
            field_ = nullptr;
            return true;
        }
        for (std::size_t i = 0; i < kInputFieldCount; ++i) {
            if (InputFields()[i].key != name)
                continue;
            if (seen_[i])
                return Fail("ключ \"" + name + "\" повторяется");
            seen_[i] = true;
            field_ = &InputFields()[i];
            return true;
        }
        return Fail("неизвестный ключ \"" + name + "\"");
    }

    // `position` counts bytes from 1; one past the end means the line stopped early.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        if (position > lineSize_)
            return Fail("не JSON: строка оборвана");
        return Fail("не JSON: синтаксическая ошибка в позиции " + std::to_string(position));
    }

  private:
    static constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
    static constexpr std::string_view kIdKey = "id";

    // The keys of an estimate file that the run does not read.
    enum class Extra { Format, Version, Lists, None };
    static constexpr std::array<std::pair<std::string_view, Extra>, 3> kExtraKeys = {
        {{kFormatKey, Extra::Format}, {kVersionKey, Extra::Version}, {kListsKey, Extra::Lists}}};

    bool SetId(std::string json) {
        idJson_ = std::move(json);
        idNext_ = false;
        return true;
    }

    // A whole number: the mesh position, a list position or the version.
    template <typename T>
    bool Position(bool fits, T value) {
        if (inLists_ && fits) {
            estimate_.lists.back().second = static_cast<std::int32_t>(value);
            return true;
        }
        if (extra_ == Extra::Version && !inLists_ && fits) {
            estimate_.version = static_cast<std::int32_t>(value);
            return true;
        }
        if (inObject_ && field_ != nullptr &&
            std::holds_alternative<MeshIndexField>(field_->field) && fits) {
            values_.meshIntervalIndex = static_cast<std::int32_t>(value);
            return true;
        }
        return WrongType();
    }

    // A value that does not fit its key, or a whole line that is no object.
    bool WrongType() {
        if (idNext_) {
            return Fail(
                "ключ \"id\": ожидается строка или целое число от -9223372036854775808 до "
                "9223372036854775807");
        }
        if (inLists_ || extra_ == Extra::Lists) {
            return Fail("ключ \"" + std::string(kListsKey) +
                        "\": ожидается объект, значения которого — целые числа от -2147483648 до "
                        "2147483647");
        }
        if (extra_ == Extra::Format)
            return Fail("ключ \"format\": ожидается строка");
        if (extra_ == Extra::Version)
            return Fail("ключ \"version\": ожидается целое число от -2147483648 до 2147483647");
        if (!inObject_ || field_ == nullptr)
            return Fail("ожидается объект JSON");
        const std::string name(field_->key);
        if (std::holds_alternative<SwitchField>(field_->field)) {
            return Fail("ключ \"" + name + "\": ожидается true или false");
        }
        if (std::holds_alternative<MeshIndexField>(field_->field)) {
            return Fail("ключ \"" + name +
                        "\": ожидается целое число от -2147483648 до 2147483647");
        }
        return Fail("ключ \"" + name + "\": ожидается строка");
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    std::size_t lineSize_;
    FormValues& values_;
    std::string& error_;
    std::string& idJson_;
    EstimateKeys& estimate_;
    bool inObject_ = false;
    bool inLists_ = false;       // inside the list positions' object
    Extra extra_ = Extra::None;  // the estimate key whose value comes next
    std::bitset<3> extrasSeen_;
    bool idSeen_ = false;
    bool idNext_ = false;                // the value that comes next is the id
    const InputField* field_ = nullptr;  // the key whose value comes next
    std::bitset<kInputFieldCount> seen_;
};

// Looks for the "id" of a line that is no valid record, past whatever made
// it invalid: any keys, any values. A text counts once its closing quote is
// read; a number only once the parser has got past it to the next key or
// the object's end, since "007", "0x10" or a number cut off by a NUL start
// with a number that is not the id. Two ids give none.
class IdFinder {
  public:
    explicit IdFinder(std::string& idJson) : idJson_(idJson) {}

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t value) { return Value(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Value();
        return Value(std::to_string(value));
    }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool string(std::string& value) {
        if (depth_ != 1 || !idNext_)
            return Value();
        idJson_.clear();
        AppendJsonString(value, idJson_);  // closed: whole
        idNext_ = false;
        return true;
    }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        Value();
        ++depth_;
        return true;
    }
    bool end_object() {
        if (--depth_ == 0)
            Confirm();
        return depth_ > 0;  // the top object has ended: what follows does not matter
    }
    bool start_array(std::size_t) {
        if (depth_ == 0)
            return false;  // not an object
        Value();
        ++depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        return true;
    }
    bool key(std::string& name) {
        if (depth_ != 1)
            return true;
        Confirm();
        if (name == "id") {
            if (idSeen_)
                return Stop();  // two ids: neither is the line's
            idSeen_ = idNext_ = true;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

  private:
    // A value at any depth; at the top after "id", the candidate (empty:
    // not a valid id).
    bool Value(std::string candidate = {}) {
        if (depth_ == 1 && idNext_) {
            candidate_ = std::move(candidate);
            idNext_ = false;
        }
        return true;
    }
    // The top object went on after the candidate: it is whole.
    void Confirm() {
        if (!candidate_.empty())
            idJson_ = std::move(candidate_);
        candidate_.clear();
    }
    bool Stop() {
        idJson_.clear();
        return false;
    }

    std::string& idJson_;
    std::string candidate_;
    int depth_ = 0;
    bool idSeen_ = false;
    bool idNext_ = false;
};

// The id of a line that is no valid record, or empty; see IdFinder. Only the
// part before a NUL byte is read.
void FindId(std::string_view line, std::string& idJson) {
    idJson.clear();
    line = line.substr(0, line.find('\0'));
    IdFinder finder(idJson);
    Json::sax_parse(line.begin(), line.end(), &finder);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

const FormValues& StartValues() {
    static const FormValues kStartValues;
    return kStartValues;
}

}  // namespace

bool ReadBatchRecord(std::string_view line, FormValues& values, std::string& error,
                     std::string& idJson) {
    idJson.clear();
    if (ReadSimpleRecord(line, values, idJson))
        return true;
    return ParseBatchRecord(line, values, error, idJson);
}

bool ParseBatchRecord(std::string_view line, FormValues& values, std::string& error,
                      std::string& idJson, EstimateKeys* estimate) {
    idJson.clear();
    if (IsBlank(line)) {
        error = "пустая строка, ожидается объект JSON";
        return false;
    }
    // The parser would take a NUL byte for the end of the text and drop the
    // rest of the line without a word.
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
        error = "не JSON: нулевой байт в позиции " + std::to_string(nul + 1);
        FindId(line, idJson);
        return false;
    }
    values = StartValues();
    EstimateKeys ignored;
    if (estimate == nullptr)
        estimate = &ignored;
    *estimate = {};
    RecordHandler handler(line, values, error, idJson, *estimate);
    if (Json::sax_parse(line.begin(), line.end(), &handler))
        return true;
    FindId(line, idJson);
    return false;
}

}  // namespace tavrolen::record
