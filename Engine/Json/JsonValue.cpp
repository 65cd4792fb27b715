/*
 * Gives each conversion its result through the virtual TryGet methods: the base class's As methods
 * call the actual type's override and swap a refusal for an empty value. Lists and objects are
 * handed out as references or pointers into the value itself, so they must not be used after it is
 * gone.
 */
#include "Json/JsonValue.h"
#include "Json/JsonObject.h"

namespace
{
const FJsonValueList& EmptyList()
{
    // A static outlives the call, so AsArray can return a reference even when there is no list.
    static const FJsonValueList Empty;
    return Empty;
}
const TSharedPtr<FJsonObject>& NoObject()
{
    static const TSharedPtr<FJsonObject> None;
    return None;
}
}

FString FJsonValue::AsString() const
{
    FString Out;
    if (!TryGetString(Out))
        Out.Reset();
    return Out;
}

double FJsonValue::AsNumber() const
{
    double Out = 0.0;
    return TryGetNumber(Out) ? Out : 0.0;
}

bool FJsonValue::AsBool() const
{
    bool Out = false;
    return TryGetBool(Out) && Out;
}

const FJsonValueList& FJsonValue::AsArray() const
{
    const FJsonValueList* Out = nullptr;
    return TryGetArray(Out) ? *Out : EmptyList();
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
    const TSharedPtr<FJsonObject>* Out = nullptr;
    return TryGetObject(Out) ? *Out : NoObject();
}

bool FJsonValueString::TryGetString(FString& OutString) const
{
    OutString = Text();
    return true;
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
    // Text() may widen the UTF-8 bytes anew on each call, so one copy serves both the check and
    // the conversion.
    const FString String = Text();
    if (!String.IsNumeric())
        return false;
    OutNumber = String.ToNumber();
    return true;
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
    // Every text converts; the returned true says nothing about the flag itself.
    OutBool = Text().ToBool();
    return true;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
    OutString = FString::SanitizeFloat(Value);
    return true;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
    OutNumber = Value;
    return true;
}

bool FJsonValueNumber::TryGetBool(bool& OutBool) const
{
    OutBool = Value != 0.0;
    return true;
}

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
    OutString = Value ? TEXT("true") : TEXT("false");
    return true;
}

bool FJsonValueBoolean::TryGetNumber(double& OutNumber) const
{
    OutNumber = Value ? 1.0 : 0.0;
    return true;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
    OutBool = Value;
    return true;
}

bool FJsonValueArray::TryGetArray(const FJsonValueList*& OutArray) const
{
    OutArray = &Value;
    return true;
}

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
    // With no object held, OutObject stays untouched; after true, the pointer it refers to is
    // valid.
    if (!Value.IsValid())
        return false;
    OutObject = &Value;
    return true;
}
