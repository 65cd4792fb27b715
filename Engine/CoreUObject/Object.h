#pragma once
// UObject: the base of every reflected engine and game object.
#include "Core/Array.h"
#include "Core/Text.h"
#include "CoreUObject/ObjectMacros.h"
#include <functional>

class UClass;
class UFunction;
class UObject;
class FClassBuilder;
template <typename TClass>
class TClassBuilder;

// The construction in progress. NewObject pushes one; constructors read it through Get().
class FObjectInitializer
{
public:
    FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
        : Class(InClass), Outer(InOuter), Name(std::move(InName)), Flags(InFlags) {}
    static FObjectInitializer& Get();
    UClass* GetClass() const { return Class; }
    // The outer owns the object: destroying an object destroys every object inside it first,
    // last made first.
    UObject* GetOuter() const { return Outer; }
    const FName& GetName() const { return Name; }
    EObjectFlags GetFlags() const { return Flags; }

private:
    friend class FObjectRegistry;
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
};

class UObject
{
public:
    using Super = UObject;
    using ThisClass = UObject;
    static UClass* StaticClass();
    static void RegisterClass(TClassBuilder<UObject>& Class);
    static constexpr const char* StaticClassCppName() { return "UObject"; }
    template <typename TAny>
    friend UObject* ReflectedClassProbe(UObject*, TReflectedClassTag<UObject>, TAny);

    UObject();
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;
    virtual ~UObject();

    // From pools by size, so that objects made one after another lie side by side in memory.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Block, std::size_t Size);

    UClass* GetClass() const { return Class; }
    // The outer owns the object: destroying an object destroys every object inside it first,
    // last made first.
    UObject* GetOuter() const { return Outer; }
    const FString& GetName() const { return Name.GetPlainString(); }
    const FName& GetFName() const { return Name; }
    // Outer names joined with '.', leaving out outers that are path roots (worlds).
    virtual FString GetPathName() const;
    virtual bool IsPathRoot() const { return false; }
    bool HasAnyFlags(EObjectFlags Mask) const { return (Flags & Mask) != 0; }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
    bool IsA(const UClass* SomeBase) const;
    template <typename T>
    bool IsA() const { return IsA(T::StaticClass()); }

    UFunction* FindFunction(const FName& Name) const;
    // A missing function is a programming error: it aborts.
    UFunction* FindFunctionChecked(const FName& Name) const;
    // Runs a function or event through a parameter frame laid out by the function (null for none).
    // A script body found on the object's class runs in place of the native body.
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    // The object's native implementation of an interface, passing over interfaces that only
    // a script class implements; null when there is none.
    void* GetNativeInterfaceAddress(const UClass* InterfaceClass) const;
    // Whether the object's class implements an interface at all (natively or in script).
    bool ImplementsInterface(const UClass* InterfaceClass) const;

    // A subobject made from this object's constructor, owned by this object.
    template <typename T>
    T* CreateDefaultSubobject(const FName& SubobjectName);
    UObject* CreateDefaultSubobject(UClass* SubobjectClass, const FName& SubobjectName);

protected:
    // Told about each default subobject created from this object's constructor.
    virtual void OnDefaultSubobjectCreated(UObject* Subobject) {}

private:
    friend class FObjectRegistry;
    friend class FObjectHash;
    UClass* Class = nullptr;
    UObject* Outer = nullptr;
    FName Name;
    EObjectFlags Flags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    TArray<UObject*> InnerObjects;
    // The next object in the same bucket of the name index.
    UObject* HashNext = nullptr;
};

// Makes an object of a class (native or script). Null for no class, an abstract class or an
// interface. An empty name gets a unique one made from the class name.
UObject* StaticConstructObject(UClass* Class, UObject* Outer = nullptr, FName Name = FName(),
                               EObjectFlags Flags = RF_NoFlags);

// Forgets the counters behind generated names ("Class_0", "Class_1"...), so that objects made
// afterwards are named as in a fresh process. For an engine that has destroyed every object.
void ResetGeneratedObjectNames();

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = FName(), EObjectFlags Flags = RF_NoFlags)
{
    return static_cast<T*>(StaticConstructObject(Class ? Class : T::StaticClass(), Outer, std::move(Name), Flags));
}

template <typename T>
T* UObject::CreateDefaultSubobject(const FName& SubobjectName)
{
    return static_cast<T*>(CreateDefaultSubobject(T::StaticClass(), SubobjectName));
}

template <typename T>
T* Cast(UObject* Obj)
{
    return Obj && Obj->IsA(T::StaticClass()) ? static_cast<T*>(Obj) : nullptr;
}
template <typename T>
const T* Cast(const UObject* Obj)
{
    return Obj && Obj->IsA(T::StaticClass()) ? static_cast<const T*>(Obj) : nullptr;
}

// Live objects in creation order (class defaults and their subobjects left out).
void GetObjectsOfClass(const UClass* Class, TArray<UObject*>& Results, bool bIncludeDerivedClasses = true);
// The objects inside Outer and, with bIncludeNestedObjects, the objects inside those, and so on.
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true);
// Moves the objects inside Outer that Select picks behind the others, each group keeping its
// order. Destroyed afterwards last made first, each is then found at the end of its outer's
// list: a batch of destructions costs one pass over the list, not one per object.
void MoveInnersToEnd(UObject* Outer, const std::function<bool(const UObject*)>& Select);
// Visits every live object, class defaults and their subobjects included, in creation order.
// The visitor must neither make nor destroy objects.
void ForEachObject(const std::function<void(UObject*)>& Visit);
// The same for the objects whose class Wanted picks; Wanted is asked once for each run of
// objects of one class, and objects of other classes are passed over without being read.
void ForEachObjectOfClasses(const std::function<bool(const UClass*)>& Wanted, const std::function<void(UObject*)>& Visit);
// The live object of a class whose path name equals Path (ignoring case), or null.
UObject* StaticFindObject(const UClass* Class, const FString& Path);

// The live objects of T and its subclasses, as T*, in creation order.
template <typename T>
class TObjectRange
{
public:
    TObjectRange()
    {
        TArray<UObject*> Found;
        GetObjectsOfClass(T::StaticClass(), Found);
        for (UObject* Obj : Found)
            Objects.Add(static_cast<T*>(Obj));
    }
    auto begin() const { return Objects.begin(); }
    auto end() const { return Objects.end(); }

private:
    TArray<T*> Objects;
};
