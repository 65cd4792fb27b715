#include "Json/JsonObject.h"

namespace
{
// Stands in for a missing name, so that every getter answers through the same conversions.
const FJsonValue& Missing()
{
    static const FJsonValueNull Null;
    return Null;
}
}

static const FJsonValue& FieldOrMissing(const FJsonObject& Object, const FString& FieldName)
{
    const TSharedPtr<FJsonValue>* Found = Object.Values.Find(FieldName);
    return Found && Found->IsValid() ? **Found : Missing();
}

TSharedPtr<FJsonValue> FJsonObject::GetField(const FString& FieldName) const
{
    const TSharedPtr<FJsonValue>* Found = Values.Find(FieldName);
    return Found ? *Found : TSharedPtr<FJsonValue>();
}

bool FJsonObject::HasField(const FString& FieldName) const
{
    const TSharedPtr<FJsonValue>* Found = Values.Find(FieldName);
    return Found && Found->IsValid();
}

FString FJsonObject::GetStringField(const FString& FieldName) const { return FieldOrMissing(*this, FieldName).AsString(); }

double FJsonObject::GetNumberField(const FString& FieldName) const { return FieldOrMissing(*this, FieldName).AsNumber(); }

bool FJsonObject::GetBoolField(const FString& FieldName) const { return FieldOrMissing(*this, FieldName).AsBool(); }

const FJsonValueList& FJsonObject::GetArrayField(const FString& FieldName) const
{
    return FieldOrMissing(*this, FieldName).AsArray();
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const FJsonValueList*& OutArray) const
{
    return FieldOrMissing(*this, FieldName).TryGetArray(OutArray);
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
    return FieldOrMissing(*this, FieldName).AsObject();
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
    return FieldOrMissing(*this, FieldName).TryGetObject(OutObject);
}
