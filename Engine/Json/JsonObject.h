#pragma once
// A JSON object: named values. Names match without regard to case, and storing a name again
// replaces the earlier value and spelling in place, so the last of duplicate keys wins.
// The typed getters never fail: a missing name, or one whose value is null, gives the empty
// value of the kind asked for.
#include "Json/JsonValue.h"
#include <memory>
#include <utility>
#include <vector>

class FJsonDocument;

// The named values of one object, in the order their names first appeared. An object read
// from a text keeps its fields in the text's document, and the values are the document's, lent
// (so a copy taken out keeps the document alive); one built by hand owns them.
class FJsonFields
{
public:
    struct FField
    {
        const FString* Name;
        TSharedPtr<FJsonValue> Value;
        int32 NameLength;  // the name's length, kept beside it for the search
    };
    using FEntry = std::pair<const FString&, const TSharedPtr<FJsonValue>&>;

    class FIterator
    {
    public:
        explicit FIterator(const FField* InAt) : At(InAt) {}
        FEntry operator*() const { return {*At->Name, At->Value}; }
        FIterator& operator++()
        {
            ++At;
            return *this;
        }
        bool operator!=(const FIterator& Other) const { return At != Other.At; }
        bool operator==(const FIterator& Other) const { return At == Other.At; }

    private:
        const FField* At;
    };

    FJsonFields() = default;
    FJsonFields(const FJsonFields& Other) { *this = Other; }
    FJsonFields& operator=(const FJsonFields& Other);

    int32 Num() const { return Count; }
    bool IsEmpty() const { return Count == 0; }
    // The stored value (a null one included), or null when the name is missing.
    const TSharedPtr<FJsonValue>* Find(const FString& Name) const;
    void Add(const FString& Name, TSharedPtr<FJsonValue> Value);

    FIterator begin() const { return FIterator(Fields); }
    FIterator end() const { return FIterator(Fields + Count); }

private:
    friend class FJsonDocument;
    const FField* Fields = nullptr;
    int32 Count = 0;
    // The document this object was read into, or null for an object built by hand.
    const std::weak_ptr<void>* Document = nullptr;
    // Fields of an object built by hand, or changed after it was read.
    std::vector<FField> OwnFields;
    std::vector<std::unique_ptr<FString>> OwnNames;

    TSharedPtr<FJsonValue> Kept(const TSharedPtr<FJsonValue>& Value) const;
};

class FJsonObject
{
public:
    FJsonFields Values;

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
