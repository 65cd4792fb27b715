#include "Launch/ScriptClasses.h"
#include "Framework/Actor.h"
#include "Launch/CommandText.h"
#include "Launch/Console.h"
#include "Launch/ContentFile.h"
#include "Launch/LaunchOutput.h"
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

struct FScriptClasses::FClassDef
{
    FString Name;
    const FContentFile* File = nullptr;
    const FContentSection* Header = nullptr;
    UClass* Class = nullptr;
    TArray<FComponentSpec> Components;
    bool bTicks = false;
};

FScriptClasses::FScriptClasses() = default;
FScriptClasses::~FScriptClasses() = default;

void FScriptClasses::Reset()
{
    Classes.Empty();
    Events.Empty();
    Files.Empty();
}

namespace
{
// The component names and classes an actor of the class has before its own components are
// added: those its native class constructs, then those of its script parents.
struct FKnownComponent
{
    FString Name;
    UClass* Class = nullptr;
};

UClass* FindComponentClass(const TArray<FKnownComponent>& Known, const FString& Name)
{
    for (const FKnownComponent& K : Known)
        if (K.Name == Name)
            return K.Class;
    return nullptr;
}

bool ParseEventBody(const FContentFile& File, const FContentSection& Section, const UFunction* Function,
                    FScriptEvent& Event, FString& OutError)
{
    const FProperty* Return = Function->GetReturnProperty();
    for (const FContentLine& Line : Section.RawLines)
    {
        FScriptCommand Command;
        Command.Line = Line.Line;
        FString Reason;
        if (!FCommandText::Split(Line.Text, Command.Words, Reason))
        {
            OutError = File.ErrorAt(Line.Line, Reason);
            return false;
        }
        if (Command.Words.IsEmpty())
            continue;
        if (Command.Words[0] == TEXT("return"))
        {
            if (Command.Words.Num() > 2)
            {
                OutError = File.ErrorAt(Line.Line, TEXT("return takes one value (quote it if it has blanks)"));
                return false;
            }
            if (Command.Words.Num() == 2 && !Return)
            {
                OutError = File.ErrorAt(Line.Line, Function->GetName() + TEXT(" has no result to return"));
                return false;
            }
        }
        else if (!FConsole::CheckScriptCommand(Command.Words[0], Reason))
        {
            OutError = File.ErrorAt(Line.Line, Reason);
            return false;
        }
        auto Known = [&](const FString& Name, FString& Value) {
            if (Name == TEXT("self"))
                return true;
            for (const FProperty& P : Function->Params)
                if (!P.HasAnyPropertyFlags(CPF_ReturnParm) && P.GetName() == Name)
                    return true;
            return false;
        };
        for (const FString& Word : Command.Words)
        {
            FString Ignored;
            if (!FConsole::Substitute(Word, Known, Ignored, Reason))
            {
                OutError = File.ErrorAt(Line.Line, Reason + TEXT(" in ") + Function->GetName());
                return false;
            }
        }
        Event.Commands.Add(std::move(Command));
    }
    return true;
}
}

