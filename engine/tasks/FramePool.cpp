#include "engine/tasks/FramePool.h"

#include <array>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

// A free block holds the link to the next free block of its class.
struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses> freeLists{};
std::size_t freeBlocks = 0;

// The class of a size, or kClasses when it is not pooled.
std::size_t ClassOf(std::size_t size) {
    const std::size_t index = size == 0 ? 0 : (size - 1) / kGranule;
    return index < kClasses ? index : kClasses;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == kClasses) return ::operator new(size);
    if (FreeBlock* block = freeLists[c]) {
        freeLists[c] = block->next;
        --freeBlocks;
        return block;
    }
    return ::operator new((c + 1) * kGranule);
}

void FramePool::Release(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c == kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = freeLists[c];
    freeLists[c] = block;
    ++freeBlocks;
}

std::size_t FramePool::freeCount() {
    return freeBlocks;
}

}  // namespace engine
