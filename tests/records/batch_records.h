#pragma once

// Generated JSON Lines input for tavrolen-calc --batch, one place for the
// benchmarks, the tests and the scripts that compare two builds of the tool.
// Three kinds of records:
//   Typed       full records typed the way users type (comma or point, whole
//               numbers without fraction), about a third of them ending in a
//               floating-point error: realistic input for timing.
//   EdgeValues  full records in which a few fields read as edge values: zeros
//               of both signs, infinities, NaN, subnormals, numbers beyond a
//               double's range, random doubles of any size. Two backends of
//               the core must answer them byte for byte alike.
//   Rough       records with a random choice of keys (now and then an id)
//               and texts that mix plain decimals, exponents small and very
//               wide, signs, units, junk and empty texts, odd counts; and now
//               and then a line that is no record at all (bad JSON, an
//               unknown or repeated key, a wrong type, a NUL or 0x1A byte,
//               bad UTF-8, a blank line) or a record ending in CRLF.
// The same kind and seed give the same bytes on every run and platform.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace tavrolen::records {

enum class RecordKind { Typed, EdgeValues, Rough };

inline constexpr std::uint64_t kDefaultSeed = 1;

// Writes the records of one kind one at a time, so that any number of them
// can be streamed.
class BatchRecordGenerator {
  public:
    BatchRecordGenerator(RecordKind kind, std::uint64_t seed);

    // Appends the next record: one line with its end ("\n", or "\r\n" for
    // some rough records).
    void AppendNext(std::string& out);

  private:
    RecordKind kind_;
    std::mt19937_64 random_;
};

// `count` records of `kind` from `seed`, as one text.
std::string GenerateBatchRecords(RecordKind kind, std::size_t count,
                                 std::uint64_t seed = kDefaultSeed);

}  // namespace tavrolen::records
