#include "form/presets.h"

#include <cstddef>
#include <initializer_list>

namespace tavrolen::form {

namespace {

template <typename Row, std::size_t N>
const Row* RowForEntry(const std::array<Row, N>& table, int entry) {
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

PresetMove PresetMoveFor(const PresetList& list, int entry) {
    PresetMove move;
    const auto write = [&](std::initializer_list<std::string_view> texts) {
        for (std::string_view text : texts) {
            move.writes[move.writeCount] = {list.fields[move.writeCount], text};
            ++move.writeCount;
        }
    };
    if (list.control == kPresetLists[0].control) {
        if (const BlockPreset* p = BlockPresetForEntry(entry)) {
            write({p->length, p->width, p->height, p->weight, p->price});
        }
    } else if (list.control == kPresetLists[1].control) {
        if (const OpeningPreset* p = WindowPresetForEntry(entry)) {
            write({p->width, p->height});
        }
    } else if (list.control == kPresetLists[2].control) {
        if (const OpeningPreset* p = DoorPresetForEntry(entry)) {
            write({p->height, p->width});
        }
    }
    return move;
}

}  // namespace tavrolen::form
