/*
 * Builds a minimal ELF file in a byte vector, and reads or patches single fields of such a file.
 * The builder collects the section names first, appends the name table and the contents after a
 * zeroed header, and then adds the section table, when every offset is known. The header fields
 * are filled in at the end. The builder and the patch function share one byte writer, which
 * overwrites in place, so the positions must already exist.
 */
#include "tiny_elf.h"

namespace tavrolen::testing {
namespace {

class Writer {
  public:
    explicit Writer(bool big_endian) : big_endian_(big_endian) {}

    void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width,
             std::uint64_t value) const {
        for (std::size_t i = 0; i < width; ++i) {
            // 0x0102 in 2 bytes at 40 puts 02 at 40 and 01 at 41 in little-endian order, and the
            // reverse in big-endian. Bits of the value above `width` bytes are dropped.
            const std::size_t to = big_endian_ ? at + width - 1 - i : at + i;
            bytes[to] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

  private:
    bool big_endian_;
};

}  // namespace

std::vector<std::uint8_t> MakeTinyElf(const std::vector<TinyElfSection>& sections, bool wide,
                                      bool big_endian) {
    const Writer w(big_endian);
    const std::size_t header_size = wide ? 64 : 52;
    const std::size_t entry_size = wide ? 64 : 40;
    const std::size_t word = wide ? 8 : 4;

    // Section name table: "\0.shstrtab\0name\0..."
    std::vector<std::uint8_t> names{0};
    // Entry k of `name_at` and of `placed` belongs to section header k + 1, as the null section
    // has neither. Both lists must therefore be filled in the same order, with ".shstrtab" first.
    std::vector<std::size_t> name_at;
    const auto add_name = [&](const std::string& name) {
        name_at.push_back(names.size());
        names.insert(names.end(), name.begin(), name.end());
        names.push_back(0);
    };
    add_name(".shstrtab");
    for (const TinyElfSection& s : sections) {
        add_name(s.name);
    }

    std::vector<std::uint8_t> file(header_size, 0);
    std::vector<std::pair<std::size_t, std::size_t>> placed;  // offset, size
    const auto place = [&](const std::vector<std::uint8_t>& bytes) {
        placed.emplace_back(file.size(), bytes.size());
        file.insert(file.end(), bytes.begin(), bytes.end());
    };
    place(names);
    for (const TinyElfSection& s : sections) {
        place(s.bytes);
    }
    while (file.size() % 8 != 0) {
        file.push_back(0);
    }

    const std::size_t table = file.size();
    const std::size_t count = 2 + sections.size();
    file.resize(table + count * entry_size, 0);
    for (std::size_t i = 1; i < count; ++i) {
        const std::size_t at = table + i * entry_size;
        w.Put(file, at, 4, name_at[i - 1]);
        w.Put(file, at + 4, 4, i == 1 ? 3 : 1);  // string table, else program data
        // After two 4-byte fields come flags and address, 4 bytes each in 32-bit files and 8 in
        // 64-bit ones: 8 + 2 * 4 = 16, or 8 + 2 * 8 = 24.
        w.Put(file, at + (wide ? 24 : 16), word, placed[i - 1].first);
        w.Put(file, at + (wide ? 32 : 20), word, placed[i - 1].second);
    }

    file[0] = 0x7F, file[1] = 'E', file[2] = 'L', file[3] = 'F';
    file[4] = wide ? 2 : 1;
    file[5] = big_endian ? 2 : 1;
    file[6] = 1;
    w.Put(file, 16, 2, 1);  // relocatable
    w.Put(file, 20, 4, 1);
    w.Put(file, wide ? 40 : 32, word, table);
    w.Put(file, wide ? 52 : 40, 2, header_size);
    w.Put(file, wide ? 58 : 46, 2, entry_size);
    w.Put(file, wide ? 60 : 48, 2, count);
    w.Put(file, wide ? 62 : 50, 2, 1);
    return file;
}

std::uint64_t GetLe(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    // Goes from the highest byte down; testing i before the decrement lets the unsigned index
    // reach 0 and stop there.
    for (std::size_t i = width; i-- > 0;) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

void PutLe(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width,
           std::uint64_t value) {
    Writer(false).Put(bytes, at, width, value);
}

}  // namespace tavrolen::testing
