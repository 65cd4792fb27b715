#pragma once
// UActorComponent: a part of an actor that begins play and ticks with it.
#include "CoreUObject/Class.h"
#include "Framework/EngineTypes.h"

class AActor;
class UWorld;

// Raises "ReceiveTick" on an actor or component; a class that gives it no body pays one test.
void RaiseReceiveTick(UObject& Object, float DeltaSeconds);

class UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject)
public:
    UActorComponent();
    explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

    FActorComponentTickFunction PrimaryComponentTick;

    // The actor that owns this component (its outer), or null.
    AActor* GetOwner() const { return Owner; }
    UWorld* GetWorld() const;
    bool HasBegunPlay() const { return bHasBegunPlay; }

    // The base raises the script event "ReceiveBeginPlay".
    virtual void BeginPlay();
    // The base raises the script event "ReceiveTick" with the frame's delta.
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

    // Called by the owning actor and the world; runs BeginPlay once.
    void DispatchBeginPlay();

private:
    // The outer never changes, so the owner is looked up once, when the component is made.
    AActor* Owner = nullptr;
    bool bHasBegunPlay = false;
};
