/*
 * Runs the reflection system: it records classes and their members, answers lookups by name and
 * lays out the memory for calls. Registration adds a class to the registry, lets the builder
 * append properties, functions and interfaces, then settles inherited interface flags. Lookups
 * walk from a class towards its root and remember the answer, misses included, until a shared
 * generation counter moves. Code that changes members, interfaces or script bodies must therefore
 * bump that counter. The registry owns the classes, and default objects are deleted before the
 * classes they belong to.
 */
#include "CoreUObject/Class.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The constructor of UClass copies its parent's config name, so classes below UObject start with
// this one until they set their own.
IMPLEMENT_CLASS(UObject, "/Script/CoreUObject")
void UObject::RegisterClass(TClassBuilder<UObject>& Class) { Class.Config(TEXT("Engine")); }

IMPLEMENT_CLASS(UInterface, "/Script/CoreUObject")
void UInterface::RegisterClass(TClassBuilder<UInterface>& Class) { Class.Flags(CLASS_Abstract | CLASS_Interface); }

// ---- UFunction and parameter frames ----------------------------------------------------------

const FProperty* UFunction::GetReturnProperty() const
{
    // AddSignature appends the return value after the parameters, so looking at the last entry is
    // enough. A function without a result gives null.
    return !Params.IsEmpty() && Params.Last().HasAnyPropertyFlags(CPF_ReturnParm) ? &Params.Last() : nullptr;
}

const FProperty* UFunction::FindParam(const FName& ParamName) const
{
    for (const FProperty& P : Params)
        if (P.Name == ParamName)
            return &P;
    return nullptr;
}

FParamFrame::FParamFrame(const UFunction* InFunction) : Function(InFunction)
{
    const size_t Align = size_t(std::max(Function->ParmsAlign, 1));
    const size_t Size = size_t(std::max(Function->ParmsSize, 0));
    // A frame of up to 64 bytes with ordinary alignment needs no allocation.
    if (Size <= InlineSize && Align <= alignof(std::max_align_t))
    {
        std::memset(Inline, 0, Size);
        Buffer = Inline;
    }
    else
    {
        Storage = std::make_unique<uint8[]>(Size + Align);
        const uintptr_t Raw = reinterpret_cast<uintptr_t>(Storage.get());
        // Rounds up to the next multiple of Align, which the extra Align bytes leave room for:
        // with Align 32 and a block at 1040, the frame starts at 1056.
        Buffer = reinterpret_cast<void*>((Raw + Align - 1) / Align * Align);
    }
    // Both buffers start zeroed, but types with constructors still need a real value before a
    // thunk assigns to them.
    for (const FProperty& P : Function->Params)
        P.Type->Construct(P.ContainerPtrToValuePtr(Buffer));
}

FParamFrame::~FParamFrame()
{
    // Runs before the members are destroyed, so a heap buffer in Storage is still there.
    for (const FProperty& P : Function->Params)
        P.Type->Destruct(P.ContainerPtrToValuePtr(Buffer));
}

// ---- UEnum -------------------------------------------------------------------------------------

int64 UEnum::GetValueByNameString(const FString& Text) const
{
    for (const auto& Entry : Names)
    {
        if (Entry.Key == Text)
            return Entry.Value;
        // Entries are stored qualified. In EIngredType::IT_PLANT the colons are found at 11, so
        // Mid(13) gives IT_PLANT to compare with the short form.
        int32 Colon = Entry.Key.Find(TEXT("::"));
        if (Colon != INDEX_NONE && Entry.Key.Mid(Colon + 2) == Text)
            return Entry.Value;
    }
    return INDEX_NONE;
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
    // When several entries share a value, the first one listed gives the name.
    for (const auto& Entry : Names)
        if (Entry.Value == Value)
            return Entry.Key;
    return FString();
}

FString UEnum::GetShortNameByValue(int64 Value) const
{
    const FString Full = GetNameStringByValue(Value);
    const int32 Colon = Full.Find(TEXT("::"));
    // An unknown value gives an empty Full, which has no colons and is returned as it is.
    return Colon == INDEX_NONE ? Full : Full.Mid(Colon + 2);
}

// Takes the last entry rather than searching for the largest, which relies on ascending values as
// RegisterEnum produces them. The generated _MAX entry counts too.
int64 UEnum::GetMaxEnumValue() const { return Names.IsEmpty() ? 0 : Names.Last().Value; }

