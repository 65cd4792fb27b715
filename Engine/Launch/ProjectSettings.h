#pragma once
// The project's settings from Config/DefaultEngine.ini, DefaultGame.ini and DefaultInput.ini.
#include "Core/Array.h"
#include "Core/Text.h"

struct FInputActionKeyMapping
{
    FName ActionName;
    FString Key;
};

struct FProjectSettings
{
    FString ProjectName;
    // [/Script/EngineSettings.GameMapsSettings]
    FString GameDefaultMap;
    FString GlobalDefaultGameMode;
    // [/Script/Engine.Engine]: the main loop's fixed step is 1 / FixedFrameRate seconds.
    double FixedFrameRate = 60.0;
    bool bHasRandomSeed = false;
    int64 RandomSeed = 0;
    // [/Script/Engine.InputSettings]
    TArray<FInputActionKeyMapping> ActionMappings;

    // Reads the three files of ProjectDir/Config; a missing file leaves its settings at their
    // defaults. False with one error line naming the file and line.
    bool Load(const FString& ProjectDir, FString& OutError);
};
