#pragma once

// A slow, plain reading of a field's text, written apart from the core's
// ParseDecimalText so that the fuzzer can compare the two bit for bit.

#include <string_view>

namespace tavrolen::fuzz {

double ReferenceParseDecimal(std::string_view input);

}  // namespace tavrolen::fuzz
