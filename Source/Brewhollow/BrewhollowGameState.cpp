#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/InventorySys.h"
#include "Core/FileHelper.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Json/Json.h"

IMPLEMENT_CLASS(ABrewhollowGameState, "/Script/Brewhollow")

namespace
{
// Reads and parses the data file into Root. Says what makes the file unusable, or nothing
// when Root holds its root object.
FString ReadDataFile(const FString& Path, TSharedPtr<FJsonObject>& Root)
{
    std::string Bytes;
    if (!FFileHelper::LoadFileToBytes(Bytes, *Path))
        return FPaths::FileExists(Path) ? TEXT("cannot be read") : TEXT("is missing");
    const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::CreateFromFileBytes(std::move(Bytes));
    if (Reader->IsEmpty())
        return TEXT("is empty");
    if (FJsonSerializer::Deserialize(Reader, Root))
        return FString();
    return TEXT("is not valid: ") + Reader->GetErrorMessage();
}
}

FInventorySys* ABrewhollowGameState::Inventory = nullptr;

void ABrewhollowGameState::RegisterClass(TClassBuilder<ABrewhollowGameState>& Class)
{
    Class.Function(TEXT("GetRecipeDifficulty"), &ABrewhollowGameState::GetRecipeDifficulty,
                   FUNC_BlueprintCallable | FUNC_BlueprintPure, {TEXT("RecipeName")})
        .Function(TEXT("GetRecipeNames"), &ABrewhollowGameState::GetRecipeNames,
                  FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("IsUnlocked"), &ABrewhollowGameState::IsUnlocked, FUNC_BlueprintCallable | FUNC_BlueprintPure,
                  {TEXT("RecipeName")});
}

ABrewhollowGameState::ABrewhollowGameState() : ABrewhollowGameState(FObjectInitializer::Get()) {}

ABrewhollowGameState::ABrewhollowGameState(const FObjectInitializer& ObjectInitializer) : AGameState(ObjectInitializer)
{
}

ABrewhollowGameState::~ABrewhollowGameState()
{
    delete Inventory;
    Inventory = nullptr;
}

void ABrewhollowGameState::InitializeInventory(const FString& FileName)
{
    // One inventory per process: a second initialisation retires the earlier one rather than
    // leaking it, and its records go with it.
    delete Inventory;
    Inventory = new FInventorySys();
    JsonFileName = FileName;
    LoadJsonData();
}

void ABrewhollowGameState::LoadJsonData()
{
    const FString Path = FPaths::ConvertRelativePathToFull(FPaths::ProjectDir()) + TEXT("//") + JsonFileName;
    // A file that cannot be used leaves the root empty and the inventory without records; the
    // game plays on, and the user is told why.
    TSharedPtr<FJsonObject> Root;
    const FString Problem = ReadDataFile(Path, Root);
    if (!Problem.IsEmpty())
        FLog::Warning(TEXT("no ingredients or recipes loaded: data file '") + JsonFileName + TEXT("' ") + Problem);
    if (Inventory)
        Inventory->LoadFromJson(Root);
}

FInventorySys* ABrewhollowGameState::GetInventory()
{
    return Inventory;
}

int32 ABrewhollowGameState::GetRecipeDifficulty(FString RecipeName) const
{
    return Inventory ? Inventory->GetRecipeDifficulty(RecipeName) : -2;
}

const TArray<FString>& ABrewhollowGameState::GetRecipeNames() const
{
    static const TArray<FString> NoNames;
    return Inventory ? Inventory->GetRecipeNames() : NoNames;
}

bool ABrewhollowGameState::IsUnlocked(FString RecipeName) const
{
    return Inventory ? Inventory->IsRecipeUnlocked(RecipeName) : false;
}
