#pragma once
// Equality of two short runs of bytes of one size, such as field names, compared a word at a
// time in place instead of through a library call.
#include "Core/CoreTypes.h"
#include <cstddef>
#include <cstring>

inline bool SameBytes(const void* A, const void* B, size_t Size)
{
    const auto* Left = static_cast<const unsigned char*>(A);
    const auto* Right = static_cast<const unsigned char*>(B);
    const auto Word = [](const unsigned char* At) {
        uint64 Value;
        std::memcpy(&Value, At, sizeof Value);
        return Value;
    };
    if (Size < sizeof(uint64))
        return std::memcmp(Left, Right, Size) == 0;
    // Whole words from the start, then the last word, which may overlap the one before.
    for (size_t At = 0; At + sizeof(uint64) < Size; At += sizeof(uint64))
        if (Word(Left + At) != Word(Right + At))
            return false;
    return Word(Left + Size - sizeof(uint64)) == Word(Right + Size - sizeof(uint64));
}
