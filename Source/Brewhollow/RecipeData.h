#pragma once
// The records the inventory keeps for every ingredient and recipe of the data file.
#include "Core/Array.h"
#include "Core/Math.h"
#include "Core/String.h"

// What ingredients and recipes have in common.
class FItemData
{
public:
    FItemData() = default;
    FItemData(FString InName, FString InDescription, FString InFlavor);

    const FString& GetName() const { return Name; }
    const FString& GetDescription() const { return Description; }
    const FString& GetFlavor() const { return Flavor; }

    FString Name;
    FString Description;
    FString Flavor;
};

class FIngredientData : public FItemData
{
public:
    FIngredientData() = default;
    FIngredientData(FString InName, FString InDescription, FString InFlavor, const TArray<FString>& InRecipes);
    FIngredientData(FString InName, FString InDescription, FString InFlavor, TArray<FString>&& InRecipes);

    // Names of the recipes that use this ingredient, sorted without regard to case.
    const TArray<FString>& GetRecipes() const { return Recipes; }

    TArray<FString> Recipes;
};

class FRecipeData : public FItemData
{
public:
    FRecipeData() = default;
    FRecipeData(FString InName, FString InDescription, FString InFlavor, bool bInUnlocked,
                const FLinearColor& InColor, int32 InDifficulty, const TArray<FString>& InIngredients);
    FRecipeData(FString InName, FString InDescription, FString InFlavor, bool bInUnlocked,
                const FLinearColor& InColor, int32 InDifficulty, TArray<FString>&& InIngredients);

    // The recipe's ingredient names, sorted without regard to case.
    const TArray<FString>& GetIngredients() const { return Ingredients; }

    // Set by the recipe book when the player unlocks the recipe; never cleared.
    bool Unlocked = false;
    int32 Difficulty = 0;
    // The potion's colour, each channel the file's 0..255 value over 255, not clamped.
    FLinearColor Color;
    TArray<FString> Ingredients;
};
