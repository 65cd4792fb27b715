/*
 * Looks up the properties that content may set and converts text into their values. Callers take
 * the property from FindEditable first, then either test a text with Validate, which converts into
 * an FScratchValue and throws the result away, or write it straight into an object with Import.
 * Both report a bad text in the same form, with the property's name and type.
 */
#include "Launch/PropertyText.h"

FScratchValue::FScratchValue(const FPropertyType& InType) : Type(InType)
{
    const size_t Align = size_t(Type.Align > 0 ? Type.Align : 1);
    // The spare Align bytes leave room to round the address up: with Raw 1003 and Align 8, (1003 +
    // 7) / 8 * 8 is 1008, five bytes in.
    Storage = std::make_unique<uint8[]>(size_t(Type.Size) + Align);
    const uintptr_t Raw = reinterpret_cast<uintptr_t>(Storage.get());
    Value = reinterpret_cast<void*>((Raw + Align - 1) / Align * Align);
    Type.Construct(Value);
}

// The value is destructed by hand since Storage knows only raw bytes and releases them afterwards;
// the referenced Type must still be alive here.
FScratchValue::~FScratchValue() { Type.Destruct(Value); }

const FProperty* FPropertyText::FindEditable(const UClass* Class, const FString& Name, EContentEdit Edit, FString& OutError)
{
    const FProperty* P = Class->FindPropertyByName(FName(Name));
    if (!P)
    {
        OutError = Class->GetName() + TEXT(" has no property '") + Name + TEXT("'");
        return nullptr;
    }
    if (!P->HasAnyPropertyFlags(CPF_Edit))
    {
        OutError = TEXT("property '") + P->GetName() + TEXT("' of ") + Class->GetName() + TEXT(" is not editable");
        return nullptr;
    }
    if (P->HasAnyPropertyFlags(CPF_EditConst))
    {
        OutError = TEXT("property '") + P->GetName() + TEXT("' of ") + Class->GetName() + TEXT(" is visible only, not editable");
        return nullptr;
    }
    if (Edit == EContentEdit::Instance && P->HasAnyPropertyFlags(CPF_DisableEditOnInstance))
    {
        OutError = TEXT("property '") + P->GetName() + TEXT("' of ") + Class->GetName() +
                   TEXT(" can be set on class defaults only, not on an instance");
        return nullptr;
    }
    return P;
}

bool FPropertyText::Validate(const FProperty& Property, const FString& Text, FString& OutError)
{
    FScratchValue Scratch(*Property.Type);
    FString Reason;
    if (Property.ImportText(Text, Scratch.Get(), Reason))
        return true;
    OutError = TEXT("bad value for ") + Property.GetName() + TEXT(" (") + TypeName(Property) + TEXT("): ") + Reason;
    return false;
}

bool FPropertyText::Import(const FProperty& Property, UObject* Object, const FString& Text, FString& OutError)
{
    FString Reason;
    if (Property.ImportText(Text, Property.ContainerPtrToValuePtr(Object), Reason))
        return true;
    OutError = TEXT("bad value for ") + Property.GetName() + TEXT(" (") + TypeName(Property) + TEXT("): ") + Reason;
    return false;
}
