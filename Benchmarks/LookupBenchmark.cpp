// Inventory lookups by name beside plain standard maps, on 10,000 recipes:
// - mixed-case queries against a map keyed by a lowered copy of the name (what a caller of a
//   case-sensitive map would do);
// - against an exact-case map given exactly spelled queries, the floor for any lookup by name;
// - and the shared name sort against sorting with a unit-by-unit lowering comparison.
// Every lookup benchmark counts the allocations made inside its timed loop.
#include "Brewhollow/InventorySys.h"
#include "Brewhollow/NameRules.h"
#include "Json/Json.h"
#include "CountingAllocator.h"
#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
constexpr int32 RecipeCount = 10000;
constexpr int32 QueryCount = 4096;  // a power of two, for cheap wrapping

// Deterministic, so every run looks the same names up.
uint32 NextRandom(uint32& State)
{
    State = State * 1664525u + 1013904223u;
    return State >> 8;
}

std::string RecipeName(int32 Index) { return "Recipe Of The Moon No. " + std::to_string(Index); }

FString ToFString(const std::string& Ascii) { return FString::FromUTF8(Ascii); }

// Stored names in random order; with bMixCase each letter's case is flipped at random.
std::vector<FString> Queries(bool bMixCase)
{
    uint32 State = 12345;
    std::vector<FString> Out;
    for (int32 I = 0; I < QueryCount; ++I)
    {
        std::string Name = RecipeName(int32(NextRandom(State) % RecipeCount));
        for (char& C : Name)
            if (bMixCase && (NextRandom(State) & 1))
                C = char(std::isupper(static_cast<unsigned char>(C)) ? std::tolower(C) : std::toupper(C));
        Out.push_back(ToFString(Name));
    }
    return Out;
}

FRecipeData Record(const FString& Name) { return FRecipeData(Name, FString(), FString(), false, FLinearColor(0, 0, 0, 1), 3, {}); }

// Runs Lookup over the queries, reports allocations per lookup, and fails when one finds nothing.
template <typename LookupType>
void RunLookups(benchmark::State& State, const std::vector<FString>& Names, LookupType Lookup)
{
    uint32 Next = 0;
    int64_t Allocations = 0;
    {
        FAllocationCount Count;
        for (auto _ : State)
        {
            FRecipeData* Recipe = Lookup(Names[Next++ & (QueryCount - 1)]);
            benchmark::DoNotOptimize(Recipe);
        }
        Allocations = Count.Allocations();
    }
    State.counters["allocs_per_lookup"] = double(Allocations) / double(State.iterations());
    for (const FString& Name : Names)
        if (Lookup(Name) == nullptr)
            State.SkipWithError("a query found nothing");
}

void BM_FindRecipe(benchmark::State& State)
{
    FInventorySys Inventory;
    std::string Json = R"({"Recipes": [)";
    for (int32 I = 0; I < RecipeCount; ++I)
        Json += std::string(I ? "," : "") + R"({"Name": ")" + RecipeName(I) + R"(", "Difficulty": 3})";
    TSharedPtr<FJsonObject> Root;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(ToFString(Json + "]}")), Root);
    Inventory.LoadFromJson(Root);
    RunLookups(State, Queries(true), [&](const FString& Name) { return Inventory.FindRecipe(Name); });
}
BENCHMARK(BM_FindRecipe);

void BM_FindRecipeBaselineLoweredKeys(benchmark::State& State)
{
    auto Lowered = [](const FString& Name) {
        std::u16string Key(Name.View());
        for (char16_t& C : Key)
            C = FChar::ToLower(C);
        return Key;
    };
    std::unordered_map<std::u16string, FRecipeData> Map;
    for (int32 I = 0; I < RecipeCount; ++I)
    {
        const FString Name = ToFString(RecipeName(I));
        Map.emplace(Lowered(Name), Record(Name));
    }
    RunLookups(State, Queries(true), [&](const FString& Name) {
        auto It = Map.find(Lowered(Name));
        return It == Map.end() ? nullptr : &It->second;
    });
}
BENCHMARK(BM_FindRecipeBaselineLoweredKeys);

void BM_FindRecipeBaselineExactCase(benchmark::State& State)
{
    std::unordered_map<std::u16string, FRecipeData> Map;
    for (int32 I = 0; I < RecipeCount; ++I)
    {
        const FString Name = ToFString(RecipeName(I));
        Map.emplace(Name.GetStdString(), Record(Name));
    }
    RunLookups(State, Queries(false), [&](const FString& Name) {
        auto It = Map.find(Name.GetStdString());
        return It == Map.end() ? nullptr : &It->second;
    });
}
BENCHMARK(BM_FindRecipeBaselineExactCase);

// The book's page order: every recipe name, in file order, sorted once when it opens.
TArray<FString> BookNames()
{
    TArray<FString> Names;
    uint32 State = 777;
    for (int32 I = 0; I < RecipeCount; ++I)
        Names.Add(ToFString(RecipeName(int32(NextRandom(State) % RecipeCount))));
    return Names;
}

void BM_SortRecipeNames(benchmark::State& State)
{
    const TArray<FString> Names = BookNames();
    for (auto _ : State)
    {
        TArray<FString> Copy = Names;
        SortNamesIgnoringCase(Copy);
        benchmark::DoNotOptimize(Copy.GetData());
    }
}
BENCHMARK(BM_SortRecipeNames)->Unit(benchmark::kMicrosecond);

// The same sort comparing unit by unit, lowering both names at every comparison.
void BM_SortRecipeNamesBaselineUnitByUnit(benchmark::State& State)
{
    const TArray<FString> Names = BookNames();
    const auto Less = [](const FString& A, const FString& B) {
        const int32 N = std::min(A.Len(), B.Len());
        for (int32 I = 0; I < N; ++I)
        {
            const TCHAR CA = FChar::ToLower(A[I]), CB = FChar::ToLower(B[I]);
            if (CA != CB)
                return CA < CB;
        }
        return A.Len() < B.Len();
    };
    for (auto _ : State)
    {
        TArray<FString> Copy = Names;
        Copy.Sort(Less);
        benchmark::DoNotOptimize(Copy.GetData());
    }
}
BENCHMARK(BM_SortRecipeNamesBaselineUnitByUnit)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
