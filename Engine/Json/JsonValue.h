#pragma once
// JSON values as the reader builds them. Every value answers every conversion (text, number,
// flag, list, object); a conversion that makes no sense for its type gives that kind's empty
// value (empty text, 0, false, an empty list, no object) and never fails.
#include "Core/Array.h"
#include "Core/SharedPointer.h"
#include "Core/String.h"
#include <initializer_list>
#include <memory>
#include <string_view>

class FJsonObject;
class FJsonValue;

enum class EJson : uint8
{
    None,
    Null,
    String,
    Number,
    Boolean,
    Array,
    Object
};

class FJsonDocument;

// An array's elements, read like a TArray. A list read from a text keeps its elements in the
// text's document; one built by hand owns them.
class FJsonValueList
{
public:
    using ElementType = TSharedPtr<FJsonValue>;

    FJsonValueList() = default;
    FJsonValueList(TArray<ElementType> InElements) : Own(std::move(InElements)) { PointAtOwn(); }
    FJsonValueList(std::initializer_list<ElementType> InElements) : Own(InElements) { PointAtOwn(); }
    FJsonValueList(const FJsonValueList& Other) : Own(Other.GetData(), Other.Num()) { PointAtOwn(); }
    FJsonValueList(FJsonValueList&& Other) noexcept : Elements(Other.Elements), Count(Other.Count), Own(std::move(Other.Own))
    {
        Other.Elements = nullptr;
        Other.Count = 0;
    }
    FJsonValueList& operator=(const FJsonValueList& Other)
    {
        if (this != &Other)
        {
            Own = TArray<ElementType>(Other.GetData(), Other.Num());
            PointAtOwn();
        }
        return *this;
    }

    int32 Num() const { return Count; }
    bool IsEmpty() const { return Count == 0; }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Count; }
    const ElementType& operator[](int32 Index) const { return Elements[Index]; }
    const ElementType& Last(int32 FromEnd = 0) const { return Elements[Count - 1 - FromEnd]; }
    const ElementType* GetData() const { return Elements; }
    const ElementType* begin() const { return Elements; }
    const ElementType* end() const { return Elements + Count; }

private:
    friend class FJsonDocument;
    const ElementType* Elements = nullptr;
    int32 Count = 0;
    TArray<ElementType> Own;  // empty for a list read from a text

    void PointAtOwn()
    {
        Elements = Own.GetData();
        Count = Own.Num();
    }
};

class FJsonValue
{
public:
    virtual ~FJsonValue() = default;

    EJson Type = EJson::None;

    // Text: a string as it is, a number with SanitizeFloat, a flag as "true"/"false".
    virtual FString AsString() const;
    // Number: a numeric string's value, a number, a flag as 1/0.
    virtual double AsNumber() const;
    // Flag: a string by FString::ToBool, a number when it is not 0, a flag.
    virtual bool AsBool() const;
    // An array's elements; an empty list for anything else.
    virtual const FJsonValueList& AsArray() const;
    // An object; an invalid pointer for anything else.
    virtual const TSharedPtr<FJsonObject>& AsObject() const;
    bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

    // Whether the value converts to the kind, and the converted value when it does.
    virtual bool TryGetString(FString& OutString) const { return false; }
    virtual bool TryGetNumber(double& OutNumber) const { return false; }
    virtual bool TryGetBool(bool& OutBool) const { return false; }
    virtual bool TryGetArray(const FJsonValueList*& OutArray) const { return false; }
    virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const { return false; }

protected:
    explicit FJsonValue(EJson InType) : Type(InType) {}
};

class FJsonValueString : public FJsonValue
{
public:
    explicit FJsonValueString(FString InValue)
        : FJsonValue(EJson::String), Owned(std::make_unique<const FString>(std::move(InValue)))
    {
    }
    // A string read from UTF-8 text: its bytes stay in the text's document and are widened
    // (bad bytes as U+FFFD, as FString::FromUTF8 does) only when the string is read.
    explicit FJsonValueString(std::string_view InUtf8)
        : FJsonValue(EJson::String), Utf8(InUtf8.data()), Utf8Length(uint32(InUtf8.size()))
    {
    }
    // The text itself, without the copy that TryGetString makes into its out-parameter.
    FString AsString() const override { return Text(); }
    bool TryGetString(FString& OutString) const override;
    // Only a string that reads as a number converts; any other gives false (and AsNumber 0).
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

protected:
    std::unique_ptr<const FString> Owned;  // null for a string read from UTF-8
    const char* Utf8 = nullptr;
    uint32 Utf8Length = 0;

    FString Text() const { return Owned ? *Owned : FString::FromUTF8(std::string_view(Utf8, Utf8Length)); }
};

class FJsonValueNumber : public FJsonValue
{
public:
    explicit FJsonValueNumber(double InValue) : FJsonValue(EJson::Number), Value(InValue) {}
    double AsNumber() const override { return Value; }
    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

protected:
    double Value;
};

class FJsonValueBoolean : public FJsonValue
{
public:
    explicit FJsonValueBoolean(bool InValue) : FJsonValue(EJson::Boolean), Value(InValue) {}
    bool AsBool() const override { return Value; }
    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

protected:
    bool Value;
};

class FJsonValueArray : public FJsonValue
{
public:
    explicit FJsonValueArray(FJsonValueList InValue) : FJsonValue(EJson::Array), Value(std::move(InValue)) {}
    const FJsonValueList& AsArray() const override { return Value; }
    bool TryGetArray(const FJsonValueList*& OutArray) const override;

protected:
    FJsonValueList Value;
};

class FJsonValueObject : public FJsonValue
{
public:
    explicit FJsonValueObject(TSharedPtr<FJsonObject> InValue) : FJsonValue(EJson::Object), Value(std::move(InValue)) {}
    // The object, or this value's invalid pointer when it holds none.
    const TSharedPtr<FJsonObject>& AsObject() const override { return Value; }
    bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override;

protected:
    TSharedPtr<FJsonObject> Value;
};

class FJsonValueNull : public FJsonValue
{
public:
    FJsonValueNull() : FJsonValue(EJson::Null) {}
};
