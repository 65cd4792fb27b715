#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/InventorySys.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Json/Json.h"

IMPLEMENT_CLASS(ABrewhollowGameState, "/Script/Brewhollow")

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
    // Whatever fails here leaves the text or the root empty; the loader is handed it regardless.
    FString JsonText;
    FFileHelper::LoadFileToString(JsonText, *Path);
    TSharedPtr<FJsonObject> Root;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(JsonText), Root);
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
