#pragma once
// Reflection: classes, properties, functions, enums and interfaces, registered by hand
// in one RegisterClass function beside each class.
#include "Core/Map.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/PropertyType.h"
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

class UInterface;

class FProperty
{
public:
    FName Name;
    const FPropertyType* Type = nullptr;
    uint64 Flags = CPF_None;
    // Members: the address of the value inside an object.
    std::function<void*(UObject*)> Access;
    // Parameters: the offset inside the function's parameter frame.
    int32 Offset = 0;

    bool HasAnyPropertyFlags(uint64 Mask) const { return (Flags & Mask) != 0; }
    const FString& GetName() const { return Name.GetPlainString(); }
    void* ContainerPtrToValuePtr(UObject* Object) const { return Access(Object); }
    void* ContainerPtrToValuePtr(void* Parms) const { return static_cast<uint8*>(Parms) + Offset; }
    FString ExportText(const void* Value) const { return Type->ExportText(Value); }
    bool ImportText(const FString& Text, void* Value, FString& OutError) const { return Type->ImportText(Text, Value, OutError); }
};

class UFunction
{
public:
    using FNativeThunk = std::function<void(UObject*, void*)>;

    FName Name;
    uint32 FunctionFlags = FUNC_None;
    UClass* OwnerClass = nullptr;
    TArray<FProperty> Params;  // in declaration order, the return value last
    int32 ParmsSize = 0;
    int32 ParmsAlign = 1;
    FNativeThunk Native;       // empty for events without a native body

    const FString& GetName() const { return Name.GetPlainString(); }
    const FName& GetFName() const { return Name; }
    bool HasAnyFunctionFlags(uint32 Mask) const { return (FunctionFlags & Mask) != 0; }
    const FProperty* GetReturnProperty() const;
    const FProperty* FindParam(const FName& ParamName) const;
    UClass* GetOwnerClass() const { return OwnerClass; }
};

// A parameter frame for one call: values constructed from their types, destroyed after.
class FParamFrame
{
public:
    explicit FParamFrame(const UFunction* InFunction);
    ~FParamFrame();
    FParamFrame(const FParamFrame&) = delete;
    FParamFrame& operator=(const FParamFrame&) = delete;

    void* Data() { return Buffer; }
    const UFunction* GetFunction() const { return Function; }
    template <typename T>
    T& Param(int32 Index) { return *static_cast<T*>(Function->Params[Index].ContainerPtrToValuePtr(Data())); }
    template <typename T>
    T& ReturnValue() { return *static_cast<T*>(Function->GetReturnProperty()->ContainerPtrToValuePtr(Data())); }

private:
    // Most frames are a few values: they live in the frame itself, so that raising an event
    // every tick allocates nothing. Larger or more strictly aligned ones go to the heap.
    static constexpr size_t InlineSize = 64;
    const UFunction* Function;
    std::unique_ptr<uint8[]> Storage;
    alignas(std::max_align_t) uint8 Inline[InlineSize];
    void* Buffer = nullptr;
};

class UEnum
{
public:
    FString Name;
    FString Package;
    TArray<TPair<FString, int64>> Names;  // qualified: "EIngredType::IT_PLANT"

    FString GetName() const { return Name; }
    int32 NumEnums() const { return Names.Num(); }
    FString GetNameByIndex(int32 Index) const { return Names.IsValidIndex(Index) ? Names[Index].Key : FString(); }
    int64 GetValueByIndex(int32 Index) const { return Names.IsValidIndex(Index) ? Names[Index].Value : -1; }
    // Accepts the qualified or the short name, ignoring case; INDEX_NONE when absent.
    int64 GetValueByNameString(const FString& Text) const;
    // The qualified name of a value, or empty.
    FString GetNameStringByValue(int64 Value) const;
    FString GetShortNameByValue(int64 Value) const;
    int64 GetMaxEnumValue() const;
};

