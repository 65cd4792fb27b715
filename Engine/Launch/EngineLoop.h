#pragma once
// The program's engine loop: pre-initialisation (command line, project folder, settings,
// modules), initialisation (class defaults, assets, script classes, the map), the frames, and
// exit (the world first, then script classes, assets and class defaults).
#include "Launch/ProjectSettings.h"
#include "Launch/ScriptClasses.h"
#include <memory>

class UWorld;
class FConsole;

struct FLaunchOptions
{
    FString ProjectDir;
    FString Map;
    FString ExecFile;
    bool bHasSeed = false;
    int64 Seed = 0;
    bool bHelp = false;

    // False with a reason for an unknown option or a missing or bad value.
    bool Parse(int ArgC, const char* const* ArgV, FString& OutError);
    static FString Usage();
};

class FEngineLoop
{
public:
    FEngineLoop();
    ~FEngineLoop();

    // Each returns 0 or the process's exit status after printing one error line.
    int32 PreInit(int ArgC, const char* const* ArgV);
    int32 Init();
    // Reads and runs commands until exit is requested or the input ends.
    void Run();
    // Tears everything down; the status the process ends with.
    int32 Exit();

    // One frame of the main loop with the given delta.
    void Tick(float DeltaSeconds);
    float GetFixedDeltaSeconds() const { return float(1.0 / Settings.FixedFrameRate); }
    double GetFixedFrameRate() const { return Settings.FixedFrameRate; }

    void RequestExit() { bExitRequested = true; }
    bool IsExitRequested() const { return bExitRequested; }

    UWorld* GetWorld() const { return World; }
    // The console that runs the commands and the content's script bodies; null before Init.
    FConsole* GetConsole() const { return Console.get(); }
    const FProjectSettings& GetSettings() const { return Settings; }
    const FString& GetMapName() const { return MapName; }

private:
    bool LoadContent(FString& OutError);

    FLaunchOptions Options;
    FProjectSettings Settings;
    FString ProjectDir;
    FString MapName;
    std::unique_ptr<FConsole> Console;
    FScriptClasses ScriptClasses;
    UWorld* World = nullptr;
    bool bExitRequested = false;
    bool bInteractive = false;
    bool bModulesLoaded = false;
    bool bDefaultsCreated = false;
};

// The guarded main of the program.
int32 GuardedMain(int ArgC, const char* const* ArgV);
