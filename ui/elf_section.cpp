/*
 * Finds a section by name in an ELF stream and copies out its leading bytes. ElfFile learns the
 * stream's length, word width and byte order, and serves range-checked reads; SectionTable builds
 * on it to locate the section headers and the table that holds their names. The order matters:
 * Open must succeed before a SectionTable is constructed, and Load must succeed before its
 * sections are walked. Both share one stream and move its position, so the stream must be seekable
 * and outlive them.
 */
#include "ui/elf_section.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace tavrolen {
namespace {

constexpr std::uint32_t kNoBits = 8;              // a section that occupies no file space
constexpr std::uint32_t kExtendedIndex = 0xFFFF;  // the real index is in section 0

// Random access to the file with every range checked against its length.
class ElfFile {
  public:
    explicit ElfFile(std::istream& in) : in_(in) {}

    bool Open() {
        in_.seekg(0, std::ios::end);
        const std::streamoff end = in_.tellg();
        if (!in_ || end < 0) {
            return false;
        }
        // Set before the first Read, which checks its range against this length and would refuse
        // everything while it is still zero.
        size_ = static_cast<std::uint64_t>(end);
        std::array<std::uint8_t, 6> ident{};
        if (!Read(0, ident.data(), ident.size()) || ident[0] != 0x7F || ident[1] != 'E' ||
            ident[2] != 'L' || ident[3] != 'F') {
            return false;
        }
        if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2)) {
            return false;
        }
        wide_ = ident[4] == 2;
        big_endian_ = ident[5] == 2;
        return true;
    }

    bool Contains(std::uint64_t offset, std::uint64_t length) const {
        // Subtracting avoids a sum that could wrap. With a size of 100, offset 90 and length 20
        // fail because 20 exceeds the remaining 10.
        return offset <= size_ && length <= size_ - offset;
    }

    bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t length) {
        if (!Contains(offset, length)) {
            return false;
        }
        // An earlier short read leaves failure flags set, which would make the seek and the read
        // fail as well.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(length));
        return in_.gcount() == static_cast<std::streamsize>(length);
    }

    // An unsigned field of `width` bytes in the file's byte order.
    std::optional<std::uint64_t> Field(std::uint64_t offset, std::size_t width) {
        std::array<std::uint8_t, 8> bytes{};
        if (!Read(offset, bytes.data(), width)) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // The most significant byte is taken first. In a little-endian file the bytes 34 12
            // are read from index 1 down to 0, giving 0x1234. Width must not exceed the 8-byte
            // buffer.
            const std::size_t at = big_endian_ ? i : width - 1 - i;
            value = (value << 8) | bytes[at];
        }
        return value;
    }

    // A field whose width is 4 bytes in a 32-bit file and 8 in a 64-bit one.
    std::optional<std::uint64_t> Word(std::uint64_t offset) { return Field(offset, wide_ ? 8 : 4); }

    bool wide() const { return wide_; }
    std::uint64_t size() const { return size_; }

  private:
    std::istream& in_;
    std::uint64_t size_ = 0;
    bool wide_ = false;
    bool big_endian_ = false;
};

struct Section {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

// Where the fields sit in the file header and in a section header.
struct Layout {
    // The header_ offsets count from the start of the file, the sh_ offsets from the start of one
    // section header. Name and type sit at 0 and 4 in both layouts, so they need no entry here.
    std::uint64_t header_shoff, header_shentsize, header_shnum, header_shstrndx;
    std::uint64_t entry_size, sh_offset, sh_size, sh_link;
};
constexpr Layout kLayout32{32, 46, 48, 50, 40, 16, 20, 24};
constexpr Layout kLayout64{40, 58, 60, 62, 64, 24, 32, 40};

class SectionTable {
  public:
    explicit SectionTable(ElfFile& file)
        : file_(file), layout_(file.wide() ? kLayout64 : kLayout32) {}

