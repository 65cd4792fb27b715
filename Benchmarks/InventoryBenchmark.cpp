// Loading a large data file beside only tokenising its text.
#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/InventorySys.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Json/Json.h"
#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace
{
std::string RecipeName(int32 Index) { return "Recipe Of The Moon No. " + std::to_string(Index); }

// A data file of the game's shape, a little over 10 MB.
const std::string& LargeDataFile()
{
    static const std::string Json = [] {
        const std::string Words = "A murky draught that smells of rain on old stone, stirred three times "
                                  "widdershins beneath a waning moon by a patient hand. ";
        std::string Out = R"({"Ingredients": [)";
        for (int32 I = 0; I < 4000; ++I)
        {
            Out += std::string(I ? "," : "") + R"({"Name": "Ingredient )" + std::to_string(I) +
                   R"(", "Description": ")" + Words + R"(", "Flavor": "Bitter", "Unlocked": true, "Type": "IT_PLANT", "Recipes": [)";
            for (int32 R = 0; R < 5; ++R)
                Out += std::string(R ? "," : "") + "\"" + RecipeName((I * 7 + R * 13) % 40000) + "\"";
            Out += "]}";
        }
        Out += R"(], "Recipes": [)";
        for (int32 I = 0; Out.size() < 10'500'000; ++I)
        {
            Out += std::string(I ? "," : "") + R"({"Name": ")" + RecipeName(I) + R"(", "Description": ")" + Words +
                   R"(", "Flavor": "Sweet, then sour", "Unlocked": )" + (I % 3 ? "false" : "true") +
                   R"(, "Difficulty": )" + std::to_string(I % 10) + R"(.5, "Color": [255, )" + std::to_string(I % 256) +
                   R"(, 127.5, 255], "Ingredients": ["Ingredient )" + std::to_string(I % 4000) + R"(", "ingredient )" +
                   std::to_string((I * 3) % 4000) + R"(", "INGREDIENT )" + std::to_string((I * 11) % 4000) + "\"]}";
        }
        return Out + "]}";
    }();
    return Json;
}

// The data file in a project folder of its own, as a level would find it.
class FProjectFolder
{
public:
    FProjectFolder()
    {
        Folder = std::filesystem::temp_directory_path() / ("BrewhollowBenchmark-" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder / "Data.json", std::ios::binary) << LargeDataFile();
        FPaths::SetProjectDir(FString::FromUTF8(Folder.string()));
    }
    ~FProjectFolder()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }

private:
    std::filesystem::path Folder;
};

// Read, decode, parse and load, as play start does.
void BM_LoadJsonData(benchmark::State& State)
{
    FProjectFolder Project;
    auto* GameState = NewObject<ABrewhollowGameState>(nullptr, nullptr, FName(TEXT("BenchmarkGameState")));
    for (auto _ : State)
    {
        GameState->InitializeInventory(TEXT("Data.json"));
        benchmark::DoNotOptimize(ABrewhollowGameState::GetInventory());
    }
    if (ABrewhollowGameState::GetInventory()->RecipeMap.Num() < 1000)
        State.SkipWithError("the data file did not load");
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
    delete GameState;
}
BENCHMARK(BM_LoadJsonData)->Unit(benchmark::kMillisecond);

// Parse and load only, from text already in memory.
void BM_LoadFromJson(benchmark::State& State)
{
    const FString Text = FString::FromUTF8(LargeDataFile());
    for (auto _ : State)
    {
        FInventorySys Inventory;
        TSharedPtr<FJsonObject> Root;
        FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Root);
        Inventory.LoadFromJson(Root);
        benchmark::DoNotOptimize(Inventory.RecipeMap.Num());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_LoadFromJson)->Unit(benchmark::kMillisecond);

// The floor: a fast parser tokenising the same UTF-16 text and building nothing.
void BM_TokeniseBaselineRapidJson(benchmark::State& State)
{
    using FUtf16 = rapidjson::UTF16<char16_t>;
    const FString Text = FString::FromUTF8(LargeDataFile());
    for (auto _ : State)
    {
        rapidjson::GenericStringStream<FUtf16> Stream(*Text);
        rapidjson::BaseReaderHandler<FUtf16> Handler;
        rapidjson::GenericReader<FUtf16, FUtf16> Reader;
        const rapidjson::ParseResult Result = Reader.Parse(Stream, Handler);
        if (!Result)
            State.SkipWithError("the text did not tokenise");
        benchmark::DoNotOptimize(Result);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_TokeniseBaselineRapidJson)->Unit(benchmark::kMillisecond);
}


// The two halves of BM_LoadFromJson: the engine building its tree, and the game's loader alone.
namespace
{
void BM_DeserializeOnly(benchmark::State& State)
{
    const FString Text = FString::FromUTF8(LargeDataFile());
    for (auto _ : State)
    {
        TSharedPtr<FJsonObject> Root;
        FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Root);
        benchmark::DoNotOptimize(Root);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_DeserializeOnly)->Unit(benchmark::kMillisecond);

void BM_LoadFromParsedRootOnly(benchmark::State& State)
{
    TSharedPtr<FJsonObject> Root;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString::FromUTF8(LargeDataFile())), Root);
    for (auto _ : State)
    {
        FInventorySys Inventory;
        Inventory.LoadFromJson(Root);
        benchmark::DoNotOptimize(Inventory.RecipeMap.Num());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_LoadFromParsedRootOnly)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
