#pragma once
// The stirring task: while active it adds up how far its owner moves, and every 100 units it
// tells its target (by default the owner of the first cauldron) that the stirring is done.
#include "CoreUObject/WeakObjectPtr.h"
#include "Framework/SceneComponent.h"

class UStirring_Base : public UActorComponent
{
    DECLARE_CLASS(UStirring_Base, UActorComponent)
public:
    UStirring_Base();

    TSubclassOf<USphereComponent> Collider;

    void ResetProgress();
    void SetActiveState(bool IsActive);
    void SetTarget(AActor* target);

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Not owned: the actor that is told TaskComplete. Weak, since the world may destroy it at
    // any time; a destroyed target reads as none and is told nothing.
    TWeakObjectPtr<AActor> Target;
    bool Active = false;
    float Progress = 0;
    float RequiredDistance = 0;
    // Where the owner was when the distance was last measured.
    FVector LastLocation;

private:
    FVector GetOwnerLocation() const;
    // The target while it lives and is not on its way out, else null.
    AActor* GetLiveTarget() const;
};
