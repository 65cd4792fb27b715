#include "CoreUObject/ObjectHash.h"

FObjectHash::FTable& FObjectHash::Table()
{
    // Never destroyed: class defaults leave it at process exit, after other statics have gone.
    static FTable& Index = *new FTable;
    return Index;
}

void FObjectHash::Add(UObject* Obj)
{
    FTable& Index = Table();
    if (Index.Count >= Index.Buckets.size())
        Grow(Index);
    UObject*& Head = Index.Buckets[BucketOf(Index, PathParentOf(Obj->Outer), Obj->Name)];
    Obj->HashNext = Head;
    Head = Obj;
    ++Index.Count;
}

void FObjectHash::Forget(UObject* Obj)
{
    // The outer may be half destroyed already and no longer say whether it is a path root,
    // so both places the object could be filed under are tried.
    FTable& Index = Table();
    if (Unlink(Index, Obj, Obj->Outer) || (Obj->Outer && Unlink(Index, Obj, nullptr)))
        --Index.Count;
}

bool FObjectHash::Unlink(FTable& Index, UObject* Obj, const UObject* Parent)
{
    if (Index.Buckets.empty())
        return false;
    for (UObject** Link = &Index.Buckets[BucketOf(Index, Parent, Obj->Name)]; *Link; Link = &(*Link)->HashNext)
        if (*Link == Obj)
        {
            *Link = Obj->HashNext;
            Obj->HashNext = nullptr;
            return true;
        }
    return false;
}

void FObjectHash::Grow(FTable& Index)
{
    std::vector<UObject*> Old = std::move(Index.Buckets);
    Index.Buckets.assign(Old.empty() ? 1024 : Old.size() * 2, nullptr);
    // Each old chain is newest first; appending keeps that order in the new chains.
    std::vector<UObject**> Tails(Index.Buckets.size());
    for (size_t B = 0; B < Tails.size(); ++B)
        Tails[B] = &Index.Buckets[B];
    for (UObject* Chain : Old)
        while (UObject* Obj = Chain)
        {
            Chain = Obj->HashNext;
            Obj->HashNext = nullptr;
            UObject**& Tail = Tails[BucketOf(Index, PathParentOf(Obj->Outer), Obj->Name)];
            *Tail = Obj;
            Tail = &Obj->HashNext;
        }
}
