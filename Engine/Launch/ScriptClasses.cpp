/*
 * Defines classes from script text. Load and LoadSources parse their sources into Files and hand
 * over to DefineClasses, which collects the [Class] sections into FClassDef records, creates the
 * classes, applies their defaults, and then binds event bodies and construction callbacks. The
 * records point into the parsed files, and the callbacks point to records, events and the runner,
 * so all of these have to live as long as objects of the classes are being made or run events. The
 * first error ends the loading.
 */
#include "Launch/ScriptClasses.h"
#include "Framework/Actor.h"
#include "Launch/CommandText.h"
#include "Launch/ContentFile.h"
#include "Launch/LaunchOutput.h"
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// One [Class] section on its way to becoming a class. File and Header point into Files; Class
// stays null until CreateClasses has found the parent.
struct FScriptClasses::FClassDef
{
    FString Name;
    const FContentFile* File = nullptr;
    const FContentSection* Header = nullptr;
    UClass* Class = nullptr;
    TArray<FComponentSpec> Components;
    // Every component an actor of the class has once constructed: its native class's, its
    // script parents', its own.
    FKnownComponents Known;
    // Set by BindEvent for a ReceiveTick body and read by the construction callback.
    bool bTicks = false;
};

FScriptClasses::FScriptClasses() = default;
FScriptClasses::~FScriptClasses() = default;

void FScriptClasses::Reset()
{
    // The callbacks handed to the classes keep plain pointers to these records and events, so
    // after this no script object may be constructed and no script event run. Files go last
    // because the records point into them.
    Classes.Empty();
    Created.Empty();
    Events.Empty();
    Files.Empty();
}

namespace
{
// The project's .script files under Content/, relative to the project folder, in path order.
std::vector<std::string> FindScriptFiles(const FString& ProjectDir)
{
    namespace fs = std::filesystem;
    std::vector<std::string> Paths;
    std::error_code Ec;
    const fs::path Content = fs::path(ProjectDir.ToUTF8()) / "Content";
    // A project without a Content folder simply has no scripts. The error-code forms do not throw,
    // and an error while stepping ends the walk with what was found so far.
    if (fs::is_directory(Content, Ec))
        for (auto It = fs::recursive_directory_iterator(Content, Ec); !Ec && It != fs::recursive_directory_iterator(); It.increment(Ec))
            if (It->is_regular_file(Ec) && It->path().extension() == ".script")
                Paths.push_back(It->path().lexically_relative(fs::path(ProjectDir.ToUTF8())).generic_string());
    // Directory order is unspecified; sorting fixes the order in which classes are collected, and
    // so which error is reported first.
    std::sort(Paths.begin(), Paths.end());
    return Paths;
}

// A body's line may be "return" with at most one value, when the event has a result, or a
// command that bodies may use; every $Name in it names a parameter of the event.
bool CheckBodyCommand(const FScriptCommand& Command, const UFunction* Function, const IScriptRunner& Runner, FString& OutError)
{
    // The caller passes only commands with at least one word. "return 5" has two words and needs
    // an event with a result; a bare "return" is accepted for any event.
    if (Command.Words[0] == TEXT("return"))
    {
        if (Command.Words.Num() > 2)
            return OutError = TEXT("return takes one value (quote it if it has blanks)"), false;
        if (Command.Words.Num() == 2 && !Function->GetReturnProperty())
            return OutError = Function->GetName() + TEXT(" has no result to return"), false;
    }
    else if (!Runner.CheckScriptCommand(Command.Words[0], OutError))
        return false;
    // Answers only whether a name exists and leaves the value alone, because no call is under way
    // yet. The return value is skipped: it is something the body produces, not an argument it can
    // read.
    auto Known = [&](const FString& Name, FString&) {
        if (Name == TEXT("self"))
            return true;
        for (const FProperty& P : Function->Params)
            if (!P.HasAnyPropertyFlags(CPF_ReturnParm) && P.GetName() == Name)
                return true;
        return false;
    };
    // Substitute serves as the check here and the text it makes is thrown away. The first word is
    // included, so a bad $Name in it is refused too.
    for (const FString& Word : Command.Words)
    {
        FString Ignored;
        if (!FCommandText::Substitute(Word, Known, Ignored, OutError))
            return OutError += TEXT(" in ") + Function->GetName(), false;
    }
    return true;
}

bool ParseEventBody(const FContentFile& File, const FContentSection& Section, const UFunction* Function,
                    const IScriptRunner& Runner, FScriptEvent& Event, FString& OutError)
{
    for (const FContentLine& Line : Section.RawLines)
    {
        FScriptCommand Command;
        Command.Line = Line.Line;
        FString Reason;
        // Words are checked only after a successful split, and a line that yields none is skipped,
        // so a body may come out empty and still be bound.
        if (!FCommandText::Split(Line.Text, Command.Words, Reason) ||
            (!Command.Words.IsEmpty() && !CheckBodyCommand(Command, Function, Runner, Reason)))
        {
            OutError = File.ErrorAt(Line.Line, Reason);
            return false;
        }
        if (!Command.Words.IsEmpty())
            Event.Commands.Add(std::move(Command));
    }
    return true;
}
}

