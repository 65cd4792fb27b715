#pragma once
// The inventory's store of records by name, without regard to case. It is filled once when the
// data file loads and then only read, so it is laid out for lookups:
// - each key is lowered once, when stored, into one pool that also holds its length and record;
// - a flat open-addressing table of (hash, pool offset) slots, at most half full, so a lookup
//   mostly reads one slot and one pool entry;
// - the records sit in dense blocks that never move, so pointers to them stay valid.
// Storing a name again replaces the key's spelling and the record in place.
#include "Core/String.h"
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

template <typename RecordType>
class TRecordMap
{
public:
    int32 Num() const { return Count; }
    bool IsEmpty() const { return Count == 0; }

    // Room for More records in one block, and table room for them.
    void Reserve(int32 More)
    {
        if (More <= 0)
            return;
        if (Blocks.empty() || Blocks.back().capacity() - Blocks.back().size() < size_t(More))
            AddBlock(size_t(More));
        GrowTableFor(size_t(Count) + size_t(More));
        // Pool room for keys of a typical length, so a long load seldom moves the pool.
        Pool.reserve(Pool.size() + size_t(More) * (HeaderUnits + 32));
    }

    RecordType& Add(FString Key, RecordType Record)
    {
        const uint32 Hash = HashIgnoreCase(Key.View());
        if (FEntry* Found = FindEntry(Key.View(), Hash))
        {
            Found->Record = std::move(Record);
            Found->SetKey(std::move(Key));
            return Found->Record;
        }
        FEntry& Entry = AddEntry(std::move(Record));
        Entry.SetKey(std::move(Key));
        return Index(Entry, Hash);
    }

    // Stores the record under its own name, with no copy of the name made for the key.
    RecordType& Add(RecordType Record)
    {
        const uint32 Hash = HashIgnoreCase(Record.GetName().View());
        if (FEntry* Found = FindEntry(Record.GetName().View(), Hash))
        {
            Found->Record = std::move(Record);
            Found->OtherKey.reset();
            return Found->Record;
        }
        return Index(AddEntry(std::move(Record)), Hash);
    }

    RecordType* Find(const FString& Key)
    {
        FEntry* Found = FindEntry(Key.View(), HashIgnoreCase(Key.View()));
        return Found ? &Found->Record : nullptr;
    }
    const RecordType* Find(const FString& Key) const { return const_cast<TRecordMap*>(this)->Find(Key); }
    bool Contains(const FString& Key) const { return Find(Key) != nullptr; }

    // The stored key's own spelling, or null.
    const FString* FindKey(const FString& Key) const
    {
        const FEntry* Found = FindEntry(Key.View(), HashIgnoreCase(Key.View()));
        return Found ? &Found->GetKey() : nullptr;
    }

private:
    struct FEntry;

public:
    // Every stored (key, record) pair, in the order first stored.
    template <typename EntryType, typename PairType>
    class TIterator
    {
    public:
        TIterator(const std::vector<std::vector<FEntry>>* InBlocks, size_t InBlock, size_t InAt)
            : Blocks(InBlocks), Block(InBlock), At(InAt)
        {
            SkipEmpty();
        }
        PairType operator*() const
        {
            EntryType& Entry = const_cast<EntryType&>((*Blocks)[Block][At]);
            return {Entry.GetKey(), Entry.Record};
        }
        TIterator& operator++()
        {
            ++At;
            SkipEmpty();
            return *this;
        }
        bool operator!=(const TIterator& Other) const { return Block != Other.Block || At != Other.At; }

    private:
        const std::vector<std::vector<FEntry>>* Blocks;
        size_t Block, At;
        void SkipEmpty()
        {
            while (Block < Blocks->size() && At == (*Blocks)[Block].size())
            {
                ++Block;
                At = 0;
            }
        }
    };
    using FIterator = TIterator<FEntry, std::pair<const FString&, RecordType&>>;
    using FConstIterator = TIterator<const FEntry, std::pair<const FString&, const RecordType&>>;
    FIterator begin() { return FIterator(&Blocks, 0, 0); }
    FIterator end() { return FIterator(&Blocks, Blocks.size(), 0); }
    FConstIterator begin() const { return FConstIterator(&Blocks, 0, 0); }
    FConstIterator end() const { return FConstIterator(&Blocks, Blocks.size(), 0); }

private:
    // A record is mostly stored under its own name, which then serves as its key.
    struct FEntry
    {
        explicit FEntry(RecordType&& InRecord) : Record(std::move(InRecord)) {}

