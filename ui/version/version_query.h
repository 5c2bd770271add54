#pragma once

// Looks values up in a version record by path, as the Windows version library
// does: "\" is the fixed part, "\StringFileInfo\041904E3\FileVersion" a string,
// "\VarFileInfo\Translation" the translation list. Keys compare without regard
// to ASCII case; empty path components are skipped.
//
// Any bytes are accepted. A block whose length is shorter than its header or
// runs past its parent ends the search among its siblings, and a value that
// runs past its block is cut at the block's end, so a lookup never reads
// outside the record and always terminates.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrolen {

struct VersionValue {
    std::span<const std::uint8_t> bytes;  // the value as stored, within the record
    bool text = false;                    // the block's type says UTF-16 text
};

// The value at `path`, or nothing when the record has no such block. The root
// block must be "VS_VERSION_INFO"; bytes after its length are ignored.
std::optional<VersionValue> QueryVersionValue(std::span<const std::uint8_t> record,
                                              std::string_view path);

// A value read as UTF-16 up to its terminating zero (or its end), in UTF-8.
std::string VersionValueText(const VersionValue& value);

}  // namespace tavrolen