// ---- UClass ------------------------------------------------------------------------------------


template <typename V, typename FCompute>
V UClass::CachedLookup(TLookupCache<V>& Cache, const FName& Key, FCompute&& Compute) const
{
    // One changed class can affect the lookups of others, so the whole cache is dropped when the
    // counter has moved. A new cache has generation 0 while the counter starts at 1, so its first
    // use passes through here as well.
    if (Cache.Generation != ReflectionGeneration)
    {
        Cache.Entries.clear();
        Cache.Generation = ReflectionGeneration;
    }
    if (const auto It = Cache.Entries.find(Key.GetComparisonIndex()); It != Cache.Entries.end())
        return It->second;
    const V Found = Compute();
    // A null result is stored too, so repeated questions about an absent name do not walk the
    // classes again. The comparison index as key makes spellings that differ in case share an
    // entry.
    Cache.Entries.emplace(Key.GetComparisonIndex(), Found);
    return Found;
}

UClass::UClass(FString InName, FString InPackage, UClass* InSuper, uint32 InFlags, FFactory InFactory)
    : Name(std::move(InName)), Package(std::move(InPackage)), SuperClass(InSuper), ClassFlags(InFlags), Factory(InFactory)
{
    // Copied once, so the parent's registration must have set its config name before a child is
    // constructed.
    if (SuperClass)
        ConfigName = SuperClass->ConfigName;
}

UClass::~UClass() = default;

// A class counts as a child of itself. A null Base gives false, since the loop ends before
// comparing null.
bool UClass::IsChildOf(const UClass* Base) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
        if (C == Base)
            return true;
    return false;
}

UClass* UClass::GetNativeClass()
{
    UClass* C = this;
    while (C && !C->IsNative())
        C = C->SuperClass;
    return C;
}

TArray<const FProperty*> UClass::GetAllProperties() const
{
    // Recursing first puts the root's properties at the front. The pointers lead into each class's
    // own array.
    TArray<const FProperty*> Out = SuperClass ? SuperClass->GetAllProperties() : TArray<const FProperty*>();
    for (const FProperty& P : Properties)
        Out.Add(&P);
    return Out;
}

const FProperty* UClass::FindPropertyByName(const FName& PropertyName) const
{
    return CachedLookup(PropertyCache, PropertyName, [&]() -> const FProperty* {
        // The nearest class wins, so a property hides one of the same name in a parent.
        for (const UClass* C = this; C; C = C->SuperClass)
            for (const FProperty& P : C->Properties)
                if (P.Name == PropertyName)
                    return &P;
        return nullptr;
    });
}

UFunction* UClass::FindFunctionByName(const FName& FunctionName) const
{
    return CachedLookup(FunctionCache, FunctionName, [&] { return FindFunctionUncached(FunctionName); });
}

UFunction* UClass::FindFunctionUncached(const FName& FunctionName) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        for (const auto& F : C->Functions)
            if (F->Name == FunctionName)
                return F.get();
        // The interface is asked through its own cached lookup, which also covers its parents.
        // Interfaces of this class come before the functions of its superclass.
        for (const FImplementedInterface& I : C->Interfaces)
            if (UFunction* F = I.Class->FindFunctionByName(FunctionName))
                return F;
    }
    return nullptr;
}

TArray<UFunction*> UClass::GetAllFunctions() const
{
    TArray<UFunction*> Out;
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        // Walks in the same order as FindFunctionUncached and skips names already seen, so the
        // list holds the function a lookup by name would find.
        for (const auto& F : C->Functions)
            if (!Out.ContainsByPredicate([&](UFunction* Seen) { return Seen->Name == F->Name; }))
                Out.Add(F.get());
        for (const FImplementedInterface& I : C->Interfaces)
            for (UFunction* F : I.Class->GetAllFunctions())
                if (!Out.ContainsByPredicate([&](UFunction* Seen) { return Seen->Name == F->Name; }))
                    Out.Add(F);
    }
    return Out;
}

const FScriptBody* UClass::FindScriptBody(const FName& FunctionName) const
{
    return CachedLookup(ScriptBodyCache, FunctionName, [&]() -> const FScriptBody* {
        // Stops at the first native class, so only the script classes at the bottom of the chain
        // supply bodies, the most derived one first.
        for (const UClass* C = this; C && !C->IsNative(); C = C->SuperClass)
            if (const FScriptBody* Body = C->ScriptBodies.Find(FunctionName))
                return Body;
        return nullptr;
    });
}