// ProjectDir is joined to the relative path without a separator and has to end with one. Classes
// of an earlier load are still in Files and would be reported as defined twice, so Reset comes
// between two loads.
bool FScriptClasses::Load(const FString& ProjectDir, IScriptRunner& Runner, FString& OutError)
{
    for (const std::string& Rel : FindScriptFiles(ProjectDir))
    {
        // Each file has its own heap allocation, so the section pointers taken later stay good
        // while Files grows.
        auto File = std::make_unique<FContentFile>();
        if (!FContentFile::Load(ProjectDir + FString::FromUTF8(Rel), FString::FromUTF8(Rel), {TEXT("Event")}, *File, OutError))
            return false;
        Files.Add(std::move(File));
    }
    return DefineClasses(Runner, OutError);
}

bool FScriptClasses::LoadSources(const TArray<FScriptSource>& Sources, IScriptRunner& Runner, FString& OutError)
{
    for (const FScriptSource& Source : Sources)
    {
        auto File = std::make_unique<FContentFile>();
        if (!FContentFile::Parse(Source.Text, Source.DisplayPath, {TEXT("Event")}, *File, OutError))
            return false;
        Files.Add(std::move(File));
    }
    return DefineClasses(Runner, OutError);
}

// Components and bodies come once every class and its defaults exist, so that defaults and
// bodies may name any script class; parents first, so that a class knows its parents' components.
bool FScriptClasses::DefineClasses(IScriptRunner& Runner, FString& OutError)
{
    if (!CollectClasses(OutError) || !CreateClasses(OutError))
        return false;
    for (const auto& Def : Classes)
        if (!ApplyClassDefaults(*Def, OutError))
            return false;
    // Created lists parents before children, which ReadMembers needs in order to copy a finished
    // Known from the parent.
    for (FClassDef* Def : Created)
    {
        if (!ReadMembers(*Def, Runner, OutError))
            return false;
        SetConstruction(*Def);
    }
    return true;
}

const FScriptClasses::FClassDef* FScriptClasses::FindDef(const UClass* Class) const
{
    for (const auto& Def : Classes)
        if (Def->Class && Def->Class == Class)
            return Def.get();
    return nullptr;
}

// Every [Class] section, with the file it came from.
bool FScriptClasses::CollectClasses(FString& OutError)
{
    for (const auto& File : Files)
    {
        // Starts anew for each file, so a [Component] or [Event] cannot attach to a class from the
        // file before.
        bool bHasClass = false;
        for (const FContentSection& Section : File->Sections)
        {
            auto Fail = [&](const FString& Message) {
                OutError = File->ErrorAt(Section.Line, Message);
                return false;
            };
            if (Section.Kind == TEXT("Component") || Section.Kind == TEXT("Event"))
            {
                if (!bHasClass)
                    return Fail(TEXT("[") + Section.Kind + TEXT("] before any [Class] section"));
                continue;
            }
            if (Section.Kind != TEXT("Class"))
                return Fail(TEXT("unknown section [") + Section.Kind + TEXT("] (Class, Component or Event)"));
            if (!IsContentIdentifier(Section.Name))
                return Fail(TEXT("a class needs a name of letters, digits and underscores: [Class BP_Name]"));
            for (const auto& Def : Classes)
                if (Def->Name == Section.Name)
                    return Fail(TEXT("the script class ") + Section.Name + TEXT(" is defined twice"));
            if (FClassRegistry::FindClass(Section.Name))
                return Fail(TEXT("a class named ") + Section.Name + TEXT(" already exists"));
            if (!Section.Find(TEXT("Parent")))
                return Fail(TEXT("the class needs Parent=<class>"));
            auto Def = std::make_unique<FClassDef>();
            Def->Name = Section.Name;
            Def->File = File.get();
            Def->Header = &Section;
            Classes.Add(std::move(Def));
            bHasClass = true;
        }
    }
    return true;
}

