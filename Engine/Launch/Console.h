#pragma once
// The console: one command a line. It reaches the game only the way a script graph could:
// script-callable functions and events, script-visible properties, spawning, input actions.
#include "Launch/ScriptEvent.h"

class FEngineLoop;
struct FPropertyType;
class FProperty;

class FConsole : public IScriptRunner
{
public:
    // Script bodies that raise events that run script bodies stop at this depth, and a chain
    // of bodies started by one event stops after this many commands; either way the whole
    // chain ends, back to the event that started it.
    static constexpr int32 MaxScriptDepth = 64;
    static constexpr int32 MaxScriptCommandsPerChain = 100000;
    // No single tick or wait runs more frames than this.
    static constexpr int32 MaxFramesPerCommand = 1000000;

    explicit FConsole(FEngineLoop& InEngine) : Engine(InEngine) {}

    // Runs one line of input; false when it failed (its error line has been printed).
    bool ExecuteLine(const FString& Line);
    // Runs a script class's event body on Self with the event's parameter frame.
    void RunScriptEvent(const FScriptEvent& Event, UObject* Self, UFunction* Function, void* Parms) override;
    // Bodies may use every command but tick and wait.
    bool CheckScriptCommand(const FString& Command, FString& OutError) const override;

    // Candidates for the word being typed, given the words before it.
    TArray<FString> Complete(const TArray<FString>& WordsBefore, const FString& Partial) const;
    static TArray<FString> CommandNames();

private:
    struct FContext
    {
        // Empty at the console; "file:line (Class.Event)" inside a script body.
        FString Where;
        bool bInScript = false;
    };
    bool Execute(const TArray<FString>& Words, const FContext& Context);
    bool Fail(const FContext& Context, const FString& Command, const FString& Message) const;

    UObject* FindObject(const FString& Name) const;
    UObject* ResolveObject(const FContext& Context, const FString& Command, const FString& Name) const;
    // A property of the object that scripts can see, or null after one error line.
    const FProperty* FindScriptProperty(const FContext& Context, const TCHAR* Command, UObject* Obj, const FString& Name) const;
    bool ImportArgument(const FPropertyType& Type, const FString& Text, void* Value, FString& OutError) const;

    bool CmdHelp(const TArray<FString>& Args, const FContext& Context);
    bool CmdQuit(const TArray<FString>& Args, const FContext& Context);
    bool CmdPress(const TArray<FString>& Args, const FContext& Context);
    bool CmdTick(const TArray<FString>& Args, const FContext& Context);
    bool CmdWait(const TArray<FString>& Args, const FContext& Context);
    bool CmdCall(const TArray<FString>& Args, const FContext& Context);
    bool CmdGet(const TArray<FString>& Args, const FContext& Context);
    bool CmdSet(const TArray<FString>& Args, const FContext& Context);
    bool CmdShow(const TArray<FString>& Args, const FContext& Context);
    bool CmdList(const TArray<FString>& Args, const FContext& Context);
    bool CmdSpawn(const TArray<FString>& Args, const FContext& Context);
    bool CmdPrint(const TArray<FString>& Args, const FContext& Context);

    bool RunFrames(int64 Frames, float Delta, const FContext& Context, const FString& Command);

    struct FCommand
    {
        const TCHAR* Name;
        const TCHAR* Usage;
        const TCHAR* Help;
        int32 MinArgs;
        int32 MaxArgs;  // -1: no limit
        bool bInScript;
        bool (FConsole::*Run)(const TArray<FString>&, const FContext&);
    };
    static const FCommand* FindCommand(const FString& Name);
    static const FCommand Commands[];

    FEngineLoop& Engine;
    int32 ScriptDepth = 0;
    int32 ScriptCommandsInChain = 0;
    bool bScriptChainStopped = false;
};
