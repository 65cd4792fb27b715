#pragma once
// The level's game state: creates the process's one inventory when the game mode initialises
// it, loads the data file into it, and answers the scripts' recipe queries.
#include "Framework/GameFramework.h"

class FInventorySys;

class ABrewhollowGameState : public AGameState
{
    DECLARE_CLASS(ABrewhollowGameState, AGameState)
public:
    ABrewhollowGameState();
    explicit ABrewhollowGameState(const FObjectInitializer& ObjectInitializer);
    // Destroys the current inventory, whichever game state made it, and clears the slot.
    ~ABrewhollowGameState() override;

    // Makes a new, empty inventory current and fills it from the named file of the project folder.
    virtual void InitializeInventory(const FString& FileName);
    // Reads JsonFileName from the project folder and hands the parsed root to the inventory.
    void LoadJsonData();

    // The current inventory, or null before the first level and after a game state is gone.
    static FInventorySys* GetInventory();

    // Script queries; they answer from the current inventory, whatever object they are called on.
    // -1 for a name without a recipe, -2 without an inventory.
    int32 GetRecipeDifficulty(FString RecipeName) const;
    // Empty without an inventory.
    const TArray<FString>& GetRecipeNames() const;
    // False for a name without a recipe and without an inventory.
    bool IsUnlocked(FString RecipeName) const;

    FString JsonFileName;

private:
    static FInventorySys* Inventory;
};