// Body of an event or function supplied by a script class: given the object, the function
// and its parameter frame. Its result, if any, goes into the frame's return slot.
using FScriptBody = std::function<void(UObject* Self, UFunction* Function, void* Parms)>;

struct FImplementedInterface
{
    UClass* Class = nullptr;
    // Gives the native interface half of an object of the implementing class; null when
    // only a script class implements the interface.
    void* (*NativeCast)(UObject*) = nullptr;
    bool bImplementedByScript = false;
};

class UClass
{
public:
    using FFactory = UObject* (*)(const FObjectInitializer&);

    UClass(FString InName, FString InPackage, UClass* InSuper, uint32 InFlags, FFactory InFactory);
    ~UClass();

    const FString& GetName() const { return Name; }
    const FString& GetPackage() const { return Package; }
    FString GetPathName() const { return Package + TEXT(".") + Name; }
    UClass* GetSuperClass() const { return SuperClass; }
    bool HasAnyClassFlags(uint32 Mask) const { return (ClassFlags & Mask) != 0; }
    uint32 GetClassFlags() const { return ClassFlags; }
    const FString& GetConfigName() const { return ConfigName; }
    bool IsChildOf(const UClass* Base) const;
    bool IsNative() const { return !HasAnyClassFlags(CLASS_CompiledFromBlueprint); }
    // The nearest native class at or above this one.
    UClass* GetNativeClass();

    // Own properties only, or with those of every parent (parents first).
    const TArray<FProperty>& GetOwnProperties() const { return Properties; }
    TArray<const FProperty*> GetAllProperties() const;
    const FProperty* FindPropertyByName(const FName& PropertyName) const;

    // The lookup used for raising events: own functions, then those of the interfaces this
    // class lists, then the parent class in the same way.
    UFunction* FindFunctionByName(const FName& FunctionName) const;
    const TArray<std::unique_ptr<UFunction>>& GetOwnFunctions() const { return Functions; }
    TArray<UFunction*> GetAllFunctions() const;

    const TArray<FImplementedInterface>& GetInterfaces() const { return Interfaces; }

    // Script bodies, looked up from this class up to the first native class.
    const FScriptBody* FindScriptBody(const FName& FunctionName) const;

    // An event as raising it on an object of this class finds it: the function, and whether
    // raising it runs anything (a script body or a native one). Worked out once per class and
    // name, and again only after some class changed, so a raise that runs nothing costs a test.
    struct FEventBinding
    {
        uint32 Name = 0;
        UFunction* Function = nullptr;
        bool bRuns = false;
    };
    FEventBinding FindEvent(const FName& EventName) const
    {
        if (EventGeneration == ReflectionGeneration)
            for (const FEventBinding& Event : Events)
                if (Event.Name == EventName.GetComparisonIndex())
                    return Event;
        return FindEventSlow(EventName);
    }


    UObject* GetDefaultObject();
    UObject* CreateObject(const FObjectInitializer& Init) const { return Factory ? Factory(Init) : nullptr; }

    // Script classes only: defaults applied, as text, to every new object of the class.
    void SetScriptDefault(const FName& PropertyName, const FString& ValueText);
    const TArray<TPair<FName, FString>>& GetScriptDefaults() const { return ScriptDefaults; }
    void SetScriptBody(const FName& FunctionName, FScriptBody Body);
    void AddScriptInterface(UClass* InterfaceClass);
    // Script classes only: runs on every new live object of the class after its script
    // defaults, a parent script class's first; content adds a script class's components here.
    using FScriptConstruction = std::function<void(UObject* Object)>;
    void SetScriptConstruction(FScriptConstruction Construction) { ScriptConstruction = std::move(Construction); }
    const FScriptConstruction& GetScriptConstruction() const { return ScriptConstruction; }

private:
    friend class FClassBuilder;
    friend class FClassRegistry;
    FString Name;
    FString Package;
    UClass* SuperClass;
    uint32 ClassFlags;
    FFactory Factory;
    FString ConfigName;
    TArray<FProperty> Properties;
    TArray<std::unique_ptr<UFunction>> Functions;
    TArray<FImplementedInterface> Interfaces;
    TMap<FName, FScriptBody> ScriptBodies;
    TArray<TPair<FName, FString>> ScriptDefaults;
    FScriptConstruction ScriptConstruction;
    UObject* DefaultObject = nullptr;

