#pragma once
// A reference to an object that does not keep it alive and reads null once the object is
// destroyed. It remembers the object's registry slot and the serial number the object was
// given when it was made, so an object made later in the same slot (or at the same address)
// is never mistaken for the one that is gone.
#include "CoreUObject/Object.h"
#include <cstddef>

class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object);

    // The object, or null when none was given or it has been destroyed.
    UObject* Get() const;
    bool IsValid() const { return Get() != nullptr; }
    void Reset();

private:
    int32 ObjectIndex = INDEX_NONE;
    uint64 SerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(T* Object) : Weak(Object) {}

    T* Get() const { return static_cast<T*>(Weak.Get()); }
    bool IsValid() const { return Weak.IsValid(); }
    void Reset() { Weak.Reset(); }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    // Compares the object it reads now: a reference to a destroyed object equals null.
    friend bool operator==(const TWeakObjectPtr& Weak, const T* Object) { return Weak.Get() == Object; }
    friend bool operator==(const TWeakObjectPtr& Weak, std::nullptr_t) { return !Weak.IsValid(); }

private:
    FWeakObjectPtr Weak;
};
