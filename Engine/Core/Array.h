/*
 * Stores a growable sequence behind one array type whose allocator parameter picks the storage:
 * std::vector, or a class that keeps its first elements in its own bytes and moves to the heap
 * when they no longer fit. The array forwards to that storage through vector-style calls, so
 * either storage has to offer the same names. In the inline storage, one data pointer tells which
 * place is in use, and reading goes through it without a branch. Growth builds added elements
 * before touching the old ones, and teardown destroys elements before freeing their memory.
 */
#pragma once
// TArray: a contiguous, growable array with the engine's names over std::vector, or over room
// inside the array itself for its first elements (TInlineAllocator).
#include "Core/CoreTypes.h"
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Elements on the heap.
struct FDefaultAllocator
{
    template <typename T>
    using ForElementType = std::vector<T>;
};

// The first NumInlineElements elements inside the array, the rest moved to the heap once they
// outgrow it: a small array held in an object is read with the object, without a jump.
template <uint32 NumInlineElements>
struct TInlineAllocator;

// The storage of a TArray with TInlineAllocator: the part of std::vector's interface TArray uses.
template <typename T, uint32 N>
class TInlineStorage
{
    // Growth doubles Capacity, so starting from 0 it would stay at 0.
    static_assert(N > 0, "an inline array holds at least one element inline");

public:
    TInlineStorage() = default;
    TInlineStorage(std::initializer_list<T> Init) : TInlineStorage(Init.begin(), Init.end()) {}
    template <typename It>
    TInlineStorage(It First, It Last) { insert(end(), First, Last); }
    TInlineStorage(const TInlineStorage& Other) : TInlineStorage(Other.begin(), Other.end()) {}
    TInlineStorage(TInlineStorage&& Other) noexcept { TakeFrom(Other); }
    // The existing storage is kept and reused if it is large enough. The self-check matters
    // because clear() would destroy the very elements about to be copied.
    TInlineStorage& operator=(const TInlineStorage& Other)
    {
        if (this != &Other)
        {
            clear();
            insert(end(), Other.begin(), Other.end());
        }
        return *this;
    }
    // Release() comes first: it returns this storage to its empty inline state, which TakeFrom
    // relies on. As this is noexcept, a throwing move of T ends the program.
    TInlineStorage& operator=(TInlineStorage&& Other) noexcept
    {
        if (this != &Other)
        {
            Release();
            TakeFrom(Other);
        }
        return *this;
    }
    ~TInlineStorage() { Release(); }

    size_t size() const { return size_t(Size); }
    bool empty() const { return Size == 0; }
    T* data() { return Data; }
    const T* data() const { return Data; }
    T* begin() { return Data; }
    T* end() { return Data + Size; }
    const T* begin() const { return Data; }
    const T* end() const { return Data + Size; }
    T& operator[](size_t Index) { return Data[Index]; }
    const T& operator[](size_t Index) const { return Data[Index]; }
    T& back() { return Data[Size - 1]; }
    const T& back() const { return Data[Size - 1]; }

