#pragma once

// Small files read whole and written whole, for the estimate files and the
// remembered input of the windows and the tool. Paths are UTF-8. Failures
// throw std::runtime_error with the reason in Russian ("нет доступа",
// "на диске нет места").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrolen::files {

// The file's bytes; a file of more than `maxBytes` is not read beyond them
// and throws ("файл больше 1024 КиБ").
std::string ReadSmallFile(std::string_view path, std::size_t maxBytes);

// Writes `text` to a new file beside `path`, makes sure it is on the disk,
// then puts it in the place of `path` in one step: a crash, a full disk or a
// file-size limit leave either the old file or the new one, never half of
// one, and no temporary file.
void WriteFileAtomically(std::string_view path, std::string_view text);

// The remembered input's file, for every window: none while it does not
// exist yet; writing makes the folders above it first. A failure names the
// file: "/home/u/.config/tavrolen/last.json: нет доступа".
std::optional<std::string> ReadKeptFile(std::string_view path, std::size_t maxBytes);
void WriteKeptFile(std::string_view path, std::string_view text);

}  // namespace tavrolen::files
