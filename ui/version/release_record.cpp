/*
 * Builds the program's version record during compilation and hands out a view of it.
 * ReleaseRecordBytes fills the fixed part, one translation pair and one string table, then
 * serializes the tree. The bytes end up in a constant array, so the view stays valid for the whole
 * run.
 */
#include "ui/version/release_record.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ui/version/version_record.h"
#include "version_values.h"

namespace tavrolen {
namespace {

constexpr std::vector<std::uint8_t> ReleaseRecordBytes() {
    namespace values = version_values;
    FixedFileInfo fixed;
    fixed.file_version = values::kFileVersion;
    fixed.product_version = values::kFileVersion;

    // Lookup derives the table's key from this pair, so both come from one value: 1251 is 0x04E3,
    // which gives "041904E3".
    const TranslationPair russian{0x0419, 1251};
    const StringTable table{StringTableKey(russian),
                            {
                                {"CompanyName", std::string(values::kCompanyName)},
                                {"FileDescription", ""},
                                {"FileVersion", std::string(values::kFileVersionText)},
                                {"InternalName", ""},
                                {"LegalCopyright", ""},
                                {"LegalTrademarks", ""},
                                {"OriginalFilename", ""},
                                {"ProductName", ""},
                                {"ProductVersion", std::string(values::kProductVersionText)},
                                {"Comments", ""},
                            }};
    return SerializeVersionBlock(MakeVersionInfo(fixed, {russian}, {table}));
}

// Built by the compiler: the program carries the record as read-only data,
// whatever machine it is built on or for.
constexpr auto kReleaseRecord = [] {
    // A vector allocated in constant evaluation cannot outlive it, so the bytes are built twice:
    // for the array's size, then for its contents.
    std::array<std::uint8_t, ReleaseRecordBytes().size()> record{};
    const std::vector<std::uint8_t> bytes = ReleaseRecordBytes();
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}();

}  // namespace

std::span<const std::uint8_t> ReleaseVersionRecord() {
    return kReleaseRecord;
}

}  // namespace tavrolen
