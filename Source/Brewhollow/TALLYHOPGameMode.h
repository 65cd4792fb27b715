#pragma once
// The day-cycle game mode that also loads the game data: its game state fills the inventory
// from the fixed data file "TestingJSON4" of the project folder.
#include "Brewhollow/MyProjectGameMode.h"

class ATALLYHOPGameMode : public AMyProjectGameMode
{
    DECLARE_CLASS(ATALLYHOPGameMode, AMyProjectGameMode)
public:
    ATALLYHOPGameMode();
    explicit ATALLYHOPGameMode(const FObjectInitializer& ObjectInitializer);

    // Hands the fixed data file's name to a freshly spawned ABrewhollowGameState.
    void InitGameState() override;
};
