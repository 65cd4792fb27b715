/*
 * Builds the ingredient and recipe records from values the caller has already prepared. Strings
 * arrive by value and are moved down into FItemData, so a temporary is not copied on the way.
 */
#include "Brewhollow/RecipeData.h"

FItemData::FItemData(FString InName, FString InDescription, FString InFlavor)
    : Name(std::move(InName)), Description(std::move(InDescription)), Flavor(std::move(InFlavor))
{
}

FIngredientData::FIngredientData(FString InName, FString InDescription, FString InFlavor,
                                 const TArray<FString>& InRecipes)
    : FItemData(std::move(InName), std::move(InDescription), std::move(InFlavor)), Recipes(InRecipes)
{
}

// The list is copied here and the caller keeps its own. Difficulty and colour are stored as given,
// with no range check.
FRecipeData::FRecipeData(FString InName, FString InDescription, FString InFlavor, bool bInUnlocked,
                         const FLinearColor& InColor, int32 InDifficulty, const TArray<FString>& InIngredients)
    : FItemData(std::move(InName), std::move(InDescription), std::move(InFlavor)),
      Unlocked(bInUnlocked),
      Difficulty(InDifficulty),
      Color(InColor),
      Ingredients(InIngredients)
{
}

// InRecipes has a name and so counts as an lvalue; without std::move the list would be copied
// despite the && parameter.
FIngredientData::FIngredientData(FString InName, FString InDescription, FString InFlavor, TArray<FString>&& InRecipes)
    : FItemData(std::move(InName), std::move(InDescription), std::move(InFlavor)), Recipes(std::move(InRecipes))
{
}

FRecipeData::FRecipeData(FString InName, FString InDescription, FString InFlavor, bool bInUnlocked,
                         const FLinearColor& InColor, int32 InDifficulty, TArray<FString>&& InIngredients)
    : FItemData(std::move(InName), std::move(InDescription), std::move(InFlavor)),
      Unlocked(bInUnlocked),
      Difficulty(InDifficulty),
      Color(InColor),
      Ingredients(std::move(InIngredients))
{
}
