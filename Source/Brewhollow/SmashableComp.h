#pragma once
// Counts the smashes the script graphs report; a series of one or two smashes is undone five
// seconds after its first one, giving the owner's mesh its original scale back.
#include "Framework/ActorComponent.h"
#include "Core/Math.h"

class USmashableComp : public UActorComponent
{
    DECLARE_CLASS(USmashableComp, UActorComponent)
public:
    USmashableComp();

    int32 NumSmashes = 0;
    bool Smashed = false;

    void SetOriginalScale(FVector scale);

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Seconds left before the count is undone; only counts of 1 and 2 run it down.
    float ResetTimer = 0;
    FVector OriginalScale = FVector::OneVector;
};
