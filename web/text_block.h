#pragma once

// Texts between the page's JavaScript and the module, as UTF-8 in the
// module's memory. A text handed over is a block from malloc: its size in
// bytes (32 bits, little-endian), then the bytes; a list of texts is its
// count, then each text so. Whoever receives a block frees it.

#include <string>
#include <string_view>
#include <vector>

namespace tavrolen::web {

std::string TakeText(char* block);
std::vector<std::string> TakeLines(char* block);
char* NewText(std::string_view text);

}  // namespace tavrolen::web
