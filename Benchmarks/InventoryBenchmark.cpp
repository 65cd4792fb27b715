// Loading a large data file (10.5 MB) as play start does, beside a bare parse of the same UTF-8
// bytes by the same parser; and the stages on their own: building the tree, releasing it, and
// the game's loader.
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
#include <memory>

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

// Read, parse and load, as play start does. The earlier inventory is deleted outside the
// timing, with the game state that owns it.
void BM_LoadJsonData(benchmark::State& State)
{
    FProjectFolder Project;
    int32 Loaded = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        auto* GameState = NewObject<ABrewhollowGameState>(nullptr, nullptr, FName(TEXT("BenchmarkGameState")));
        State.ResumeTiming();
        GameState->InitializeInventory(TEXT("Data.json"));
        benchmark::DoNotOptimize(ABrewhollowGameState::GetInventory());
        State.PauseTiming();
        Loaded = ABrewhollowGameState::GetInventory()->RecipeMap.Num();
        delete GameState;
        State.ResumeTiming();
    }
    if (Loaded < 1000)
        State.SkipWithError("the data file did not load");
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_LoadJsonData)->Unit(benchmark::kMillisecond);

// The floor: the same parser over the same UTF-8 bytes, building nothing.
void BM_ParseBaselineBareSax(benchmark::State& State)
{
    const std::string& Bytes = LargeDataFile();
    for (auto _ : State)
    {
        rapidjson::StringStream Stream(Bytes.c_str());
        rapidjson::BaseReaderHandler<> Handler;
        rapidjson::Reader Reader;
        const rapidjson::ParseResult Result = Reader.Parse(Stream, Handler);
        if (!Result)
            State.SkipWithError("the text did not parse");
        benchmark::DoNotOptimize(Result);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_ParseBaselineBareSax)->Unit(benchmark::kMillisecond);

// The engine building its tree from the bytes, and the tree's release, each on its own.
void BM_DeserializeOnly(benchmark::State& State)
{
    for (auto _ : State)
    {
        State.PauseTiming();
        TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::CreateFromFileBytes(LargeDataFile());
        TSharedPtr<FJsonObject> Root;
        State.ResumeTiming();
        FJsonSerializer::Deserialize(Reader, Root);
        benchmark::DoNotOptimize(Root);
        State.PauseTiming();
        Root.Reset();
        State.ResumeTiming();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_DeserializeOnly)->Unit(benchmark::kMillisecond);

void BM_ReleaseTreeOnly(benchmark::State& State)
{
    for (auto _ : State)
    {
        State.PauseTiming();
        TSharedPtr<FJsonObject> Root;
        FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromFileBytes(LargeDataFile()), Root);
        State.ResumeTiming();
        Root.Reset();
    }
}
BENCHMARK(BM_ReleaseTreeOnly)->Unit(benchmark::kMillisecond);

// The game's loader alone, from a tree already built; the inventory is deleted outside the timing.
void BM_LoadFromParsedRootOnly(benchmark::State& State)
{
    TSharedPtr<FJsonObject> Root;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromFileBytes(LargeDataFile()), Root);
    for (auto _ : State)
    {
        auto Inventory = std::make_unique<FInventorySys>();
        Inventory->LoadFromJson(Root);
        benchmark::DoNotOptimize(Inventory->RecipeMap.Num());
        State.PauseTiming();
        Inventory.reset();
        State.ResumeTiming();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(LargeDataFile().size()));
}
BENCHMARK(BM_LoadFromParsedRootOnly)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
