#pragma once
// The stirring task: while active it adds up how far its owner moves, and every 100 units it
// tells its target (by default the owner of the first cauldron) that the stirring is done.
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

    // Not owned: the actor that is told TaskComplete.
    AActor* Target = nullptr;
    bool Active = false;
    float Progress = 0;
    float RequiredDistance = 0;
    // Where the owner was when the distance was last measured.
    FVector LastLocation;

private:
    FVector GetOwnerLocation() const;
};
