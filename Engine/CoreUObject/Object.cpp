/*
 * Makes, names, finds and destroys reflected objects, and runs their functions.
 * StaticConstructObject pushes an initializer on a stack, and the UObject constructor reads its
 * identity from the top of it, so objects can only be made that way. The same step enters the
 * object in the registry, the name hash and its outer's list; the destructor undoes all three.
 * Registry slots feed weak references and the passes over objects, while the name hash serves path
 * lookup and unique names. Script defaults and script construction run only once the C++
 * constructors are done.
 */
#include "CoreUObject/Object.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/ObjectHash.h"
#include "CoreUObject/WeakObjectPtr.h"
#include <cstdio>
#include <cstdlib>
#include <vector>

// Every object ever made, in creation order; a destroyed object leaves an empty slot.
class FObjectRegistry
{
public:
    static std::vector<UObject*>& Objects()
    {
        static std::vector<UObject*> All;
        return All;
    }
    // A stack because constructors may make subobjects: each nested construction pushes its own
    // initializer, and the outer one is on top again when it ends.
    static std::vector<FObjectInitializer*>& Constructions()
    {
        static std::vector<FObjectInitializer*> Stack;
        return Stack;
    }
    // Beside each slot, the serial number of the object made in it; weak references compare it.
    static std::vector<uint64>& SerialNumbers()
    {
        static std::vector<uint64> Serials;
        return Serials;
    }
    // Beside each slot, the class of the object in it, so that a pass can pick objects by class
    // without reading them.
    static std::vector<UClass*>& Classes()
    {
        static std::vector<UClass*> OfSlots;
        return OfSlots;
    }
    static void Add(UObject* Obj)
    {
        // Starts at 1 so that 0 can mean no object, and never repeats, so a slot used again gets a
        // different number.
        static uint64 NextSerialNumber = 1;
        Obj->InternalIndex = int32(Objects().size());
        Objects().push_back(Obj);
        SerialNumbers().push_back(NextSerialNumber++);
        Classes().push_back(Obj->Class);
    }
    // The three lists shrink together to stay parallel. With objects A, B, C, removing B leaves an
    // empty slot so that C keeps its index; removing C then drops both slots.
    static void Remove(UObject* Obj)
    {
        auto& All = Objects();
        if (Obj->InternalIndex >= 0 && size_t(Obj->InternalIndex) < All.size())
            All[size_t(Obj->InternalIndex)] = nullptr;
        // Trailing empty slots are dropped so that make-and-destroy loops do not grow the list.
        while (!All.empty() && !All.back())
        {
            All.pop_back();
            SerialNumbers().pop_back();
            Classes().pop_back();
        }
    }
    static int32 IndexOf(const UObject* Obj) { return Obj->InternalIndex; }
    static uint64 SerialNumberAt(int32 Index)
    {
        return Index >= 0 && size_t(Index) < Objects().size() && Objects()[size_t(Index)]
                   ? SerialNumbers()[size_t(Index)]
                   : 0;
    }
    static const TArray<UObject*>& InnersOf(const UObject* Outer) { return Outer->InnerObjects; }
    static TArray<UObject*>& InnersOf(UObject* Outer) { return Outer->InnerObjects; }
    static bool HasInnerNamed(const UObject* Outer, const FName& Name)
    {
        if (!Outer)
            return false;
        bool bFound = false;
        FObjectHash::ForEachNamed(FObjectHash::PathParentOf(Outer), Name, [&](UObject* Inner, uint64) {
            // Objects with different outers can share a path parent, so the outer itself is
            // compared. Returning false on a match ends the walk, as a later entry would overwrite
            // bFound.
            bFound = Inner->Outer == Outer;
            return !bFound;
        });
        return bFound;
    }
    // Runs from the UObject constructor, before any derived constructor body, which can therefore
    // already use the class, outer, name and flags. Class must be set before Add, which copies it
    // into the class list.
    static void Init(UObject* Obj)
    {
        auto& Stack = Constructions();
        if (Stack.empty())
        {
            std::fprintf(stderr, "Fatal: an object was constructed outside NewObject\n");
            std::abort();
        }
        const FObjectInitializer& Init = *Stack.back();
        Obj->Class = Init.Class;
        Obj->Outer = Init.Outer;
        Obj->Name = Init.Name;
        Obj->Flags = Init.Flags;
        Add(Obj);
        FObjectHash::Add(Obj);
        if (Obj->Outer)
            Obj->Outer->InnerObjects.Add(Obj);
    }
};

