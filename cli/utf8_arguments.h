#pragma once

// The tool's arguments as UTF-8 on every platform. Windows hands a program
// its command line in UTF-16, and main's narrow argv is that line converted
// to the ANSI code page, which has no place for most characters (a U+200B
// there becomes "?"). So on Windows the arguments are read from the wide
// command line; elsewhere they are argv's bytes as they are.
//   Windows, tavrolen-calc --building-length 5<U+200B>
//     -> {"tavrolen-calc", "--building-length", "5\xE2\x80\x8B"}

#include <string>
#include <vector>

namespace tavrolen::cli {

std::vector<std::string> Utf8Arguments(int argc, const char* const* argv);

}  // namespace tavrolen::cli
