#pragma once
// TArray: a contiguous, growable array with the engine's names over std::vector.
#include "Core/CoreTypes.h"
#include <algorithm>
#include <initializer_list>
#include <vector>

template <typename T>
class TArray
{
public:
    using ElementType = T;
    TArray() = default;
    TArray(std::initializer_list<T> Init) : Items(Init) {}
    TArray(const T* Ptr, int32 Count) : Items(Ptr, Ptr + Count) {}

    int32 Num() const { return int32(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    T& operator[](int32 Index) { return Items[size_t(Index)]; }
    const T& operator[](int32 Index) const { return Items[size_t(Index)]; }
    T& Last(int32 FromEnd = 0) { return Items[Items.size() - 1 - size_t(FromEnd)]; }
    const T& Last(int32 FromEnd = 0) const { return Items[Items.size() - 1 - size_t(FromEnd)]; }
    T* GetData() { return Items.data(); }
    const T* GetData() const { return Items.data(); }

    int32 Add(const T& Item) { Items.push_back(Item); return Num() - 1; }
    int32 Add(T&& Item) { Items.push_back(std::move(Item)); return Num() - 1; }
    template <typename... ArgsType>
    int32 Emplace(ArgsType&&... Args) { Items.emplace_back(std::forward<ArgsType>(Args)...); return Num() - 1; }
    int32 AddUnique(const T& Item) { const int32 I = Find(Item); return I != INDEX_NONE ? I : Add(Item); }
    void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
    void Insert(const T& Item, int32 Index) { Items.insert(Items.begin() + Index, Item); }
    void SetNum(int32 NewNum) { Items.resize(size_t(NewNum)); }
    void Reserve(int32 Count) { Items.reserve(size_t(Count)); }
    T Pop() { T Item = std::move(Items.back()); Items.pop_back(); return Item; }
    void RemoveAt(int32 Index, int32 Count = 1) { Items.erase(Items.begin() + Index, Items.begin() + Index + Count); }
    int32 Remove(const T& Item)
    {
        const auto It = std::remove(Items.begin(), Items.end(), Item);
        const int32 Removed = int32(Items.end() - It);
        Items.erase(It, Items.end());
        return Removed;
    }
    // Removes every element the predicate holds for, keeping the order of the rest, in one pass.
    template <typename PredicateType>
    int32 RemoveAll(PredicateType Predicate)
    {
        const auto It = std::remove_if(Items.begin(), Items.end(), Predicate);
        const int32 Removed = int32(Items.end() - It);
        Items.erase(It, Items.end());
        return Removed;
    }
    // Empty releases the storage; Reset keeps it.
    void Empty() { std::vector<T>().swap(Items); }
    void Reset() { Items.clear(); }

    int32 Find(const T& Item) const
    {
        const auto It = std::find(Items.begin(), Items.end(), Item);
        return It == Items.end() ? INDEX_NONE : int32(It - Items.begin());
    }
    bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
    template <typename PredicateType>
    bool ContainsByPredicate(PredicateType Predicate) const { return std::any_of(Items.begin(), Items.end(), Predicate); }
    // Not stable, like the engine's sort.
    template <typename PredicateType>
    void Sort(PredicateType Predicate) { std::sort(Items.begin(), Items.end(), Predicate); }
    void Sort() { std::sort(Items.begin(), Items.end()); }

    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    bool operator==(const TArray& Other) const { return Items == Other.Items; }
    bool operator!=(const TArray& Other) const { return Items != Other.Items; }

private:
    std::vector<T> Items;
};
