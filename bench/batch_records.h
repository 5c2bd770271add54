#pragma once

// Generated --batch input for the benchmarks: full records with every key,
// typed the way users type (comma or point, whole numbers without fraction),
// about a third of them ending in a floating-point error (blocks of zero
// size, infinite or huge values). A fixed seed gives the same records on
// every run.

#include <string>

namespace tavrolen::bench {

// `count` records, one JSON object and a newline each.
std::string GenerateBatchRecords(int count);

}  // namespace tavrolen::bench
