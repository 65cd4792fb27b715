// Feeds arbitrary bytes as the data file through the game's own load: a level begins play with
// a game mode naming the file, the game state reads it into the inventory, and everything the
// inventory then holds is asked for. Each input plays in a fresh world that is gone before the
// next one, taking the game state and its inventory with it.
#include "Brewhollow/BrewhollowGameMode.h"
#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/InventorySys.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Framework/World.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// A project folder of its own, and the script game mode a level of it would name.
struct FProject
{
    FProject()
    {
        // Memory-backed where there is such a folder: rewriting a file on disk every input
        // costs far more than the load itself.
        const std::filesystem::path Shm("/dev/shm");
        const std::filesystem::path Base = std::filesystem::is_directory(Shm) ? Shm : std::filesystem::temp_directory_path();
        Folder = Base / ("BrewhollowInventoryFuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder);
        FPaths::SetProjectDir(FString::FromUTF8(Folder.string()));
        GameMode = FClassRegistry::CreateScriptClass(TEXT("BP_FuzzGameMode"), ABrewhollowGameMode::StaticClass());
        GameMode->SetScriptDefault(FName(TEXT("JsonFile")), TEXT("\"Data.json\""));
    }
    ~FProject()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    std::filesystem::path Folder;
    UClass* GameMode = nullptr;
};

FProject& Project()
{
    static FProject Instance;
    return Instance;
}

// Every record a name leads to: recipes in file order, their ingredients, and the recipes
// those ingredients name in turn.
void AskEverything(FInventorySys& Inventory, const ABrewhollowGameState& GameState)
{
    for (const FString& RecipeName : GameState.GetRecipeNames())
    {
        (void)GameState.GetRecipeDifficulty(RecipeName);
        (void)GameState.IsUnlocked(RecipeName);
        const FRecipeData* Recipe = Inventory.FindRecipe(RecipeName);
        if (!Recipe)
            continue;
        for (const FString& IngredientName : Recipe->GetIngredients())
            if (const FIngredientData* Ingredient = Inventory.FindIngredient(IngredientName))
                for (const FString& UsedIn : Ingredient->GetRecipes())
                    (void)Inventory.IsRecipeUnlocked(UsedIn);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FProject& P = Project();
    std::ofstream(P.Folder / "Data.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Data), std::streamsize(Size));
    // A bad file is told as a warning; the capture keeps thousands of them off the terminal.
    FLogCapture Quiet;
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay(P.GameMode);
    AGameMode* GameMode = World->GetAuthGameMode();
    const ABrewhollowGameState* GameState = GameMode ? Cast<ABrewhollowGameState>(GameMode->GameState) : nullptr;
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    if (!GameState || !Inventory)
    {
        std::fprintf(stderr, "the level began without the game state's inventory\n");
        std::abort();
    }
    AskEverything(*Inventory, *GameState);
    delete World;
    // Every input then spawns under the same generated names, so that it plays alike whatever
    // ran before it, and the name table does not grow by a few names an input.
    ResetGeneratedObjectNames();
    if (ABrewhollowGameState::GetInventory())
    {
        std::fprintf(stderr, "the inventory outlived its level\n");
        std::abort();
    }
    return 0;
}
