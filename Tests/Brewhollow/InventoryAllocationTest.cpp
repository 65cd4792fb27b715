// Lookups run every time the cauldron takes an ingredient or the book turns a page, so they must
// not allocate. This file replaces the global allocation functions for the whole test program.
#include "Brewhollow/InventorySys.h"
#include "CountingAllocator.h"
#include "GameFixture.h"

namespace
{
FString GSink;

TEST(InventoryAllocationTest, TheCountSeesAnAllocation)
{
    const FString Long(TEXT("a name far longer than any inline buffer"));
    int64 Allocations = 0;
    {
        FAllocationCount Count;
        GSink = Long;
        Allocations = Count.Allocations();
    }
    EXPECT_GE(Allocations, 1);
}

TEST(InventoryAllocationTest, LookupsWithMixedCaseNamesAllocateNothing)
{
    FInventorySys Inventory;
    Inventory.LoadFromJson(ParseJsonText(R"({
        "Ingredients": [{"Name": "Powdered Unicorn Horn", "Recipes": ["Elixir Of Long Life"]},
                        {"Name": "Frog_Leg"}],
        "Recipes": [{"Name": "Elixir Of Long Life", "Difficulty": 9, "Unlocked": true},
                    {"Name": "Tea"}]
    })"));
    // Made before counting starts: building the names is the caller's cost, not the lookup's.
    const FString Queries[] = {
        TEXT("ELIXIR of long LIFE"), TEXT("elixir of long life"), TEXT("pOWDERED uNICORN hORN"),
        TEXT("FROG_LEG"),            TEXT("tEA"),                 TEXT("No Such Recipe At All, Anywhere"),
        TEXT(""),
    };

    int64 Found = 0;
    int32 DifficultySum = 0;
    int64 Allocations = 0;
    int64 Releases = 0;
    {
        FAllocationCount Count;
        for (const FString& Query : Queries)
        {
            Found += Inventory.FindRecipe(Query) != nullptr;
            Found += Inventory.FindIngredient(Query) != nullptr;
            DifficultySum += Inventory.GetRecipeDifficulty(Query);
            Found += Inventory.IsRecipeUnlocked(Query);
        }
        Allocations = Count.Allocations();
        Releases = Count.Releases();
    }
    EXPECT_EQ(Allocations, 0);
    EXPECT_EQ(Releases, 0);
    // Recipes: elixir twice, tea; ingredients: horn, leg; unlocked: elixir twice.
    EXPECT_EQ(Found, 3 + 2 + 2);
    EXPECT_EQ(DifficultySum, 9 + 9 + 0 + -1 * 4);
}
}
