// The world's costs as it fills, each beside a baseline measured in the same run:
// - a tick of 10,000 villagers on "RandomWalkTree" against the same villagers with their brains
//   switched off (movement only), with the heap allocations each frame makes;
// - starting a level of N named villagers, and spawning N unnamed ones, for N = 1,000 and 8,000
//   (the smaller N is the baseline: linear cost gives a ratio of 8);
// - destroying N of 2N villagers in one frame, for N = 1,000 and 8,000, and destroying one
//   villager beside 1,000 and 8,000 live ones (the cost of the pass over the live objects);
// - a console call on a component of the demo, alone and beside 8,000 more villagers.
// The demo project is loaded once through the program's own engine loop.
#include "Brewhollow/AI_Controller.h"
#include "Framework/World.h"
#include "Launch/Console.h"
#include "Launch/EngineLoop.h"
#include "Launch/LevelLoader.h"
#include "CountingAllocator.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <unistd.h>

namespace
{
// ---- the demo, loaded once ---------------------------------------------------------------------

// Standard output goes to /dev/null while it lives: the console and the loader print results.
class FQuietOutput
{
public:
    FQuietOutput()
    {
        std::fflush(stdout);
        Saved = dup(STDOUT_FILENO);
        if (std::FILE* Null = std::fopen("/dev/null", "w"))
        {
            dup2(fileno(Null), STDOUT_FILENO);
            std::fclose(Null);
        }
    }
    ~FQuietOutput()
    {
        std::fflush(stdout);
        dup2(Saved, STDOUT_FILENO);
        close(Saved);
    }

private:
    int Saved = -1;
};

FEngineLoop& Demo()
{
    static FEngineLoop* Loop = [] {
        FQuietOutput Quiet;
        auto* L = new FEngineLoop;
        const char* Args[] = {"WorldBenchmark"};
        if (L->PreInit(1, Args) != 0 || L->Init() != 0)
        {
            std::fprintf(stderr, "the demo did not load\n");
            std::exit(1);
        }
        return L;
    }();
    return *Loop;
}

UClass* VillagerClass()
{
    Demo();
    return FClassRegistry::FindClass(TEXT("BP_Villager"));
}

// A villager walking the random-walk tree, or one whose brain does not tick at all.
AActor* SpawnVillager(UWorld* World, int32 Index, bool bThinks)
{
    const FVector Location(float(Index % 100) * 20.0f, float(Index / 100) * 20.0f, 0.0f);
    const FRotator Rotation;
    AActor* Villager = World->SpawnActor(VillagerClass(), &Location, &Rotation);
    auto* Brain = Villager->FindComponentByClass<UAI_Controller>();
    Brain->Behavior_Tree_Name = TEXT("RandomWalkTree");
    Brain->PrimaryComponentTick.bCanEverTick = bThinks;
    if (!bThinks)
        if (auto* Movement = Villager->FindComponentByClass<UCharacterMovementComponent>())
            Movement->Velocity = FVector(1.0f, 2.0f, 0.0f);
    return Villager;
}

// ---- one tick of 10,000 villagers ------------------------------------------------------------

// Arg: villagers (10,000 is the world measured against the goal; 1,000 fits in the caches).
void RunWorldTick(benchmark::State& State, bool bThinks)
{
    const int32 TickVillagers = int32(State.range(0));
    UWorld* World = UWorld::CreateWorld(FName(TEXT("TickWorld")));
    World->BeginPlay(AGameMode::StaticClass());
    for (int32 I = 0; I < TickVillagers; ++I)
        SpawnVillager(World, I, bThinks);
    const float Delta = Demo().GetFixedDeltaSeconds();
    // The first frames set the trees up and start their nodes.
    for (int32 Frame = 0; Frame < 3; ++Frame)
        World->Tick(LEVELTICK_All, Delta);
    // A frame in the middle of the delay: no node starts or ends in it.
    int64_t QuietFrameAllocations = 0;
    {
        FAllocationCount Count;
        World->Tick(LEVELTICK_All, Delta);
        QuietFrameAllocations = Count.Allocations();
    }

    int64_t Frames = 0;
    int64_t FrameAllocations = 0;
    {
        FAllocationCount Count;
        for (auto _ : State)
        {
            World->Tick(LEVELTICK_All, Delta);
            ++Frames;
        }
        FrameAllocations = Count.Allocations();
    }
    State.counters["QuietFrameAllocs"] = double(QuietFrameAllocations);
    State.counters["AllocsPerFrame"] = Frames ? double(FrameAllocations) / double(Frames) : 0.0;
    State.counters["PerVillager"] =
        benchmark::Counter(double(TickVillagers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    delete World;
}

void BM_TickVillagersRandomWalk(benchmark::State& State) { RunWorldTick(State, true); }
void BM_TickVillagersMovementOnlyBaseline(benchmark::State& State) { RunWorldTick(State, false); }
// Ten seconds of frames at 60 a second: every run covers the same waits, walks and restarts.
constexpr int64_t TickFrames = 600;
BENCHMARK(BM_TickVillagersMovementOnlyBaseline)->Arg(1000)->Arg(10000)->Iterations(TickFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickVillagersRandomWalk)->Arg(1000)->Arg(10000)->Iterations(TickFrames)->Unit(benchmark::kMicrosecond);

// ---- starting a level --------------------------------------------------------------------------

// A level file of N named villagers, each with its brain's tree set, written once per N.
const std::filesystem::path& VillagerLevel(int32 Count)
{
    static std::map<int32, std::filesystem::path> Files;
    auto& File = Files[Count];
    if (File.empty())
    {
        File = std::filesystem::temp_directory_path() /
               ("BrewhollowVillagers-" + std::to_string(getpid()) + "-" + std::to_string(Count) + ".level");
        std::ofstream Out(File);
        Out << "[Level]\nGameMode=GameMode\n\n";
        for (int32 I = 0; I < Count; ++I)
            Out << "[Actor Villager" << I << "]\nClass=BP_Villager\nLocation=(X=" << I % 100 << ", Y=" << I / 100
                << ", Z=0)\n\n[Component Villager" << I << ".Brain]\nBehavior_Tree_Name=RandomWalkTree\n\n";
    }
    return File;
}

void BM_StartLevelOfNamedVillagers(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const FString Path = FString::FromUTF8(VillagerLevel(Count).string());
    VillagerClass();
    for (auto _ : State)
    {
        UWorld* World = UWorld::CreateWorld(FName(TEXT("LevelWorld")));
        FLevelLoader::FResult Level;
        FString Error;
        if (!FLevelLoader::Load(World, Path, TEXT("Villagers.level"), Level, Error))
            State.SkipWithError(Error.ToUTF8().c_str());
        World->BeginPlay(Level.GameModeClass, Level.PlayerPawn);
        benchmark::DoNotOptimize(World->GetActors().Num());
        State.PauseTiming();
        delete World;
        State.ResumeTiming();
    }
}
BENCHMARK(BM_StartLevelOfNamedVillagers)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_SpawnUnnamedVillagers(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    VillagerClass();
    for (auto _ : State)
    {
        UWorld* World = UWorld::CreateWorld(FName(TEXT("SpawnWorld")));
        World->BeginPlay(AGameMode::StaticClass());
        for (int32 I = 0; I < Count; ++I)
            SpawnVillager(World, I, true);
        benchmark::DoNotOptimize(World->GetActors().Num());
        State.PauseTiming();
        delete World;
        State.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnUnnamedVillagers)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// ---- destroying many actors in one frame -------------------------------------------------------

// Arg: N villagers destroyed in one frame, every second one of 2N, so that the survivors are
// spread through the world's list (N = 1,000 is the baseline: linear cost gives a ratio of 8).
void BM_DestroyHalfOfTheVillagersInOneFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    VillagerClass();
    for (auto _ : State)
    {
        State.PauseTiming();
        UWorld* World = UWorld::CreateWorld(FName(TEXT("DestroyWorld")));
        World->BeginPlay(AGameMode::StaticClass());
        TArray<AActor*> Villagers;
        for (int32 I = 0; I < 2 * Count; ++I)
            Villagers.Add(SpawnVillager(World, I, false));
        State.ResumeTiming();
        for (int32 I = 0; I < 2 * Count; I += 2)
            Villagers[I]->Destroy();
        // What the frame's end does.
        World->CleanupDestroyedActors();
        State.PauseTiming();
        if (World->GetActors().Num() != Count + 3)
            State.SkipWithError("the destroyed villagers are still listed");
        delete World;
        State.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyHalfOfTheVillagersInOneFrame)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Arg: M villagers live beside the one destroyed in each frame. Clearing the references to a
// batch visits every live object once, so the cost grows with M and no faster (M = 1,000 is the
// baseline: linear cost gives a ratio of 8).
void BM_DestroyOneVillagerBeside(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    VillagerClass();
    UWorld* World = UWorld::CreateWorld(FName(TEXT("DestroyOneWorld")));
    World->BeginPlay(AGameMode::StaticClass());
    for (int32 I = 0; I < Count; ++I)
        SpawnVillager(World, I, false);
    for (auto _ : State)
    {
        State.PauseTiming();
        AActor* Doomed = SpawnVillager(World, 0, false);
        State.ResumeTiming();
        Doomed->Destroy();
        World->CleanupDestroyedActors();
    }
    delete World;
}
BENCHMARK(BM_DestroyOneVillagerBeside)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// ---- a console call ----------------------------------------------------------------------------

// Arg: villagers spawned beside the demo's own actors (0 is the baseline).
void BM_ConsoleCallOnComponent(benchmark::State& State)
{
    FEngineLoop& Loop = Demo();
    UWorld* World = Loop.GetWorld();
    TArray<AActor*> Extra;
    for (int32 I = 0; I < int32(State.range(0)); ++I)
        Extra.Add(SpawnVillager(World, I, false));
    FConsole Console(Loop);
    const FString Line = TEXT("call Stick.Stirring ResetProgress");
    {
        FQuietOutput Quiet;
        for (auto _ : State)
            if (!Console.ExecuteLine(Line))
                State.SkipWithError("the call failed");
    }
    for (AActor* Villager : Extra)
        Villager->Destroy();
    World->CleanupDestroyedActors();
}
BENCHMARK(BM_ConsoleCallOnComponent)->Arg(0)->Arg(8000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
