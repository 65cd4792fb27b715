#pragma once
// A component without behaviour of its own; script subclasses give it theirs through the play
// start and tick events.
#include "Framework/ActorComponent.h"

class UAI_Controller_Comp : public UActorComponent
{
    DECLARE_CLASS(UAI_Controller_Comp, UActorComponent)
public:
    UAI_Controller_Comp();

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
