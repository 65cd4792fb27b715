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
#include "Launch/ScriptEvent.h"
#include <memory>

class UClass;
struct FContentFile;

// One script file's text and the path its errors name.
struct FScriptSource
{
    FString DisplayPath;
    FString Text;
};

class FScriptClasses
{
public:
    FScriptClasses();
    ~FScriptClasses();
    // Creates every script class of the project, in files read in path order, and binds its
    // event bodies to Runner. False with one error line naming the file and line.
    bool Load(const FString& ProjectDir, IScriptRunner& Runner, FString& OutError);
    // The same from texts held in memory.
    bool LoadSources(const TArray<FScriptSource>& Sources, IScriptRunner& Runner, FString& OutError);
    // Forgets the bodies and components, once the classes themselves are destroyed.
    void Reset();

private:
    struct FClassDef;
    bool DefineClasses(IScriptRunner& Runner, FString& OutError);
    bool CollectClasses(FString& OutError);
    bool CreateClasses(FString& OutError);
    bool ApplyClassDefaults(FClassDef& Def, FString& OutError);
    bool ReadMembers(FClassDef& Def, IScriptRunner& Runner, FString& OutError);
    bool ReadComponent(FClassDef& Def, const FContentSection& Section, FString& OutError);
    bool BindEvent(FClassDef& Def, const FContentSection& Section, IScriptRunner& Runner, FString& OutError);
    void SetConstruction(const FClassDef& Def);
    const FClassDef* FindDef(const UClass* Class) const;

    // In file order, and in the order the classes were created: parents first.
    TArray<std::unique_ptr<FClassDef>> Classes;
    TArray<FClassDef*> Created;
    TArray<std::unique_ptr<FScriptEvent>> Events;
    // The parsed files, which the definitions point into.
    TArray<std::unique_ptr<FContentFile>> Files;
};
