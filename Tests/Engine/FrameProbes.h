#pragma once
// Actors, components, a game mode and a game state of the engine layer's own that write down
// what the engine calls on them, so that world tests can compare the order of calls.
#include "Framework/World.h"
#include <functional>
#include <string>
#include <vector>

// Lines such as "A.BeginPlay", "A.First.Tick", "~A", in the order they happened.
struct FProbeLog
{
    static std::vector<std::string>& Lines();
    static void Add(const std::string& Line) { Lines().push_back(Line); }
    static void Clear() { Lines().clear(); }
    // The lines that end with Suffix, in order.
    static std::vector<std::string> Matching(const std::string& Suffix);
};

// The label of an object in the log: its path inside the world ("A", "A.First").
std::string ProbeLabel(const UObject* Object);

class UProbeComponent : public UActorComponent
{
    DECLARE_CLASS(UProbeComponent, UActorComponent)
public:
    explicit UProbeComponent(const FObjectInitializer& ObjectInitializer);
    ~UProbeComponent() override;
    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    std::vector<ELevelTick> TickTypes;
    // Run at the end of each tick, for tests that act from inside a frame.
    std::function<void(UProbeComponent&)> OnTick;

private:
    std::string Label;
};

// A component whose per-frame hook is never wanted.
class UProbeIdleComponent : public UProbeComponent
{
    DECLARE_CLASS(UProbeIdleComponent, UProbeComponent)
public:
    explicit UProbeIdleComponent(const FObjectInitializer& ObjectInitializer);
};

class AProbeActor : public AActor
{
    DECLARE_CLASS(AProbeActor, AActor)
public:
    explicit AProbeActor(const FObjectInitializer& ObjectInitializer);
    ~AProbeActor() override;
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    std::vector<float> Deltas;
    std::function<void(AProbeActor&)> OnBeginPlay;
    std::function<void(AProbeActor&)> OnTick;

private:
    std::string Label;
};

class AProbeIdleActor : public AProbeActor
{
    DECLARE_CLASS(AProbeIdleActor, AProbeActor)
public:
    explicit AProbeIdleActor(const FObjectInitializer& ObjectInitializer);
};

// An actor made with three components in its constructor: "First" (ticks), "Second" (never
// ticks) and "Third" (ticks).
class AProbeCrew : public AProbeActor
{
    DECLARE_CLASS(AProbeCrew, AProbeActor)
public:
    explicit AProbeCrew(const FObjectInitializer& ObjectInitializer);
    UProbeComponent* First = nullptr;
    UProbeIdleComponent* Second = nullptr;
    UProbeComponent* Third = nullptr;
};

class AProbePawn : public APawn
{
    DECLARE_CLASS(AProbePawn, APawn)
public:
    explicit AProbePawn(const FObjectInitializer& ObjectInitializer);
    ~AProbePawn() override;
    void BeginPlay() override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
    void Wave();

private:
    std::string Label;
};

class AProbeGameState : public AGameState
{
    DECLARE_CLASS(AProbeGameState, AGameState)
public:
    explicit AProbeGameState(const FObjectInitializer& ObjectInitializer);
    ~AProbeGameState() override;
    void BeginPlay() override;
    void ReceivedGameModeClass() override;
    void ReceivedSpectatorClass() override;

private:
    std::string Label;
};

class AProbeGameMode : public AGameMode
{
    DECLARE_CLASS(AProbeGameMode, AGameMode)
public:
    explicit AProbeGameMode(const FObjectInitializer& ObjectInitializer);
    ~AProbeGameMode() override;
    void InitGameState() override;
    void BeginPlay() override;

    // What the hook found, before and after the engine's own version of it ran.
    AGameState* GameStateAtInit = nullptr;
    UClass* GameModeClassBeforeBase = nullptr;

private:
    std::string Label;
};
