// ParseDecimalText never fails and reads exactly what the plain reference
// reading gives: the same double bit for bit (any NaN equals any NaN).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calc/numbers.h"
#include "reference_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = tavrolen::ParseDecimalText(text);
    const double expected = tavrolen::fuzz::ReferenceParseDecimal(text);
    if (std::isnan(value) && std::isnan(expected)) {
        return 0;
    }
    if (std::memcmp(&value, &expected, sizeof value) != 0) {
        std::fprintf(stderr, "ParseDecimalText gave %a, the reference %a\n", value, expected);
        std::abort();
    }
    return 0;
}