FWeakObjectPtr::FWeakObjectPtr(const UObject* Object)
{
    if (!Object)
        return;
    ObjectIndex = FObjectRegistry::IndexOf(Object);
    SerialNumber = FObjectRegistry::SerialNumberAt(ObjectIndex);
    if (SerialNumber == 0)
        ObjectIndex = INDEX_NONE;
}

// An index alone could name a newer object. If the object in slot 5 had serial 9 and a later one
// in that slot has 10, a reference holding 5 and 9 gives null.
UObject* FWeakObjectPtr::Get() const
{
    if (SerialNumber == 0 || FObjectRegistry::SerialNumberAt(ObjectIndex) != SerialNumber)
        return nullptr;
    return FObjectRegistry::Objects()[size_t(ObjectIndex)];
}

void FWeakObjectPtr::Reset()
{
    ObjectIndex = INDEX_NONE;
    SerialNumber = 0;
}

FObjectInitializer& FObjectInitializer::Get()
{
    auto& Stack = FObjectRegistry::Constructions();
    if (Stack.empty())
    {
        std::fprintf(stderr, "Fatal: FObjectInitializer::Get outside a construction\n");
        std::abort();
    }
    return *Stack.back();
}

UObject::UObject() { FObjectRegistry::Init(this); }
UObject::UObject(const FObjectInitializer&) { FObjectRegistry::Init(this); }
UObject::~UObject()
{
    // The list is taken away before the children are deleted: each child's destructor searches its
    // outer's list to remove itself, and would otherwise change the array this loop walks.
    // Children go last first, while this object is still registered.
    TArray<UObject*> Inner = std::move(InnerObjects);
    InnerObjects.Reset();
    for (int32 I = Inner.Num() - 1; I >= 0; --I)
        delete Inner[I];
    if (Outer)
    {
        // Searched from the end: objects mostly go last made first, so this is the last one.
        TArray<UObject*>& Siblings = Outer->InnerObjects;
        for (int32 I = Siblings.Num() - 1; I >= 0; --I)
            if (Siblings[I] == this)
            {
                Siblings.RemoveAt(I);
                break;
            }
    }
    FObjectHash::Forget(this);
    FObjectRegistry::Remove(this);
}

// A path root contributes no segment, so an object A directly inside one has the path "A", and its
// inner B has "A.B".
FString UObject::GetPathName() const
{
    if (IsPathRoot())
        return FString();
    const FString OuterPath = Outer ? Outer->GetPathName() : FString();
    return OuterPath.IsEmpty() ? GetName() : OuterPath + TEXT(".") + GetName();
}

bool UObject::IsA(const UClass* SomeBase) const { return Class && Class->IsChildOf(SomeBase); }

