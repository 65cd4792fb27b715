#pragma once
// The store of ingredient and recipe records, filled once from the data file when play starts.
// Names are keys without regard to case; storing a name again replaces the earlier record.
#include "Brewhollow/RecipeData.h"
#include "Brewhollow/RecordMap.h"
#include "Core/SharedPointer.h"

class FJsonObject;

class FInventorySys
{
public:
    FInventorySys() = default;
    ~FInventorySys();
    FInventorySys(const FInventorySys&) = delete;
    FInventorySys& operator=(const FInventorySys&) = delete;

    // Null when no ingredient or recipe has that name. The pointers stay valid while the
    // inventory lives: nothing is added or removed after loading.
    FIngredientData* FindIngredient(const FString& Name);
    FRecipeData* FindRecipe(const FString& Name);
    // The recipe's Difficulty, or -1 when no recipe has that name.
    int32 GetRecipeDifficulty(const FString& Name);
    // The recipe's Unlocked flag, or false when no recipe has that name.
    bool IsRecipeUnlocked(const FString& Name);
    // Every recipe name in file order, repeats and empty names kept.
    TArray<FString>& GetRecipeNames() { return RecipeNames; }

    // Fills the store from the parsed data file: all ingredients, then all recipes.
    void LoadFromJson(TSharedPtr<FJsonObject> Root);
    void LoadIngredients(TSharedPtr<FJsonObject> Root);
    void LoadRecipes(TSharedPtr<FJsonObject> Root);

    TRecordMap<FIngredientData> IngredientMap;
    TRecordMap<FRecipeData> RecipeMap;
    TArray<FString> RecipeNames;
};