UClass::FEventBinding UClass::FindEventSlow(const FName& EventName) const
{
    // FindEvent does not read Events while the generations differ, so the old list is cleared
    // before the new generation is noted.
    if (EventGeneration != ReflectionGeneration)
    {
        Events.Reset();
        EventGeneration = ReflectionGeneration;
    }
    FEventBinding Event;
    Event.Name = EventName.GetComparisonIndex();
    Event.Function = FindFunctionByName(EventName);
    // A script body counts only when the event itself is declared. Unknown events are stored as
    // well, with a null function and bRuns false, so the next raise finds them in the list.
    Event.bRuns = Event.Function && (FindScriptBody(Event.Function->GetFName()) || Event.Function->Native);
    Events.Add(Event);
    return Events.Last();
}

UObject* UClass::GetDefaultObject()
{
    // Made on first request and then kept, under a name such as Default__Cauldron. The class holds
    // a plain pointer; the registry deletes the object.
    if (!DefaultObject)
        DefaultObject = StaticConstructObject(this, nullptr, FName(FString(TEXT("Default__")) + Name), RF_ClassDefaultObject);
    return DefaultObject;
}

void UClass::SetScriptDefault(const FName& PropertyName, const FString& ValueText)
{
    for (auto& Entry : ScriptDefaults)
        if (Entry.Key == PropertyName)
        {
            // Setting a property again replaces its text in place, so it keeps its position. No
            // cached lookup reads these defaults, so the generation stays as it is.
            Entry.Value = ValueText;
            return;
        }
    ScriptDefaults.Add({PropertyName, ValueText});
}

void UClass::SetScriptBody(const FName& FunctionName, FScriptBody Body)
{
    ScriptBodies.Add(FunctionName, std::move(Body));
    // Remembered body pointers lead into ScriptBodies, and an event that ran nothing may now run
    // this body, so earlier answers must be dropped.
    UClass::NoteReflectionChanged();
}

void UClass::AddScriptInterface(UClass* InterfaceClass)
{
    FImplementedInterface Entry;
    Entry.Class = InterfaceClass;
    Entry.bImplementedByScript = true;
    Interfaces.Add(Entry);
    // Functions of the interface become reachable by name here, also for names remembered as
    // absent.
    UClass::NoteReflectionChanged();
}

// ---- FClassBuilder -----------------------------------------------------------------------------

void FClassBuilder::Refuse(const FString& Problem) const
{
    std::fprintf(stderr, "Fatal: class %s %s\n", Class->GetName().ToUTF8().c_str(), Problem.ToUTF8().c_str());
    std::abort();
}

// Properties and functions share one namespace per class, as lookups by name do not say which they want.
void FClassBuilder::CheckNameFree(const FName& MemberName, const TCHAR* Kind) const
{
    // Checks only this class's own members; a name used by a parent may be registered again. FName
    // ignores case, so Health and HEALTH collide.
    const bool bTaken = Class->Properties.ContainsByPredicate([&](const FProperty& P) { return P.Name == MemberName; }) ||
                        Class->Functions.ContainsByPredicate([&](const auto& F) { return F->Name == MemberName; });
    if (bTaken)
        Refuse(FString(TEXT("registers the ")) + Kind + TEXT(" ") + MemberName.ToString() + TEXT(" under a name it already registered"));
}

void FClassBuilder::CheckParamNames(const UFunction& Fn, size_t Arity, size_t NameCount) const
{
    // Arity leaves out the return value, which AddSignature names itself.
    if (NameCount != Arity)
        Refuse(TEXT("gives the function ") + Fn.GetName() + TEXT(" ") + FString::FromInt(int64(NameCount)) +
               TEXT(" parameter name(s) for ") + FString::FromInt(int64(Arity)) + TEXT(" parameter(s)"));
}

FProperty& FClassBuilder::AddProperty(const TCHAR* PropertyName, const FPropertyType& Type, uint64 PropertyFlags)
{
    CheckNameFree(FName(PropertyName), TEXT("property"));
    FProperty P;
    P.Name = FName(PropertyName);
    P.Type = &Type;
    P.Flags = PropertyFlags;
    Class->Properties.Add(std::move(P));
    UClass::NoteReflectionChanged();
    // The reference leads into the array, so the caller fills in Access right away, before another
    // property is added.
    return Class->Properties.Last();
}

