// Reading a named section from ELF files, sound and damaged.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

#include "tiny_elf.h"
#include "ui/elf_section.h"

namespace tavrolen {
namespace {

using namespace tavrolen::testing;
using Bytes = std::vector<std::uint8_t>;

// The zero inside the payload shows that a section is handled as raw bytes, not as text that ends
// at the first zero.
const Bytes kPayload{'r', 'e', 'c', 'o', 'r', 'd', 0, 1, 2, 3};

Bytes SampleElf(bool wide = true, bool big_endian = false) {
    // The wanted name is a prefix of the last one, so comparing only its own length could confuse
    // the two. In the 64-bit form the names lie at 64 (57 bytes), the contents at 121, 123 and
    // 133, and the section table at 136, which makes 456 bytes in all.
    return MakeTinyElf(
        {{".text", {0x90, 0x90}}, {".tavrolen_version", kPayload}, {".tavrolen_version_old", {1}}},
        wide, big_endian);
}

std::optional<Bytes> Read(const Bytes& file, std::string_view name = ".tavrolen_version",
                          std::size_t max_size = 0xFFFF) {
    std::istringstream in(std::string(file.begin(), file.end()));
    return ReadElfSection(in, name, max_size);
}

TEST(ReadElfSection, FindsTheSectionInEveryClassAndByteOrder) {
    const struct {
        const char* name;
        bool wide, big_endian;
    } kinds[] = {{"64-bit little-endian", true, false},
                 {"64-bit big-endian", true, true},
                 {"32-bit little-endian", false, false},
                 {"32-bit big-endian", false, true}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(Read(SampleElf(kind.wide, kind.big_endian)), kPayload);
    }
}

TEST(ReadElfSection, MatchesTheWholeName) {
    const Bytes file = SampleElf();
    EXPECT_EQ(Read(file, ".tavrolen_version_old"), Bytes{1});
    // Stored names start with this text but go on. The next lookup is the reverse: one character
    // longer than a stored name, yet still a prefix of another.
    EXPECT_EQ(Read(file, ".tavrolen"), std::nullopt);
    EXPECT_EQ(Read(file, ".tavrolen_version_"), std::nullopt);
    EXPECT_EQ(Read(file, ""), std::nullopt);  // the null section's empty name is not looked at
}

TEST(ReadElfSection, ReadsAtMostTheGivenSize) {
    // A longer section is cut, not refused: a limit of 4 gives the first four of the ten bytes.
    EXPECT_EQ(Read(SampleElf(), ".tavrolen_version", 4),
              Bytes(kPayload.begin(), kPayload.begin() + 4));
}

TEST(ReadElfSection, MissingOrNonElfFilesGiveNothing) {
    EXPECT_EQ(ReadElfSectionFromFile("/nonexistent/tavrolen", ".tavrolen_version", 100),
              std::nullopt);
    EXPECT_EQ(ReadElfSectionFromFile("/", ".tavrolen_version", 100), std::nullopt);
    EXPECT_EQ(Read({}), std::nullopt);
    const std::string script = "#!/bin/sh\necho 1.0.0.1\n";
    EXPECT_EQ(Read(Bytes(script.begin(), script.end())), std::nullopt);
}

// Section header `index` of the 64-bit little-endian sample: 0 null,
// 1 names, 2 ".text", 3 ".tavrolen_version".
std::size_t HeaderAt(const Bytes& file, std::size_t index) {
    // The table position is read from the file itself, so a case must call this before it changes
    // the field at kShoffAt. In the untouched sample, header 3 is at 136 + 3 * 64 = 328.
    return GetLe(file, kShoffAt, 8) + index * kSectionHeaderSize;
}

struct Corruption {
    const char* name;
    std::function<void(Bytes&)> apply;
};

TEST(ReadElfSection, CorruptFilesGiveNothing) {
    // Sixteen below 2^64, so adding even a small size can wrap around: as the offset of the
    // 57-byte name table it gives an end of 41, which looks like a position inside the file.
    constexpr std::uint64_t kHuge = 0xFFFFFFFFFFFFFFF0;
    const Corruption cases[] = {
        {"bad magic", [](Bytes& f) { f[1] = 'X'; }},
        {"unknown class", [](Bytes& f) { f[4] = 3; }},
        {"unknown byte order", [](Bytes& f) { f[5] = 0; }},
        {"cut inside the file header", [](Bytes& f) { f.resize(30); }},
        {"cut inside the section table", [](Bytes& f) { f.resize(f.size() - 10); }},
        {"section table offset 0", [](Bytes& f) { PutLe(f, kShoffAt, 8, 0); }},
        {"section table past the end", [](Bytes& f) { PutLe(f, kShoffAt, 8, f.size() + 1); }},
        {"section table offset huge", [=](Bytes& f) { PutLe(f, kShoffAt, 8, kHuge); }},
        {"section entry size too small", [](Bytes& f) { PutLe(f, kShentsizeAt, 2, 16); }},
        {"section entry size huge", [](Bytes& f) { PutLe(f, kShentsizeAt, 2, 0xFFFF); }},
        {"section count past the end", [](Bytes& f) { PutLe(f, kShnumAt, 2, 0xFFFE); }},
        {"extended section count huge",
         [=](Bytes& f) {
             // A count of 0 in the file header means that the size field of the null section holds
             // the real count. Multiplied by the entry size of 64, kHuge no longer fits in 64
             // bits.
             PutLe(f, kShnumAt, 2, 0);
             PutLe(f, HeaderAt(f, 0) + kShSizeAt, 8, kHuge);
         }},
        {"extended section count 0", [](Bytes& f) { PutLe(f, kShnumAt, 2, 0); }},
        {"name table index 0", [](Bytes& f) { PutLe(f, kShstrndxAt, 2, 0); }},
        {"name table index out of range", [](Bytes& f) { PutLe(f, kShstrndxAt, 2, 50); }},
        {"extended name table index out of range",
         [](Bytes& f) {
             // 0xFFFF is the ELF mark for an index kept in the link field of the null section;
             // 1000 is far beyond the five sections.
             PutLe(f, kShstrndxAt, 2, 0xFFFF);
             PutLe(f, HeaderAt(f, 0) + kShLinkAt, 4, 1000);
         }},
        {"name table past the end",
         [=](Bytes& f) { PutLe(f, HeaderAt(f, 1) + kShOffsetAt, 8, kHuge); }},
        {"name table size huge", [=](Bytes& f) { PutLe(f, HeaderAt(f, 1) + kShSizeAt, 8, kHuge); }},
        {"name table without contents",
         [](Bytes& f) { PutLe(f, HeaderAt(f, 1) + kShTypeAt, 4, 8); }},
        {"name offset past the name table",
         [](Bytes& f) { PutLe(f, HeaderAt(f, 3) + kShNameAt, 4, 0xFFFFFF00); }},
        {"name table ends inside the name",
         [](Bytes& f) {
             const std::uint64_t name = GetLe(f, HeaderAt(f, 3) + kShNameAt, 4);
             // The name starts at 17, so the table shrinks to 22 bytes and holds only ".tavr" of
             // it. The other letters still follow in the file, so only the table's size shows that
             // the name is cut.
             PutLe(f, HeaderAt(f, 1) + kShSizeAt, 8, name + 5);
         }},
        {"section past the end",
         [=](Bytes& f) { PutLe(f, HeaderAt(f, 3) + kShOffsetAt, 8, kHuge); }},
        {"section size past the end",
         [](Bytes& f) { PutLe(f, HeaderAt(f, 3) + kShSizeAt, 8, f.size()); }},
        {"section offset and size wrap around",
         [](Bytes& f) {
             // 16 + (2^64 - 9) wraps around to 7, so a check of the plain sum against the file
             // size would accept this section.
             PutLe(f, HeaderAt(f, 3) + kShOffsetAt, 8, 16);
             PutLe(f, HeaderAt(f, 3) + kShSizeAt, 8, ~std::uint64_t{0} - 8);
         }},
        {"section without contents in the file",
         [](Bytes& f) { PutLe(f, HeaderAt(f, 3) + kShTypeAt, 4, 8); }},
    };
    // The sound file must be readable first, or the cases below could pass without their damage
    // being the cause.
    ASSERT_EQ(Read(SampleElf()), kPayload);
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = SampleElf();
        c.apply(file);
        EXPECT_EQ(Read(file), std::nullopt);
    }
}

TEST(ReadElfSection, EveryShorterPrefixGivesNothing) {
    // The section table is the last thing in the file, so any cut loses it.
    const Bytes file = SampleElf();
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_EQ(Read(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size))),
                  std::nullopt)
            << size << " bytes";
    }
}

// Random damage, with a fixed seed: whatever comes back stays within the limit.
TEST(ReadElfSection, SurvivesRandomDamage) {
    std::mt19937 random(17);
    const Bytes good = SampleElf();
    for (int round = 0; round < 5000; ++round) {
        Bytes file = good;
        for (int i = 0; i < 3; ++i) {
            // The right side of an assignment is evaluated first, so the value is drawn before the
            // position. Using the engine with a plain modulo, not a library distribution, keeps
            // the sequence independent of the standard library.
            file[random() % file.size()] = static_cast<std::uint8_t>(random());
        }
        // The sound section has ten bytes, so the limit of 64 matters once the damage enlarges the
        // size field.
        const auto section = Read(file, ".tavrolen_version", 64);
        if (section) {
            EXPECT_LE(section->size(), 64u);
        }
    }
}

}  // namespace
}  // namespace tavrolen