    // Counts changes to any class's functions, properties, interfaces or script bodies. A change
    // to one class can change lookups in every class below it, so what every class remembers of
    // its lookups by name holds only while this stays the same.
    static inline uint64 ReflectionGeneration = 1;
    static void NoteReflectionChanged() { ++ReflectionGeneration; }
    template <typename V>
    struct TLookupCache
    {
        uint64 Generation = 0;
        std::unordered_map<uint32, V> Entries;
    };
    template <typename V, typename FCompute>
    V CachedLookup(TLookupCache<V>& Cache, const FName& Key, FCompute&& Compute) const;
    UFunction* FindFunctionUncached(const FName& FunctionName) const;
    FEventBinding FindEventSlow(const FName& EventName) const;
    mutable TLookupCache<UFunction*> FunctionCache;
    mutable TLookupCache<const FProperty*> PropertyCache;
    mutable TLookupCache<const FScriptBody*> ScriptBodyCache;
    mutable uint64 EventGeneration = 0;
    mutable TArray<FEventBinding> Events;
};

template <typename T>
UClass* StaticClassOf() { return T::StaticClass(); }

// Builds the reflection of one class; used only inside RegisterClass.
class FClassBuilder
{
public:
    explicit FClassBuilder(UClass* InClass) : Class(InClass) {}
    UClass* GetClass() const { return Class; }

    FClassBuilder& Config(const TCHAR* ConfigName) { Class->ConfigName = ConfigName; return *this; }
    FClassBuilder& Flags(uint32 ClassFlags) { Class->ClassFlags |= ClassFlags; return *this; }

protected:
    // Members are registered through TClassBuilder, which checks that they belong to the class.
    template <typename C, typename T>
    FClassBuilder& Property(const TCHAR* PropertyName, T C::*Member, uint64 PropertyFlags)
    {
        FProperty& P = AddProperty(PropertyName, TPropertyTypeOf<T>::Get(), PropertyFlags);
        P.Access = [Member](UObject* Obj) -> void* { return &(static_cast<C*>(Obj)->*Member); };
        return *this;
    }

    // A native function; parameter names in order (the return value is "ReturnValue").
    template <typename F>
    FClassBuilder& Function(const TCHAR* FunctionName, F Fn, uint32 FunctionFlags,
                            std::initializer_list<const TCHAR*> ParamNames = {});
    // A native event: scripts may implement it; the given body runs where none does.
    template <typename F>
    FClassBuilder& NativeEvent(const TCHAR* FunctionName, F Fn, uint32 FunctionFlags,
                               std::initializer_list<const TCHAR*> ParamNames = {})
    {
        return Function(FunctionName, Fn, FunctionFlags | FUNC_Native | FUNC_Event | FUNC_BlueprintEvent, ParamNames);
    }
    // An interface's native event whose body is the object's native implementation of TNative.
    template <typename TNative, typename R, typename... A>
    FClassBuilder& InterfaceNativeEvent(const TCHAR* FunctionName, R (TNative::*Fn)(A...), uint32 FunctionFlags,
                                        std::initializer_list<const TCHAR*> ParamNames = {});
    // An event whose body lives only in script graphs. Signature as a function type: int32(), void(float).
    template <typename Signature>
    FClassBuilder& ImplementableEvent(const TCHAR* FunctionName, uint32 FunctionFlags,
                                      std::initializer_list<const TCHAR*> ParamNames = {});

private:
    FProperty& AddProperty(const TCHAR* PropertyName, const FPropertyType& Type, uint64 PropertyFlags);
    UFunction& AddFunction(const TCHAR* FunctionName, uint32 FunctionFlags);
    template <typename F, typename R, typename... A>
    FClassBuilder& FunctionImpl(const TCHAR* FunctionName, F Fn, uint32 FunctionFlags,
                                std::initializer_list<const TCHAR*> ParamNames, R (*)(A...));
    template <typename R, typename... A>
    UFunction& AddSignature(const TCHAR* FunctionName, uint32 FunctionFlags, std::initializer_list<const TCHAR*> ParamNames);
    static void FinishLayout(UFunction& Fn);
    // A broken class table is a programming error: start-up stops with a message naming the class.
    [[noreturn]] void Refuse(const FString& Problem) const;
    void CheckNameFree(const FName& MemberName, const TCHAR* Kind) const;
    void CheckParamNames(const UFunction& Fn, size_t Arity, size_t NameCount) const;

protected:
    void AddInterface(UClass* InterfaceClass, void* (*NativeCast)(UObject*));
    UClass* Class;
};

