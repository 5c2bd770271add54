/*
 * Maps a list position to its row in a preset table, with one bounds check shared by the three
 * lists.
 */
#include "form/presets.h"

#include <cstddef>

namespace tavrolen::form {

namespace {

template <typename Row, std::size_t N>
const Row* RowForEntry(const std::array<Row, N>& table, int entry) {
    // Entry 0 has no row, so door entry 3 is DoorPresets[2] and entry 4 gives nullptr.
    if (entry < 1 || static_cast<std::size_t>(entry) > N) {
        return nullptr;
    }
    return &table[static_cast<std::size_t>(entry) - 1];
}

}  // namespace

const BlockPreset* BlockPresetForEntry(int entry) {
    return RowForEntry(BlockPresetTable, entry);
}

const OpeningPreset* WindowPresetForEntry(int entry) {
    return RowForEntry(WindowPresets, entry);
}

const OpeningPreset* DoorPresetForEntry(int entry) {
    return RowForEntry(DoorPresets, entry);
}

}  // namespace tavrolen::form
