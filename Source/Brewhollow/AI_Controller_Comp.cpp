/*
 * Forwards play start and ticks to the base component unchanged; its one setting of its own is
 * permission to tick, without which subclasses would get no tick to respond to.
 */
#include "Brewhollow/AI_Controller_Comp.h"

IMPLEMENT_CLASS(UAI_Controller_Comp, "/Script/Brewhollow")
void UAI_Controller_Comp::RegisterClass(TClassBuilder<UAI_Controller_Comp>& Class) {}

UAI_Controller_Comp::UAI_Controller_Comp() : UActorComponent(FObjectInitializer::Get())
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UAI_Controller_Comp::BeginPlay() { Super::BeginPlay(); }

void UAI_Controller_Comp::TickComponent(float DeltaTime, ELevelTick TickType,
                                        FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}