namespace ReflectionDetail
{
template <typename F>
struct TMemberFunction;

// A member function of TClass or of one of its bases; a static function names no class.
template <typename F, typename TClass>
constexpr bool IsMemberOf()
{
    using Traits = TMemberFunction<F>;
    if constexpr (Traits::bStatic)
        return true;
    else
        return std::is_base_of_v<typename Traits::Class, TClass>;
}
}

// The builder for one native class, which knows the class's C++ type.
template <typename TClass>
class TClassBuilder : public FClassBuilder
{
public:
    using FClassBuilder::FClassBuilder;
    using FNames = std::initializer_list<const TCHAR*>;

    TClassBuilder& Config(const TCHAR* ConfigName) { FClassBuilder::Config(ConfigName); return *this; }
    TClassBuilder& Flags(uint32 ClassFlags) { FClassBuilder::Flags(ClassFlags); return *this; }
    template <typename C, typename T>
    TClassBuilder& Property(const TCHAR* Name, T C::*Member, uint64 PropertyFlags)
    {
        static_assert(std::is_base_of_v<C, TClass>, "a registered property must be a member of the class or of one of its bases");
        FClassBuilder::Property(Name, Member, PropertyFlags);
        return *this;
    }
    template <typename F>
    TClassBuilder& Function(const TCHAR* Name, F Fn, uint32 FunctionFlags, FNames ParamNames = {})
    {
        static_assert(ReflectionDetail::IsMemberOf<F, TClass>(), "a registered function must be a member of the class or of one of its bases");
        FClassBuilder::Function(Name, Fn, FunctionFlags, ParamNames);
        return *this;
    }
    template <typename F>
    TClassBuilder& NativeEvent(const TCHAR* Name, F Fn, uint32 FunctionFlags, FNames ParamNames = {})
    {
        static_assert(ReflectionDetail::IsMemberOf<F, TClass>(), "a registered event must be a member of the class or of one of its bases");
        FClassBuilder::NativeEvent(Name, Fn, FunctionFlags, ParamNames);
        return *this;
    }
    template <typename TNative, typename R, typename... A>
    TClassBuilder& InterfaceNativeEvent(const TCHAR* Name, R (TNative::*Fn)(A...), uint32 FunctionFlags, FNames ParamNames = {})
    {
        // The body belongs to the interface's native half, a plain C++ class beside it.
        static_assert(std::is_base_of_v<UInterface, TClass>, "only an interface class registers interface events");
        static_assert(!std::is_base_of_v<UObject, TNative>, "an interface event's body is a member of the interface's native half");
        FClassBuilder::InterfaceNativeEvent(Name, Fn, FunctionFlags, ParamNames);
        return *this;
    }
    template <typename Signature>
    TClassBuilder& ImplementableEvent(const TCHAR* Name, uint32 FunctionFlags, FNames ParamNames = {})
    {
        FClassBuilder::template ImplementableEvent<Signature>(Name, FunctionFlags, ParamNames);
        return *this;
    }
    // The class implements an interface natively through its C++ half TNative.
    template <typename TInterface, typename TNative>
    TClassBuilder& Implements()
    {
        static_assert(std::is_base_of_v<UInterface, TInterface>, "a class implements an interface class");
        static_assert(std::is_base_of_v<TNative, TClass>, "the native half of an interface must be a base of the class");
        AddInterface(TInterface::StaticClass(),
                     [](UObject* Obj) -> void* { return static_cast<TNative*>(static_cast<TClass*>(Obj)); });
        return *this;
    }
};

