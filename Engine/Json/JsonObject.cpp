#include "Json/JsonObject.h"
#include "Json/SameBytes.h"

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
    if (this == &Other)
        return *this;
    std::vector<FField> Copied;
    std::vector<std::unique_ptr<FString>> Names;
    for (const FEntry Field : Other)
    {
        Names.push_back(std::make_unique<FString>(Field.first));
        Copied.push_back({Names.back().get(), Field.second, Field.first.Len()});
    }
    OwnFields = std::move(Copied);
    OwnNames = std::move(Names);
    Fields = OwnFields.data();
    Count = int32(OwnFields.size());
    return *this;
}

const TSharedPtr<FJsonValue>* FJsonFields::Find(const FString& Name) const
{
    const size_t Bytes = size_t(Name.Len()) * sizeof(TCHAR);
    for (const FField* Field = Fields; Field != Fields + Count; ++Field)
        // Most lookups spell the name as the text does, which comparing the units tells at once.
        if (Field->NameLength == Name.Len() && (SameBytes(**Field->Name, *Name, Bytes) ||
                                                FString::EqualsIgnoreCase(Field->Name->View(), Name.View())))
            return &Field->Value;
    return nullptr;
}

void FJsonFields::Add(const FString& Name, TSharedPtr<FJsonValue> Value)
{
    if (Count > 0 && Fields != OwnFields.data())
        OwnFields.assign(Fields, Fields + Count);  // a read object's fields, about to change
    OwnNames.push_back(std::make_unique<FString>(Name));
    const FField Field{OwnNames.back().get(), std::move(Value), Name.Len()};
    bool bReplaced = false;
    for (FField& Existing : OwnFields)
        if (!bReplaced && Existing.NameLength == Name.Len() && FString::EqualsIgnoreCase(Existing.Name->View(), Name.View()))
        {
            Existing = Field;
            bReplaced = true;
        }
    if (!bReplaced)
        OwnFields.push_back(Field);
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
