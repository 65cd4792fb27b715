/*
 * Registers the texture, material and mesh classes, resolves material parameters and keeps the
 * registry of assets by path. A dynamic material instance answers from its own values first and
 * then asks its parent. Asset paths pass through NormalizeObjectPath both when an asset is created
 * and when it is looked up, so the quoted and bare forms of a path reach the same entry.
 * StaticLoadObject is a typed lookup in that registry.
 */
#include "Framework/Assets.h"

IMPLEMENT_CLASS(UTexture, "/Script/Engine")
void UTexture::RegisterClass(TClassBuilder<UTexture>& Class) {}
IMPLEMENT_CLASS(UTexture2D, "/Script/Engine")
void UTexture2D::RegisterClass(TClassBuilder<UTexture2D>& Class) {}
IMPLEMENT_CLASS(UMaterialInterface, "/Script/Engine")
void UMaterialInterface::RegisterClass(TClassBuilder<UMaterialInterface>& Class) { Class.Flags(CLASS_Abstract); }
IMPLEMENT_CLASS(UMaterial, "/Script/Engine")
void UMaterial::RegisterClass(TClassBuilder<UMaterial>& Class) {}
IMPLEMENT_CLASS(UStaticMesh, "/Script/Engine")
void UStaticMesh::RegisterClass(TClassBuilder<UStaticMesh>& Class)
{
    Class.Property(TEXT("StaticMaterials"), &UStaticMesh::StaticMaterials, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess);
}

IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine")
void UMaterialInstanceDynamic::RegisterClass(TClassBuilder<UMaterialInstanceDynamic>& Class)
{
    // The script getters are bound to the ForScript forms, which return the value itself instead
    // of a bool and an out parameter.
    Class.Property(TEXT("Parent"), &UMaterialInstanceDynamic::Parent, CPF_VisibleAnywhere | CPF_BlueprintReadOnlyAccess)
        .Function(TEXT("SetScalarParameterValue"), &UMaterialInstanceDynamic::SetScalarParameterValue, FUNC_BlueprintCallable,
                  {TEXT("ParameterName"), TEXT("Value")})
        .Function(TEXT("SetVectorParameterValue"), &UMaterialInstanceDynamic::SetVectorParameterValue, FUNC_BlueprintCallable,
                  {TEXT("ParameterName"), TEXT("Value")})
        .Function(TEXT("SetTextureParameterValue"), &UMaterialInstanceDynamic::SetTextureParameterValue, FUNC_BlueprintCallable,
                  {TEXT("ParameterName"), TEXT("Value")})
        .Function(TEXT("K2_GetScalarParameterValue"), &UMaterialInstanceDynamic::GetScalarForScript,
                  FUNC_BlueprintCallable | FUNC_BlueprintPure, {TEXT("ParameterName")})
        .Function(TEXT("K2_GetVectorParameterValue"), &UMaterialInstanceDynamic::GetVectorForScript,
                  FUNC_BlueprintCallable | FUNC_BlueprintPure, {TEXT("ParameterName")})
        .Function(TEXT("K2_GetTextureParameterValue"), &UMaterialInstanceDynamic::GetTextureForScript,
                  FUNC_BlueprintCallable | FUNC_BlueprintPure, {TEXT("ParameterName")});
}

namespace
{
// Leaves Out untouched when the name is missing; the fallback to the parent and the defaults of
// the script getters rely on that.
template <typename V>
bool Lookup(const TMap<FName, V>& Map, const FName& Name, V& Out)
{
    if (const V* Found = Map.Find(Name))
    {
        Out = *Found;
        return true;
    }
    return false;
}
}

