#pragma once
// TSharedPtr / TSharedRef: reference-counted ownership with the engine's names.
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
    template <typename U>
    TSharedPtr(const TSharedPtr<U>& Other) : Ptr(Other.GetStd()) {}
    template <typename U>
    TSharedPtr(const TSharedRef<U>& Other) : Ptr(Other.GetStd()) {}

    bool IsValid() const { return bool(Ptr); }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return Ptr.get(); }
    T* operator->() const { return Ptr.get(); }
    T& operator*() const { return *Ptr; }
    void Reset() { Ptr.reset(); }
    TSharedRef<T> ToSharedRef() const { return TSharedRef<T>(Ptr); }
    const std::shared_ptr<T>& GetStd() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

// Never null once made.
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