// Parents first: a script class may derive from another one.
bool FScriptClasses::CreateClasses(FString& OutError)
{
    // Each round creates the classes whose parent the registry already knows. With C from B and B
    // from a native class, in that order, the first round skips C and creates B, the second
    // creates C, and Created ends as B, C.
    TArray<FClassDef*> Pending;
    for (const auto& Def : Classes)
        Pending.Add(Def.get());
    while (!Pending.IsEmpty())
    {
        bool bProgress = false;
        for (int32 I = 0; I < Pending.Num(); ++I)
        {
            FClassDef* Def = Pending[I];
            const FContentEntry* ParentEntry = Def->Header->Find(TEXT("Parent"));
            UClass* Parent = FClassRegistry::FindClass(ParentEntry->Value);
            if (!Parent)
                continue;
            if (Parent->HasAnyClassFlags(CLASS_Interface))
            {
                OutError = Def->File->ErrorAt(ParentEntry->Line, Parent->GetName() + TEXT(" is an interface; list it under Interfaces="));
                return false;
            }
            Def->Class = FClassRegistry::CreateScriptClass(Def->Name, Parent);
            if (!Def->Class)
            {
                OutError = Def->File->ErrorAt(Def->Header->Line, TEXT("cannot derive ") + Def->Name + TEXT(" from ") + Parent->GetName());
                return false;
            }
            Created.Add(Def);
            Pending.RemoveAt(I--);
            bProgress = true;
        }
        // A round that creates nothing would repeat for ever, so it ends with an error. Every
        // other round shortens Pending.
        if (!bProgress)
        {
            const FContentEntry* ParentEntry = Pending[0]->Header->Find(TEXT("Parent"));
            bool bScript = false;
            for (const auto& Def : Classes)
                bScript |= Def->Name == ParentEntry->Value;
            OutError = Pending[0]->File->ErrorAt(ParentEntry->Line, bScript ? TEXT("script classes derive from each other in a loop")
                                                                           : TEXT("unknown parent class '") + ParentEntry->Value + TEXT("'"));
            return false;
        }
    }
    return true;
}

// Interfaces= and the property defaults of the [Class] section.
bool FScriptClasses::ApplyClassDefaults(FClassDef& Def, FString& OutError)
{
    for (const FContentEntry& E : Def.Header->Entries)
    {
        if (E.Key == TEXT("Parent"))
            continue;
        if (E.Key == TEXT("Interfaces"))
        {
            int32 Start = 0;
            // The added comma closes the last name like the others: "A,B" becomes "A,B,", and the
            // names are cut from 0 to 1 and from 2 to 3.
            const FString List = E.Value + TEXT(",");
            for (int32 I = 0; I < List.Len(); ++I)
                if (List[I] == u',')
                {
                    const FString Name = List.Mid(Start, I - Start).TrimStartAndEnd();
                    Start = I + 1;
                    UClass* Interface = FClassRegistry::FindClass(Name);
                    if (!Interface || !Interface->HasAnyClassFlags(CLASS_Interface))
                    {
                        OutError = Def.File->ErrorAt(E.Line, TEXT("'") + Name + TEXT("' is not an interface class"));
                        return false;
                    }
                    Def.Class->AddScriptInterface(Interface);
                }
            continue;
        }
        FString Reason;
        const FProperty* P = FPropertyText::FindEditable(Def.Class, E.Key, EContentEdit::ClassDefaults, Reason);
        // The default is handed on as text, so it is converted once for trial now, while file and
        // line are at hand for the error.
        if (!P || !FPropertyText::Validate(*P, E.Value, Reason))
        {
            OutError = Def.File->ErrorAt(E.Line, Reason);
            return false;
        }
        Def.Class->SetScriptDefault(P->Name, E.Value);
    }
    return true;
}

// The [Component] and [Event] sections below the class's header, in file order, then the
// components checked against those the class inherits.
bool FScriptClasses::ReadMembers(FClassDef& Def, IScriptRunner& Runner, FString& OutError)
{
    bool bInClass = false;
    for (const FContentSection& Section : Def.File->Sections)
    {
        if (Section.Kind == TEXT("Class"))
        {
            // True from this class's header to the next [Class]. In a file with Class A, Component
            // X, Class B, Event Y, the call for A reads X and the call for B reads Y.
            bInClass = &Section == Def.Header;
            continue;
        }
        if (!bInClass)
            continue;
        // CollectClasses let only three kinds through, so what is not a component here is an
        // event.
        const bool bOk = Section.Kind == TEXT("Component") ? ReadComponent(Def, Section, OutError)
                                                          : BindEvent(Def, Section, Runner, OutError);
        if (!bOk)
            return false;
    }
    // A script parent was read earlier and its list already covers its own ancestors. Otherwise
    // the default object of the native class shows what an actor starts with; a class that is not
    // an actor keeps an empty list.
    if (const FClassDef* Parent = FindDef(Def.Class->GetSuperClass()))
        Def.Known = Parent->Known;
    else if (Def.Class->IsChildOf(AActor::StaticClass()))
        Def.Known = KnownComponentsOf(Cast<AActor>(Def.Class->GetNativeClass()->GetDefaultObject()));
    return CheckComponents(*Def.File, Def.Known, Def.Components, TEXT("the class"), Def.Name, EContentEdit::ClassDefaults, OutError);
}

