#pragma once
// The game's game mode: names the data file and makes ABrewhollowGameState the level's game state.
#include "Framework/GameFramework.h"

class ABrewhollowGameMode : public AGameMode
{
    DECLARE_CLASS(ABrewhollowGameMode, AGameMode)
public:
    ABrewhollowGameMode();
    explicit ABrewhollowGameMode(const FObjectInitializer& ObjectInitializer);

    // Hands the data file's name to a freshly spawned ABrewhollowGameState.
    void InitGameState() override;

    // The data file's name in the project folder, set in the content; no extension is added.
    FString JsonFile;
};
