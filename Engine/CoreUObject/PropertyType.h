#pragma once
// The value types that reflected properties and parameters can have, each with its text form.
#include "Core/Array.h"
#include "Core/Math.h"
#include "Core/Text.h"
#include "CoreUObject/Object.h"
#include <new>
#include <type_traits>

class UEnum;
template <typename TEnum>
UEnum* StaticEnum();

enum class EPropertyKind : uint8
{
    Bool, Byte, Int, Float, Double, String, Name, Text, Vector, Rotator, LinearColor, Enum, Object, Class, Array
};

struct FPropertyType
{
    EPropertyKind Kind;
    int32 Size;
    int32 Align;
    void (*Construct)(void*);
    void (*Destruct)(void*);
    void (*Copy)(void* Dest, const void* Src);
    UEnum* (*GetEnum)() = nullptr;                  // Enum
    UClass* (*GetMetaClass)() = nullptr;            // Object: the pointee's class; Class: the base class
    const FPropertyType* Inner = nullptr;           // Array
    // Arrays reach their elements through these.
    int32 (*ArrayNum)(const void*) = nullptr;
    void* (*ArrayAt)(void*, int32) = nullptr;
    void (*ArrayResize)(void*, int32) = nullptr;

    // The engine's text form: True/False, 12, 1.5, (X=1.0,Y=2.0,Z=3.0), IT_PLANT, None, (a,b).
    // Strings, names and texts come out bare (quoted only inside arrays): a caller that reads
    // the text back quotes it first, since ImportText takes a leading quote as the start of
    // a quoted text.
    FString ExportText(const void* Value) const;
    // Reads the text form into Value; on failure Value is unchanged and OutError says why.
    bool ImportText(const FString& Text, void* Value, FString& OutError) const;
    // Text in double quotes with '"' and '\\' escaped: the form ImportText reads back exactly.
    static FString QuoteText(const FString& Text);
    // "int32", "FString", "TArray<FString>", "StaticMesh*" (class names without their prefix), ...
    FString GetTypeName() const;
};

// A reference to a class that must be Base or derive from it.
template <typename TBase>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(UClass* InClass) : Class(InClass) {}
    UClass* Get() const;
    operator UClass*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    // The stored class, even when it is not Base or a child of it.
    UClass* GetRaw() const { return Class; }

private:
    UClass* Class = nullptr;
};

namespace PropertyTypeDetail
{
template <typename T>
void Construct(void* P) { new (P) T(); }
template <typename T>
void Destruct(void* P) { static_cast<T*>(P)->~T(); }
template <typename T>
void Copy(void* D, const void* S) { *static_cast<T*>(D) = *static_cast<const T*>(S); }

template <typename T>
FPropertyType Make(EPropertyKind Kind)
{
    return FPropertyType{Kind, int32(sizeof(T)), int32(alignof(T)), &Construct<T>, &Destruct<T>, &Copy<T>};
}
template <typename T>
struct TIsUObjectPointer : std::false_type {};
template <typename T>
struct TIsUObjectPointer<T*> : std::is_base_of<UObject, std::remove_cv_t<T>> {};
}

template <typename T, typename Enable = void>
struct TPropertyTypeOf;

#define BREWHOLLOW_PLAIN_PROPERTY_TYPE(TType, TKind)                                                 \
    template <>                                                                                     \
    struct TPropertyTypeOf<TType>                                                                   \
    {                                                                                               \
        static const FPropertyType& Get()                                                           \
        {                                                                                           \
            static const FPropertyType Type = PropertyTypeDetail::Make<TType>(EPropertyKind::TKind); \
            return Type;                                                                            \
        }                                                                                           \
    };
BREWHOLLOW_PLAIN_PROPERTY_TYPE(bool, Bool)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(uint8, Byte)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(int32, Int)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(float, Float)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(double, Double)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(FString, String)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(FName, Name)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(FText, Text)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(FVector, Vector)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(FRotator, Rotator)
BREWHOLLOW_PLAIN_PROPERTY_TYPE(FLinearColor, LinearColor)
#undef BREWHOLLOW_PLAIN_PROPERTY_TYPE

template <typename T>
struct TPropertyTypeOf<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static_assert(sizeof(T) == 1, "reflected enums are scoped enums over uint8");
    static const FPropertyType& Get()
    {
        static const FPropertyType Type = [] {
            FPropertyType Out = PropertyTypeDetail::Make<T>(EPropertyKind::Enum);
            Out.GetEnum = &StaticEnum<T>;
            return Out;
        }();
        return Type;
    }
};

template <typename T>
struct TPropertyTypeOf<T, std::enable_if_t<PropertyTypeDetail::TIsUObjectPointer<T>::value>>
{
    static const FPropertyType& Get()
    {
        static const FPropertyType Type = [] {
            FPropertyType Out = PropertyTypeDetail::Make<T>(EPropertyKind::Object);
            Out.GetMetaClass = &std::remove_cv_t<std::remove_pointer_t<T>>::StaticClass;
            return Out;
        }();
        return Type;
    }
};

template <typename TBase>
struct TPropertyTypeOf<TSubclassOf<TBase>>
{
    static const FPropertyType& Get()
    {
        static const FPropertyType Type = [] {
            FPropertyType Out = PropertyTypeDetail::Make<TSubclassOf<TBase>>(EPropertyKind::Class);
            Out.GetMetaClass = &TBase::StaticClass;
            return Out;
        }();
        return Type;
    }
};

template <typename TElement>
struct TPropertyTypeOf<TArray<TElement>>
{
    static const FPropertyType& Get()
    {
        static const FPropertyType Type = [] {
            FPropertyType Out = PropertyTypeDetail::Make<TArray<TElement>>(EPropertyKind::Array);
            Out.Inner = &TPropertyTypeOf<TElement>::Get();
            Out.ArrayNum = [](const void* A) { return static_cast<const TArray<TElement>*>(A)->Num(); };
            Out.ArrayAt = [](void* A, int32 I) -> void* { return &(*static_cast<TArray<TElement>*>(A))[I]; };
            Out.ArrayResize = [](void* A, int32 N) { static_cast<TArray<TElement>*>(A)->SetNum(N); };
            return Out;
        }();
        return Type;
    }
};
