/*
 * Takes the program from its command line to its exit status. GuardedMain drives the stages in
 * order: PreInit reads options and settings and loads the modules, Init creates the console and
 * loads the content and map, Run feeds command lines to the console, and Exit tears everything
 * down. PreInit and Init return 0 to go on or 2 after printing an error, and Exit still runs after
 * either fails. The member flags record how far startup came, so that Exit undoes only what was
 * done.
 */
#include "Launch/EngineLoop.h"
#include "Core/FileHelper.h"
#include "Core/ModuleManager.h"
#include "Core/Paths.h"
#include "Framework/Assets.h"
#include "Framework/World.h"
#include "Launch/AssetManifest.h"
#include "Launch/Console.h"
#include "Launch/ContentFile.h"
#include "Launch/LaunchOutput.h"
#include "Launch/LevelLoader.h"
#include "Launch/LineEditor.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#ifndef BREWHOLLOW_DEMO_DIR
#define BREWHOLLOW_DEMO_DIR ""
#endif

namespace
{
bool IsMapName(const FString& Name)
{
    // The name is pasted into a file path, so '/' and '.' are refused: "Cellar-2" passes,
    // "../Cellar" and "Cellar.level" do not.
    if (Name.IsEmpty())
        return false;
    for (int32 I = 0; I < Name.Len(); ++I)
    {
        const TCHAR C = Name[I];
        if (!(FChar::IsDigit(C) || (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_' || C == u'-'))
            return false;
    }
    return true;
}

bool IsDirectory(const FString& Path)
{
    // The error_code overload does not throw, so a path that cannot be examined simply counts as
    // no directory.
    std::error_code Ec;
    return std::filesystem::is_directory(Path.ToUTF8(), Ec);
}

bool IsFile(const FString& Path)
{
    std::error_code Ec;
    return std::filesystem::is_regular_file(Path.ToUTF8(), Ec);
}

// The demo beside the program (a packaged layout), else the demo of the source tree it was built from.
FString DefaultProjectDir()
{
    // /proc/self/exe links to the running program, so the search does not depend on the working
    // directory. For /opt/game/brewhollow the folder is /opt/game/Demo, taken only if it has a
    // Config folder inside. A failed link read falls through to the built-in path.
    std::error_code Ec;
    const std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe", Ec);
    if (!Ec)
    {
        const std::filesystem::path Beside = Exe.parent_path() / "Demo";
        if (std::filesystem::is_directory(Beside / "Config", Ec))
            return FString::FromUTF8(Beside.string());
    }
    return FString::FromUTF8(BREWHOLLOW_DEMO_DIR);
}
}

// ---- options ---------------------------------------------------------------------------------

FString FLaunchOptions::Usage()
{
    return TEXT("usage: brewhollow [--project DIR] [--map NAME] [--seed N] [--exec FILE]");
}

bool FLaunchOptions::Parse(int ArgC, const char* const* ArgV, FString& OutError)
{
    for (int I = 1; I < ArgC; ++I)
    {
        std::string Arg = ArgV[I];
        std::string Value;
        bool bHasValue = false;
        // Both "--map=Cellar" and "--map Cellar" are accepted. Only the first '=' splits, so
        // "--project=/a=b" keeps "/a=b" as its value.
        if (const size_t Eq = Arg.find('='); Arg.rfind("--", 0) == 0 && Eq != std::string::npos)
        {
            Value = Arg.substr(Eq + 1);
            Arg = Arg.substr(0, Eq);
            bHasValue = true;
        }
        if (Arg == "--help" || Arg == "-h")
        {
            bHelp = true;
            continue;
        }
        if (Arg != "--project" && Arg != "--map" && Arg != "--seed" && Arg != "--exec")
        {
            OutError = TEXT("unknown option '") + FString::FromUTF8(ArgV[I]) + TEXT("'");
            return false;
        }
        if (!bHasValue)
        {
            if (I + 1 >= ArgC)
            {
                OutError = FString::FromUTF8(Arg) + TEXT(" needs a value");
                return false;
            }
            // Takes the next argument whatever it looks like and steps past it, so "--map --seed"
            // sets the map to "--seed". An option given twice keeps its last value.
            Value = ArgV[++I];
        }
        const FString V = FString::FromUTF8(Value);
        if (Arg == "--project")
            ProjectDir = V;
        else if (Arg == "--map")
            Map = V;
        else if (Arg == "--exec")
            ExecFile = V;
        else
        {
            double Seed = 0;
            // The order matters: Seed is assigned only once the text is known to be numeric, and
            // the range tests keep the int64 cast within bounds. The cast drops any fraction, so
            // 1.5 becomes 1, differs from 1.5 and is refused, while 7 passes.
            if (!V.IsNumeric() || (Seed = V.ToNumber()) < 0 || Seed > 4294967295.0 || Seed != double(int64(Seed)))
            {
                OutError = TEXT("--seed needs a whole number from 0 to 4294967295, got '") + V + TEXT("'");
                return false;
            }
            bHasSeed = true;
            this->Seed = int64(Seed);
        }
    }
    return true;
}

// ---- the engine loop -------------------------------------------------------------------------

FEngineLoop::FEngineLoop() = default;
// Defined here because Console is a std::unique_ptr, and destroying it needs the complete FConsole
// type, which this file includes.
FEngineLoop::~FEngineLoop() = default;

int32 FEngineLoop::PreInit(int ArgC, const char* const* ArgV)
{
    FString Error;
    if (!Options.Parse(ArgC, ArgV, Error))
    {
        FLaunchOutput::Error(Error);
        FLaunchOutput::Line(FLaunchOptions::Usage());
        return 2;
    }
    // Help is a success, not a failure: the status is 0, and the exit request makes GuardedMain
    // skip Init and Run.
    if (Options.bHelp)
    {
        FLaunchOutput::Line(FLaunchOptions::Usage());
        RequestExit();
        return 0;
    }

    const FString Dir = Options.ProjectDir.IsEmpty() ? DefaultProjectDir() : Options.ProjectDir;
    if (Dir.IsEmpty() || !IsDirectory(Dir))
    {
        FLaunchOutput::Error(TEXT("project folder '") + Dir + TEXT("' not found"));
        return 2;
    }
    // The slash is added because later paths are formed by plain joining, as in ProjectDir +
    // "Content/Assets.manifest".
    FPaths::SetProjectDir(FPaths::ConvertRelativePathToFull(Dir + TEXT("/")));
    ProjectDir = FPaths::ProjectDir();

    if (!Settings.Load(ProjectDir, Error))
    {
        FLaunchOutput::Error(Error);
        return 2;
    }

    // The game module registered itself during static initialisation; start every module.
    if (FModuleManager::Get().GetPrimaryGameModuleName().IsNone())
    {
        FLaunchOutput::Error(TEXT("no game module is registered"));
        return 2;
    }
    for (const FName& Module : FModuleManager::Get().GetModuleNames())
        FModuleManager::Get().LoadModule(Module);
    bModulesLoaded = true;

    // One seed for the whole run, so that runs repeat exactly.
    const int64 Seed = Options.bHasSeed ? Options.Seed : (Settings.bHasRandomSeed ? Settings.RandomSeed : 1);
    std::srand(unsigned(Seed));
    return 0;
}

bool FEngineLoop::LoadContent(FString& OutError)
{
    const FString ManifestPath = TEXT("Content/Assets.manifest");
    // The manifest is optional: a project without one goes on, but one that is there and fails to
    // load stops startup.
    if (IsFile(ProjectDir + ManifestPath) && !FAssetManifest::Load(ProjectDir + ManifestPath, ManifestPath, OutError))
        return false;
    if (!ScriptClasses.Load(ProjectDir, *Console, OutError))
        return false;
    // Script classes get their class defaults too.
    FClassRegistry::CreateDefaultObjects();

    MapName = Options.Map.IsEmpty() ? Settings.GameDefaultMap : Options.Map;
    if (MapName.IsEmpty())
    {
        OutError = TEXT("no map to load: set GameDefaultMap in Config/DefaultEngine.ini or pass --map NAME");
        return false;
    }
    if (!IsMapName(MapName))
    {
        OutError = TEXT("'") + MapName + TEXT("' is not a map name (letters, digits, '_' and '-')");
        return false;
    }
    const FString MapPath = TEXT("Content/Maps/") + MapName + TEXT(".level");
    if (!IsFile(ProjectDir + MapPath))
    {
        OutError = MapPath + TEXT(": no such map");
        return false;
    }

    // World is stored in the member before the level loads, so when loading fails Exit still
    // deletes it.
    World = UWorld::CreateWorld();
    FLevelLoader::FResult Level;
    if (!FLevelLoader::Load(World, ProjectDir + MapPath, MapPath, Level, OutError))
        return false;
    // The level's own game mode comes first, then the configured one, then plain AGameMode. The
    // configured class is checked only when the level names none, so a bad setting goes unreported
    // on a level that has its own.
    UClass* GameModeClass = Level.GameModeClass;
    if (!GameModeClass && !Settings.GlobalDefaultGameMode.IsEmpty())
    {
        GameModeClass = FClassRegistry::FindClass(Settings.GlobalDefaultGameMode);
        if (!GameModeClass || !GameModeClass->IsChildOf(AGameMode::StaticClass()) || GameModeClass->HasAnyClassFlags(CLASS_Abstract))
        {
            OutError = TEXT("Config/DefaultEngine.ini: GlobalDefaultGameMode '") + Settings.GlobalDefaultGameMode +
                       TEXT("' is not a game mode class");
            return false;
        }
    }
    World->BeginPlay(GameModeClass ? GameModeClass : AGameMode::StaticClass(), Level.PlayerPawn);
    World->CleanupDestroyedActors();
    return true;
}

int32 FEngineLoop::Init()
{
    // The console must exist before LoadContent, which passes *Console to the script class loader.
    Console = std::make_unique<FConsole>(*this);
    FClassRegistry::CreateDefaultObjects();
    bDefaultsCreated = true;
    FString Error;
    if (!LoadContent(Error))
    {
        FLaunchOutput::Error(Error);
        return 2;
    }
    return 0;
}

void FEngineLoop::Tick(float DeltaSeconds)
{
    // World is null until LoadContent has created it. Run never calls this itself, so the game
    // stands still while it waits for a line.
    if (World)
        World->Tick(LEVELTICK_All, DeltaSeconds);
}

void FEngineLoop::Run()
{
    // The result of ExecuteLine is dropped, so a failed line does not stop the lines after it.
    // Lines from a file or a pipe are echoed to make the output readable as a session; at a
    // terminal the user has already seen what was typed.
    auto RunLine = [&](const FString& Line, bool bEcho) {
        const FString Trimmed = Line.TrimStartAndEnd();
        if (bEcho && !Trimmed.IsEmpty() && Trimmed[0] != u'#')
            FLaunchOutput::Line(TEXT("> ") + Trimmed);
        Console->ExecuteLine(Line);
    };

    // With --exec standard input is never read: the run ends with the file, or earlier once an
    // exit is requested.
    if (!Options.ExecFile.IsEmpty())
    {
        FString Text;
        if (!FFileHelper::LoadFileToString(Text, *Options.ExecFile))
        {
            FLaunchOutput::Error(TEXT("--exec: cannot read '") + Options.ExecFile + TEXT("'"));
            return;
        }
        int32 Start = 0;
        while (Start < Text.Len() && !bExitRequested)
        {
            int32 End = Start;
            while (End < Text.Len() && Text[End] != u'\n')
                ++End;
            RunLine(Text.Mid(Start, End - Start), true);
            Start = End + 1;
        }
        return;
    }

    if (isatty(STDIN_FILENO))
    {
        // Makes Exit return 0 even after errors, since a mistyped command at the prompt should not
        // fail the whole run.
        bInteractive = true;
        const FString Name = Settings.ProjectName.IsEmpty() ? FString(TEXT("Brewhollow")) : Settings.ProjectName;
        FLaunchOutput::Line(Name + TEXT(": map ") + MapName + TEXT(". Type help for the commands, quit to leave."));
        FLineEditor Editor(*Console);
        FString Line;
        while (!bExitRequested && Editor.ReadLine("> ", Line))
            RunLine(Line, false);
        return;
    }

    std::string Raw;
    while (!bExitRequested && std::getline(std::cin, Raw))
        RunLine(FString::FromUTF8(Raw), true);
}

// Also called after a failed PreInit or Init, so each step must cope with a partial start:
// deleting a null World does nothing, and the two flags guard the default objects and the modules.
// The status is worked out before the error count is cleared, and is 1 only for a run with errors
// that was not interactive.
int32 FEngineLoop::Exit()
{
    // The world and its actors first, then what they were made from.
    delete World;
    World = nullptr;
    FClassRegistry::DestroyScriptClasses();
    ScriptClasses.Reset();
    FAssetRegistry::DestroyAllAssets();
    if (bDefaultsCreated)
        FClassRegistry::DestroyDefaultObjects();
    if (bModulesLoaded)
        FModuleManager::Get().UnloadModulesAtShutdown();
    Console.reset();
    // An engine started again in the same process begins as this one did: the same generated
    // names, no errors counted.
    ResetGeneratedObjectNames();
    const int32 Status = FLaunchOutput::HasErrors() && !bInteractive ? 1 : 0;
    FLaunchOutput::ErrorCount() = 0;
    return Status;
}

// Returns 0 for success, 1 for errors during a non-interactive run, 2 for a failed start and 3 for
// an exception. On a failed start the stage's own status is returned and that of Exit is ignored.
int32 GuardedMain(int ArgC, const char* const* ArgV)
{
    try
    {
        FEngineLoop Loop;
        if (const int32 Status = Loop.PreInit(ArgC, ArgV))
        {
            Loop.Exit();
            return Status;
        }
        if (!Loop.IsExitRequested())
        {
            if (const int32 Status = Loop.Init())
            {
                Loop.Exit();
                return Status;
            }
            Loop.Run();
        }
        return Loop.Exit();
    }
    catch (const std::exception& E)
    {
        std::fprintf(stderr, "fatal: %s\n", E.what());
        return 3;
    }
}