class FClassRegistry
{
public:
    template <typename T>
    static UClass* RegisterNative(const TCHAR* Package);
    static UEnum* RegisterEnum(const TCHAR* Package, const TCHAR* EnumName, std::initializer_list<const TCHAR*> Names);

    // A class by its name without prefix ("Cauldron"), native or script, ignoring case.
    static UClass* FindClass(const FString& Name);
    static UEnum* FindEnum(const FString& Name);
    static TArray<UClass*> GetClassesInPackage(const FString& Package);
    static TArray<UEnum*> GetEnumsInPackage(const FString& Package);
    static const TArray<UClass*>& GetAllClasses();

    // A class derived at run time from Parent (a script class). Null when the name is taken
    // or there is no parent; interface parents are refused.
    static UClass* CreateScriptClass(const FString& Name, UClass* Parent, const FString& Package = TEXT("/Game"));
    // Removes every script class (their objects must be gone).
    static void DestroyScriptClasses();
    // Makes the default object of every class.
    static void CreateDefaultObjects();
    // Destroys every default object (at engine exit).
    static void DestroyDefaultObjects();

private:
    static UClass* Add(std::unique_ptr<UClass> Class);
    static void Finish(UClass* Class);
    static FString StripPrefix(const char* CppName);
};

struct FClassAutoRegister
{
    explicit FClassAutoRegister(UClass* (*Get)()) { Get(); }
};
struct FEnumAutoRegister
{
    explicit FEnumAutoRegister(UEnum* (*Get)()) { Get(); }
};

// ---- templates ---------------------------------------------------------------------------

namespace ReflectionDetail
{
template <typename T>
using TStorage = std::remove_cv_t<std::remove_reference_t<T>>;

template <typename T>
constexpr uint64 ParamFlags()
{
    if constexpr (std::is_lvalue_reference_v<T>)
    {
        if constexpr (std::is_const_v<std::remove_reference_t<T>>)
            return CPF_Parm | CPF_ConstParm | CPF_ReferenceParm;
        else
            return CPF_Parm | CPF_OutParm;  // a non-const reference is an output of the call
    }
    else
        return CPF_Parm;
}

template <typename T>
TStorage<T>& ArgFromFrame(void* Parms, int32 Offset)
{
    return *reinterpret_cast<TStorage<T>*>(static_cast<uint8*>(Parms) + Offset);
}

template <typename R, typename... A, typename Invoker, size_t... I>
void CallWithFrame(void* Parms, const std::array<int32, sizeof...(A) + 1>& Offsets, Invoker&& Call,
                   std::index_sequence<I...>)
{
    if constexpr (std::is_void_v<R>)
        Call(ArgFromFrame<A>(Parms, Offsets[I])...);
    else
        *reinterpret_cast<TStorage<R>*>(static_cast<uint8*>(Parms) + Offsets[sizeof...(A)]) =
            Call(ArgFromFrame<A>(Parms, Offsets[I])...);
}

template <typename R, typename... A>
std::array<int32, sizeof...(A) + 1> Offsets(const UFunction& Fn)
{
    std::array<int32, sizeof...(A) + 1> Out{};
    for (int32 I = 0; I < Fn.Params.Num(); ++I)
        Out[size_t(I)] = Fn.Params[I].Offset;
    return Out;
}

// Converts to the tag of every reflected class but TExcluded: given to the probes of a class's
// bases, it leaves out the class's own probe, so the nearest reflected base wins.
template <typename TExcluded>
struct TAnyReflectedClassBut
{
    template <typename T>
        requires(!std::is_same_v<T, TExcluded>)
    operator TReflectedClassTag<T>() const { return {}; }
};

template <typename T>
using TNearestReflectedBase =
    std::remove_pointer_t<decltype(ReflectedClassProbe(static_cast<T*>(nullptr), TAnyReflectedClassBut<T>{}, 0))>;

template <typename F>
struct TMemberFunction;
template <typename C, typename R, typename... A>
struct TMemberFunction<R (C::*)(A...)> { using Class = C; using Ret = R; using Free = R (*)(A...); static constexpr bool bConst = false; static constexpr bool bStatic = false; };
template <typename C, typename R, typename... A>
struct TMemberFunction<R (C::*)(A...) const> { using Class = C; using Ret = R; using Free = R (*)(A...); static constexpr bool bConst = true; static constexpr bool bStatic = false; };
template <typename R, typename... A>
struct TMemberFunction<R (*)(A...)> { using Class = void; using Ret = R; using Free = R (*)(A...); static constexpr bool bConst = false; static constexpr bool bStatic = true; };

}

