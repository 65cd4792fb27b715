#include "CoreUObject/ObjectHash.h"

FObjectHash::FTable& FObjectHash::Table()
{
    // Never destroyed: class defaults leave it at process exit, after other statics have gone.
    static FTable& Objects = *new FTable;
    return Objects;
}

void FObjectHash::Add(UObject* Obj)
{
    static uint64 NextSequence = 0;
    Table().emplace(FKey{PathParentOf(Obj->GetOuter()), Obj->GetFName().GetComparisonIndex()}, FEntry{Obj, NextSequence++});
}

void FObjectHash::Forget(UObject* Obj)
{
    // The outer may be half destroyed already and no longer say whether it is a path root,
    // so both places it could be filed under are tried.
    for (const UObject* Parent : {static_cast<const UObject*>(Obj->GetOuter()), static_cast<const UObject*>(nullptr)})
    {
        const auto Range = Table().equal_range(FKey{Parent, Obj->GetFName().GetComparisonIndex()});
        for (auto It = Range.first; It != Range.second; ++It)
            if (It->second.Object == Obj)
            {
                Table().erase(It);
                return;
            }
    }
}
