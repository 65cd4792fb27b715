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
    AActor* FindActor(const FString& Name) const;
    float GetTimeSeconds() const { return TimeSeconds; }

    // Raises an input action on the player's input component; false when nothing is bound.
    bool PressAction(const FName& ActionName, EInputEvent KeyEvent = IE_Pressed);

    // Marks the actor; it is destroyed at the end of the frame or by CleanupDestroyedActors,
    // so that no caller still inside one of its functions sees it go.
    void DestroyActor(AActor* Actor);
    void CleanupDestroyedActors();

private:
    // Drops the framework's own links to a destroyed actor (game mode, controller, pawn).
    void UnlinkDestroyedActor(AActor* Dead);
    // Frees a batch of destroyed actors, their reflected references cleared first.
    void FreeDestroyedActors(const TArray<AActor*>& Dead);

    TArray<AActor*> Actors;
    AGameMode* GameMode = nullptr;
    APlayerController* PlayerController = nullptr;
    bool bBegunPlay = false;
    float TimeSeconds = 0;
};
