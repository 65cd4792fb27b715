#include "Framework/World.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/ObjectHash.h"
#include <algorithm>

IMPLEMENT_CLASS(UWorld, "/Script/Engine")
void UWorld::RegisterClass(TClassBuilder<UWorld>& Class)
{
    Class.Function(TEXT("GetTimeSeconds"), &UWorld::GetTimeSeconds, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

UWorld::UWorld() = default;
UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

UWorld::~UWorld()
{
    // Last spawned first; the game mode and its game state were spawned first and go last.
    while (!Actors.IsEmpty())
        delete Actors.Pop();
}

UWorld* UWorld::CreateWorld(const FName& Name) { return NewObject<UWorld>(nullptr, nullptr, Name); }

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& Params)
{
    if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
        return nullptr;
    const FName Name = Params.Name ? FName(Params.Name) : FName();
    if (!Name.IsNone() && FindActor(Name))
        return nullptr;
    auto* Actor = Cast<AActor>(StaticConstructObject(Class, this, Name));
    if (!Actor)
        return nullptr;
    if (USceneComponent* Root = Actor->GetRootComponent())
    {
        if (Location)
            Root->SetWorldLocation(*Location);
        if (Rotation)
            Root->SetWorldRotation(*Rotation);
    }
    Actors.Add(Actor);
    Actor->bListedInWorld = true;
    bTickListDirty = true;
    // Destroyed while it was being made: the next cleanup must still find it.
    bHasPendingKill |= Actor->IsPendingKill();
    if (bBegunPlay)
        Actor->DispatchBeginPlay();
    return Actor;
}

void UWorld::BeginPlay(UClass* GameModeClass, APawn* PlayerPawn)
{
    if (bBegunPlay)
        return;
    GameMode = Cast<AGameMode>(SpawnActor(GameModeClass));
    if (GameMode)
    {
        GameMode->GameState = Cast<AGameState>(SpawnActor(GameMode->GameStateClass));
        GameMode->InitGameState();
        UClass* ControllerClass = GameMode->PlayerControllerClass;
        PlayerController = Cast<APlayerController>(SpawnActor(ControllerClass ? ControllerClass : APlayerController::StaticClass()));
        if (!PlayerPawn && GameMode->DefaultPawnClass)
            PlayerPawn = Cast<APawn>(SpawnActor(GameMode->DefaultPawnClass));
    }
    if (PlayerPawn)
    {
        if (!PlayerController)
            PlayerController = SpawnActor<APlayerController>();
        if (PlayerController)
            PlayerController->Possess(PlayerPawn);
    }
    bBegunPlay = true;
    // Actors spawned by a BeginPlay begin play inside their spawn, so a snapshot suffices.
    const TArray<AActor*> Snapshot = Actors;
    for (AActor* Actor : Snapshot)
        if (!Actor->IsPendingKill())
            Actor->DispatchBeginPlay();
    CleanupDestroyedActors();
}

inline void UWorld::TickComponentIfDue(AActor* Actor, UActorComponent* Component, ELevelTick TickType, float DeltaSeconds)
{
    if (!Actor->IsPendingKill() && Component->PrimaryComponentTick.bCanEverTick && Component->HasBegunPlay())
        Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
    TimeSeconds += DeltaSeconds;
    // Actors spawned during the frame join the list only at the next frame, as they should.
    if (bTickListDirty)
        RebuildTickList();
    bTicking = true;
    // Far enough ahead for the objects to arrive by the time their entries come up.
    constexpr int32 PrefetchAhead = 16;
    const int32 NumEntries = TickList.Num();
    for (int32 I = 0; I < NumEntries;)
    {
        if (I + PrefetchAhead < NumEntries)
        {
            // Both lines of the object's head: the tick flags sit past the first one.
            const FTickEntry& Ahead = TickList[I + PrefetchAhead];
            const char* Object = Ahead.Component ? reinterpret_cast<const char*>(Ahead.Component)
                                                 : reinterpret_cast<const char*>(Ahead.Actor);
            __builtin_prefetch(Object);
            __builtin_prefetch(Object + 64);
        }
        const FTickEntry& Entry = TickList[I];
        const int32 Next = I + 1 + Entry.NumComponents;
        AActor* Actor = Entry.Actor;
        if (Actor->IsPendingKill() || !Actor->HasActorBegunPlay())
        {
            I = Next;
            continue;
        }
        if (Actor->PrimaryActorTick.bCanEverTick)
            Actor->Tick(DeltaSeconds);
        // The components as they stand after the actor's own tick; one added before then ticks
        // in this frame too, so an actor whose list has grown since the tick list was made is
        // walked from its own list.
        const TArray<UActorComponent*>& Components = Actor->GetComponents();
        const int32 NumComponents = Components.Num();
        if (NumComponents == Entry.NumComponents)
            for (int32 C = I + 1; C < Next; ++C)
                TickComponentIfDue(Actor, TickList[C].Component, TickType, DeltaSeconds);
        else
            for (int32 C = 0; C < NumComponents; ++C)
                TickComponentIfDue(Actor, Components[C], TickType, DeltaSeconds);
        I = Next;
    }
    bTicking = false;
    CleanupDestroyedActors();
}

void UWorld::RebuildTickList()
{
    TickList.Reset();
    for (AActor* Actor : Actors)
    {
        const TArray<UActorComponent*>& Components = Actor->GetComponents();
        TickList.Add({Actor, nullptr, Components.Num()});
        for (UActorComponent* Component : Components)
            TickList.Add({Actor, Component, 0});
    }
    bTickListDirty = false;
}

AActor* UWorld::FindActor(const FString& Name) const
{
    FName Existing;
    return FName::FindExisting(Name.View(), Existing) ? FindActor(Existing) : nullptr;
}

AActor* UWorld::FindActor(const FName& Name) const
{
    // Spawn order is the order objects are made in; the first such actor wins, as in the list.
    AActor* Found = nullptr;
    uint64 FoundSequence = 0;
    FObjectHash::ForEachNamed(FObjectHash::PathParentOf(this), Name, [&](UObject* Obj, uint64 Sequence) {
        auto* Actor = Obj->GetOuter() == this ? Cast<AActor>(Obj) : nullptr;
        if (Actor && Actor->bListedInWorld && !Actor->IsPendingKill() && (!Found || Sequence < FoundSequence))
        {
            Found = Actor;
            FoundSequence = Sequence;
        }
        return true;
    });
    return Found;
}

bool UWorld::PressAction(const FName& ActionName, EInputEvent KeyEvent)
{
    APawn* Pawn = PlayerController ? PlayerController->GetPawn() : nullptr;
    return Pawn && Pawn->InputComponent && Pawn->InputComponent->ProcessAction(ActionName, KeyEvent);
}

void UWorld::DestroyActor(AActor* Actor)
{
    if (!Actor || !Actor->bListedInWorld || Actor->GetOuter() != this)
        return;
    bHasPendingKill = true;
    if (!Actor->IsPendingKill())
        Actor->Destroy();
}

void UWorld::CleanupDestroyedActors()
{
    // Inside a frame the tick list still holds the actors; the frame's end comes back here.
    if (!bHasPendingKill || bTicking)
        return;
    bHasPendingKill = false;
    bTickListDirty = true;
    // One pass: the survivors close up, keeping their order, and the dead are taken out.
    TArray<AActor*> Dead;
    int32 Kept = 0;
    for (int32 I = 0; I < Actors.Num(); ++I)
        if (Actors[I]->IsPendingKill())
            Dead.Add(Actors[I]);
        else
            Actors[Kept++] = Actors[I];
    Actors.SetNum(Kept);
    // Last spawned first from here on.
    std::reverse(Dead.begin(), Dead.end());
    for (AActor* Actor : Dead)
    {
        UnlinkDestroyedActor(Actor);
        Actor->bListedInWorld = false;
    }
    FreeDestroyedActors(Dead);
}

void UWorld::UnlinkDestroyedActor(AActor* Dead)
{
    if (Dead == GameMode) GameMode = nullptr;
    if (Dead == PlayerController) PlayerController = nullptr;
    // The framework's own links to the actor go with it, so that nothing reaches it later
    // (an input action through a destroyed pawn, the game mode's destroyed game state).
    if (GameMode && GameMode->GameState == Dead) GameMode->GameState = nullptr;
    if (auto* DeadPawn = Cast<APawn>(Dead))
        if (DeadPawn->Controller && DeadPawn->Controller->GetPawn() == DeadPawn)
            DeadPawn->Controller->Possess(nullptr);
    if (auto* DeadController = Cast<AController>(Dead))
        if (APawn* Pawn = DeadController->GetPawn(); Pawn && Pawn->Controller == DeadController)
            Pawn->Controller = nullptr;
}

void UWorld::FreeDestroyedActors(const TArray<AActor*>& Dead)
{
    if (Dead.IsEmpty())
        return;
    // The actors and everything inside them (components, material instances) go together;
    // reflected references to any of them, from whatever stays, read None from now on.
    TArray<UObject*> Doomed;
    for (AActor* Actor : Dead)
    {
        Doomed.Add(Actor);
        GetObjectsWithOuter(Actor, Doomed);
    }
    ClearReferencesToObjects(Doomed);
    // Last spawned first, as before; each is then the last of the world's objects when it goes.
    MoveInnersToEnd(this, [](const UObject* Inner) {
        const auto* Actor = Cast<AActor>(Inner);
        return Actor && Actor->IsPendingKill() && !Actor->bListedInWorld;
    });
    for (AActor* Actor : Dead)
        delete Actor;
}
