#include "record/simple_record.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>

#include "calc/input_fields.h"
#include "record/json_text.h"

namespace tavrolen::record {
namespace {

constexpr std::size_t kIdIndex = kInputFieldCount;  // "id" after the fields

// The batch keys in the table's order, then "id".
constexpr auto kKeyNames = [] {
    std::array<std::string_view, kInputFieldCount + 1> names{};
    for (std::size_t i = 0; i < kInputFieldCount; ++i)
        names[i] = InputFields()[i].key;
    names[kIdIndex] = "id";
    return names;
}();

// Whether `c` is a printable ASCII byte. Through unsigned char: char is
// signed on x86 but unsigned on aarch64, where a UTF-8 byte would otherwise
// pass as plain.
bool IsPrintableAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F;
}

class Scanner {
  public:
    explicit Scanner(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r'))
            ++p_;
    }
    bool Take(char c) {
        if (p_ == end_ || *p_ != c)
            return false;
        ++p_;
        return true;
    }
    bool AtEnd() const { return p_ == end_; }
    char Peek() const { return p_ == end_ ? '\0' : *p_; }

    // The text between two quotes, unchecked: a key is only compared with
    // the known names, a value goes through PlainString().
    bool QuotedText(std::string_view& text) {
        if (!Take('"'))
            return false;
        // Keys and values are a few bytes: a plain loop beats a call.
        const char* quote = p_;
        while (quote < end_ && *quote != '"')
            ++quote;
        if (quote == end_)
            return false;
        text = {p_, static_cast<std::size_t>(quote - p_)};
        p_ = quote + 1;
        return true;
    }

    // `"name"` exactly, the key most lines have at this place: compared
    // whole, without looking for its end first.
    bool TakeKey(std::string_view name) {
        if (static_cast<std::size_t>(end_ - p_) < name.size() + 2 || p_[0] != '"' ||
            p_[name.size() + 1] != '"' || std::memcmp(p_ + 1, name.data(), name.size()) != 0)
            return false;
        p_ += name.size() + 2;
        return true;
    }

    // A string without escapes. Values are short and mostly printable
    // ASCII, checked in the same pass that looks for the closing quote;
    // other text goes through the full UTF-8 check.
    bool PlainString(std::string_view& text) {
        if (!Take('"'))
            return false;
        const char* c = p_;
        while (c < end_ && IsPrintableAscii(*c) && *c != '"' && *c != '\\')
            ++c;
        if (c < end_ && *c == '"') {
            text = {p_, static_cast<std::size_t>(c - p_)};
            p_ = c + 1;
            return true;
        }
        --p_;
        return QuotedText(text) && IsPlainJsonText(text);
    }

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // "0" or a digit 1-9 and at most 17 more, with an optional minus (not
    // "-0"): a whole number that fits 64 bits and reads back as written.
    // Longer numbers are left to the parser.
    bool Integer(std::int64_t& value, std::string_view& text) {
        const char* start = p_;
        const bool negative = Take('-');
        const char* digits = p_;
        std::int64_t magnitude = 0;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9' && p_ - digits < 18) {
            magnitude = magnitude * 10 + (*p_ - '0');
            ++p_;
        }
        const std::ptrdiff_t count = p_ - digits;
        if (count == 0 || (count > 1 && *digits == '0') || (negative && magnitude == 0))
            return false;
        const char next = Peek();
        if (next == '.' || next == 'e' || next == 'E' || (next >= '0' && next <= '9'))
            return false;
        value = negative ? -magnitude : magnitude;
        text = {start, static_cast<std::size_t>(p_ - start)};
        return true;
    }

  private:
    const char* p_;
    const char* end_;
};

// The index of `key`, looked for first after the previous key: records
// usually name their keys in the same order.
std::size_t FindKey(std::string_view key, std::size_t& next) {
    const auto& names = kKeyNames;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const std::size_t i = (next + n) % names.size();
        if (names[i] == key) {
            next = i + 1;
            return i;
        }
    }
    return names.size();
}

bool ReadValue(Scanner& scanner, std::size_t index, FormValues& values, std::string& idJson) {
    if (index == kIdIndex) {
        std::string_view text;
        std::int64_t number = 0;
        if (scanner.Peek() == '"') {
            if (!scanner.PlainString(text))
                return false;
            idJson.clear();
            idJson += '"';
            idJson += text;
            idJson += '"';
            return true;
        }
        if (!scanner.Integer(number, text))
            return false;
        idJson.assign(text);
        return true;
    }
    const FieldRef& field = InputFields()[index].field;
    if (const auto* f = std::get_if<TextField>(&field)) {
        std::string_view text;
        if (!scanner.PlainString(text))
            return false;
        values.text(*f).assign(text);
        return true;
    }
    if (const auto* f = std::get_if<CountField>(&field)) {
        std::string_view text;
        if (!scanner.PlainString(text))
            return false;
        values.count(*f).assign(text);
        return true;
    }
    if (const auto* f = std::get_if<SwitchField>(&field)) {
        if (scanner.Word("true")) {
            values.flag(*f) = true;
            return true;
        }
        if (scanner.Word("false")) {
            values.flag(*f) = false;
            return true;
        }
        return false;
    }
    std::int64_t number = 0;
    std::string_view text;
    if (!scanner.Integer(number, text) || number < INT32_MIN || number > INT32_MAX)
        return false;
    values.meshIntervalIndex = static_cast<std::int32_t>(number);
    return true;
}

// Gives a field the line did not name its start value.
void Reset(std::size_t index, FormValues& values) {
    static const FormValues kStart;
    const FieldRef& field = InputFields()[index].field;
    if (const auto* f = std::get_if<TextField>(&field)) {
        values.text(*f) = kStart.text(*f);
    } else if (const auto* f = std::get_if<CountField>(&field)) {
        values.count(*f) = kStart.count(*f);
    } else if (const auto* f = std::get_if<SwitchField>(&field)) {
        values.flag(*f) = kStart.flag(*f);
    } else {
        values.meshIntervalIndex = kStart.meshIntervalIndex;
    }
}

}  // namespace

bool ReadSimpleRecord(std::string_view line, FormValues& values, std::string& idJson) {
    Scanner scanner(line);
    scanner.SkipSpace();
    if (!scanner.Take('{'))
        return false;
    std::bitset<kInputFieldCount + 1> seen;
    std::size_t next = 0;
    const auto& names = kKeyNames;
    scanner.SkipSpace();
    if (!scanner.Take('}')) {
        do {
            scanner.SkipSpace();
            std::size_t index = next;
            if (next >= names.size() || !scanner.TakeKey(names[next])) {
                std::string_view key;
                if (!scanner.QuotedText(key))
                    return false;
                index = FindKey(key, next);
            }
            next = index + 1;
            if (index >= seen.size() || seen[index])
                return false;
            seen[index] = true;
            scanner.SkipSpace();
            if (!scanner.Take(':'))
                return false;
            scanner.SkipSpace();
            if (!ReadValue(scanner, index, values, idJson))
                return false;
            scanner.SkipSpace();
        } while (scanner.Take(','));
        if (!scanner.Take('}'))
            return false;
    }
    scanner.SkipSpace();
    if (!scanner.AtEnd())
        return false;
    // Full records name every field; only the others need their start value.
    for (std::size_t i = 0; i < kInputFieldCount; ++i) {
        if (!seen[i])
            Reset(i, values);
    }
    return true;
}

}  // namespace tavrolen::record
