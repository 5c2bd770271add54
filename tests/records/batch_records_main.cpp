// tavrolen_batch_records: writes generated JSON Lines records for
// tavrolen-calc --batch to standard output (see batch_records.h).
//   tavrolen_batch_records --kind typed|edge|rough [--count N] [--seed S]

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "tests/records/batch_records.h"

namespace {

// Writes `text` to standard output; false with errno set when it failed.
bool Write(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// Checks the text of an unsigned option: its conversion would take "-1" for
// the largest value.
std::string NotNegative(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '-' ? "must not be negative" : "";
}

}  // namespace

int main(int argc, char** argv) {
    using tavrolen::records::RecordKind;
    CLI::App app{
        "Writes generated JSON Lines records for tavrolen-calc --batch to standard output.",
        "tavrolen_batch_records"};
    std::string kindName = "typed";
    std::size_t count = 100000;
    std::uint64_t seed = tavrolen::records::kDefaultSeed;
    const std::map<std::string, RecordKind> kinds = {{"typed", RecordKind::Typed},
                                                     {"edge", RecordKind::EdgeValues},
                                                     {"rough", RecordKind::Rough}};
    app.add_option("--kind", kindName,
                   "typed: full records as users type them, a third failing; edge: full records "
                   "with edge values; rough: junk texts, odd counts and bad lines")
        ->check(CLI::IsMember(kinds))
        ->capture_default_str();
    app.add_option("--count", count, "Number of records")
        ->check(NotNegative)
        ->capture_default_str();
    app.add_option("--seed", seed, "Seed of the random choices")
        ->check(NotNegative)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    const RecordKind kind = kinds.at(kindName);

    // Written in pieces, so that any count fits in memory.
    tavrolen::records::BatchRecordGenerator generator(kind, seed);
    std::string chunk;
    bool written = true;
    for (std::size_t i = 0; i < count && written; ++i) {
        generator.AppendNext(chunk);
        if (chunk.size() >= (1 << 20)) {
            written = Write(chunk);
            chunk.clear();
        }
    }
    if (!written || !Write(chunk) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tavrolen_batch_records: cannot write the records: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}