template <typename R, typename... A>
UFunction& FClassBuilder::AddSignature(const TCHAR* FunctionName, uint32 FunctionFlags,
                                       std::initializer_list<const TCHAR*> ParamNames)
{
    UFunction& Fn = AddFunction(FunctionName, FunctionFlags);
    CheckParamNames(Fn, sizeof...(A), ParamNames.size());
    const TCHAR* const* NameIt = ParamNames.begin();
    [[maybe_unused]] auto AddParam = [&](const FPropertyType& Type, uint64 Flags) {
        FProperty P;
        P.Name = FName(NameIt != ParamNames.end() ? *NameIt++ : TEXT("Param"));
        P.Type = &Type;
        P.Flags = Flags;
        Fn.Params.Add(std::move(P));
    };
    (AddParam(TPropertyTypeOf<ReflectionDetail::TStorage<A>>::Get(), ReflectionDetail::ParamFlags<A>()), ...);
    if constexpr (!std::is_void_v<R>)
    {
        FProperty P;
        P.Name = FName(TEXT("ReturnValue"));
        P.Type = &TPropertyTypeOf<ReflectionDetail::TStorage<R>>::Get();
        P.Flags = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
        Fn.Params.Add(std::move(P));
    }
    FinishLayout(Fn);
    return Fn;
}

template <typename F, typename R, typename... A>
FClassBuilder& FClassBuilder::FunctionImpl(const TCHAR* FunctionName, F Fn, uint32 FunctionFlags,
                                           std::initializer_list<const TCHAR*> ParamNames, R (*)(A...))
{
    using Traits = ReflectionDetail::TMemberFunction<F>;
    if constexpr (Traits::bConst) FunctionFlags |= FUNC_Const;
    if constexpr (Traits::bStatic) FunctionFlags |= FUNC_Static;
    UFunction& Out = AddSignature<R, A...>(FunctionName, FunctionFlags | FUNC_Native, ParamNames);
    const auto Offs = ReflectionDetail::Offsets<R, A...>(Out);
    Out.Native = [Offs, Fn](UObject* Obj, void* Parms) {
        if constexpr (Traits::bStatic)
            ReflectionDetail::CallWithFrame<R, A...>(Parms, Offs, [&](auto&... Args) -> R { return Fn(Args...); },
                                                     std::index_sequence_for<A...>{});
        else
        {
            auto* Self = static_cast<typename Traits::Class*>(Obj);
            ReflectionDetail::CallWithFrame<R, A...>(Parms, Offs, [&](auto&... Args) -> R { return (Self->*Fn)(Args...); },
                                                     std::index_sequence_for<A...>{});
        }
    };
    return *this;
}

