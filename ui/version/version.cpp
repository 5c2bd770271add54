/*
 * Turns a version record into the text to show. A first lookup yields the translation pair, whose
 * key picks the string table for the second. ReadVersionText runs this over the record linked into
 * the program.
 */
#include "ui/version/version.h"

#include <optional>

#include "ui/version/release_record.h"
#include "ui/version/version_query.h"
#include "ui/version/version_record.h"

namespace tavrolen {

std::string VersionTextFromRecord(std::span<const std::uint8_t> record) {
    const std::optional<VersionValue> translation =
        QueryVersionValue(record, "\\VarFileInfo\\Translation");
    if (!translation || translation->bytes.size() < 4) {
        return "";
    }
    // Only the first pair counts: language, then code page, both little-endian.
    const std::span<const std::uint8_t> pair = translation->bytes;
    // The bytes 19 04 E3 04 give {0x0419, 0x04E3}.
    const TranslationPair first{static_cast<std::uint16_t>(pair[0] | (pair[1] << 8)),
                                static_cast<std::uint16_t>(pair[2] | (pair[3] << 8))};
    const std::string table = "\\StringFileInfo\\" + StringTableKey(first) + "\\";

    std::string text;
    if (const auto product = QueryVersionValue(record, table + "ProductName")) {
        text = VersionValueText(*product);
    }
    // Read second so that it overrides ProductName; a FileVersion that is present but empty still
    // replaces it.
    if (const auto file_version = QueryVersionValue(record, table + "FileVersion")) {
        text = VersionValueText(*file_version);
    }
    return text;
}

std::string ReadVersionText() {
    return VersionTextFromRecord(ReleaseVersionRecord());
}

}  // namespace tavrolen
