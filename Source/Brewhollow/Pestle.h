#pragma once
// The pestle: a finished grinding task makes it ready, and the next interaction turns that
// into a powder actor at the pestle's owner.
#include "Brewhollow/PlayerInteract_IFace.h"
#include "Brewhollow/StirringInterface.h"
#include "Framework/Actor.h"

class UIngred_ID;

class UPestle : public UActorComponent, public IStirringInterface, public IPlayerInteract_IFace
{
    DECLARE_CLASS(UPestle, UActorComponent)
public:
    UPestle();

    TSubclassOf<AStaticMeshActor> PowderSubclass;

    // Ingredients are not taken by the pestle yet: always false.
    bool AddToPestle(const UIngred_ID* Ingred);

    // Spawns the powder when the pestle is ready; always true.
    bool BeginInteract_Implementation(ECtrlrState state, USceneComponent* interacting_with);
    // Makes the pestle ready; several before the next interaction still make one powder.
    int32 TaskComplete_Implementation() override;

    // The powder mesh is loaded once per process. Tests that register or destroy that asset
    // call this so that the next powder loads it afresh.
    static void ResetPowderMeshForTests();

    bool PowderReady = false;
};