template <typename F>
FClassBuilder& FClassBuilder::Function(const TCHAR* FunctionName, F Fn, uint32 FunctionFlags,
                                       std::initializer_list<const TCHAR*> ParamNames)
{
    return FunctionImpl(FunctionName, Fn, FunctionFlags, ParamNames, typename ReflectionDetail::TMemberFunction<F>::Free(nullptr));
}

template <typename TNative, typename R, typename... A>
FClassBuilder& FClassBuilder::InterfaceNativeEvent(const TCHAR* FunctionName, R (TNative::*Fn)(A...), uint32 FunctionFlags,
                                                   std::initializer_list<const TCHAR*> ParamNames)
{
    UFunction& Out = AddSignature<R, A...>(FunctionName, FunctionFlags | FUNC_Native | FUNC_Event | FUNC_BlueprintEvent, ParamNames);
    const auto Offs = ReflectionDetail::Offsets<R, A...>(Out);
    UClass* InterfaceClass = Class;
    Out.Native = [Offs, Fn, InterfaceClass](UObject* Obj, void* Parms) {
        // Without a native implementation the frame keeps its defaults.
        auto* Native = static_cast<TNative*>(Obj->GetNativeInterfaceAddress(InterfaceClass));
        if (!Native)
            return;
        ReflectionDetail::CallWithFrame<R, A...>(Parms, Offs, [&](auto&... Args) -> R { return (Native->*Fn)(Args...); },
                                                 std::index_sequence_for<A...>{});
    };
    return *this;
}

template <typename Signature>
FClassBuilder& FClassBuilder::ImplementableEvent(const TCHAR* FunctionName, uint32 FunctionFlags,
                                                 std::initializer_list<const TCHAR*> ParamNames)
{
    [&]<typename R, typename... A>(R (*)(A...)) {
        AddSignature<R, A...>(FunctionName, FunctionFlags | FUNC_Event | FUNC_BlueprintEvent, ParamNames);
    }(static_cast<Signature*>(nullptr));
    return *this;
}

template <typename T>
UClass* FClassRegistry::RegisterNative(const TCHAR* Package)
{
    static_assert(std::is_same_v<typename T::ThisClass, T>, "DECLARE_CLASS must name the class it is in");
    if constexpr (!std::is_same_v<T, UObject>)
    {
        static_assert(std::is_base_of_v<typename T::Super, T> && !std::is_same_v<typename T::Super, T>,
                      "DECLARE_CLASS must name a base class of the class as its superclass");
        static_assert(std::is_same_v<ReflectionDetail::TNearestReflectedBase<T>, typename T::Super>,
                      "DECLARE_CLASS must name the class's nearest reflected base as its superclass");
    }
    UClass* SuperClass = nullptr;
    if constexpr (!std::is_same_v<typename T::Super, T>)
        SuperClass = T::Super::StaticClass();
    UClass::FFactory Factory = nullptr;
    if constexpr (!std::is_abstract_v<T>)
    {
        if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
            Factory = [](const FObjectInitializer& Init) -> UObject* { return new T(Init); };
        else
            Factory = [](const FObjectInitializer&) -> UObject* { return new T(); };
    }
    UClass* Class = Add(std::make_unique<UClass>(StripPrefix(T::StaticClassCppName()), FString(Package), SuperClass,
                                                 CLASS_Native, Factory));
    TClassBuilder<T> Builder(Class);
    T::RegisterClass(Builder);
    Finish(Class);
    return Class;
}

template <typename TBase>
UClass* TSubclassOf<TBase>::Get() const
{
    return Class && Class->IsChildOf(TBase::StaticClass()) ? Class : nullptr;
}

// The root of every interface class; its native halves are plain C++ classes.
class UInterface : public UObject
{
    DECLARE_CLASS(UInterface, UObject)
};
