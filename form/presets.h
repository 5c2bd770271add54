#pragma once

// The built-in sizes offered by the block, window and door lists. Entry 0 of
// every list is "Свои размеры" (own sizes) and writes nothing; entry k (from
// 1) writes the texts of row k of its table into the section's fields, exactly
// as held here ("." as decimal mark, trailing zeros kept).
//
// The lists' entries come from here alone, not from the form definition: the
// control table (form/form_table.h) gives each preset list these entries and
// its start entry, and every window fills its lists from the table.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tavrolen::form {

inline constexpr std::string_view kOwnSizesEntry = "Свои размеры";

struct BlockPreset {
    std::string_view name;
    std::string_view length;  // mm
    std::string_view width;   // mm
    std::string_view height;  // mm
    std::string_view weight;  // kg per block
    std::string_view price;   // per block
};

inline constexpr std::array<BlockPreset, 6> BlockPresetTable = {{
    {"390*190*188 (стеновой пустотелый М50)", "390", "190", "188", "9", "0"},
    {"390*190*188 (стеновой пустотелый М75)", "390", "190", "188", "10.5", "0"},
    {"390*190*188 (стеновой полнотелый М50)", "390", "190", "188", "15", "0"},
    {"390*190*188 (стеновой полнотелый М75)", "390", "190", "188", "18", "0"},
    {"390*190*80 (перегородочный пустотелый М50)", "390", "190", "80", "3.7", "0"},
    {"390*190*90 (перегородочный пустотелый М50)", "390", "190", "90", "4", "0"},
}};

// An opening's size in metres. The entry texts are those the form's lists show.
struct OpeningPreset {
    std::string_view entry;
    std::string_view width;
    std::string_view height;
};

inline constexpr std::array<OpeningPreset, 6> WindowPresets = {{
    {"1,15 х 1,90 м Одностворчатые", "1.15", "1.90"},
    {"0,85 х 1,15 м Одностворчатые", "0.85", "1.15"},
    {"1,15 х 1,90 м Двустворчатые", "1.15", "1.90"},
    {"1,30 х 2,20 м Двустворчатые", "1.30", "2.20"},
    {"1,50 х 1,90 м Двустворчатые", "1.50", "1.90"},
    {"2,40 х 2,10 м Трехстворчатые", "2.40", "2.10"},
}};

inline constexpr std::array<OpeningPreset, 3> DoorPresets = {{
    {"0.6 x 2", "0.6", "2"},
    {"0.7 x 2", "0.7", "2"},
    {"0.8 x 2", "0.8", "2"},
}};

// A preset list's entries: "Свои размеры", then the rows' names in order.
template <typename Row, std::size_t N, std::string_view Row::*Name>
constexpr std::array<std::string_view, N + 1> ListEntries(const std::array<Row, N>& rows) {
    std::array<std::string_view, N + 1> entries{kOwnSizesEntry};
    for (std::size_t i = 0; i < N; ++i) {
        entries[i + 1] = rows[i].*Name;
    }
    return entries;
}

struct PresetList {
    std::string_view control;                   // "ComboBox_Brick"
    std::string_view key;                       // its position's key in an estimate file: "Block"
    std::span<const std::string_view> entries;  // from "Свои размеры" on
    int startEntry;                             // chosen when the window opens
    std::span<const std::string_view> fields;   // the controls an entry writes, in order
};

inline constexpr auto kBlockListEntries =
    ListEntries<BlockPreset, BlockPresetTable.size(), &BlockPreset::name>(BlockPresetTable);
inline constexpr auto kWindowListEntries =
    ListEntries<OpeningPreset, WindowPresets.size(), &OpeningPreset::entry>(WindowPresets);
inline constexpr auto kDoorListEntries =
    ListEntries<OpeningPreset, DoorPresets.size(), &OpeningPreset::entry>(DoorPresets);

inline constexpr std::array<std::string_view, 5> kBlockFields = {
    "Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight", "Edit_BrickWeight", "Edit_BrickPrice"};
inline constexpr std::array<std::string_view, 2> kWindowFields = {"Edit_WindowWidth",
                                                                  "Edit_WindowHeight"};
inline constexpr std::array<std::string_view, 2> kDoorFields = {"Edit_DoorHeight",
                                                                "Edit_DoorWidth"};

// The block list opens on the first block; the opening lists on "Свои
// размеры", so that the window and door fields keep their start texts.
inline constexpr std::array<PresetList, 3> kPresetLists = {{
    {"ComboBox_Brick", "Block", kBlockListEntries, 1, kBlockFields},
    {"ComboBox_Window", "Window", kWindowListEntries, 0, kWindowFields},
    {"ComboBox_Door", "Door", kDoorListEntries, 0, kDoorFields},
}};

// The preset list of that control; nullptr for any other control.
//   FindPresetList("ComboBox_Door")->entries[1] -> "0.6 x 2"
//   FindPresetList("ComboBox_WallThickness")    -> nullptr
constexpr const PresetList* FindPresetList(std::string_view control) {
    for (const PresetList& list : kPresetLists) {
        if (list.control == control) {
            return &list;
        }
    }
    return nullptr;
}

// The row that list entry `entry` stands for; nullptr for entry 0 ("Свои
// размеры"), no selection (-1) or an entry past the table.
const BlockPreset* BlockPresetForEntry(int entry);
const OpeningPreset* WindowPresetForEntry(int entry);
const OpeningPreset* DoorPresetForEntry(int entry);

// One text that picking an entry writes.
struct TextWrite {
    std::string_view control;
    std::string_view text;

    friend constexpr bool operator==(const TextWrite&, const TextWrite&) = default;
};

// What picking `entry` of `list` writes, in order; nothing for "Свои
// размеры", no selection or an entry past the table.
//   PresetMove(door list, 1) -> Edit_DoorHeight "2", Edit_DoorWidth "0.6"
struct PresetMove {
    std::array<TextWrite, 5> writes{};
    std::size_t writeCount = 0;

    // Only of a move that is kept: the span points into it.
    std::span<const TextWrite> Writes() const& { return {writes.data(), writeCount}; }
    void Writes() const&& = delete;
};
PresetMove PresetMoveFor(const PresetList& list, int entry);

}  // namespace tavrolen::form
