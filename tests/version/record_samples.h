#pragma once

// Version records for tests, built with the same builder as the program's.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/version/version_record.h"

namespace tavrolen::testing {

inline constexpr TranslationPair kRussian{0x0419, 1251};  // "041904E3"
inline constexpr TranslationPair kEnglish{0x0409, 1200};  // "040904B0"

using Strings = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::uint8_t> Record(const std::vector<TranslationPair>& pairs,
                                        const std::vector<StringTable>& tables) {
    return SerializeVersionBlock(MakeVersionInfo(FixedFileInfo{}, pairs, tables));
}

// A Russian record whose string table holds `strings`.
inline std::vector<std::uint8_t> RussianRecord(const Strings& strings) {
    return Record({kRussian}, {{"041904E3", strings}});
}

// A Russian record with "FileVersion" "1.0.0.1" whose "Translation" value is `bytes`.
inline std::vector<std::uint8_t> RecordWithTranslationBytes(std::vector<std::uint8_t> bytes) {
    VersionBlock root =
        MakeVersionInfo(FixedFileInfo{}, {kRussian}, {{"041904E3", {{"FileVersion", "1.0.0.1"}}}});
    root.Child("VarFileInfo")->Child("Translation")->binary_value = std::move(bytes);
    return SerializeVersionBlock(root);
}

}  // namespace tavrolen::testing
