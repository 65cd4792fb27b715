#pragma once
// The recipe book: a static-mesh actor with one page per recipe of the inventory, in the
// shared name order. Turning and jumping by letter visit unlocked recipes only; jumping by
// number or name shows any page. Every move ends by drawing the page: the texts go to the
// script event SetPageText, the marker meshes and images onto the book's named components.
#include "CoreUObject/WeakObjectPtr.h"
#include "Framework/Actor.h"
#include "Framework/Assets.h"

class FInventorySys;
class FRecipeData;

class ASpellBook : public AStaticMeshActor
{
    DECLARE_CLASS(ASpellBook, AStaticMeshActor)

private:
    // The sources of the ingredient images and of the potion image.
    UMaterialInterface* SpriteMaterial = nullptr;
    UMaterialInterface* PotionMaterial = nullptr;
    // Only whether it is empty matters: an empty list draws no potion image.
    TArray<UTexture*> BottleSprites;
    // For the content only.
    TArray<UTexture*> IngredientSprites;

public:
    ASpellBook();

    // Takes the recipe names once and opens on the first unlocked recipe.
    void BeginPlay() override;

    // The next or previous unlocked page, wrapping; a book with no unlocked page stays put.
    void TurnPageRight();
    void TurnPageLeft();
    // Page by its number from 1, clamped to the book, locked or not.
    void GoToPage(int32 PageNumber);
    // The first page of that name without regard to case, locked or not; the page is
    // redrawn even when no page bears the name.
    void GoToRecipe(FString RecipeName);
    // The first unlocked page whose name begins at or after the letter's first unit, by
    // code value (so with regard to case); nothing happens, not even a redraw, without one.
    void GoToLetter(FString letter);
    // Empty for a book without pages.
    FString GetCurrentRecipeName();
    int32 GetPageNumber();
    // Sets the shared record's flag; the page shown is neither changed nor redrawn.
    void UnlockRecipe(FString RecipeName);

    // Raises the script event with the page's seven texts.
    void SetPageText(const FText& ItemNameText, const FText& DescriptionText, const FText& FlavorText,
                     const FText& DifficultyText, const FText& IngName1Text, const FText& IngName2Text,
                     const FText& IngName3Text);

    // Draws page CurrentPage. Without a page to show (no recipes, or a name without a record)
    // the page is blank: seven empty texts, and the components keep what they show.
    void RefreshPage();

    // One recipe name per page, sorted without regard to case; duplicates kept.
    TArray<FString> RecipeNames;
    // Taken at play start; the game state owns it.
    FInventorySys* Inventory = nullptr;
    int32 NumRecipes = 0;
    // 0-based; page numbers for scripts start at 1.
    int32 CurrentPage = 0;
    // Made on the first drawing of each image component and kept for the book's life. Weak:
    // without a source material the drawing takes the instance the component already shows,
    // which may be another actor's and go with it; the next drawing then asks again.
    TWeakObjectPtr<UMaterialInstanceDynamic> ItemImageMaterial;
    TWeakObjectPtr<UMaterialInstanceDynamic> IngImageMaterials[3];

private:
    // The inventory taken at play start while it is still the process's; null once the game
    // state that owned it is gone, so the book never reads a freed inventory.
    FInventorySys* GetLiveInventory() const;
    FRecipeData* FindPageRecipe(int32 Page) const;
    bool IsPageUnlocked(int32 Page) const;
    // Steps by Step (+1 or -1), wrapping, until an unlocked page; at most one full pass.
    void StepToUnlockedPage(int32 Step);

    void DrawPotionImage(UStaticMeshComponent* Image, const FRecipeData& Recipe);
    void DrawIngredientImage(UStaticMeshComponent* Image, int32 Index, const FString& Ingredient);
};
