#pragma once
// A script class's event body, and what runs it: the script classes hold the bodies, the
// console runs them, and neither needs the other's insides.
#include "Core/Array.h"
#include "Core/String.h"

class UObject;
class UFunction;

struct FScriptCommand
{
    int32 Line = 0;
    TArray<FString> Words;
};

struct FScriptEvent
{
    FString ClassName;
    FString EventName;
    FString DisplayPath;
    TArray<FScriptCommand> Commands;
};

class IScriptRunner
{
public:
    virtual ~IScriptRunner() = default;
    // Whether a body may use the command; false with a reason for an unknown one or one that
    // only the player can give.
    virtual bool CheckScriptCommand(const FString& Command, FString& OutError) const = 0;
    // Runs the body on Self with the event's parameter frame.
    virtual void RunScriptEvent(const FScriptEvent& Event, UObject* Self, UFunction* Function, void* Parms) = 0;
};
