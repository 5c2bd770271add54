// What the users of the generated records rely on: one line per record, the
// same bytes for the same seed, and the outcomes each kind is there to give
// when the batch reads it as typed (--unchecked, as the byte-for-byte
// comparisons of two builds do).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/batch.h"
#include "cli/byte_streams.h"
#include "tests/records/batch_records.h"

namespace tavrolen::records {
namespace {

cli::BatchSummary RunBatchOn(const std::string& records, InputCheck check = InputCheck::Off) {
    cli::MemorySource in(records);
    cli::StringSink out;
    return cli::RunBatch(in, out, check);
}

TEST(BatchRecordsTest, EveryKindWritesOneLinePerRecordAndTheSameBytesForASeed) {
    for (RecordKind kind : {RecordKind::Typed, RecordKind::EdgeValues, RecordKind::Rough}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::string records = GenerateBatchRecords(kind, 2000, 7);
        EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 2000);
        EXPECT_TRUE(records.ends_with('\n'));
        EXPECT_EQ(GenerateBatchRecords(kind, 2000, 7), records);
        EXPECT_NE(GenerateBatchRecords(kind, 2000, 8), records);
        EXPECT_EQ(RunBatchOn(records).records, 2000u);
    }
}

TEST(BatchRecordsTest, TypedRecordsAreAllReadAndAboutAThirdFail) {
    const cli::BatchSummary summary = RunBatchOn(GenerateBatchRecords(RecordKind::Typed, 3000));
    EXPECT_EQ(summary.rejectedLines, 0u);
    EXPECT_GT(summary.failedRuns, 800u);
    EXPECT_LT(summary.failedRuns, 1200u);
}

TEST(BatchRecordsTest, EdgeValueRecordsAreAllReadAndManyFail) {
    const cli::BatchSummary summary =
        RunBatchOn(GenerateBatchRecords(RecordKind::EdgeValues, 3000));
    EXPECT_EQ(summary.rejectedLines, 0u);
    EXPECT_GT(summary.failedRuns, 1000u);
    EXPECT_LT(summary.failedRuns, 2500u);
}

// Most rough records give a report, many a floating-point error, and a few
// lines are rejected; the lines a platform's text mode would spoil are there.
TEST(BatchRecordsTest, RoughLinesGiveReportsRunErrorsAndRejectedLines) {
    const std::string records = GenerateBatchRecords(RecordKind::Rough, 20000);
    const cli::BatchSummary summary = RunBatchOn(records);
    EXPECT_GT(summary.rejectedLines, 100u);
    EXPECT_LT(summary.rejectedLines, 1000u);
    EXPECT_GT(summary.failedRuns, 5000u);
    EXPECT_LT(summary.rejectedLines + summary.failedRuns, 15000u);
    EXPECT_NE(records.find("}\r\n"), std::string::npos);
    EXPECT_NE(records.find('\x1a'), std::string::npos);
    EXPECT_NE(records.find('\0'), std::string::npos);
    EXPECT_NE(records.find("\n\n"), std::string::npos);  // a blank line
}

// The check refuses records, it rejects no line that was a record: each
// kind gives the same rejected lines checked and unchecked. No checked
// record ends in a floating-point error, not even one whose closed sections
// hold infinities; typed records that fail unchecked are refused checked.
TEST(BatchRecordsTest, CheckedRecordsAreRefusedInsteadOfFailing) {
    for (RecordKind kind : {RecordKind::Typed, RecordKind::EdgeValues, RecordKind::Rough}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::string records = GenerateBatchRecords(kind, 5000, 11);
        const cli::BatchSummary unchecked = RunBatchOn(records);
        const cli::BatchSummary checked = RunBatchOn(records, InputCheck::On);
        EXPECT_EQ(checked.rejectedLines, unchecked.rejectedLines);
        EXPECT_EQ(unchecked.refusedRecords, 0u);
        EXPECT_GT(checked.refusedRecords, 0u);
        EXPECT_LT(checked.refusedRecords + checked.rejectedLines, checked.records);
        EXPECT_EQ(checked.failedRuns, 0u);
        if (kind == RecordKind::Typed) {
            EXPECT_GE(checked.refusedRecords, unchecked.failedRuns);
        }
    }
}

}  // namespace
}  // namespace tavrolen::records
