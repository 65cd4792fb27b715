#pragma once
// The name index: every object by its outer and its name, so that finding one by name costs the
// same however many objects exist. Objects directly inside a path root (a world) are filed with
// the objects that have no outer, because their path names start the same way. The buckets
// chain the objects themselves, newest first, so filing one allocates nothing.
#include "CoreUObject/Object.h"
#include <cstddef>
#include <limits>
#include <vector>

class FObjectHash
{
public:
    // Files an object under its outer and name; Forget takes it out again.
    static void Add(UObject* Obj);
    static void Forget(UObject* Obj);

    // Calls Visit(Obj, Sequence) on each object filed under the path parent Parent (null: top
    // level) with a name equal to Name; a smaller Sequence means made earlier. Visit returns
    // false to stop.
    template <typename FVisit>
    static void ForEachNamed(const UObject* Parent, const FName& Name, FVisit&& Visit)
    {
        FTable& Index = Table();
        if (Index.Buckets.empty())
            return;
        uint64 Sequence = std::numeric_limits<uint64>::max();
        for (UObject* Obj = Index.Buckets[BucketOf(Index, Parent, Name)]; Obj; Obj = Obj->HashNext)
            if (Obj->Name == Name && PathParentOf(Obj->Outer) == Parent && !Visit(Obj, Sequence--))
                return;
    }
    // The parent an object's path continues from: its outer, unless that is a path root.
    static const UObject* PathParentOf(const UObject* Outer) { return Outer && !Outer->IsPathRoot() ? Outer : nullptr; }

private:
    struct FTable
    {
        std::vector<UObject*> Buckets;  // a power of two of them
        size_t Count = 0;
    };
    static FTable& Table();
    static size_t BucketOf(const FTable& Index, const UObject* Parent, const FName& Name)
    {
        uint64 Hash = (uint64(reinterpret_cast<uintptr_t>(Parent)) >> 4) * 0x9E3779B97F4A7C15ull;
        Hash ^= uint64(Name.GetComparisonIndex()) * 0xC2B2AE3D27D4EB4Full;
        Hash ^= Hash >> 29;
        return size_t(Hash) & (Index.Buckets.size() - 1);
    }
    static void Grow(FTable& Index);
    // Takes Obj out of the bucket it would be in under Parent; false when it is not there.
    static bool Unlink(FTable& Index, UObject* Obj, const UObject* Parent);
};