    template <typename... ArgsType>
    T& emplace_back(ArgsType&&... Args)
    {
        if (Size == Capacity)
        {
            // Made before the move: the arguments may name an element of this array.
            T Item(std::forward<ArgsType>(Args)...);
            Reallocate(size_t(Capacity) * 2, std::make_move_iterator(&Item), std::make_move_iterator(&Item + 1));
            return back();
        }
        // With room to spare nothing moves, so arguments that refer to an element here stay valid
        // during construction.
        return *new (Data + Size++) T(std::forward<ArgsType>(Args)...);
    }
    void push_back(const T& Item) { emplace_back(Item); }
    void push_back(T&& Item) { emplace_back(std::move(Item)); }
    // Needs at least one element, since Size is unsigned and would wrap below 0. Capacity stays as
    // it is.
    void pop_back() { std::destroy_at(Data + --Size); }
    T* insert(T* Position, const T& Item) { return insert(Position, &Item, &Item + 1); }
    // Appended, then turned into place.
    template <typename It>
    T* insert(T* Position, It First, It Last)
    {
        // Kept as an index because Reallocate may replace Data, leaving Position pointing into
        // freed memory.
        const size_t Index = size_t(Position - Data);
        const size_t OldSize = Size;
        const size_t Count = size_t(std::distance(First, Last));
        // Grows to at least double, or to the exact need if that is larger: with 4 of 4 used,
        // adding 1 gives room for 8, adding 10 gives room for 14.
        if (Size + Count > Capacity)
            Reallocate(std::max(Size + Count, size_t(Capacity) * 2), First, Last);
        else
            for (; First != Last; ++First)
                new (Data + Size++) T(*First);
        // Inserting X at index 1 of A B C D first gives A B C D X; rotating the part from index 1
        // brings X to its front: A X B C D.
        std::rotate(Data + Index, Data + OldSize, Data + Size);
        return Data + Index;
    }
    T* erase(T* First, T* Last)
    {
        // Shifts the tail down over the gap, then the loop destroys the leftovers at the end.
        // Erasing indices 1 and 2 of A B C D E moves D and E to 1 and 2, and pops two.
        T* NewEnd = std::move(Last, end(), First);
        while (end() != NewEnd)
            pop_back();
        return First;
    }
    void resize(size_t NewSize)
    {
        // Reserves exactly NewSize, without doubling, so growing by one element at a time past the
        // capacity reallocates at each step.
        reserve(NewSize);
        while (Size < NewSize)
            new (Data + Size++) T();
        while (Size > NewSize)
            pop_back();
    }
    void reserve(size_t NewCapacity)
    {
        if (NewCapacity > Capacity)
            Reallocate(NewCapacity, Data, Data);
    }
    void clear()
    {
        while (Size > 0)
            pop_back();
    }
    // Three moves. Inline elements are moved one by one, so pointers to them do not follow the
    // contents as they do for heap storage.
    void swap(TInlineStorage& Other) noexcept
    {
        TInlineStorage Temp(std::move(Other));
        Other = std::move(*this);
        *this = std::move(Temp);
    }
    bool operator==(const TInlineStorage& Other) const { return std::equal(begin(), end(), Other.begin(), Other.end()); }

private:
    T* Inline() { return std::launder(reinterpret_cast<T*>(InlineBytes)); }
    bool IsInline() const { return Data == reinterpret_cast<const T*>(InlineBytes); }
    void FreeHeap()
    {
        if (!IsInline())
            ::operator delete(Data, std::align_val_t(alignof(T)));
    }
    // Moves the elements to new heap storage with the copies of [First, Last) after them; the
    // copies are made first, as the range may lie in the old storage.
    template <typename It>
    void Reallocate(size_t NewCapacity, It First, It Last)
    {
        T* NewData = static_cast<T*>(::operator new(NewCapacity * sizeof(T), std::align_val_t(alignof(T))));
        // Placed after a gap of Size slots, which the next line fills with the old elements. An
        // empty range, as reserve passes, adds nothing and leaves Size unchanged.
        const T* Added = std::uninitialized_copy(First, Last, NewData + Size);
        std::uninitialized_move(begin(), end(), NewData);
        std::destroy(begin(), end());
        // Must run before Data is overwritten, because it looks at Data to decide whether there is
        // a heap block to free.
        FreeHeap();
        Size = uint32(Added - NewData);
        Data = NewData;
        Capacity = uint32(NewCapacity);
    }
    void Release()
    {
        clear();
        FreeHeap();
        Data = Inline();
        Capacity = N;
    }
    // Leaves Other empty; this one must hold nothing.
    void TakeFrom(TInlineStorage& Other)
    {
        // Inline elements live inside Other and have to be moved singly; they fit, since this
        // storage has room for N. A heap block is taken over by pointer, and Other is pointed back
        // at its own bytes so that it won't free the block.
        if (Other.IsInline())
        {
            std::uninitialized_move(Other.begin(), Other.end(), Data);
            Size = Other.Size;
            Other.clear();
            return;
        }
        Data = Other.Data;
        Size = Other.Size;
        Capacity = Other.Capacity;
        Other.Data = Other.Inline();
        Other.Size = 0;
        Other.Capacity = N;
    }

