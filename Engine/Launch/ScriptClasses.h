#pragma once
// Script classes of the content (Content/**/*.script):
//   [Class BP_Name]          Parent=<class>, Interfaces=<interface>, <interface>..., and property
//                            defaults (<Property>=<value>, class-default editing rules)
//   [Component <Name>]       a component every actor of the class gets: Class=<component class>
//                            (leave it out to edit an inherited component), AttachTo=<component>,
//                            property values
//   [Event <EventName>]      the event's body: console commands, one a line, with $self and the
//                            event's parameters ($Name) replaced by their text form, and
//                            "return <value>" giving the event's result
// Sections after a [Class] header belong to that class until the next one.
#include "Launch/ComponentSpec.h"
#include <memory>

class FConsole;
class UClass;
struct FContentFile;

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

class FScriptClasses
{
public:
    FScriptClasses();
    ~FScriptClasses();
    // Creates every script class of the project and binds its event bodies to Console.
    // False with one error line naming the file and line.
    bool Load(const FString& ProjectDir, FConsole& Console, FString& OutError);
    // Forgets the bodies and components, once the classes themselves are destroyed.
    void Reset();

private:
    struct FClassDef;
    TArray<std::unique_ptr<FClassDef>> Classes;
    TArray<std::unique_ptr<FScriptEvent>> Events;
    // The parsed files, which the definitions point into.
    TArray<std::unique_ptr<FContentFile>> Files;
};
