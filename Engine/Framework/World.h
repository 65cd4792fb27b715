#pragma once
// The world: owns and ticks actors, runs play start and teardown.
#include "Framework/GameFramework.h"

class UWorld : public UObject
{
    DECLARE_CLASS(UWorld, UObject)
public:
    UWorld();
    explicit UWorld(const FObjectInitializer& ObjectInitializer);
    // Destroys every actor in reverse spawn order (the game state among them), then the world.
    ~UWorld() override;
    bool IsPathRoot() const override { return true; }

    static UWorld* CreateWorld(const FName& Name = FName(TEXT("World")));

    // Null for no class, a class that is not an actor, or an abstract class. An actor spawned
    // after play has started begins play before this returns.
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <typename T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
    }

    // Play start: creates the game mode of GameModeClass; the game mode spawns its game state,
    // stores it and initialises it; a player controller takes the player's pawn (PlayerPawn, or
    // one of the game mode's DefaultPawnClass); then every actor and component begins play.
    void BeginPlay(UClass* GameModeClass, APawn* PlayerPawn = nullptr);
    bool HasBegunPlay() const { return bBegunPlay; }

    // One frame: every actor that can tick, in spawn order, then its components that can tick,
    // in the order the actor added them. Actors spawned during the frame first tick in the next
    // one; actors destroyed during it are removed at its end.
    void Tick(ELevelTick TickType, float DeltaSeconds);

    AGameMode* GetAuthGameMode() const { return GameMode; }
    APlayerController* GetFirstPlayerController() const { return PlayerController; }
    const TArray<AActor*>& GetActors() const { return Actors; }
    // The actor of that name (ignoring case) that is not being destroyed, or null; found
    // through the name index, so it costs the same however many actors the world holds.
    AActor* FindActor(const FString& Name) const;
    AActor* FindActor(const FName& Name) const;
    AActor* FindActor(const TCHAR* Name) const { return FindActor(FString(Name)); }
    float GetTimeSeconds() const { return TimeSeconds; }

    // Raises an input action on the player's input component; false when nothing is bound.
    bool PressAction(const FName& ActionName, EInputEvent KeyEvent = IE_Pressed);

    // Marks the actor; it is destroyed at the end of the frame or by CleanupDestroyedActors,
    // so that no caller still inside one of its functions sees it go.
    void DestroyActor(AActor* Actor);
    // Does nothing unless an actor was marked since the last time, or while a frame is running
    // (the frame's end does it).
    void CleanupDestroyedActors();

    // Told when an actor of this world gains a component, so the next frame ticks it.
    void MarkTickListDirty() { bTickListDirty = true; }

private:
    // Drops the framework's own links to a destroyed actor (game mode, controller, pawn).
    void UnlinkDestroyedActor(AActor* Dead);
    // Frees a batch of destroyed actors, their reflected references cleared first.
    void FreeDestroyedActors(const TArray<AActor*>& Dead);
    // One entry for each actor followed by one for each of its components, in tick order, so
    // that a frame walks one array rather than every actor's own list.
    struct FTickEntry
    {
        AActor* Actor = nullptr;
        UActorComponent* Component = nullptr;  // null on an actor's entry
        int32 NumComponents = 0;               // on an actor's entry: the entries that follow it
    };
    void RebuildTickList();
    void TickComponentIfDue(AActor* Actor, UActorComponent* Component, ELevelTick TickType, float DeltaSeconds);

    TArray<AActor*> Actors;
    TArray<FTickEntry> TickList;
    bool bTickListDirty = true;
    bool bTicking = false;
    bool bHasPendingKill = false;
    AGameMode* GameMode = nullptr;
    APlayerController* PlayerController = nullptr;
    bool bBegunPlay = false;
    float TimeSeconds = 0;
};
