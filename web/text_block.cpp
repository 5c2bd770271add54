/*
 * Unpacks the blocks that JavaScript hands in and packs the ones handed back. The readers share
 * one cursor that each read moves past what it took, so the parts must be read in the order they
 * were laid out.
 */
#include "web/text_block.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tavrolen::web {

namespace {

// Blocks come from JavaScript's DataView, not aligned: read by bytes.
std::uint32_t ReadSize(const char*& at) {
    std::uint32_t size = 0;
    std::memcpy(&size, at, sizeof size);
    at += sizeof size;
    return size;
}

std::string ReadText(const char*& at) {
    const std::uint32_t size = ReadSize(at);
    std::string text(at, size);
    at += size;
    return text;
}

}  // namespace

std::string TakeText(char* block) {
    // The cursor runs on a copy, because free needs the address the block began at.
    const char* at = block;
    std::string text = ReadText(at);
    std::free(block);
    return text;
}

std::vector<std::string> TakeLines(char* block) {
    const char* at = block;
    std::vector<std::string> lines(ReadSize(at));
    for (std::string& line : lines) {
        line = ReadText(at);
    }
    std::free(block);
    return lines;
}

// The block has no closing zero: "hi" takes 6 bytes, four for the size 2 and two for the letters.
char* NewText(std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    auto* block = static_cast<char*>(std::malloc(sizeof size + text.size()));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), text.size());
    return block;
}

}  // namespace tavrolen::web
