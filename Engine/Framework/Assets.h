#pragma once
// Assets: meshes, textures and materials, made from the project's asset manifest.
#include "CoreUObject/Class.h"
#include "Framework/EngineTypes.h"

class UTexture : public UObject
{
    DECLARE_CLASS(UTexture, UObject)
};

class UTexture2D : public UTexture
{
    DECLARE_CLASS(UTexture2D, UTexture)
};

class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)
public:
    // Whether the material (or the material it is made from) declares the parameter.
    virtual bool HasScalarParameter(const FName& Name) const { return false; }
    virtual bool HasVectorParameter(const FName& Name) const { return false; }
    virtual bool HasTextureParameter(const FName& Name) const { return false; }
    // The value in force, or false when the parameter is not declared.
    virtual bool GetScalarParameterValue(const FName& Name, float& OutValue) const { return false; }
    virtual bool GetVectorParameterValue(const FName& Name, FLinearColor& OutValue) const { return false; }
    virtual bool GetTextureParameterValue(const FName& Name, UTexture*& OutValue) const { return false; }
};

// A material with named parameters and their default values.
class UMaterial : public UMaterialInterface
{
    DECLARE_CLASS(UMaterial, UMaterialInterface)
public:
    TMap<FName, float> ScalarParameters;
    TMap<FName, FLinearColor> VectorParameters;
    TMap<FName, UTexture*> TextureParameters;

    bool HasScalarParameter(const FName& Name) const override { return ScalarParameters.Contains(Name); }
    bool HasVectorParameter(const FName& Name) const override { return VectorParameters.Contains(Name); }
    bool HasTextureParameter(const FName& Name) const override { return TextureParameters.Contains(Name); }
    bool GetScalarParameterValue(const FName& Name, float& OutValue) const override;
    bool GetVectorParameterValue(const FName& Name, FLinearColor& OutValue) const override;
    bool GetTextureParameterValue(const FName& Name, UTexture*& OutValue) const override;
};

// A run-time instance of a material whose parameter values can be changed. Setting a
// parameter that the parent does not declare has no effect.
class UMaterialInstanceDynamic : public UMaterialInterface
{
    DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInterface)
public:
    static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);
    UMaterialInterface* Parent = nullptr;
    TMap<FName, float> ScalarParameterValues;
    TMap<FName, FLinearColor> VectorParameterValues;
    TMap<FName, UTexture*> TextureParameterValues;

    void SetScalarParameterValue(FName ParameterName, float Value);
    void SetVectorParameterValue(FName ParameterName, FLinearColor Value);
    void SetTextureParameterValue(FName ParameterName, UTexture* Value);

    bool HasScalarParameter(const FName& Name) const override { return Parent && Parent->HasScalarParameter(Name); }
    bool HasVectorParameter(const FName& Name) const override { return Parent && Parent->HasVectorParameter(Name); }
    bool HasTextureParameter(const FName& Name) const override { return Parent && Parent->HasTextureParameter(Name); }
    bool GetScalarParameterValue(const FName& Name, float& OutValue) const override;
    bool GetVectorParameterValue(const FName& Name, FLinearColor& OutValue) const override;
    bool GetTextureParameterValue(const FName& Name, UTexture*& OutValue) const override;

private:
    float GetScalarForScript(FName ParameterName) const;
    FLinearColor GetVectorForScript(FName ParameterName) const;
    UTexture* GetTextureForScript(FName ParameterName) const;
};

class UStaticMesh : public UObject
{
    DECLARE_CLASS(UStaticMesh, UObject)
public:
    // The mesh's own materials, one per element.
    TArray<UMaterialInterface*> StaticMaterials;
};

// Assets by virtual path ("/Game/Art/Meshes/Potions/Name.Name"). The registry owns them.
// Paths are names only: nothing here touches the file system.
class FAssetRegistry
{
public:
    // Makes an asset of Class at Path; null when Path is not a "/Game/..." object path, the
    // class is not an asset class, or the path is taken.
    static UObject* CreateAsset(UClass* Class, const FString& Path);
    static UObject* FindAsset(const FString& Path);
    static const TArray<UObject*>& GetAllAssets();
    static void DestroyAllAssets();
    // "Class'/Game/P/N.N'" or "/Game/P/N.N" → "/Game/P/N.N"; empty for anything else.
    static FString NormalizeObjectPath(const FString& Text);
};

// Loads an object by path from the asset registry: null when nothing is registered there or
// the object is not of Class.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                          uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr, bool bAllowObjectReconciliation = true);
template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name));
}