UFunction& FClassBuilder::AddFunction(const TCHAR* FunctionName, uint32 FunctionFlags)
{
    CheckNameFree(FName(FunctionName), TEXT("function"));
    auto Fn = std::make_unique<UFunction>();
    Fn->Name = FName(FunctionName);
    Fn->FunctionFlags = FunctionFlags | FUNC_Public;
    Fn->OwnerClass = Class;
    // Each function has its own allocation, so its address holds while the array grows, and
    // AddSignature can go on filling it in.
    Class->Functions.Add(std::move(Fn));
    UClass::NoteReflectionChanged();
    return *Class->Functions.Last();
}

void FClassBuilder::FinishLayout(UFunction& Fn)
{
    int32 Offset = 0;
    for (FProperty& P : Fn.Params)
    {
        // Rounds up to the type's alignment. Sizes 1, 8 and 4 with equal alignments get offsets 0,
        // 8 and 16, giving ParmsSize 20 and ParmsAlign 8. The native thunks copy these offsets, so
        // the layout must be finished before they are built.
        Offset = (Offset + P.Type->Align - 1) / P.Type->Align * P.Type->Align;
        P.Offset = Offset;
        Offset += P.Type->Size;
        Fn.ParmsAlign = std::max(Fn.ParmsAlign, P.Type->Align);
        // The return value also carries CPF_OutParm; leaving it out makes the function flag mean
        // reference outputs only.
        if (P.HasAnyPropertyFlags(CPF_OutParm) && !P.HasAnyPropertyFlags(CPF_ReturnParm))
            Fn.FunctionFlags |= FUNC_HasOutParms;
    }
    Fn.ParmsSize = Offset;
}

void FClassBuilder::AddInterface(UClass* InterfaceClass, void* (*NativeCast)(UObject*))
{
    FImplementedInterface Entry;
    Entry.Class = InterfaceClass;
    // The native half can lie at another address inside the object than its UObject part, so a
    // converting function is stored.
    Entry.NativeCast = NativeCast;
    Class->Interfaces.Add(Entry);
    UClass::NoteReflectionChanged();
}

// ---- FClassRegistry ----------------------------------------------------------------------------

namespace
{
struct FRegistryData
{
    // The list of live objects is made first so that it outlives the registry: class defaults
    // still there at process exit leave that list when they are destroyed here.
    FRegistryData()
    {
        TArray<UObject*> None;
        GetObjectsOfClass(nullptr, None);
    }
    // Class defaults belong to their classes and go with them, last class first.
    ~FRegistryData() { FClassRegistry::DestroyDefaultObjects(); }
    TArray<UClass*> Classes;
    // By name, ignoring case: the first class registered under each name.
    TMap<FString, UClass*> ClassesByName;
    // Owns the classes, while Classes and ClassesByName hold plain pointers to them.
    TArray<std::unique_ptr<UClass>> Owned;
    TArray<std::unique_ptr<UEnum>> Enums;
};
FRegistryData& Registry()
{
    // Created on first use, because registration can run from the constructors of static objects,
    // before any fixed start-up point.
    static FRegistryData Data;
    return Data;
}
}

UClass* FClassRegistry::Add(std::unique_ptr<UClass> Class)
{
    UClass* Raw = Class.get();
    Registry().Owned.Add(std::move(Class));
    Registry().Classes.Add(Raw);
    // UPotion and APotion both become Potion: each is listed in Classes, but the name keeps
    // leading to the first.
    if (!Registry().ClassesByName.Contains(Raw->GetName()))
        Registry().ClassesByName.Add(Raw->GetName(), Raw);
    return Raw;
}

void FClassRegistry::Finish(UClass* Class)
{
    // Runs after RegisterClass. The constructor does not copy flags, so each class below an
    // interface takes them from its parent here and passes them on in turn.
    if (Class->SuperClass && Class->SuperClass->HasAnyClassFlags(CLASS_Interface))
        Class->ClassFlags |= CLASS_Interface | CLASS_Abstract;
}

FString FClassRegistry::StripPrefix(const char* CppName)
{
    FString Name = FString::FromUTF8(CppName);
    // Drops one leading letter, turning UCauldron into Cauldron; a name of a single letter is left
    // whole.
    return Name.Len() > 1 && (Name[0] == u'U' || Name[0] == u'A' || Name[0] == u'F') ? Name.Mid(1) : Name;
}