UFunction* UObject::FindFunction(const FName& FunctionName) const
{
    return Class ? Class->FindFunctionByName(FunctionName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(const FName& FunctionName) const
{
    UFunction* Function = FindFunction(FunctionName);
    if (!Function)
    {
        std::fprintf(stderr, "Fatal: %s has no function %s\n", GetName().ToUTF8().c_str(),
                     FunctionName.ToString().ToUTF8().c_str());
        std::abort();
    }
    return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    if (!Function)
        return;
    // A caller may pass no frame for a function that has parameters; give it a default one.
    if (!Parms && Function->ParmsSize > 0)
    {
        FParamFrame Frame(Function);
        ProcessEvent(Function, Frame.Data());
        return;
    }
    // The body is looked up by name on the object's own class, so a script body wins over the
    // function's native code. With neither, the call does nothing.
    if (const FScriptBody* Body = Class->FindScriptBody(Function->GetFName()))
        (*Body)(this, Function, Parms);
    else if (Function->Native)
        Function->Native(this, Parms);
}

// Interfaces implemented by script have no native address and are passed over, so this can return
// null where ImplementsInterface returns true.
void* UObject::GetNativeInterfaceAddress(const UClass* InterfaceClass) const
{
    for (const UClass* C = Class; C; C = C->GetSuperClass())
        for (const FImplementedInterface& I : C->GetInterfaces())
            if (!I.bImplementedByScript && I.NativeCast && I.Class->IsChildOf(InterfaceClass))
                return I.NativeCast(const_cast<UObject*>(this));
    return nullptr;
}

bool UObject::ImplementsInterface(const UClass* InterfaceClass) const
{
    for (const UClass* C = Class; C; C = C->GetSuperClass())
        for (const FImplementedInterface& I : C->GetInterfaces())
            if (I.Class->IsChildOf(InterfaceClass))
                return true;
    return false;
}

// Can be called from a constructor, since Init has already set the flags that IsTemplate depends
// on. The result is null when the class is null, abstract or an interface.
UObject* UObject::CreateDefaultSubobject(UClass* SubobjectClass, const FName& SubobjectName)
{
    // Subobjects of a template are templates too, and never live objects.
    const EObjectFlags SubFlags = IsTemplate() ? RF_ArchetypeObject : RF_NoFlags;
    UObject* Sub = StaticConstructObject(SubobjectClass, this, SubobjectName, SubFlags);
    if (Sub)
        OnDefaultSubobjectCreated(Sub);
    return Sub;
}

namespace
{
TMap<FString, int32>& GeneratedNameCounters()
{
    static TMap<FString, int32> Counters;
    return Counters;
}

// Class name and a counter, skipping names that an object in the same outer already has
// (one may have been given that name explicitly).
FName MakeUniqueName(UClass* Class, UObject* Outer)
{
    // The counter is shared by all outers. With class name Foo and the counter at 4, Foo_4 is
    // tried first, then Foo_5 if the outer already holds a Foo_4.
    int32& Next = GeneratedNameCounters().FindOrAdd(Class->GetName());
    for (;;)
    {
        FName Candidate(Class->GetName() + TEXT("_") + FString::FromInt(Next++));
        if (!FObjectRegistry::HasInnerNamed(Outer, Candidate))
            return Candidate;
    }
}

void ApplyScriptDefaults(UObject* Obj, const UClass* Class)
{
    if (!Class || Class->IsNative())
        return;
    // Parents go first so that the more derived value stays: if a parent script class sets 100 and
    // its child sets 50, the object ends with 50. The recursion stops at the first native class.
    ApplyScriptDefaults(Obj, Class->GetSuperClass());
    for (const auto& Default : Class->GetScriptDefaults())
        if (const FProperty* P = Class->FindPropertyByName(Default.Key))
        {
            FString Error;
            P->ImportText(Default.Value, P->ContainerPtrToValuePtr(Obj), Error);
        }
}

void RunScriptConstruction(UObject* Obj, const UClass* Class)
{
    if (!Class || Class->IsNative())
        return;
    RunScriptConstruction(Obj, Class->GetSuperClass());
    if (Class->GetScriptConstruction())
        Class->GetScriptConstruction()(Obj);
}
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    if (!Class)
        return nullptr;
    const bool bDefault = (Flags & RF_ClassDefaultObject) != 0;
    // Only a class default object may be made of an abstract or interface class.
    if (!bDefault && Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface))
        return nullptr;
    if (Name.IsNone())
        Name = MakeUniqueName(Class, Outer);
    FObjectInitializer Init(Class, Outer, Name, Flags);
    auto& Stack = FObjectRegistry::Constructions();
    Stack.push_back(&Init);
    UObject* Obj = Class->CreateObject(Init);
    Stack.pop_back();
    if (Obj)
    {
        // Done after the C++ constructors, so script defaults replace the values those set.
        // Templates get the defaults too, but never run script construction.
        ApplyScriptDefaults(Obj, Class);
        if (!Obj->IsTemplate())
            RunScriptConstruction(Obj, Class);
    }
    return Obj;
}

void GetObjectsOfClass(const UClass* Class, TArray<UObject*>& Results, bool bIncludeDerivedClasses)
{
    for (UObject* Obj : FObjectRegistry::Objects())
    {
        if (!Obj || Obj->IsTemplate())
            continue;
        if (bIncludeDerivedClasses ? Obj->IsA(Class) : Obj->GetClass() == Class)
            Results.Add(Obj);
    }
}

namespace
{
// Visits every object whose path could be Rest below Parent, going down the name index one
// segment at a time. A name may itself hold a '.', so every split is tried.
template <typename FVisit>
void ForEachPathCandidate(const UObject* Parent, std::u16string_view Rest, FVisit& Visit)
{
    // For "A.B.C" the segments tried are "A", "A.B" and "A.B.C", each followed by a search for
    // what remains below the objects found. A segment that is no existing name ends that branch at
    // once.
    for (size_t End = 0; End <= Rest.size(); ++End)
    {
        FName Segment;
        if ((End < Rest.size() && Rest[End] != u'.') || !FName::FindExisting(Rest.substr(0, End), Segment))
            continue;
        const bool bLast = End == Rest.size();
        FObjectHash::ForEachNamed(Parent, Segment, [&](UObject* Obj, uint64 Sequence) {
            if (bLast)
                Visit(Obj, Sequence);
            else if (!Obj->IsPathRoot())
                ForEachPathCandidate(Obj, Rest.substr(End + 1), Visit);
            return true;
        });
    }
}
}

UObject* StaticFindObject(const UClass* Class, const FString& Path)
{
    // An empty path names nothing; without this it would match a world, whose own path is empty.
    if (Path.IsEmpty())
        return nullptr;
    // Of all the objects with that path, the first made.
    UObject* Found = nullptr;
    uint64 FoundSequence = 0;
    auto Visit = [&](UObject* Obj, uint64 Sequence) {
        // The cheap tests come first; building the full path to confirm the candidate is left for
        // last.
        if ((!Found || Sequence < FoundSequence) && !Obj->IsTemplate() && (!Class || Obj->IsA(Class)) &&
            Obj->GetPathName() == Path)
        {
            Found = Obj;
            FoundSequence = Sequence;
        }
    };
    ForEachPathCandidate(nullptr, Path.View(), Visit);
    return Found;
}

// Appends to Results, each object ahead of its own inners. Templates are included, unlike in
// GetObjectsOfClass.
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
{
    if (!Outer)
        return;
    for (UObject* Inner : FObjectRegistry::InnersOf(Outer))
    {
        Results.Add(Inner);
        if (bIncludeNestedObjects)
            GetObjectsWithOuter(Inner, Results, true);
    }
}

// Keeps the relative order in both groups: a, X, b, Y with X and Y selected becomes a, b, X, Y. As
// the destructor deletes inners from the end, the selected ones then go first.
void MoveInnersToEnd(UObject* Outer, const std::function<bool(const UObject*)>& Select)
{
    if (!Outer)
        return;
    TArray<UObject*>& Inners = FObjectRegistry::InnersOf(Outer);
    TArray<UObject*> Selected;
    int32 Kept = 0;
    for (int32 I = 0; I < Inners.Num(); ++I)
        if (Select(Inners[I]))
            Selected.Add(Inners[I]);
        else
            Inners[Kept++] = Inners[I];
    Inners.SetNum(Kept);
    Inners.Append(Selected);
}

// Wanted is asked again whenever the class changes between neighbouring live objects, so classes
// A, A, B, A ask three times. ClearReferencesToObjects relies on this: its Wanted sets the
// property list that the following visits use, so answers must not be cached per class.
void ForEachObjectOfClasses(const std::function<bool(const UClass*)>& Wanted, const std::function<void(UObject*)>& Visit)
{
    const std::vector<UObject*>& All = FObjectRegistry::Objects();
    const std::vector<UClass*>& Classes = FObjectRegistry::Classes();
    const UClass* LastClass = nullptr;
    bool bWanted = false;
    for (size_t I = 0; I < All.size(); ++I)
    {
        if (!All[I])
            continue;
        if (Classes[I] != LastClass)
        {
            LastClass = Classes[I];
            bWanted = Wanted(LastClass);
        }
        if (bWanted)
            Visit(All[I]);
    }
}

// Visit must not make or destroy objects, since that changes the list being iterated.
void ForEachObject(const std::function<void(UObject*)>& Visit)
{
    for (UObject* Obj : FObjectRegistry::Objects())
        if (Obj)
            Visit(Obj);
}

// Numbering starts over, but MakeUniqueName still skips names that live objects in the same outer
// hold.
void ResetGeneratedObjectNames() { GeneratedNameCounters().Empty(); }
