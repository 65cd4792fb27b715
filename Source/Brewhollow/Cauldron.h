#pragma once
// The cauldron: takes ingredient names under fixed list rules, matches them against the
// recipes, accepts a final "Stir" and brews the matched recipe into a potion actor.
#include "Brewhollow/Potion_cpp.h"
#include "Brewhollow/StirringInterface.h"
#include "Framework/ActorComponent.h"

// For the script graphs only; the cauldron itself keeps no status.
enum class CauldronStatus : uint8
{
    CS_EMPTY,
    CS_POTION_READY,
    CS_IN_PROGRESS,
    CS_BAD_POTION,
    CS_MAX,
};
DECLARE_ENUM(CauldronStatus)

class UCauldron : public UActorComponent, public IStirringInterface
{
    DECLARE_CLASS(UCauldron, UActorComponent)
public:
    UCauldron();

    TSubclassOf<APotion_cpp> PotionSubclass;

    void AddToCauldron(FString Ingred);
    // Empties the list only; the last match and mesh path stay.
    void ClearCauldron();
    // Brews CurrentRecipe at SpawnPos; the list is emptied whatever happens.
    AActor* CreatePotion(const FVector& SpawnPos);
    const TArray<FString>& GetInCauldron();
    int32 GetNumInCauldron();
    AActor* SpawnPotionByName(FString name, const FVector& SpawnPos);

    // The cauldron's own TaskComplete event is found before this, so a raise never reaches it.
    int32 TaskComplete_Implementation() override;

    // At most four names: three sorted ingredients, then the "Stir" as the caller spelled it.
    TArray<FString> InCauldron;
    // The Recipes of the ingredient the last match looked up.
    TArray<FString> RecipeCandidates;
    FString PotionMeshPath;
    // The last match ("Trash" when it failed) or the name last brewed by name.
    FString CurrentRecipe;

private:
    FString MatchRecipe(const TArray<FString>& Names);
};
