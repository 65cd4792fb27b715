#pragma once
// TSharedPtr / TSharedRef: reference-counted ownership with the engine's names.
//
// An owner that keeps many objects in storage of its own (a JSON document, say) points at them
// with lent pointers. A lent pointer counts nothing, so the owner's own storage never keeps the
// owner alive; but any copy or conversion of one shares the owner, so a pointer that a caller
// takes out keeps the owner, and so its object, alive. Moving a pointer hands on what it holds,
// lent or owning, as it is: that is how the owner's storage moves its pointers about.
#include <memory>
#include <utility>

template <typename T>
class TSharedRef;

template <typename T>
class TSharedPtr
{
public:
    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}
    explicit TSharedPtr(std::shared_ptr<T> In) : Ptr(std::move(In)) {}
    TSharedPtr(const TSharedPtr& Other) : Ptr(Other.Shared()) {}
    TSharedPtr(TSharedPtr&& Other) noexcept : Ptr(std::move(Other.Ptr)), Lender(std::exchange(Other.Lender, nullptr)) {}
    template <typename U>
    TSharedPtr(const TSharedPtr<U>& Other) : Ptr(Other.Shared()) {}
    template <typename U>
    TSharedPtr(const TSharedRef<U>& Other) : Ptr(Other.GetStd()) {}
    TSharedPtr& operator=(const TSharedPtr& Other)
    {
        if (this != &Other)
        {
            Ptr = Other.Shared();
            Lender = nullptr;
        }
        return *this;
    }
    TSharedPtr& operator=(TSharedPtr&& Other) noexcept
    {
        Ptr = std::move(Other.Ptr);
        Lender = std::exchange(Other.Lender, nullptr);
        return *this;
    }

    // Points at Object, one of Owner's own, without counting. Owner must stay where it is.
    static TSharedPtr Lent(T* Object, const std::weak_ptr<void>& Owner)
    {
        TSharedPtr Made(std::shared_ptr<T>(std::shared_ptr<void>(), Object));
        Made.Lender = &Owner;
        return Made;
    }
    // This pointer as Owner's storage should keep it: lent when the object is Owner's own (it
    // shares Owner's count), owning otherwise.
    TSharedPtr HeldBy(const std::weak_ptr<void>& Owner) const
    {
        if (Lender == &Owner)
            return Lent(Ptr.get(), Owner);
        TSharedPtr Owning(Shared());
        if (Owning.Ptr && !Owner.owner_before(Owning.Ptr) && !Owning.Ptr.owner_before(Owner))
            return Lent(Owning.Ptr.get(), Owner);
        return Owning;
    }
    bool IsLent() const { return Lender != nullptr; }

    bool IsValid() const { return bool(Ptr); }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return Ptr.get(); }
    T* operator->() const { return Ptr.get(); }
    T& operator*() const { return *Ptr; }
    void Reset()
    {
        Ptr.reset();
        Lender = nullptr;
    }
    TSharedRef<T> ToSharedRef() const { return TSharedRef<T>(Shared()); }
    // A standard pointer that keeps the object alive.
    std::shared_ptr<T> GetStd() const { return Shared(); }

private:
    template <typename U>
    friend class TSharedPtr;

    std::shared_ptr<T> Ptr;  // counts nothing when lent
    const std::weak_ptr<void>* Lender = nullptr;  // the owner of a lent pointer

    std::shared_ptr<T> Shared() const { return Lender ? std::shared_ptr<T>(Lender->lock(), Ptr.get()) : Ptr; }
};

// Never null once made, and never lent.
template <typename T>
class TSharedRef
{
public:
    explicit TSharedRef(std::shared_ptr<T> In) : Ptr(std::move(In)) {}
    template <typename U>
    TSharedRef(const TSharedRef<U>& Other) : Ptr(Other.GetStd()) {}

    T* operator->() const { return Ptr.get(); }
    T& operator*() const { return *Ptr; }
    T& Get() const { return *Ptr; }
    const std::shared_ptr<T>& GetStd() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

template <typename T, typename... ArgsType>
TSharedRef<T> MakeShared(ArgsType&&... Args)
{
    return TSharedRef<T>(std::make_shared<T>(std::forward<ArgsType>(Args)...));
}
