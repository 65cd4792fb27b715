#pragma once
// TMap: a hash map whose keys hash with GetTypeHash and compare with operator==,
// so FString keys ignore case. Storing under a key equal to a present one replaces
// both the key and the value in place.
#include "Core/CoreTypes.h"
#include <unordered_map>

template <typename K>
struct TMapKeyHash
{
    size_t operator()(const K& Key) const { return size_t(GetTypeHash(Key)); }
};
template <typename K>
struct TMapKeyEqual
{
    bool operator()(const K& A, const K& B) const { return A == B; }
};

template <typename K, typename V>
class TMap
{
    using StorageType = std::unordered_map<K, V, TMapKeyHash<K>, TMapKeyEqual<K>>;

public:
    int32 Num() const { return int32(Storage.size()); }
    bool IsEmpty() const { return Storage.empty(); }

    V& Add(const K& Key, V Value)
    {
        auto It = Storage.find(Key);
        if (It == Storage.end())
            return Storage.emplace(Key, std::move(Value)).first->second;
        // Reuse the node: the new spelling of the key and the new value take the old one's place.
        auto Node = Storage.extract(It);
        Node.key() = Key;
        Node.mapped() = std::move(Value);
        return Storage.insert(std::move(Node)).position->second;
    }
    V* Find(const K& Key)
    {
        auto It = Storage.find(Key);
        return It == Storage.end() ? nullptr : &It->second;
    }
    const V* Find(const K& Key) const
    {
        auto It = Storage.find(Key);
        return It == Storage.end() ? nullptr : &It->second;
    }
    // The stored key's own spelling, or null.
    const K* FindKey(const K& Key) const
    {
        auto It = Storage.find(Key);
        return It == Storage.end() ? nullptr : &It->first;
    }
    bool Contains(const K& Key) const { return Storage.find(Key) != Storage.end(); }
    V& FindOrAdd(const K& Key) { return Storage[Key]; }
    int32 Remove(const K& Key) { return int32(Storage.erase(Key)); }
    void Empty() { StorageType().swap(Storage); }

    auto begin() { return Storage.begin(); }
    auto end() { return Storage.end(); }
    auto begin() const { return Storage.begin(); }
    auto end() const { return Storage.end(); }

private:
    StorageType Storage;
};

template <typename K, typename V>
struct TPair
{
    K Key;
    V Value;
};
