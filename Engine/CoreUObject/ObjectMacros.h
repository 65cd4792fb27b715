#pragma once
// Flags of the reflection layer, in the engine's vocabulary.
#include "Core/CoreTypes.h"

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_ClassDefaultObject = 1u << 0,
    // Created inside a class default object (its default subobjects): a template, not a live object.
    RF_ArchetypeObject = 1u << 1,
    RF_Transient = 1u << 2,
};
inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }

enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    CLASS_Interface = 1u << 1,
    CLASS_Native = 1u << 2,
    CLASS_MinimalAPI = 1u << 3,
    // Derived at run time by content (a script class).
    CLASS_CompiledFromBlueprint = 1u << 4,
};

// Property specifiers: EditAnywhere = CPF_Edit; EditDefaultsOnly = CPF_Edit | CPF_DisableEditOnInstance;
// VisibleAnywhere = CPF_Edit | CPF_EditConst; BlueprintReadWrite = CPF_BlueprintVisible;
// BlueprintReadOnly = CPF_BlueprintVisible | CPF_BlueprintReadOnly.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,
    CPF_DisableEditOnInstance = 1ull << 1,
    CPF_EditConst = 1ull << 2,
    CPF_BlueprintVisible = 1ull << 3,
    CPF_BlueprintReadOnly = 1ull << 4,
    CPF_NativeAccessSpecifierPrivate = 1ull << 5,
    CPF_Parm = 1ull << 8,
    CPF_OutParm = 1ull << 9,
    CPF_ReturnParm = 1ull << 10,
    CPF_ConstParm = 1ull << 11,
    CPF_ReferenceParm = 1ull << 12,
};
constexpr uint64 CPF_EditAnywhere = CPF_Edit;
constexpr uint64 CPF_EditDefaultsOnly = CPF_Edit | CPF_DisableEditOnInstance;
constexpr uint64 CPF_VisibleAnywhere = CPF_Edit | CPF_EditConst;
constexpr uint64 CPF_BlueprintReadWrite = CPF_BlueprintVisible;
constexpr uint64 CPF_BlueprintReadOnlyAccess = CPF_BlueprintVisible | CPF_BlueprintReadOnly;

enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_Native = 1u << 1,
    FUNC_Event = 1u << 2,
    FUNC_Static = 1u << 3,
    FUNC_Public = 1u << 4,
    FUNC_Private = 1u << 5,
    FUNC_HasOutParms = 1u << 6,
    FUNC_BlueprintCallable = 1u << 7,
    FUNC_BlueprintEvent = 1u << 8,
    FUNC_BlueprintPure = 1u << 9,
    FUNC_Const = 1u << 10,
};
inline EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) | uint32(B)); }

// Stands for one reflected class in the overload set that finds a class's nearest reflected
// ancestor (see ReflectedClassProbe below and RegisterNative).
template <typename TClass>
struct TReflectedClassTag
{
};

// Declares the reflection hooks of a class; IMPLEMENT_CLASS in its source file registers it.
// The friend is never defined: overload resolution over the probes of a class's bases picks
// the nearest reflected one, which registration checks against TSuperClass. (A template, so
// that classes in unnamed namespaces draw no warning about an unused function.)
#define DECLARE_CLASS(TClass, TSuperClass)                                                          \
public:                                                                                             \
    using Super = TSuperClass;                                                                      \
    using ThisClass = TClass;                                                                       \
    static UClass* StaticClass();                                                                   \
    static void RegisterClass(TClassBuilder<TClass>& Class);                                        \
    static constexpr const char* StaticClassCppName() { return #TClass; }                           \
    template <typename TAny>                                                                        \
    friend TClass* ReflectedClassProbe(TClass*, TReflectedClassTag<TClass>, TAny);

#define IMPLEMENT_CLASS(TClass, Package)                                                            \
    UClass* TClass::StaticClass()                                                                   \
    {                                                                                               \
        static UClass* const Class = FClassRegistry::RegisterNative<TClass>(TEXT(Package));         \
        return Class;                                                                               \
    }                                                                                               \
    static const FClassAutoRegister AutoRegister_##TClass(&TClass::StaticClass);

// Enums: DECLARE_ENUM in the header beside the enum, IMPLEMENT_ENUM in a source file.
#define DECLARE_ENUM(TEnum)                                                                         \
    template <>                                                                                     \
    UEnum* StaticEnum<TEnum>();

#define IMPLEMENT_ENUM(TEnum, Package, ...)                                                         \
    template <>                                                                                     \
    UEnum* StaticEnum<TEnum>()                                                                      \
    {                                                                                               \
        static UEnum* const Enum = FClassRegistry::RegisterEnum(TEXT(Package), TEXT(#TEnum), {__VA_ARGS__}); \
        return Enum;                                                                                \
    }                                                                                               \
    static const FEnumAutoRegister AutoRegisterEnum_##TEnum(&StaticEnum<TEnum>);
