#pragma once
// The project's settings from Config/DefaultEngine.ini, DefaultGame.ini and DefaultInput.ini.
#include "Core/Array.h"
#include "Core/Text.h"

struct FContentFile;
struct FContentEntry;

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
    // Applies the text of one of the three files, named by FileName ("DefaultEngine.ini").
    bool LoadText(const FString& FileName, const FString& Text, FString& OutError);

private:
    bool Apply(const FString& FileName, const FContentFile& File, FString& OutError);
    bool ApplyEntry(const FString& Header, const FContentEntry& E, FString& OutError);
};
