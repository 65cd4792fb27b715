#pragma once
// The name index: every object by its outer and its name, so that finding one by name costs the
// same however many objects exist. Objects directly inside a path root (a world) are filed with
// the objects that have no outer, because their path names start the same way.
#include "CoreUObject/Object.h"
#include <cstddef>
#include <unordered_map>

class FObjectHash
{
public:
    // Files an object under its outer and name; Forget takes it out again.
    static void Add(UObject* Obj);
    static void Forget(UObject* Obj);

    // Calls Visit(Obj) on each object filed under the path parent Parent (null: top level) with a
    // name equal to Name, in no fixed order; Visit returns false to stop.
    template <typename FVisit>
    static void ForEachNamed(const UObject* Parent, const FName& Name, FVisit&& Visit)
    {
        const auto Range = Table().equal_range(FKey{Parent, Name.GetComparisonIndex()});
        for (auto It = Range.first; It != Range.second; ++It)
            if (!Visit(It->second.Object, It->second.Sequence))
                return;
    }
    // The parent an object's path continues from: its outer, unless that is a path root.
    static const UObject* PathParentOf(const UObject* Outer) { return Outer && !Outer->IsPathRoot() ? Outer : nullptr; }

private:
    struct FKey
    {
        const UObject* Parent;
        uint32 Name;
        bool operator==(const FKey& Other) const { return Parent == Other.Parent && Name == Other.Name; }
    };
    struct FKeyHash
    {
        size_t operator()(const FKey& Key) const
        {
            return std::hash<const void*>()(Key.Parent) ^ (size_t(Key.Name) * 0x9E3779B97F4A7C15ull);
        }
    };
    // The order in which objects were filed, which is the order they were made in.
    struct FEntry
    {
        UObject* Object;
        uint64 Sequence;
    };
    using FTable = std::unordered_multimap<FKey, FEntry, FKeyHash>;
    static FTable& Table();
};
