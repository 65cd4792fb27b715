// Memory for objects: pools by size, so that objects made one after another lie one after
// another in memory, whatever the heap has been through. A freed object's memory goes to the
// front of its pool's free list; a world torn down last made first therefore hands its memory
// back in the order it was made, and the next world's objects take it in that order again.
// Under AddressSanitizer objects come from the heap, so that a use after free is still seen.
#include "CoreUObject/Object.h"
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BREWHOLLOW_POOL_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREWHOLLOW_POOL_OBJECTS 0
#endif
#endif
#ifndef BREWHOLLOW_POOL_OBJECTS
#define BREWHOLLOW_POOL_OBJECTS 1
#endif

namespace
{
constexpr std::size_t Granularity = 16;
constexpr std::size_t LargestPooled = 1024;
constexpr std::size_t NumPools = LargestPooled / Granularity;
// Pools take memory from the heap in blocks of this size and keep it for the process.
constexpr std::size_t BlockSize = 64 * 1024;

struct FFreeBlock
{
    FFreeBlock* Next;
};

struct FObjectPool
{
    FFreeBlock* Free = nullptr;
    char* Next = nullptr;  // the unused rest of the newest block
    char* End = nullptr;
};

FObjectPool& PoolFor(std::size_t Size)
{
    static FObjectPool Pools[NumPools];
    return Pools[(Size - 1) / Granularity];
}

void* AllocateFrom(FObjectPool& Pool, std::size_t SlotSize)
{
    if (FFreeBlock* Block = Pool.Free)
    {
        Pool.Free = Block->Next;
        return Block;
    }
    if (Pool.Next + SlotSize > Pool.End)
    {
        Pool.Next = static_cast<char*>(::operator new(BlockSize, std::align_val_t(Granularity)));
        Pool.End = Pool.Next + BlockSize / SlotSize * SlotSize;
    }
    void* Slot = Pool.Next;
    Pool.Next += SlotSize;
    return Slot;
}
}

void* UObject::operator new(std::size_t Size)
{
    if (!BREWHOLLOW_POOL_OBJECTS || Size == 0 || Size > LargestPooled)
        return ::operator new(Size);
    return AllocateFrom(PoolFor(Size), (Size + Granularity - 1) / Granularity * Granularity);
}

void UObject::operator delete(void* Block, std::size_t Size)
{
    if (!Block)
        return;
    if (!BREWHOLLOW_POOL_OBJECTS || Size == 0 || Size > LargestPooled)
    {
        ::operator delete(Block);
        return;
    }
    FObjectPool& Pool = PoolFor(Size);
    Pool.Free = new (Block) FFreeBlock{Pool.Free};
}
