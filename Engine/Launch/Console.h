#pragma once
// The console: one command a line. It reaches the game only the way a script graph could:
// script-callable functions and events, script-visible properties, spawning, input actions.
#include "Core/Array.h"
#include "Core/String.h"

class FEngineLoop;
class UObject;
class UFunction;
struct FPropertyType;
class FProperty;
struct FScriptEvent;

class FConsole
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
    void RunScriptEvent(const FScriptEvent& Event, UObject* Self, UFunction* Function, void* Parms);

    // Whether a body may use the command; false with a reason for an unknown one or one that
    // only the player can give (tick, wait).
    static bool CheckScriptCommand(const FString& Command, FString& OutError);
    // Replaces $Name in Word through Lookup ($$ is a plain $); false for a name Lookup lacks.
    template <typename FLookup>
    static bool Substitute(const FString& Word, FLookup&& Lookup, FString& Out, FString& OutError);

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

template <typename FLookup>
bool FConsole::Substitute(const FString& Word, FLookup&& Lookup, FString& Out, FString& OutError)
{
    Out.Reset();
    for (int32 I = 0; I < Word.Len(); ++I)
    {
        if (Word[I] != u'$')
        {
            Out += Word[I];
            continue;
        }
        if (I + 1 < Word.Len() && Word[I + 1] == u'$')
        {
            Out += u'$';
            ++I;
            continue;
        }
        int32 End = I + 1;
        while (End < Word.Len() && (FChar::IsDigit(Word[End]) || (Word[End] >= u'A' && Word[End] <= u'Z') ||
                                    (Word[End] >= u'a' && Word[End] <= u'z') || Word[End] == u'_'))
            ++End;
        if (End == I + 1)
        {
            Out += u'$';
            continue;
        }
        const FString Name = Word.Mid(I + 1, End - I - 1);
        FString Value;
        if (!Lookup(Name, Value))
        {
            OutError = TEXT("no parameter named $") + Name;
            return false;
        }
        Out += Value;
        I = End - 1;
    }
    return true;
}