bool FScriptClasses::ReadComponent(FClassDef& Def, const FContentSection& Section, FString& OutError)
{
    if (!Def.Class->IsChildOf(AActor::StaticClass()))
    {
        OutError = Def.File->ErrorAt(Section.Line, Def.Name + TEXT(" is not an actor class and has no components"));
        return false;
    }
    FComponentSpec Want;
    if (!ReadComponentSection(*Def.File, Section, Section.Name, Want, OutError))
        return false;
    // Only collected here; ReadMembers checks the whole list once the inherited components are
    // known.
    Def.Components.Add(std::move(Want));
    return true;
}

// [Event Name]: a body for an event of the class or of its interfaces, run by Runner.
bool FScriptClasses::BindEvent(FClassDef& Def, const FContentSection& Section, IScriptRunner& Runner, FString& OutError)
{
    const FContentFile& File = *Def.File;
    UFunction* Function = Def.Class->FindFunctionByName(FName(Section.Name));
    if (!Function)
    {
        OutError = File.ErrorAt(Section.Line, Def.Name + TEXT(" has no event '") + Section.Name + TEXT("'"));
        return false;
    }
    if (!Function->HasAnyFunctionFlags(FUNC_BlueprintEvent))
    {
        OutError = File.ErrorAt(Section.Line, Function->GetName() + TEXT(" is a function, not an event a script can implement"));
        return false;
    }
    // Class and event are compared together, so a child class may give its own body to an event
    // its parent has one for.
    for (const auto& Ev : Events)
        if (Ev->ClassName == Def.Name && Ev->EventName == Function->GetName())
        {
            OutError = File.ErrorAt(Section.Line, TEXT("the event ") + Function->GetName() + TEXT(" has a body already"));
            return false;
        }
    auto Event = std::make_unique<FScriptEvent>();
    Event->ClassName = Def.Name;
    Event->EventName = Function->GetName();
    Event->DisplayPath = File.DisplayPath;
    if (!ParseEventBody(File, Section, Function, Runner, *Event, OutError))
        return false;
    // Moving the unique_ptr into Events leaves the event at its address, so the plain pointer in
    // the callback stays good. The runner is not owned and has to outlive the use of the class's
    // events.
    const FScriptEvent* Body = Event.get();
    IScriptRunner* RunnerPtr = &Runner;
    Def.Class->SetScriptBody(Function->GetFName(), [RunnerPtr, Body](UObject* Self, UFunction* F, void* Parms) {
        RunnerPtr->RunScriptEvent(*Body, Self, F, Parms);
    });
    if (Function->GetName() == TEXT("ReceiveTick"))
        Def.bTicks = true;
    Events.Add(std::move(Event));
    return true;
}

// Every new object of the class gets its components, and ticks when the script implements the tick event.
void FScriptClasses::SetConstruction(const FClassDef& Def)
{
    if (Def.Components.IsEmpty() && !Def.bTicks)
        return;
    // The record is held by a unique_ptr in Classes, so its address lasts until Reset.
    const FClassDef* DefPtr = &Def;
    Def.Class->SetScriptConstruction([DefPtr](UObject* Object) {
        // A script that implements the tick event ticks, as a script graph with a tick node does.
        if (DefPtr->bTicks)
        {
            if (auto* Actor = Cast<AActor>(Object))
                Actor->PrimaryActorTick.bCanEverTick = true;
            else if (auto* Component = Cast<UActorComponent>(Object))
                Component->PrimaryComponentTick.bCanEverTick = true;
        }
        auto* Actor = Cast<AActor>(Object);
        if (!Actor || DefPtr->Components.IsEmpty())
            return;
        int32 Line = 0;
        FString Reason;
        // The callback returns nothing, so a failed build cannot stop the construction; it is
        // printed and counted as an error.
        if (!BuildComponents(Actor, DefPtr->Components, EContentEdit::ClassDefaults, Line, Reason))
            FLaunchOutput::Error(DefPtr->File->ErrorAt(Line, Reason));
    });
}