bool FScriptClasses::Load(const FString& ProjectDir, FConsole& Console, FString& OutError)
{
    namespace fs = std::filesystem;
    std::vector<std::string> Paths;
    std::error_code Ec;
    const fs::path Content = fs::path(ProjectDir.ToUTF8()) / "Content";
    if (fs::is_directory(Content, Ec))
        for (auto It = fs::recursive_directory_iterator(Content, Ec); !Ec && It != fs::recursive_directory_iterator(); It.increment(Ec))
            if (It->is_regular_file(Ec) && It->path().extension() == ".script")
                Paths.push_back(It->path().lexically_relative(fs::path(ProjectDir.ToUTF8())).generic_string());
    std::sort(Paths.begin(), Paths.end());

    for (const std::string& Rel : Paths)
    {
        auto File = std::make_unique<FContentFile>();
        if (!FContentFile::Load(ProjectDir + FString::FromUTF8(Rel), FString::FromUTF8(Rel), {TEXT("Event")}, *File, OutError))
            return false;
        Files.Add(std::move(File));
    }

    // Every [Class] section, with the file it came from.
    for (const auto& File : Files)
    {
        bool bHasClass = false;
        for (const FContentSection& Section : File->Sections)
        {
            if (Section.Kind == TEXT("Class"))
            {
                if (!IsContentIdentifier(Section.Name))
                {
                    OutError = File->ErrorAt(Section.Line, TEXT("a class needs a name of letters, digits and underscores: [Class BP_Name]"));
                    return false;
                }
                for (const auto& Def : Classes)
                    if (Def->Name == Section.Name)
                    {
                        OutError = File->ErrorAt(Section.Line, TEXT("the script class ") + Section.Name + TEXT(" is defined twice"));
                        return false;
                    }
                if (FClassRegistry::FindClass(Section.Name))
                {
                    OutError = File->ErrorAt(Section.Line, TEXT("a class named ") + Section.Name + TEXT(" already exists"));
                    return false;
                }
                if (!Section.Find(TEXT("Parent")))
                {
                    OutError = File->ErrorAt(Section.Line, TEXT("the class needs Parent=<class>"));
                    return false;
                }
                auto Def = std::make_unique<FClassDef>();
                Def->Name = Section.Name;
                Def->File = File.get();
                Def->Header = &Section;
                Classes.Add(std::move(Def));
                bHasClass = true;
            }
            else if (Section.Kind == TEXT("Component") || Section.Kind == TEXT("Event"))
            {
                if (!bHasClass)
                {
                    OutError = File->ErrorAt(Section.Line, TEXT("[") + Section.Kind + TEXT("] before any [Class] section"));
                    return false;
                }
            }
            else
            {
                OutError = File->ErrorAt(Section.Line, TEXT("unknown section [") + Section.Kind +
                                                           TEXT("] (Class, Component or Event)"));
                return false;
            }
        }
    }

    // Parents first: a script class may derive from another one.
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
            Pending.RemoveAt(I--);
            bProgress = true;
        }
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

    for (const auto& DefPtr : Classes)
    {
        FClassDef& Def = *DefPtr;
        const FContentFile& File = *Def.File;
        UClass* Class = Def.Class;

        for (const FContentEntry& E : Def.Header->Entries)
        {
            if (E.Key == TEXT("Parent"))
                continue;
            if (E.Key == TEXT("Interfaces"))
            {
                int32 Start = 0;
                const FString List = E.Value + TEXT(",");
                for (int32 I = 0; I < List.Len(); ++I)
                    if (List[I] == u',')
                    {
                        const FString Name = List.Mid(Start, I - Start).TrimStartAndEnd();
                        Start = I + 1;
                        UClass* Interface = FClassRegistry::FindClass(Name);
                        if (!Interface || !Interface->HasAnyClassFlags(CLASS_Interface))
                        {
                            OutError = File.ErrorAt(E.Line, TEXT("'") + Name + TEXT("' is not an interface class"));
                            return false;
                        }
                        Class->AddScriptInterface(Interface);
                    }
                continue;
            }
            FString Reason;
            const FProperty* P = FPropertyText::FindEditable(Class, E.Key, EContentEdit::ClassDefaults, Reason);
            if (!P || !FPropertyText::Validate(*P, E.Value, Reason))
            {
                OutError = File.ErrorAt(E.Line, Reason);
                return false;
            }
            Class->SetScriptDefault(P->Name, E.Value);
        }
    }

    // Components and bodies once every class and its interfaces exist, so that defaults and
    // bodies may name any script class.
    for (const auto& DefPtr : Classes)
    {
        FClassDef& Def = *DefPtr;
        const FContentFile& File = *Def.File;
        UClass* Class = Def.Class;
        const bool bActor = Class->IsChildOf(AActor::StaticClass());

        TArray<FKnownComponent> Known;
        if (bActor)
        {
            if (auto* NativeDefault = Cast<AActor>(Class->GetNativeClass()->GetDefaultObject()))
                for (UActorComponent* C : NativeDefault->GetComponents())
                    Known.Add({C->GetName(), C->GetClass()});
            TArray<const FClassDef*> Chain;
            for (UClass* C = Class->GetSuperClass(); C && !C->IsNative(); C = C->GetSuperClass())
                for (const auto& Other : Classes)
                    if (Other->Class == C)
                        Chain.Insert(Other.get(), 0);
            for (const FClassDef* Ancestor : Chain)
                for (const FComponentSpec& Want : Ancestor->Components)
                    if (Want.Class)
                        Known.Add({Want.Name, Want.Class});
        }

        bool bInClass = false;
        for (const FContentSection& Section : File.Sections)
        {
            if (Section.Kind == TEXT("Class"))
            {
                bInClass = &Section == Def.Header;
                continue;
            }
            if (!bInClass)
                continue;
            if (Section.Kind == TEXT("Component"))
            {
                if (!bActor)
                {
                    OutError = File.ErrorAt(Section.Line, Def.Name + TEXT(" is not an actor class and has no components"));
                    return false;
                }
                if (!IsContentIdentifier(Section.Name))
                {
                    OutError = File.ErrorAt(Section.Line, TEXT("a component needs a name of letters, digits and underscores"));
                    return false;
                }
                FComponentSpec Want;
                Want.Name = Section.Name;
                Want.Line = Section.Line;
                if (const FContentEntry* ClassEntry = Section.Find(TEXT("Class")))
                {
                    Want.Class = FClassRegistry::FindClass(ClassEntry->Value);
                    if (!Want.Class || !Want.Class->IsChildOf(UActorComponent::StaticClass()) || Want.Class->HasAnyClassFlags(CLASS_Abstract))
                    {
                        OutError = File.ErrorAt(ClassEntry->Line, TEXT("'") + ClassEntry->Value + TEXT("' is not a component class that can be made"));
                        return false;
                    }
                    if (FindComponentClass(Known, Want.Name))
                    {
                        OutError = File.ErrorAt(Section.Line, TEXT("the class already has a component named '") + Want.Name + TEXT("'"));
                        return false;
                    }
                    Known.Add({Want.Name, Want.Class});
                }
                else if (!FindComponentClass(Known, Want.Name))
                {
                    OutError = File.ErrorAt(Section.Line, Def.Name + TEXT(" has no component named '") + Want.Name + TEXT("' (give Class= to add one)"));
                    return false;
                }
                UClass* ComponentClass = FindComponentClass(Known, Want.Name);
                for (const FContentEntry& E : Section.Entries)
                {
                    if (E.Key == TEXT("Class"))
                        continue;
                    if (E.Key == TEXT("AttachTo"))
                    {
                        Want.AttachTo = E.Value;
                        Want.AttachLine = E.Line;
                        continue;
                    }
                    FString Reason;
                    const FProperty* P = FPropertyText::FindEditable(ComponentClass, E.Key, EContentEdit::ClassDefaults, Reason);
                    if (!P || !FPropertyText::Validate(*P, E.Value, Reason))
                    {
                        OutError = File.ErrorAt(E.Line, Reason);
                        return false;
                    }
                    Want.Values.Add({E.Key, E.Value, E.Line});
                }
                Def.Components.Add(std::move(Want));
                continue;
            }
            // [Event Name]
            UFunction* Function = Class->FindFunctionByName(FName(Section.Name));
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
            if (!ParseEventBody(File, Section, Function, *Event, OutError))
                return false;
            const FScriptEvent* Body = Event.get();
            FConsole* ConsolePtr = &Console;
            Class->SetScriptBody(Function->GetFName(), [ConsolePtr, Body](UObject* Self, UFunction* F, void* Parms) {
                ConsolePtr->RunScriptEvent(*Body, Self, F, Parms);
            });
            if (Function->GetName() == TEXT("ReceiveTick"))
                Def.bTicks = true;
            Events.Add(std::move(Event));
        }

        // Check the attachments now that every component of the class is known.
        for (const FComponentSpec& Want : Def.Components)
        {
            if (Want.AttachTo.IsEmpty())
                continue;
            UClass* Own = FindComponentClass(Known, Want.Name);
            UClass* Parent = FindComponentClass(Known, Want.AttachTo);
            if (!Own->IsChildOf(USceneComponent::StaticClass()) || !Parent || !Parent->IsChildOf(USceneComponent::StaticClass()))
            {
                OutError = File.ErrorAt(Want.AttachLine, !Own->IsChildOf(USceneComponent::StaticClass())
                                                             ? TEXT("'") + Want.Name + TEXT("' is not a scene component and cannot be attached")
                                                             : TEXT("no scene component named '") + Want.AttachTo + TEXT("' to attach to"));
                return false;
            }
        }

        if (!Def.Components.IsEmpty() || Def.bTicks)
        {
            const FClassDef* DefPtrConst = &Def;
            Class->SetScriptConstruction([DefPtrConst](UObject* Object) {
                // A script that implements the tick event ticks, as a script graph with a tick node does.
                if (DefPtrConst->bTicks)
                {
                    if (auto* Actor = Cast<AActor>(Object))
                        Actor->PrimaryActorTick.bCanEverTick = true;
                    else if (auto* Component = Cast<UActorComponent>(Object))
                        Component->PrimaryComponentTick.bCanEverTick = true;
                }
                auto* Actor = Cast<AActor>(Object);
                if (!Actor || DefPtrConst->Components.IsEmpty())
                    return;
                int32 Line = 0;
                FString Reason;
                if (!BuildComponents(Actor, DefPtrConst->Components, EContentEdit::ClassDefaults, Line, Reason))
                    FLaunchOutput::Error(DefPtrConst->File->ErrorAt(Line, Reason));
            });
        }
    }
    return true;
}