bool UMaterial::GetScalarParameterValue(const FName& Name, float& OutValue) const { return Lookup(ScalarParameters, Name, OutValue); }
bool UMaterial::GetVectorParameterValue(const FName& Name, FLinearColor& OutValue) const { return Lookup(VectorParameters, Name, OutValue); }
bool UMaterial::GetTextureParameterValue(const FName& Name, UTexture*& OutValue) const { return Lookup(TextureParameters, Name, OutValue); }

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
    auto* Instance = NewObject<UMaterialInstanceDynamic>(InOuter);
    // The parent is set after construction because NewObject is given only the outer. With a null
    // parent, the getters see just the instance's own values.
    Instance->Parent = ParentMaterial;
    return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
    // A name that fails this test is dropped silently, and the caller gets no sign of it. The
    // vector and texture setters do the same.
    if (HasScalarParameter(ParameterName))
        ScalarParameterValues.Add(ParameterName, Value);
}
void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, FLinearColor Value)
{
    if (HasVectorParameter(ParameterName))
        VectorParameterValues.Add(ParameterName, Value);
}
void UMaterialInstanceDynamic::SetTextureParameterValue(FName ParameterName, UTexture* Value)
{
    if (HasTextureParameter(ParameterName))
        TextureParameterValues.Add(ParameterName, Value);
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(const FName& Name, float& OutValue) const
{
    // The instance's own value hides the parent's. If the parent has 0.5 and the instance was set
    // to 0.2, this gives 0.2; an instance that was never set gives 0.5. False means that neither
    // has the name.
    return Lookup(ScalarParameterValues, Name, OutValue) || (Parent && Parent->GetScalarParameterValue(Name, OutValue));
}
bool UMaterialInstanceDynamic::GetVectorParameterValue(const FName& Name, FLinearColor& OutValue) const
{
    return Lookup(VectorParameterValues, Name, OutValue) || (Parent && Parent->GetVectorParameterValue(Name, OutValue));
}
bool UMaterialInstanceDynamic::GetTextureParameterValue(const FName& Name, UTexture*& OutValue) const
{
    return Lookup(TextureParameterValues, Name, OutValue) || (Parent && Parent->GetTextureParameterValue(Name, OutValue));
}

float UMaterialInstanceDynamic::GetScalarForScript(FName ParameterName) const
{
    // Stays 0 when the parameter is not found, so a script cannot tell a missing parameter from
    // one set to 0.
    float Value = 0;
    GetScalarParameterValue(ParameterName, Value);
    return Value;
}
FLinearColor UMaterialInstanceDynamic::GetVectorForScript(FName ParameterName) const
{
    FLinearColor Value;
    GetVectorParameterValue(ParameterName, Value);
    return Value;
}
UTexture* UMaterialInstanceDynamic::GetTextureForScript(FName ParameterName) const
{
    UTexture* Value = nullptr;
    GetTextureParameterValue(ParameterName, Value);
    return Value;
}

// ---- the asset registry ---------------------------------------------------------------------

namespace
{
// The same assets held twice: All in order of creation, ByPath for lookup by normalized path. Both
// must be changed together.
struct FAssets
{
    TArray<UObject*> All;
    TMap<FString, UObject*> ByPath;
};
FAssets& Assets()
{
    // Built on first use, so the registry works however early it is called.
    static FAssets Data;
    return Data;
}

bool IsAssetClass(const UClass* Class)
{
    // Tests for UMaterial rather than UMaterialInterface, so a material class that does not derive
    // from UMaterial cannot be registered.
    return Class->IsChildOf(UStaticMesh::StaticClass()) || Class->IsChildOf(UTexture::StaticClass()) ||
           Class->IsChildOf(UMaterial::StaticClass());
}
}

FString FAssetRegistry::NormalizeObjectPath(const FString& Text)
{
    // An empty result means the text was refused. Callers test for that before they use the path
    // as a key.
    FString Path = Text;
    int32 Quote = INDEX_NONE;
    if (Path.FindChar(u'\'', Quote))
    {
        // Class'/Game/P/N.N': a class name of letters and digits, then the quoted path, nothing after.
        for (int32 I = 0; I < Quote; ++I)
            if (!(FChar::IsDigit(Path[I]) || (Path[I] >= u'A' && Path[I] <= u'Z') || (Path[I] >= u'a' && Path[I] <= u'z') || Path[I] == u'_'))
                return FString();
        // The length test keeps the opening quote from also counting as the closing one: Abc' has
        // its quote at 3 and length 4, less than 5, and is refused.
        if (Path.Len() < Quote + 2 || Path[Path.Len() - 1] != u'\'')
            return FString();
        // For Texture2D'/Game/P/N.N' the quote is at 9 and the length is 22, so 11 characters from
        // index 10 remain: /Game/P/N.N. The class name is dropped without being compared with the
        // asset's class.
        Path = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
    }
    // /Game/Folder/Name.Name: no empty, "." or ".." segment, no quotes, exactly one object suffix.
    if (!Path.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive))
        return FString();
    int32 Dot = INDEX_NONE;
    int32 Dots = 0;
    for (int32 I = 0; I < Path.Len(); ++I)
    {
        const TCHAR C = Path[I];
        // Also catches a quote left inside the path once the outer pair has been removed.
        if (C == u'\'' || C == u'"' || C == u'\\' || C < 0x20)
            return FString();
        if (C == u'.')
        {
            Dot = I;
            ++Dots;
        }
        if (C == u'/' && I + 1 < Path.Len() && Path[I + 1] == u'/')
            return FString();
    }
    // /Game/P/N has no dot and /Game/../N.N has three, so both fail the count. /Game/P/.N has one
    // but starts a segment with it, and /Game/P/N. ends with it.
    if (Dots != 1 || Path.Find(TEXT("/."), ESearchCase::CaseSensitive) != INDEX_NONE || Dot == Path.Len() - 1)
        return FString();
    return Path;
}

UObject* FAssetRegistry::CreateAsset(UClass* Class, const FString& Path)
{
    const FString Normal = NormalizeObjectPath(Path);
    // The null test must come before IsAssetClass, which dereferences the class. A path already in
    // use is refused, so an existing asset is never replaced.
    if (!Class || !IsAssetClass(Class) || Normal.IsEmpty() || Assets().ByPath.Contains(Normal))
        return nullptr;
    // The asset has no outer, and its whole normalized path serves as its name.
    UObject* Asset = StaticConstructObject(Class, nullptr, FName(Normal));
    if (!Asset)
        return nullptr;
    // Listed only once construction has succeeded, so neither container receives a null.
    Assets().All.Add(Asset);
    Assets().ByPath.Add(Normal, Asset);
    return Asset;
}

UObject* FAssetRegistry::FindAsset(const FString& Path)
{
    const FString Normal = NormalizeObjectPath(Path);
    if (Normal.IsEmpty())
        return nullptr;
    UObject* const* Found = Assets().ByPath.Find(Normal);
    return Found ? *Found : nullptr;
}

const TArray<UObject*>& FAssetRegistry::GetAllAssets() { return Assets().All; }

void FAssetRegistry::DestroyAllAssets()
{
    // The registry owns its assets and deletes the last made first. Pointers obtained earlier from
    // FindAsset or GetAllAssets dangle after this.
    for (int32 I = Assets().All.Num() - 1; I >= 0; --I)
        delete Assets().All[I];
    Assets().All.Empty();
    Assets().ByPath.Empty();
}

UObject* StaticLoadObject(UClass* Class, UObject*, const TCHAR* Name, const TCHAR*, uint32, void*, bool)
{
    // Nothing is read from disk: only Class and Name count, and the other arguments are ignored. A
    // null Class accepts any asset; asking for a UTexture at the path of a static mesh gives null.
    UObject* Found = Name ? FAssetRegistry::FindAsset(FString(Name)) : nullptr;
    return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}
