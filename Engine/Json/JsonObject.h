#pragma once
// A JSON object: named values. Names hash and compare without regard to case (FString keys),
// and storing a name again replaces the earlier value, so the last of duplicate keys wins.
// The typed getters never fail: a missing name, or one whose value is null, gives the empty
// value of the kind asked for.
#include "Core/Map.h"
#include "Json/JsonValue.h"

class FJsonObject
{
public:
    TMap<FString, TSharedPtr<FJsonValue>> Values;

    // The stored value (a null one included), or an invalid pointer when the name is missing.
    TSharedPtr<FJsonValue> GetField(const FString& FieldName) const;
    bool HasField(const FString& FieldName) const;

    FString GetStringField(const FString& FieldName) const;
    double GetNumberField(const FString& FieldName) const;
    bool GetBoolField(const FString& FieldName) const;
    // The array's elements; an empty list when the name is missing or holds no array.
    const FJsonValueList& GetArrayField(const FString& FieldName) const;
    bool TryGetArrayField(const FString& FieldName, const FJsonValueList*& OutArray) const;
    // The nested object; an invalid pointer when the name is missing or holds no object.
    const TSharedPtr<FJsonObject>& GetObjectField(const FString& FieldName) const;
    bool TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;
};
