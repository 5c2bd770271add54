// Writes the generated batch records to standard output, for timing the
// real tavrolen-calc --batch (bench/compare-batch).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "batch_records.h"

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string records = tavrolen::bench::GenerateBatchRecords(count);
    return std::fwrite(records.data(), 1, records.size(), stdout) == records.size() ? 0 : 1;
}
