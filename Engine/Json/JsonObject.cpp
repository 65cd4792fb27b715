/*
 * Stores the named fields of a JSON object and answers typed lookups on them. Lookups and
 * iteration go through one pointer and count, which refer either to an array in the document the
 * object was read into or to the object's own vector. The first Add to a read object copies the
 * field entries into that vector, and the pointer must be set again whenever the vector changes.
 * The typed getters turn an absent field into a shared null value and leave the conversion to it.
 */
#include "Json/JsonObject.h"
#include "Json/SameBytes.h"
#include <algorithm>

namespace
{
// Stands in for a missing name, so that every getter answers through the same conversions.
const FJsonValue& Missing()
{
    static const FJsonValueNull Null;
    return Null;
}
}

FJsonFields& FJsonFields::operator=(const FJsonFields& Other)
{
    // Past this check the whole copy is built in locals before the old fields are released, since
    // Other may be nested inside them.
    if (this == &Other)
        return *this;
    std::vector<FField> Copied;
    std::vector<std::unique_ptr<FString>> Names;
    for (const FEntry Field : Other)
    {
        // Each name has its own heap allocation, so the raw pointer kept in the field stays good
        // when either vector grows or moves.
        Names.push_back(std::make_unique<FString>(Field.first));
        Copied.push_back({Names.back().get(), Kept(Field.second), Field.first.Len()});
    }
    OwnFields = std::move(Copied);
    OwnNames = std::move(Names);
    Fields = OwnFields.data();
    Count = int32(OwnFields.size());
    return *this;
}

// The result points into the field array, so a later Add or assignment can leave it dangling.
const TSharedPtr<FJsonValue>* FJsonFields::Find(const FString& Name) const
{
    const size_t Bytes = size_t(Name.Len()) * sizeof(TCHAR);
    // The length test must come first: it keeps SameBytes from reading past the end of a shorter
    // stored name.
    for (const FField* Field = Fields; Field != Fields + Count; ++Field)
        // Most lookups spell the name as the text does, which comparing the units tells at once.
        if (Field->NameLength == Name.Len() && (SameBytes(**Field->Name, *Name, Bytes) ||
                                                FString::EqualsIgnoreCase(Field->Name->View(), Name.View())))
            return &Field->Value;
    return nullptr;
}

// A value as this object stores it. A document's own value stays lent to it wherever it is
// stored there, or the document would keep itself alive.
TSharedPtr<FJsonValue> FJsonFields::Kept(const TSharedPtr<FJsonValue>& Value) const
{
    return Document ? Value.HeldBy(*Document) : Value;
}

void FJsonFields::Add(const FString& Name, TSharedPtr<FJsonValue> Value)
{
    if (Fields != OwnFields.data())
    {
        // A read object's fields, about to change.
        OwnFields.reserve(size_t(Count));
        // Only the name pointers are copied; the strings stay in the document.
        for (const FField* Field = Fields; Field != Fields + Count; ++Field)
            OwnFields.push_back({Field->Name, Kept(Field->Value), Field->NameLength});
    }
    OwnNames.push_back(std::make_unique<FString>(Name));
    FField Field{OwnNames.back().get(), Kept(Value), Name.Len()};
    auto Same = std::find_if(OwnFields.begin(), OwnFields.end(), [&Name](const FField& Existing) {
        return Existing.NameLength == Name.Len() && FString::EqualsIgnoreCase(Existing.Name->View(), Name.View());
    });
    // With fields Id and Size, adding SIZE overwrites index 1 and the count stays 2; adding Color
    // makes it 3.
    if (Same != OwnFields.end())
        *Same = std::move(Field);
    else
        OwnFields.push_back(std::move(Field));
    Fields = OwnFields.data();
    Count = int32(OwnFields.size());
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

// A null read from a text is stored as a value, so it counts as present; an empty pointer does
// not.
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
    // A missing name still reaches TryGetArray, on the shared null value, so that call alone
    // decides the result.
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
