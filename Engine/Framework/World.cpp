#include "Framework/World.h"
#include "CoreUObject/GarbageCollection.h"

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
    if (!Name.IsNone() && FindActor(Name.ToString()))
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

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
    TimeSeconds += DeltaSeconds;
    // By index up to the counts at the frame's start, without copying the lists every frame:
    // actors and components only join the ends of their lists during a frame, and those that
    // join wait for the next one.
    const int32 NumActors = Actors.Num();
    for (int32 A = 0; A < NumActors && A < Actors.Num(); ++A)
    {
        AActor* Actor = Actors[A];
        if (Actor->IsPendingKill() || !Actor->HasActorBegunPlay())
            continue;
        if (Actor->PrimaryActorTick.bCanEverTick)
            Actor->Tick(DeltaSeconds);
        const TArray<UActorComponent*>& Components = Actor->GetComponents();
        const int32 NumComponents = Components.Num();
        for (int32 C = 0; C < NumComponents; ++C)
        {
            UActorComponent* Component = Components[C];
            if (!Actor->IsPendingKill() && Component->PrimaryComponentTick.bCanEverTick && Component->HasBegunPlay())
                Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
        }
    }
    CleanupDestroyedActors();
}

AActor* UWorld::FindActor(const FString& Name) const
{
    for (AActor* Actor : Actors)
        if (!Actor->IsPendingKill() && Actor->GetName() == Name)
            return Actor;
    return nullptr;
}

bool UWorld::PressAction(const FName& ActionName, EInputEvent KeyEvent)
{
    APawn* Pawn = PlayerController ? PlayerController->GetPawn() : nullptr;
    return Pawn && Pawn->InputComponent && Pawn->InputComponent->ProcessAction(ActionName, KeyEvent);
}

void UWorld::DestroyActor(AActor* Actor)
{
    if (!Actor || !Actors.Contains(Actor))
        return;
    if (!Actor->IsPendingKill())
        Actor->Destroy();
}

void UWorld::CleanupDestroyedActors()
{
    TArray<AActor*> Dead;
    for (int32 I = Actors.Num() - 1; I >= 0; --I)
        if (Actors[I]->IsPendingKill())
        {
            Dead.Add(Actors[I]);
            Actors.RemoveAt(I);
            UnlinkDestroyedActor(Dead.Last());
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
    // Last spawned first, as before.
    for (AActor* Actor : Dead)
        delete Actor;
}