    bool Load() {
        const auto table = file_.Word(layout_.header_shoff);
        const auto entry_size = file_.Field(layout_.header_shentsize, 2);
        const auto count = file_.Field(layout_.header_shnum, 2);
        const auto names = file_.Field(layout_.header_shstrndx, 2);
        // A larger entry size is accepted and used as the stride between headers. The lower bound
        // also keeps the division below from dividing by zero.
        if (!table || !entry_size || !count || !names || *table == 0 ||
            *entry_size < layout_.entry_size) {
            return false;
        }
        table_ = *table;
        entry_size_ = *entry_size;
        count_ = 1;  // enough to read section 0, which holds counts that overflow the header
        const auto first = At(0);
        if (!first) {
            return false;
        }
        // A header count of 0 defers to section 0: with 70000 sections, the 2-byte field holds 0
        // and the size of section 0 holds 70000. The name table's index defers to its link in the
        // same way.
        count_ = *count != 0 ? *count : first->size;
        const std::uint64_t names_index = *names != kExtendedIndex ? *names : first->link;
        // The whole table must lie in the file; this also bounds the count.
        if (count_ == 0 || table_ > file_.size() ||
            (file_.size() - table_) / entry_size_ < count_) {
            return false;
        }
        if (names_index == 0) {
            return false;  // the file has no section names
        }
        // At refuses an index beyond the count, so a bad name table index ends here too.
        const auto name_table = At(names_index);
        if (!name_table || name_table->type == kNoBits ||
            !file_.Contains(name_table->offset, name_table->size)) {
            return false;
        }
        names_ = *name_table;
        return true;
    }

    std::uint64_t count() const { return count_; }

    std::optional<Section> At(std::uint64_t index) {
        if (index >= count_) {
            return std::nullopt;
        }
        const std::uint64_t at = table_ + index * entry_size_;  // cannot wrap: see Load
        // Load reads section 0 before it has checked the table's position, so this check is what
        // bounds that first read.
        if (!file_.Contains(at, layout_.entry_size)) {
            return std::nullopt;
        }
        const auto name = file_.Field(at, 4);
        const auto type = file_.Field(at + 4, 4);
        const auto offset = file_.Word(at + layout_.sh_offset);
        const auto size = file_.Word(at + layout_.sh_size);
        const auto link = file_.Field(at + layout_.sh_link, 4);
        if (!name || !type || !offset || !size || !link) {
            return std::nullopt;
        }
        return Section{static_cast<std::uint32_t>(*name), static_cast<std::uint32_t>(*type),
                       *offset, *size, static_cast<std::uint32_t>(*link)};
    }

    // Whether the section's name is `name`, read from the section name table.
    bool HasName(const Section& section, std::string_view name) {
        // The extra byte is the terminating zero, which makes the match exact: for ".text" six
        // bytes are compared, and a stored ".text2" fails on its last one.
        if (section.name >= names_.size || names_.size - section.name < name.size() + 1) {
            return false;
        }
        std::vector<std::uint8_t> stored(name.size() + 1);
        return file_.Read(names_.offset + section.name, stored.data(), stored.size()) &&
               std::equal(name.begin(), name.end(), stored.begin()) && stored.back() == 0;
    }

  private:
    ElfFile& file_;
    Layout layout_;
    std::uint64_t table_ = 0;
    std::uint64_t entry_size_ = 0;
    std::uint64_t count_ = 0;
    Section names_;  // the section name table
};

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadElfSection(std::istream& in, std::string_view name,
                                                        std::size_t max_size) {
    ElfFile file(in);
    if (!file.Open()) {
        return std::nullopt;
    }
    SectionTable sections(file);
    if (!sections.Load()) {
        return std::nullopt;
    }
    // Section 0 describes no contents, so the search starts after it.
    for (std::uint64_t i = 1; i < sections.count(); ++i) {
        const auto section = sections.At(i);
        if (!section) {
            return std::nullopt;
        }
        // A match without file contents doesn't end the search; a later section of the same name
        // can still be returned.
        if (section->type == kNoBits || !sections.HasName(*section, name)) {
            continue;
        }
        // The full size is checked even if max_size would cut the copy short, so a section that
        // runs past the end of the file gives nothing rather than a part.
        if (!file.Contains(section->offset, section->size)) {
            return std::nullopt;
        }
        // A 5000-byte section with a max_size of 4096 gives its first 4096 bytes. An empty section
        // gives an empty vector, which callers can tell apart from nullopt.
        std::vector<std::uint8_t> bytes(std::min<std::uint64_t>(section->size, max_size));
        if (!file.Read(section->offset, bytes.data(), bytes.size())) {
            return std::nullopt;
        }
        return bytes;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadElfSectionFromFile(const std::string& path,
                                                                std::string_view name,
                                                                std::size_t max_size) {
    // Binary mode keeps stream positions equal to the byte offsets stored in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return ReadElfSection(in, name, max_size);
}

}  // namespace tavrolen
