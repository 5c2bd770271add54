#include "ui/version.h"

#include <optional>

#include "ui/elf_section.h"
#include "ui/version_query.h"
#include "ui/version_record.h"

namespace tavrolen {
namespace {

// Block lengths are 16-bit, so no record is longer than this.
constexpr std::size_t kMaxRecordSize = 0xFFFF;

}  // namespace

std::string VersionTextFromRecord(std::span<const std::uint8_t> record) {
    const std::optional<VersionValue> translation =
        QueryVersionValue(record, "\\VarFileInfo\\Translation");
    if (!translation || translation->bytes.size() < 4) {
        return "";
    }
    // Only the first pair counts: language, then code page, both little-endian.
    const std::span<const std::uint8_t> pair = translation->bytes;
    const TranslationPair first{static_cast<std::uint16_t>(pair[0] | (pair[1] << 8)),
                                static_cast<std::uint16_t>(pair[2] | (pair[3] << 8))};
    const std::string table = "\\StringFileInfo\\" + StringTableKey(first) + "\\";

    std::string text;
    if (const auto product = QueryVersionValue(record, table + "ProductName")) {
        text = VersionValueText(*product);
    }
    if (const auto file_version = QueryVersionValue(record, table + "FileVersion")) {
        text = VersionValueText(*file_version);
    }
    return text;
}

std::string ReadVersionTextFromFile(const std::string& path) {
    const auto record = ReadElfSectionFromFile(path, kVersionSectionName, kMaxRecordSize);
    return record ? VersionTextFromRecord(*record) : "";
}

std::string ReadVersionText() {
#if defined(__linux__)
    // The link to our own file stays valid even if the file was moved or replaced.
    return ReadVersionTextFromFile("/proc/self/exe");
#else
    return "";
#endif
}

}  // namespace tavrolen
