#pragma once
// The shop's shutter: toggles the running day-cycle game mode's day and rides 140 units up
// when it begins a day and 140 units down when it ends one.
#include "Framework/Actor.h"

class AMainShutter : public AStaticMeshActor
{
    DECLARE_CLASS(AMainShutter, AStaticMeshActor)
public:
    AMainShutter();

    // Ends a running day that is over, or begins one outside day time, and moves with it.
    // Whether the shutter moved: false without a day-cycle game mode, and false for a day
    // that is not over yet, which cannot be ended and so leaves the shutter where it is.
    bool ToggleShutter();
};
