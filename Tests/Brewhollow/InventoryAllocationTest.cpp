// Lookups run every time the cauldron takes an ingredient or the book turns a page, so they must
// not allocate. This file replaces the global allocation functions for the whole test program;
// they only count while a test has switched counting on, and otherwise just allocate.
#include "Brewhollow/InventorySys.h"
#include "GameFixture.h"
#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
bool GCounting = false;
int64 GAllocations = 0;
int64 GReleases = 0;

void* Allocate(std::size_t Size)
{
    if (GCounting)
        ++GAllocations;
    if (void* Block = std::malloc(Size ? Size : 1))
        return Block;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t Size, std::align_val_t Align)
{
    if (GCounting)
        ++GAllocations;
    const std::size_t Alignment = std::max(std::size_t(Align), sizeof(void*));
    const std::size_t Rounded = (std::max<std::size_t>(Size, 1) + Alignment - 1) / Alignment * Alignment;
    if (void* Block = std::aligned_alloc(Alignment, Rounded))
        return Block;
    throw std::bad_alloc();
}

void Release(void* Block) noexcept
{
    if (GCounting && Block)
        ++GReleases;
    std::free(Block);
}
}

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void* operator new(std::size_t Size, std::align_val_t Align) { return AllocateAligned(Size, Align); }
void* operator new[](std::size_t Size, std::align_val_t Align) { return AllocateAligned(Size, Align); }
void operator delete(void* Block) noexcept { Release(Block); }
void operator delete[](void* Block) noexcept { Release(Block); }
void operator delete(void* Block, std::size_t) noexcept { Release(Block); }
void operator delete[](void* Block, std::size_t) noexcept { Release(Block); }
void operator delete(void* Block, std::align_val_t) noexcept { Release(Block); }
void operator delete[](void* Block, std::align_val_t) noexcept { Release(Block); }
void operator delete(void* Block, std::size_t, std::align_val_t) noexcept { Release(Block); }
void operator delete[](void* Block, std::size_t, std::align_val_t) noexcept { Release(Block); }

namespace
{
// Counts the allocations and releases made while it lives.
class FAllocationCount
{
public:
    FAllocationCount()
    {
        GAllocations = GReleases = 0;
        GCounting = true;
    }
    ~FAllocationCount() { GCounting = false; }
    int64 Allocations() const { return GAllocations; }
    int64 Releases() const { return GReleases; }
};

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
