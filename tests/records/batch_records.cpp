/*
 * Turns a kind and a seed into lines of test input. The generator hands its one random engine to
 * the kind's append function, so each record starts where the previous one left the engine.
 */
#include "tests/records/batch_records.h"

#include "tests/records/record_kinds.h"

namespace tavrolen::records {

BatchRecordGenerator::BatchRecordGenerator(RecordKind kind, std::uint64_t seed)
    : kind_(kind), random_(seed) {}

void BatchRecordGenerator::AppendNext(std::string& out) {
    switch (kind_) {
        case RecordKind::Typed:
            AppendTypedRecord(random_, out);
            break;
        case RecordKind::EdgeValues:
            AppendEdgeValueRecord(random_, out);
            break;
        case RecordKind::Rough:
            AppendRoughLine(random_, out);
            break;
    }
}

std::string GenerateBatchRecords(RecordKind kind, std::size_t count, std::uint64_t seed) {
    BatchRecordGenerator generator(kind, seed);
    std::string records;
    // A count of 0 gives an empty text.
    for (std::size_t i = 0; i < count; ++i) {
        generator.AppendNext(records);
    }
    return records;
}

}  // namespace tavrolen::records