UEnum* FClassRegistry::RegisterEnum(const TCHAR* Package, const TCHAR* EnumName, std::initializer_list<const TCHAR*> Names)
{
    auto Enum = std::make_unique<UEnum>();
    Enum->Name = EnumName;
    Enum->Package = Package;
    int64 Value = 0;
    // Values follow position from 0, so the names must be given in the order of an enum without
    // gaps. Two names get 0 and 1, leaving Value at 2 for the generated maximum.
    for (const TCHAR* N : Names)
        Enum->Names.Add({Enum->Name + TEXT("::") + N, Value++});
    // The generated maximum, one above the last value, unless the last name is already one.
    const bool bHasMax = Names.size() > 0 && FString(*(Names.end() - 1)).EndsWith(TEXT("_MAX"), ESearchCase::CaseSensitive);
    if (!bHasMax)
        Enum->Names.Add({Enum->Name + TEXT("::") + Enum->Name + TEXT("_MAX"), Value});
    Registry().Enums.Add(std::move(Enum));
    return Registry().Enums.Last().get();
}

UClass* FClassRegistry::FindClass(const FString& Name)
{
    UClass* const* Found = Registry().ClassesByName.Find(Name);
    return Found ? *Found : nullptr;
}

UEnum* FClassRegistry::FindEnum(const FString& Name)
{
    for (const auto& E : Registry().Enums)
        if (E->Name == Name)
            return E.get();
    return nullptr;
}

TArray<UClass*> FClassRegistry::GetClassesInPackage(const FString& Package)
{
    TArray<UClass*> Out;
    for (UClass* C : Registry().Classes)
        if (C->GetPackage().Equals(Package))
            Out.Add(C);
    return Out;
}

TArray<UEnum*> FClassRegistry::GetEnumsInPackage(const FString& Package)
{
    TArray<UEnum*> Out;
    for (const auto& E : Registry().Enums)
        if (E->Package.Equals(Package))
            Out.Add(E.get());
    return Out;
}

const TArray<UClass*>& FClassRegistry::GetAllClasses() { return Registry().Classes; }

UClass* FClassRegistry::CreateScriptClass(const FString& Name, UClass* Parent, const FString& Package)
{
    // FindClass ignores case, so a name differing only in case is taken too.
    if (!Parent || Name.IsEmpty() || FindClass(Name) || Parent->HasAnyClassFlags(CLASS_Interface))
        return nullptr;
    // The parent's factory is reused, so objects have the C++ type of the nearest native class;
    // below an abstract one the factory is null and CreateObject gives null.
    UClass* Class = Add(std::make_unique<UClass>(Name, Package, Parent, CLASS_CompiledFromBlueprint, Parent->Factory));
    return Class;
}

void FClassRegistry::DestroyScriptClasses()
{
    auto& Data = Registry();
    // Going backwards keeps the remaining indices right after RemoveAt and reaches derived classes
    // before their parents, which had to exist first.
    for (int32 I = Data.Owned.Num() - 1; I >= 0; --I)
        if (!Data.Owned[I]->IsNative())
        {
            UClass* Raw = Data.Owned[I].get();
            // The default object is an instance of this class, so it goes while the class still
            // exists.
            delete Raw->DefaultObject;
            Raw->DefaultObject = nullptr;
            Data.Classes.Remove(Raw);
            // The name may belong to another class registered earlier, whose entry must stay. This
            // has to come before RemoveAt, which frees Raw.
            if (UClass* const* Named = Data.ClassesByName.Find(Raw->GetName()); Named && *Named == Raw)
                Data.ClassesByName.Remove(Raw->GetName());
            Data.Owned.RemoveAt(I);
            // Discards remembered lookups that could still point into the freed class.
            UClass::NoteReflectionChanged();
        }
}

void FClassRegistry::CreateDefaultObjects()
{
    // Indexing and reading Num on each pass also covers classes registered while a default object
    // is being built.
    for (int32 I = 0; I < Registry().Classes.Num(); ++I)
        Registry().Classes[I]->GetDefaultObject();
}

void FClassRegistry::DestroyDefaultObjects()
{
    auto& Classes = Registry().Classes;
    for (int32 I = Classes.Num() - 1; I >= 0; --I)
    {
        delete Classes[I]->DefaultObject;
        // Cleared so that a second call, such as the one from the registry's destructor, deletes
        // nothing twice.
        Classes[I]->DefaultObject = nullptr;
    }
}