    // Points into the object itself while inline, so a bytewise copy of the object would refer to
    // the source's bytes. After growth it stays on the heap, even when emptied by clear(), until
    // Release() or a move out.
    T* Data = Inline();
    uint32 Size = 0;
    uint32 Capacity = N;
    // Raw bytes, so no T is constructed until an element is added.
    alignas(T) unsigned char InlineBytes[N * sizeof(T)];
};

template <uint32 NumInlineElements>
struct TInlineAllocator
{
    template <typename T>
    using ForElementType = TInlineStorage<T, NumInlineElements>;
};

template <typename T, typename Allocator = FDefaultAllocator>
class TArray
{
public:
    using ElementType = T;
    TArray() = default;
    TArray(std::initializer_list<T> Init) : Items(Init) {}
    TArray(const T* Ptr, int32 Count) : Items(Ptr, Ptr + Count) {}

    int32 Num() const { return int32(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    // Indexing makes no check of its own; callers with an uncertain index ask here first.
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    T& operator[](int32 Index) { return Items[size_t(Index)]; }
    const T& operator[](int32 Index) const { return Items[size_t(Index)]; }
    // FromEnd counts back from the last element: with 5 elements, Last(1) is index 3. It must be
    // below Num().
    T& Last(int32 FromEnd = 0) { return Items[Items.size() - 1 - size_t(FromEnd)]; }
    const T& Last(int32 FromEnd = 0) const { return Items[Items.size() - 1 - size_t(FromEnd)]; }
    T* GetData() { return Items.data(); }
    const T* GetData() const { return Items.data(); }

    int32 Add(const T& Item) { Items.push_back(Item); return Num() - 1; }
    int32 Add(T&& Item) { Items.push_back(std::move(Item)); return Num() - 1; }
    template <typename... ArgsType>
    int32 Emplace(ArgsType&&... Args) { Items.emplace_back(std::forward<ArgsType>(Args)...); return Num() - 1; }
    // Returns the index of the first equal element, or of the new one. The search is linear.
    int32 AddUnique(const T& Item) { const int32 I = Find(Item); return I != INDEX_NONE ? I : Add(Item); }
    void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
    void Insert(const T& Item, int32 Index) { Items.insert(Items.begin() + Index, Item); }
    void SetNum(int32 NewNum) { Items.resize(size_t(NewNum)); }
    void Reserve(int32 Count) { Items.reserve(size_t(Count)); }
    // Moved out before its slot is destroyed; the array must not be empty.
    T Pop() { T Item = std::move(Items.back()); Items.pop_back(); return Item; }
    void RemoveAt(int32 Index, int32 Count = 1) { Items.erase(Items.begin() + Index, Items.begin() + Index + Count); }
    int32 Remove(const T& Item)
    {
        // Packs the kept elements to the front in their order and returns the new end. Removing 3
        // from 3 5 3 7 leaves 5 7 in front, so the count returned is 4 - 2 = 2.
        const auto It = std::remove(Items.begin(), Items.end(), Item);
        const int32 Removed = int32(Items.end() - It);
        Items.erase(It, Items.end());
        return Removed;
    }
    // Empty releases the storage; Reset keeps it.
    void Empty() { decltype(Items)().swap(Items); }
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

    // Adding elements may reallocate and invalidate these iterators, so a range-for must not grow
    // the array it walks.
    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    bool operator==(const TArray& Other) const { return Items == Other.Items; }
    bool operator!=(const TArray& Other) const { return Items != Other.Items; }

private:
    typename Allocator::template ForElementType<T> Items;
};