        RecordType Record;
        std::unique_ptr<FString> OtherKey;

        const FString& GetKey() const { return OtherKey ? *OtherKey : Record.GetName(); }
        void SetKey(FString Key)
        {
            const FString& Name = Record.GetName();
            if (Key.Len() == Name.Len() && std::memcmp(*Key, *Name, size_t(Key.Len()) * sizeof(TCHAR)) == 0)
                OtherKey.reset();
            else
                OtherKey = std::make_unique<FString>(std::move(Key));
        }
    };
    struct FSlot
    {
        uint32 Hash;
        uint32 Offset;  // of the key's pool entry; NoKey marks a free slot
    };
    static constexpr uint32 NoKey = ~uint32(0);
    // A pool entry: the record's address, the key's length, then its folded units.
    static constexpr size_t PointerUnits = sizeof(FEntry*) / sizeof(TCHAR);
    static constexpr size_t HeaderUnits = PointerUnits + sizeof(uint32) / sizeof(TCHAR);

    int32 Count = 0;
    std::vector<FSlot> Slots;  // a power of two in size, or empty
    std::vector<TCHAR> Pool;
    std::vector<std::vector<FEntry>> Blocks;  // each filled only up to its first capacity

    // A new entry at the end of the last block, not yet keyed or in the table.
    FEntry& AddEntry(RecordType&& Record)
    {
        GrowTableFor(size_t(Count) + 1);
        if (Blocks.empty() || Blocks.back().size() == Blocks.back().capacity())
            AddBlock(std::max<size_t>(16, size_t(Count)));
        return Blocks.back().emplace_back(std::move(Record));
    }

    // Puts a new entry's key, folded, in the pool and the table.
    RecordType& Index(FEntry& Entry, uint32 Hash)
    {
        const uint32 Length = uint32(Entry.GetKey().Len());
        const size_t Offset = Pool.size();
        Pool.resize(Offset + HeaderUnits + Length);
        FEntry* const EntryPointer = &Entry;
        std::memcpy(Pool.data() + Offset, &EntryPointer, sizeof EntryPointer);
        std::memcpy(Pool.data() + Offset + PointerUnits, &Length, sizeof Length);
        FString::FoldCase(Entry.GetKey().View(), Pool.data() + Offset + HeaderUnits);
        Insert({Hash, uint32(Offset)});
        ++Count;
        return Entry.Record;
    }

    void AddBlock(size_t Capacity)
    {
        Blocks.emplace_back();
        Blocks.back().reserve(Capacity);
    }

    FEntry* FindEntry(std::u16string_view Key, uint32 Hash) const
    {
        if (Slots.empty())
            return nullptr;
        const size_t Mask = Slots.size() - 1;
        for (size_t At = Hash & Mask;; At = (At + 1) & Mask)
        {
            const FSlot Slot = Slots[At];
            if (Slot.Offset == NoKey)
                return nullptr;
            if (Slot.Hash != Hash)
                continue;
            const TCHAR* Stored = Pool.data() + Slot.Offset;
            uint32 Length = 0;
            std::memcpy(&Length, Stored + PointerUnits, sizeof Length);
            if (Length == Key.size() && FString::EqualsFolded(Key, Stored + HeaderUnits))
            {
                FEntry* Entry = nullptr;
                std::memcpy(&Entry, Stored, sizeof Entry);
                return Entry;
            }
        }
    }

    void Insert(FSlot Slot)
    {
        const size_t Mask = Slots.size() - 1;
        size_t At = Slot.Hash & Mask;
        while (Slots[At].Offset != NoKey)
            At = (At + 1) & Mask;
        Slots[At] = Slot;
    }

    void GrowTableFor(size_t Wanted)
    {
        if (Wanted * 2 <= Slots.size())
            return;
        size_t Size = 16;
        while (Size < Wanted * 2)
            Size *= 2;
        std::vector<FSlot> Old(Size, FSlot{0, NoKey});
        Old.swap(Slots);
        for (const FSlot& Slot : Old)
            if (Slot.Offset != NoKey)
                Insert(Slot);
    }
};
