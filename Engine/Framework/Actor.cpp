/*
 * Gives actors their components, transform, start of play and destruction, and registers what
 * scripts may call. Components come in through AddOwnedComponent, and the first scene component
 * becomes the root if none is set. Location, rotation and scale are read from the root, so the
 * setters return false without one. DispatchBeginPlay runs BeginPlay once, and Destroy marks the
 * actor before handing it to its world.
 */
#include "Framework/Actor.h"
#include "Framework/World.h"

IMPLEMENT_CLASS(AActor, "/Script/Engine")
void AActor::RegisterClass(TClassBuilder<AActor>& Class)
{
    // Script "K2_SetActorLocation" is bound to the form without a hit result, not to the C++
    // method of that name. Both events must stay registered, since they are looked up by name when
    // raised.
    Class.Function(TEXT("K2_GetActorLocation"), &AActor::K2_GetActorLocation, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("K2_GetActorRotation"), &AActor::K2_GetActorRotation, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("GetActorScale3D"), &AActor::GetActorScale3D, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("K2_SetActorLocation"), &AActor::SetActorLocationForScript, FUNC_BlueprintCallable,
                  {TEXT("NewLocation"), TEXT("bSweep"), TEXT("bTeleport")})
        .Function(TEXT("K2_SetActorRotation"), &AActor::K2_SetActorRotation, FUNC_BlueprintCallable,
                  {TEXT("NewRotation"), TEXT("bTeleportPhysics")})
        .Function(TEXT("GetComponentByClass"), &AActor::GetComponentByClassForScript, FUNC_BlueprintCallable,
                  {TEXT("ComponentClass")})
        .Function(TEXT("K2_DestroyActor"), &AActor::DestroyForScript, FUNC_BlueprintCallable)
        .ImplementableEvent<void()>(TEXT("ReceiveBeginPlay"), FUNC_None)
        .ImplementableEvent<void(float)>(TEXT("ReceiveTick"), FUNC_None, {TEXT("DeltaSeconds")});
}

AActor::AActor() = default;
AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

// Components are inner objects of the actor and go with it, last made first.
AActor::~AActor() = default;

// Null when the actor's outer is not a world, so callers test the result.
UWorld* AActor::GetWorld() const { return Cast<UWorld>(GetOuter()); }

bool AActor::SetRootComponent(USceneComponent* NewRoot)
{
    // A component of another actor is refused and the old root stays; null is accepted and clears
    // the root.
    if (NewRoot && NewRoot->GetOwner() != this)
        return false;
    RootComponent = NewRoot;
    return true;
}

UActorComponent* AActor::GetComponentByClass(UClass* ComponentClass) const
{
    for (UActorComponent* Component : OwnedComponents)
        if (Component && Component->IsA(ComponentClass))
            return Component;
    return nullptr;
}

UActorComponent* AActor::GetComponentByClassForScript(TSubclassOf<UActorComponent> ComponentClass) const
{
    return ComponentClass ? GetComponentByClass(ComponentClass) : nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    // Null and repeated components are ignored, so the list holds each component once.
    if (!Component || OwnedComponents.Contains(Component))
        return;
    OwnedComponents.Add(Component);
    if (UWorld* World = GetWorld())
        World->MarkTickListDirty();
    if (!RootComponent)
        if (auto* Scene = Cast<USceneComponent>(Component))
            RootComponent = Scene;
    // The loop in BeginPlay may already be over, so a late component is started here.
    if (bActorHasBegunPlay)
        Component->DispatchBeginPlay();
}

void AActor::OnDefaultSubobjectCreated(UObject* Subobject)
{
    if (auto* Component = Cast<UActorComponent>(Subobject))
        AddOwnedComponent(Component);
}

FVector AActor::K2_GetActorLocation() const { return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector; }
FRotator AActor::K2_GetActorRotation() const { return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator; }
FVector AActor::GetActorScale3D() const { return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector; }

bool AActor::K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
    return SetActorLocation(NewLocation, bSweep, &SweepHitResult, bTeleport);
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool, FHitResult* OutSweepHitResult, bool)
{
    // The hit result is reset even when the move fails, so the caller never reads an old hit. The
    // sweep and teleport flags are ignored.
    if (OutSweepHitResult)
        *OutSweepHitResult = FHitResult();
    if (!RootComponent)
        return false;
    RootComponent->SetWorldLocation(NewLocation);
    return true;
}

bool AActor::SetActorLocationForScript(FVector NewLocation, bool bSweep, bool bTeleport)
{
    return SetActorLocation(NewLocation, bSweep, nullptr, bTeleport);
}

bool AActor::K2_SetActorRotation(FRotator NewRotation, bool)
{
    if (!RootComponent)
        return false;
    RootComponent->SetWorldRotation(NewRotation);
    return true;
}

void AActor::BeginPlay()
{
    // Walks by index and rereads Num() because a component's BeginPlay may add another and grow
    // the array. A component added that way has already started in AddOwnedComponent, and its own
    // flag stops a second start here.
    for (int32 I = 0; I < OwnedComponents.Num(); ++I)
        OwnedComponents[I]->DispatchBeginPlay();
    static const FName ReceiveBeginPlayName(TEXT("ReceiveBeginPlay"));
    ProcessEvent(FindFunctionChecked(ReceiveBeginPlayName), nullptr);
}

void AActor::Tick(float DeltaSeconds) { RaiseReceiveTick(*this, DeltaSeconds); }

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay)
        return;
    // Set before BeginPlay so that a nested call returns at once and components added meanwhile
    // start immediately.
    bActorHasBegunPlay = true;
    BeginPlay();
}

bool AActor::Destroy()
{
    if (bPendingKill)
        return true;
    // Marked before the world is told, so a repeated Destroy returns early. Without a world the
    // actor is only marked.
    bPendingKill = true;
    if (UWorld* World = GetWorld())
        World->DestroyActor(this);
    return true;
}

void AActor::DestroyForScript() { Destroy(); }

IMPLEMENT_CLASS(AStaticMeshActor, "/Script/Engine")
void AStaticMeshActor::RegisterClass(TClassBuilder<AStaticMeshActor>& Class)
{
    Class.Function(TEXT("GetStaticMeshComponent"), &AStaticMeshActor::GetStaticMeshComponent, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

AStaticMeshActor::AStaticMeshActor() : AStaticMeshActor(FObjectInitializer::Get()) {}
AStaticMeshActor::AStaticMeshActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
    // Makes the mesh the root even if another scene component took that place first.
    SetRootComponent(StaticMeshComponent);
}
