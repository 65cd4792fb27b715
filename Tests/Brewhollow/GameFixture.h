#pragma once
// A level of the game for tests: a fresh project folder on disk holding a data file the test
// writes, a world, and a script game mode (derived from ABrewhollowGameMode, or from a given
// subclass) whose JsonFile default names that file, as a level's game-mode asset would.
//
//   class MyTest : public FGameFixture {};
//   TEST_F(MyTest, Something)
//   {
//       StartLevel(R"({"Recipes":[{"Name":"Tea"}]})");   // writes Data.json, begins play
//       FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
//   }
//
// Actors may be spawned into World before StartLevel/BeginPlay; EndLevel deletes the world (and
// with it the game state and its inventory). TearDown ends the level, destroys class default
// objects, script classes and assets, and deletes the folder.
#include "Brewhollow/BrewhollowGameMode.h"
#include "Brewhollow/BrewhollowGameState.h"
#include "Core/Paths.h"
#include "Framework/Assets.h"
#include "Framework/World.h"
#include "Json/Json.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The root object of a JSON text (UTF-8), or an empty reference when it does not parse to one.
inline TSharedPtr<FJsonObject> ParseJsonText(const std::string& Utf8)
{
    TSharedPtr<FJsonObject> Root;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString::FromUTF8(Utf8)), Root);
    return Root;
}

class FGameFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // One folder per process and test: ctest runs tests side by side.
        const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
        ProjectFolder = std::filesystem::temp_directory_path() /
                        ("BrewhollowProject-" + std::to_string(getpid()) + "-" + Info->test_suite_name() + "-" +
                         Info->name());
        std::filesystem::remove_all(ProjectFolder);
        std::filesystem::create_directories(ProjectFolder);
        FPaths::SetProjectDir(FString::FromUTF8(ProjectFolder.string()));
        World = UWorld::CreateWorld();
    }

    void TearDown() override
    {
        EndLevel();
        // Class defaults a test asked for would otherwise outlive the registry.
        FClassRegistry::DestroyDefaultObjects();
        FClassRegistry::DestroyScriptClasses();
        FAssetRegistry::DestroyAllAssets();
        FPaths::SetProjectDir(FString());
        std::error_code Ignored;
        std::filesystem::remove_all(ProjectFolder, Ignored);
    }

    // Writes a file of the project folder, bytes as given (UTF-8 JSON, usually).
    void WriteProjectFile(const std::string& FileName, const std::string& Bytes) const
    {
        std::filesystem::create_directories((ProjectFolder / FileName).parent_path());
        std::ofstream(ProjectFolder / FileName, std::ios::binary) << Bytes;
    }

    // A script game mode derived from Parent whose JsonFile default is the given name.
    UClass* MakeGameModeClass(const FString& JsonFile, UClass* Parent = ABrewhollowGameMode::StaticClass())
    {
        UClass* Class = FClassRegistry::CreateScriptClass(
            TEXT("BP_TestGameMode") + FString::FromInt(ScriptClassCount++), Parent);
        FString Quoted(TEXT("\""));
        for (int32 I = 0; I < JsonFile.Len(); ++I)
        {
            if (JsonFile[I] == u'"' || JsonFile[I] == u'\\')
                Quoted += u'\\';
            Quoted += JsonFile[I];
        }
        Class->SetScriptDefault(TEXT("JsonFile"), Quoted + TEXT("\""));
        return Class;
    }

    // Writes Json to Data.json and begins play with a game mode that names it.
    void StartLevel(const std::string& Json) { StartLevel(TEXT("Data.json"), "Data.json", Json); }

    // Writes Json to FileOnDisk, then begins play with a game mode whose JsonFile is JsonFile.
    void StartLevel(const FString& JsonFile, const std::string& FileOnDisk, const std::string& Json)
    {
        WriteProjectFile(FileOnDisk, Json);
        BeginPlay(MakeGameModeClass(JsonFile));
    }

    void BeginPlay(UClass* GameModeClass, APawn* PlayerPawn = nullptr) { World->BeginPlay(GameModeClass, PlayerPawn); }

    // The level's game state, or null before play or when the game mode made none of ours.
    ABrewhollowGameState* GetGameState() const
    {
        AGameMode* GameMode = World ? World->GetAuthGameMode() : nullptr;
        return GameMode ? Cast<ABrewhollowGameState>(GameMode->GameState) : nullptr;
    }

    // Deletes the world with all its actors; the game state takes the inventory with it.
    void EndLevel()
    {
        delete World;
        World = nullptr;
    }

    // Ends the level and makes a fresh world, for tests that play several levels in turn.
    void NewWorld()
    {
        EndLevel();
        World = UWorld::CreateWorld();
    }

    std::filesystem::path ProjectFolder;
    UWorld* World = nullptr;

private:
    int32 ScriptClassCount = 0;
};
