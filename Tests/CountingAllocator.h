/*
 * Sends the ordinary, array, sized and aligned forms of global new and delete through three
 * helpers built on malloc, aligned_alloc and free. The helpers share one switch and two totals,
 * which the counting object at the end zeroes and turns on, then turns off when it dies. Because
 * these are globals, a second counting object made while another lives would restart the first
 * one's totals, so keep one alive at a time.
 */
#pragma once
// Replaces the program's global allocation functions with ones that count while an
// FAllocationCount lives, and otherwise just allocate. Replacement allocation functions may not
// be inline, so include this in exactly one source file of a program.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace AllocationCounting
{
inline bool bCounting = false;
inline int64_t Allocations = 0;
inline int64_t Releases = 0;

inline void* Allocate(std::size_t Size)
{
    // Counted before malloc runs, so a request that ends in bad_alloc is included.
    if (bCounting)
        ++Allocations;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* Block = std::malloc(Size ? Size : 1))
        return Block;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t Size, std::align_val_t Align)
{
    if (bCounting)
        ++Allocations;
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
    // alignment 32 become (20 + 31) / 32 * 32 = 32.
    const std::size_t Alignment = std::max(std::size_t(Align), sizeof(void*));
    const std::size_t Rounded = (std::max<std::size_t>(Size, 1) + Alignment - 1) / Alignment * Alignment;
    if (void* Block = std::aligned_alloc(Alignment, Rounded))
        return Block;
    throw std::bad_alloc();
}

// free takes blocks from malloc and aligned_alloc alike, so one function serves every delete
// below. Deleting null releases nothing and is not counted.
inline void Release(void* Block) noexcept
{
    if (bCounting && Block)
        ++Releases;
    std::free(Block);
}
}

void* operator new(std::size_t Size) { return AllocationCounting::Allocate(Size); }
void* operator new[](std::size_t Size) { return AllocationCounting::Allocate(Size); }
void* operator new(std::size_t Size, std::align_val_t Align) { return AllocationCounting::AllocateAligned(Size, Align); }
void* operator new[](std::size_t Size, std::align_val_t Align) { return AllocationCounting::AllocateAligned(Size, Align); }
void operator delete(void* Block) noexcept { AllocationCounting::Release(Block); }
void operator delete[](void* Block) noexcept { AllocationCounting::Release(Block); }
void operator delete(void* Block, std::size_t) noexcept { AllocationCounting::Release(Block); }
void operator delete[](void* Block, std::size_t) noexcept { AllocationCounting::Release(Block); }
void operator delete(void* Block, std::align_val_t) noexcept { AllocationCounting::Release(Block); }
void operator delete[](void* Block, std::align_val_t) noexcept { AllocationCounting::Release(Block); }
void operator delete(void* Block, std::size_t, std::align_val_t) noexcept { AllocationCounting::Release(Block); }
void operator delete[](void* Block, std::size_t, std::align_val_t) noexcept { AllocationCounting::Release(Block); }

// Counts the allocations and releases made while it lives.
class FAllocationCount
{
public:
    FAllocationCount()
    {
        AllocationCounting::Allocations = AllocationCounting::Releases = 0;
        AllocationCounting::bCounting = true;
    }
    ~FAllocationCount() { AllocationCounting::bCounting = false; }
    FAllocationCount(const FAllocationCount&) = delete;
    FAllocationCount& operator=(const FAllocationCount&) = delete;
    int64_t Allocations() const { return AllocationCounting::Allocations; }
    // Includes blocks allocated before counting began, so it can exceed Allocations().
    int64_t Releases() const { return AllocationCounting::Releases; }
};
