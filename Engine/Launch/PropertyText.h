#pragma once
// Property values read from content, with the editor's rules: only editable properties
// (CPF_Edit) can be set, never the visible-only ones (CPF_EditConst), and those editable on
// class defaults only (CPF_DisableEditOnInstance) are refused on placed instances.
#include "CoreUObject/Class.h"

enum class EContentEdit : uint8
{
    ClassDefaults,  // script classes and their components
    Instance,       // actors and components placed in a level, assets of the manifest
};

struct FPropertyText
{
    // Finds the property of Class that content may set; null with a reason otherwise.
    static const FProperty* FindEditable(const UClass* Class, const FString& Name, EContentEdit Edit, FString& OutError);
    // Reads Text into a scratch value of the property's type, so that a bad value is found
    // before anything changes.
    static bool Validate(const FProperty& Property, const FString& Text, FString& OutError);
    // Sets the property on Object; on failure Object is unchanged.
    static bool Import(const FProperty& Property, UObject* Object, const FString& Text, FString& OutError);
    // "int32", "FString", ...
    static FString TypeName(const FProperty& Property) { return Property.Type->GetTypeName(); }
};

// One value of a reflected type outside any object, for validation and parameter frames.
class FScratchValue
{
public:
    explicit FScratchValue(const FPropertyType& InType);
    ~FScratchValue();
    FScratchValue(const FScratchValue&) = delete;
    FScratchValue& operator=(const FScratchValue&) = delete;
    void* Get() { return Value; }

private:
    const FPropertyType& Type;
    std::unique_ptr<uint8[]> Storage;
    void* Value = nullptr;
};
