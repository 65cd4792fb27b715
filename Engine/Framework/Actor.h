#pragma once
// AActor, the object a world holds and ticks, owner of components; and AStaticMeshActor.
#include "Framework/SceneComponent.h"

class UWorld;

class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)
public:
    AActor();
    explicit AActor(const FObjectInitializer& ObjectInitializer);
    ~AActor() override;

    FActorTickFunction PrimaryActorTick;

    UWorld* GetWorld() const;
    USceneComponent* GetRootComponent() const { return RootComponent; }
    bool SetRootComponent(USceneComponent* NewRoot);

    // Components in the order they were added.
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    void GetComponents(TArray<UActorComponent*>& OutComponents) const { OutComponents = OwnedComponents; }
    // The first component that is of the class or derives from it, or null.
    UActorComponent* GetComponentByClass(UClass* ComponentClass) const;
    template <typename T>
    T* FindComponentByClass() const { return static_cast<T*>(GetComponentByClass(T::StaticClass())); }
    // Makes the actor own a component made outside its constructor (content, the console).
    void AddOwnedComponent(UActorComponent* Component);

    // The root component's world transform; the origin and the zero rotation without one.
    FVector K2_GetActorLocation() const;
    FRotator K2_GetActorRotation() const;
    FVector GetActorLocation() const { return K2_GetActorLocation(); }
    FRotator GetActorRotation() const { return K2_GetActorRotation(); }
    FVector GetActorScale3D() const;
    // Whether the actor was moved: false without a root component. Nothing blocks a move here.
    bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          bool bTeleport = false);
    bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);
    bool SetActorRotation(FRotator NewRotation) { return K2_SetActorRotation(NewRotation, false); }

    // The base raises the script event "ReceiveBeginPlay", after the components' BeginPlay.
    virtual void BeginPlay();
    // The base raises the script event "ReceiveTick".
    virtual void Tick(float DeltaSeconds);
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    void DispatchBeginPlay();

    // Marks the actor for destruction; the world destroys it after the current frame or command.
    bool Destroy();
    bool IsPendingKill() const { return bPendingKill; }

protected:
    void OnDefaultSubobjectCreated(UObject* Subobject) override;

private:
    // Script-facing forms: no hit result, a class reference, no result.
    bool SetActorLocationForScript(FVector NewLocation, bool bSweep, bool bTeleport);
    UActorComponent* GetComponentByClassForScript(TSubclassOf<UActorComponent> ComponentClass) const;
    void DestroyForScript();

    USceneComponent* RootComponent = nullptr;
    TArray<UActorComponent*> OwnedComponents;
    bool bActorHasBegunPlay = false;
    bool bPendingKill = false;
    // In its world's list of actors (spawned there, not yet removed).
    bool bListedInWorld = false;
    friend class UWorld;
};

class AStaticMeshActor : public AActor
{
    DECLARE_CLASS(AStaticMeshActor, AActor)
public:
    AStaticMeshActor();
    explicit AStaticMeshActor(const FObjectInitializer& ObjectInitializer);
    UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
    UStaticMeshComponent* StaticMeshComponent = nullptr;
};
