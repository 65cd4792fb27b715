/*
 * Runs text commands against the live world, whether they come from a typed line or from a script
 * event's body. ExecuteLine splits a line; Execute finds the first word in the Commands table,
 * checks the argument count and calls the handler. Handlers turn names into objects through
 * FindObject and report errors through Fail. RunScriptEvent feeds a body's commands into the same
 * Execute, and since call can set off further bodies, ScriptDepth, ScriptCommandsInChain and
 * bScriptChainStopped are shared by the whole nested chain.
 */
#include "Launch/Console.h"
#include "Framework/World.h"
#include "Launch/CommandText.h"
#include "Launch/EngineLoop.h"
#include "Launch/LaunchOutput.h"
#include "Launch/PropertyText.h"
#include <cmath>

// Each row ends with the least and most arguments, whether a script body may use the command, and
// its handler; a most of -1 sets no upper limit. set takes exactly three, so a vector has to be
// one word, as in set Door1 Size (X=1, Y=2, Z=3). tick and wait are barred from scripts, which
// keeps a body from starting a loop of Engine.Tick.
const FConsole::FCommand FConsole::Commands[] = {
    {TEXT("help"), TEXT("help"), TEXT("list the commands"), 0, 0, true, &FConsole::CmdHelp},
    {TEXT("quit"), TEXT("quit"), TEXT("leave the program"), 0, 0, true, &FConsole::CmdQuit},
    {TEXT("press"), TEXT("press <action or key>"), TEXT("raise an input action on the player's pawn"), 1, 1, true, &FConsole::CmdPress},
    {TEXT("tick"), TEXT("tick <frames> [<delta seconds>]"), TEXT("advance the world frame by frame"), 1, 2, false, &FConsole::CmdTick},
    {TEXT("wait"), TEXT("wait <seconds>"), TEXT("advance the world by whole fixed steps"), 1, 1, false, &FConsole::CmdWait},
    {TEXT("call"), TEXT("call <object> <function> [<argument>...]"), TEXT("call a script-callable function or event"), 2, -1, true, &FConsole::CmdCall},
    {TEXT("get"), TEXT("get <object> <property>"), TEXT("print a script-visible property"), 2, 2, true, &FConsole::CmdGet},
    {TEXT("set"), TEXT("set <object> <property> <value>"), TEXT("write a script-writable property"), 3, 3, true, &FConsole::CmdSet},
    {TEXT("show"), TEXT("show <object>"), TEXT("class, transform, components, script-visible properties"), 1, 1, true, &FConsole::CmdShow},
    {TEXT("list"), TEXT("list [<class>]"), TEXT("the actors (of a class), with their components"), 0, 1, true, &FConsole::CmdList},
    {TEXT("spawn"), TEXT("spawn <class> [<location> [<rotation>]]"), TEXT("spawn an actor of a class or script class"), 1, 3, true, &FConsole::CmdSpawn},
    {TEXT("print"), TEXT("print <text>"), TEXT("print a line of text"), 0, -1, true, &FConsole::CmdPrint},
};

namespace
{
// A name typed at the console is looked up without joining the name table: text that no name
// was ever made from names no function or property.
FName ExistingName(const FString& Text)
{
    FName Name;
    return FName::FindExisting(Text.View(), Name) ? Name : FName();
}

// Complete offers these names, but FindObject compares them by itself, so a new alias has to be
// added in both places.
const TCHAR* const Aliases[] = {TEXT("GameMode"), TEXT("GameState"), TEXT("Player")};

// Events that scripts may only implement (ReceiveTick, ReceiveBeginPlay) cannot be called from a graph, so not from here either.
bool IsScriptCallable(const UFunction* F) { return F->HasAnyFunctionFlags(FUNC_BlueprintCallable); }
// Looks at CPF_OutParm alone: a parameter that carries it takes no argument in CmdCall and is
// printed after the call instead.
bool IsInput(const FProperty& P) { return !P.HasAnyPropertyFlags(CPF_OutParm); }

FString Signature(const UFunction* F)
{
    FString Out = F->GetName() + TEXT("(");
    bool bFirst = true;
    for (const FProperty& P : F->Params)
    {
        if (P.HasAnyPropertyFlags(CPF_ReturnParm))
            continue;
        if (!bFirst)
            Out += TEXT(", ");
        bFirst = false;
        Out += (IsInput(P) ? FString() : FString(TEXT("out "))) + P.GetName() + TEXT(": ") + P.Type->GetTypeName();
    }
    Out += TEXT(")");
    if (const FProperty* R = F->GetReturnProperty())
        Out += TEXT(" -> ") + R->Type->GetTypeName();
    return Out;
}

bool ParseNumber(const FString& Text, double& Out)
{
    // The isfinite test matters to the callers' range checks: comparisons of NaN with < or > are
    // false, so NaN would pass both Delta <= 0 and Delta > 3600.
    FString Reason;
    return TPropertyTypeOf<double>::Get().ImportText(Text, &Out, Reason) && std::isfinite(Out);
}

FString Pad(const FString& Text, int32 Width)
{
    // Longer text comes back uncut. CmdHelp pads to 44, which leaves four blanks after the longest
    // usage, the 40 characters of call.
    FString Out = Text;
    while (Out.Len() < Width)
        Out += u' ';
    return Out;
}
}

const FConsole::FCommand* FConsole::FindCommand(const FString& Name)
{
    for (const FCommand& C : Commands)
        if (Name == C.Name)
            return &C;
    return nullptr;
}

TArray<FString> FConsole::CommandNames()
{
    TArray<FString> Names;
    for (const FCommand& C : Commands)
        Names.Add(C.Name);
    return Names;
}

bool FConsole::CheckScriptCommand(const FString& Command, FString& OutError) const
{
    // return is not in the table, so a caller has to deal with that word before asking here.
    const FCommand* C = FindCommand(Command);
    if (!C)
    {
        OutError = TEXT("unknown command '") + Command + TEXT("'");
        return false;
    }
    if (!C->bInScript)
    {
        OutError = FString(C->Name) + TEXT(" cannot run inside a script body");
        return false;
    }
    return true;
}

bool FConsole::Fail(const FContext& Context, const FString& Command, const FString& Message) const
{
    // A full message reads like Door.txt:12 (Door.Open): get: no object named 'X', and an empty
    // part drops out with its colon. The result is always false, so a caller can report and leave
    // in one return statement.
    FString Line = Context.Where.IsEmpty() ? FString() : Context.Where + TEXT(": ");
    if (!Command.IsEmpty())
        Line += Command + TEXT(": ");
    FLaunchOutput::Error(Line + Message);
    return false;
}

bool FConsole::ExecuteLine(const FString& Line)
{
    TArray<FString> Words;
    FString Reason;
    if (!FCommandText::Split(Line, Words, Reason))
        return Fail(FContext(), FString(), Reason);
    // A blank line or a comment counts as success. Stopping here also keeps Execute from reading
    // Words[0] of an empty array.
    if (Words.IsEmpty())
        return true;
    const bool bOk = Execute(Words, FContext());
    // Actors destroyed by the command go now that nothing runs inside them.
    if (UWorld* World = Engine.GetWorld())
        World->CleanupDestroyedActors();
    return bOk;
}

bool FConsole::Execute(const TArray<FString>& Words, const FContext& Context)
{
    // RunScriptEvent takes return before it calls Execute, so this only words the error for a
    // typed one.
    if (Words[0] == TEXT("return") && !Context.bInScript)
        return Fail(Context, TEXT("return"), TEXT("only a script body can return a result"));
    const FCommand* C = FindCommand(Words[0]);
    if (!C)
        return Fail(Context, FString(), TEXT("unknown command '") + Words[0] + TEXT("' (help lists the commands)"));
    if (Context.bInScript && !C->bInScript)
        return Fail(Context, C->Name, TEXT("cannot run inside a script body"));
    // N leaves out the command word: spawn with a class and a location has three words and N = 2,
    // within its 1 to 3. Handlers rely on this test when they read their required arguments
    // without checking the count.
    const int32 N = Words.Num() - 1;
    if (N < C->MinArgs || (C->MaxArgs >= 0 && N > C->MaxArgs))
        return Fail(Context, C->Name, FString(TEXT("usage: ")) + C->Usage);
    TArray<FString> Args;
    for (int32 I = 1; I < Words.Num(); ++I)
        Args.Add(Words[I]);
    return (this->*C->Run)(Args, Context);
}

// ---- objects ---------------------------------------------------------------------------------

UObject* FConsole::FindObject(const FString& Name) const
{
    UWorld* World = Engine.GetWorld();
    if (!World || Name.IsEmpty())
        return nullptr;
    // The order decides what a name means: an actor's full name first, then Owner.Component, then
    // the aliases, then an object path. An actor that is itself named Player therefore hides the
    // alias.
    if (AActor* Actor = World->FindActor(Name))
        return Actor;
    int32 Dot = INDEX_NONE;
    // The part before the dot goes through FindObject again, so an alias can be the owner:
    // Player.Mesh is the component Mesh of the player's pawn. When no component matches, the
    // search goes on with the whole name.
    if (Name.FindChar(u'.', Dot))
        if (auto* Owner = Cast<AActor>(FindObject(Name.Left(Dot))))
        {
            const FString ComponentName = Name.Mid(Dot + 1);
            for (UActorComponent* C : Owner->GetComponents())
                if (C->GetName() == ComponentName)
                    return C;
        }
    AGameMode* GameMode = World->GetAuthGameMode();
    // From here an alias whose object is absent gives null and does not fall through to the path
    // search; ResolveObject has its own wording for that.
    if (Name == TEXT("GameMode"))
        return GameMode;
    if (Name == TEXT("GameState"))
        return GameMode ? GameMode->GameState : nullptr;
    if (Name == TEXT("Player"))
        return World->GetFirstPlayerController() ? World->GetFirstPlayerController()->GetPawn() : nullptr;
    // Any other live object by its path: assets, material instances of components.
    return StaticFindObject(nullptr, Name);
}

UObject* FConsole::ResolveObject(const FContext& Context, const FString& Command, const FString& Name) const
{
    UObject* Obj = FindObject(Name);
    if (!Obj)
    {
        FString Why = TEXT("no object named '") + Name + TEXT("'");
        if (Name == TEXT("Player"))
            Why = TEXT("there is no player pawn");
        else if (Name == TEXT("GameMode") || Name == TEXT("GameState"))
            Why = TEXT("the level has no ") + Name;
        Fail(Context, Command, Why);
    }
    return Obj;
}

bool FConsole::ImportArgument(const FPropertyType& Type, const FString& Text, void* Value, FString& OutError) const
{
    // An object argument may be any name FindObject knows, such as Player or Door1.Mesh. None,
    // empty text and names it does not find are left to the type's own ImportText.
    if (Type.Kind == EPropertyKind::Object && Text != TEXT("None") && !Text.IsEmpty())
        if (UObject* Obj = FindObject(Text))
        {
            // The pointer is written raw into Value below, so its class has to be tested here,
            // before the write.
            if (!Obj->IsA(Type.GetMetaClass()))
            {
                OutError = TEXT("'") + Text + TEXT("' is a ") + Obj->GetClass()->GetName() + TEXT(", not a ") +
                           Type.GetMetaClass()->GetName();
                return false;
            }
            *static_cast<UObject**>(Value) = Obj;
            return true;
        }
    return Type.ImportText(Text, Value, OutError);
}

// ---- commands --------------------------------------------------------------------------------

bool FConsole::CmdHelp(const TArray<FString>&, const FContext&)
{
    FLaunchOutput::Line(TEXT("Commands (an object is an actor's name, Actor.Component, GameMode, GameState or Player):"));
    for (const FCommand& C : Commands)
        FLaunchOutput::Line(TEXT("  ") + Pad(C.Usage, 44) + C.Help);
    FLaunchOutput::Line(TEXT("Quote words with blanks: \"Moon Dew\". # starts a comment."));
    return true;
}

bool FConsole::CmdQuit(const TArray<FString>&, const FContext&)
{
    // Only asks for the exit; a RunFrames loop under way sees the request before its next frame
    // and stops.
    Engine.RequestExit();
    return true;
}

bool FConsole::CmdPress(const TArray<FString>& Args, const FContext& Context)
{
    const auto& Mappings = Engine.GetSettings().ActionMappings;
    TArray<FName> Actions;
    // An action mapped to two keys appears in two mappings, and the Contains test keeps it from
    // being raised twice.
    for (const FInputActionKeyMapping& M : Mappings)
        if (M.ActionName.ToString() == Args[0] && !Actions.Contains(M.ActionName))
            Actions.Add(M.ActionName);
    // Keys are tried only when no action has that name. A key mapped to both Jump and Use raises
    // both, in mapping order.
    if (Actions.IsEmpty())
        for (const FInputActionKeyMapping& M : Mappings)
            if (M.Key == Args[0] && !Actions.Contains(M.ActionName))
                Actions.Add(M.ActionName);
    if (Actions.IsEmpty())
        return Fail(Context, TEXT("press"), TEXT("no input action or key named '") + Args[0] + TEXT("' in the input mapping"));
    // An action without a binding is only mentioned. The command still succeeds, so a script body
    // goes on to its next command.
    for (const FName& Action : Actions)
        if (!Engine.GetWorld()->PressAction(Action))
            FLaunchOutput::Line(TEXT("press: nothing is bound to ") + Action.ToString());
    return true;
}

bool FConsole::RunFrames(int64 Frames, float Delta, const FContext& Context, const FString& Command)
{
    // Tested before the first frame, so a request over the limit advances nothing. Stopping early
    // for a requested exit still counts as success.
    if (Frames > MaxFramesPerCommand)
        return Fail(Context, Command, TEXT("at most ") + FString::FromInt(MaxFramesPerCommand) + TEXT(" frames at a time"));
    for (int64 I = 0; I < Frames && !Engine.IsExitRequested(); ++I)
        Engine.Tick(Delta);
    return true;
}

bool FConsole::CmdTick(const TArray<FString>& Args, const FContext& Context)
{
    int32 Frames = 0;
    FString Reason;
    if (!TPropertyTypeOf<int32>::Get().ImportText(Args[0], &Frames, Reason) || Frames < 0)
        return Fail(Context, TEXT("tick"), TEXT("the number of frames must be a whole number of 0 or more, got '") + Args[0] + TEXT("'"));
    // The fixed delta applies unless a second argument replaces it.
    double Delta = Engine.GetFixedDeltaSeconds();
    if (Args.Num() > 1 && (!ParseNumber(Args[1], Delta) || Delta <= 0 || Delta > 3600))
        return Fail(Context, TEXT("tick"), TEXT("the delta must be a number of seconds above 0 and at most 3600, got '") + Args[1] + TEXT("'"));
    return RunFrames(Frames, float(Delta), Context, TEXT("tick"));
}

bool FConsole::CmdWait(const TArray<FString>& Args, const FContext& Context)
{
    double Seconds = 0;
    if (!ParseNumber(Args[0], Seconds) || Seconds < 0)
        return Fail(Context, TEXT("wait"), TEXT("expected a number of seconds of 0 or more, got '") + Args[0] + TEXT("'"));
    // Rounds up to whole frames: at 60 frames a second, 0.5 seconds gives 30, and 0.51 gives 30.6
    // and so 31. Taking off 1e-9 first keeps a product that rounding error has lifted a hair above
    // 30 from costing a 31st frame.
    const double Frames = std::ceil(Seconds * Engine.GetFixedFrameRate() - 1e-9);
    // RunFrames tests the same limit, but on an int64; a huge double has to be turned away before
    // that conversion, which it would not fit.
    if (Frames > double(MaxFramesPerCommand))
        return Fail(Context, TEXT("wait"), TEXT("at most ") + FString::FromInt(MaxFramesPerCommand) + TEXT(" frames at a time"));
    return RunFrames(int64(std::max(Frames, 0.0)), Engine.GetFixedDeltaSeconds(), Context, TEXT("wait"));
}

bool FConsole::CmdCall(const TArray<FString>& Args, const FContext& Context)
{
    UObject* Obj = ResolveObject(Context, TEXT("call"), Args[0]);
    if (!Obj)
        return false;
    UFunction* F = Obj->FindFunction(ExistingName(Args[1]));
    if (!F)
        return Fail(Context, TEXT("call"), Obj->GetClass()->GetName() + TEXT(" has no function '") + Args[1] + TEXT("'"));
    if (!IsScriptCallable(F))
        return Fail(Context, TEXT("call"), F->GetName() + TEXT(" of ") + Obj->GetClass()->GetName() + TEXT(" cannot be called from scripts"));
    TArray<const FProperty*> Inputs;
    for (const FProperty& P : F->Params)
        if (IsInput(P))
            Inputs.Add(&P);
    if (Inputs.Num() != Args.Num() - 2)
        return Fail(Context, TEXT("call"), F->GetName() + TEXT(" takes ") + FString::FromInt(Inputs.Num()) +
                                           (Inputs.Num() == 1 ? TEXT(" argument") : TEXT(" arguments")) + TEXT(", got ") +
                                           FString::FromInt(Args.Num() - 2) + TEXT(": ") + Signature(F));
    // The call reads its inputs from Frame and leaves its results there. All inputs are imported
    // before ProcessEvent, so one bad argument means the function does not run.
    FParamFrame Frame(F);
    for (int32 I = 0; I < Inputs.Num(); ++I)
    {
        FString Reason;
        if (!ImportArgument(*Inputs[I]->Type, Args[I + 2], Inputs[I]->ContainerPtrToValuePtr(Frame.Data()), Reason))
            return Fail(Context, TEXT("call"), TEXT("argument ") + Inputs[I]->GetName() + TEXT(" (") +
                                               Inputs[I]->Type->GetTypeName() + TEXT(") of ") + F->GetName() + TEXT(": ") + Reason);
    }
    Obj->ProcessEvent(F, Frame.Data());
    const FProperty* Return = F->GetReturnProperty();
    bool bHasOut = false;
    for (const FProperty& P : F->Params)
        if (!IsInput(P) && &P != Return)
        {
            bHasOut = true;
            FLaunchOutput::Line(P.GetName() + TEXT(" = ") + FCommandText::ExportValue(*P.Type, P.ContainerPtrToValuePtr(Frame.Data())));
        }
    // A lone result is printed bare, such as 5. After out values it gets a label: Left = 2, then
    // ReturnValue = 5.
    if (Return)
    {
        const FString Value = FCommandText::ExportValue(*Return->Type, Return->ContainerPtrToValuePtr(Frame.Data()));
        FLaunchOutput::Line(bHasOut ? TEXT("ReturnValue = ") + Value : Value);
    }
    return true;
}

const FProperty* FConsole::FindScriptProperty(const FContext& Context, const TCHAR* Command, UObject* Obj, const FString& Name) const
{
    // Decides on reading only; CmdSet tests for read-only properties on top. The error is already
    // printed when null comes back.
    const FProperty* P = Obj->GetClass()->FindPropertyByName(ExistingName(Name));
    if (!P)
    {
        Fail(Context, Command, Obj->GetClass()->GetName() + TEXT(" has no property '") + Name + TEXT("'"));
        return nullptr;
    }
    if (!P->HasAnyPropertyFlags(CPF_BlueprintVisible))
    {
        Fail(Context, Command, TEXT("property '") + P->GetName() + TEXT("' of ") + Obj->GetClass()->GetName() +
                                   TEXT(" is not visible to scripts"));
        return nullptr;
    }
    return P;
}

bool FConsole::CmdGet(const TArray<FString>& Args, const FContext& Context)
{
    UObject* Obj = ResolveObject(Context, TEXT("get"), Args[0]);
    const FProperty* P = Obj ? FindScriptProperty(Context, TEXT("get"), Obj, Args[1]) : nullptr;
    if (!P)
        return false;
    FLaunchOutput::Line(FCommandText::ExportValue(*P->Type, P->ContainerPtrToValuePtr(Obj)));
    return true;
}

bool FConsole::CmdSet(const TArray<FString>& Args, const FContext& Context)
{
    UObject* Obj = ResolveObject(Context, TEXT("set"), Args[0]);
    const FProperty* P = Obj ? FindScriptProperty(Context, TEXT("set"), Obj, Args[1]) : nullptr;
    if (!P)
        return false;
    if (P->HasAnyPropertyFlags(CPF_BlueprintReadOnly))
        return Fail(Context, TEXT("set"), TEXT("property '") + P->GetName() + TEXT("' of ") + Obj->GetClass()->GetName() +
                                          TEXT(" is read-only for scripts"));
    // The text is read into a scratch value and copied over only on success, so a bad value leaves
    // the property as it was.
    FScratchValue Scratch(*P->Type);
    FString Reason;
    if (!ImportArgument(*P->Type, Args[2], Scratch.Get(), Reason))
        return Fail(Context, TEXT("set"), TEXT("bad value for ") + P->GetName() + TEXT(" (") + P->Type->GetTypeName() + TEXT("): ") + Reason);
    P->Type->Copy(P->ContainerPtrToValuePtr(Obj), Scratch.Get());
    return true;
}

bool FConsole::CmdShow(const TArray<FString>& Args, const FContext& Context)
{
    UObject* Obj = ResolveObject(Context, TEXT("show"), Args[0]);
    if (!Obj)
        return false;
    const FPropertyType& VectorType = TPropertyTypeOf<FVector>::Get();
    const FPropertyType& RotatorType = TPropertyTypeOf<FRotator>::Get();
    FLaunchOutput::Line(Obj->GetPathName() + TEXT(": ") + Obj->GetClass()->GetName());
    if (auto* Actor = Cast<AActor>(Obj))
    {
        const FVector Location = Actor->K2_GetActorLocation();
        const FRotator Rotation = Actor->K2_GetActorRotation();
        const FVector Scale = Actor->GetActorScale3D();
        FLaunchOutput::Line(TEXT("  Location: ") + VectorType.ExportText(&Location));
        FLaunchOutput::Line(TEXT("  Rotation: ") + RotatorType.ExportText(&Rotation));
        FLaunchOutput::Line(TEXT("  Scale: ") + VectorType.ExportText(&Scale));
        for (UActorComponent* C : Actor->GetComponents())
        {
            FString Line = TEXT("  Component ") + C->GetName() + TEXT(": ") + C->GetClass()->GetName();
            // The root is marked as such and any attach parent it has is not shown; a component
            // that is not a scene component gets only its name and class.
            if (C == Actor->GetRootComponent())
                Line += TEXT(" (root)");
            else if (auto* Scene = Cast<USceneComponent>(C); Scene && Scene->GetAttachParent())
                Line += TEXT(", attached to ") + Scene->GetAttachParent()->GetName();
            FLaunchOutput::Line(Line);
        }
    }
    else if (auto* Component = Cast<UActorComponent>(Obj))
    {
        if (AActor* Owner = Component->GetOwner())
            FLaunchOutput::Line(TEXT("  Owner: ") + Owner->GetName());
        if (auto* Scene = Cast<USceneComponent>(Component))
        {
            const FVector Location = Scene->GetComponentLocation();
            const FRotator Rotation = Scene->GetComponentRotation();
            const FVector Scale = Scene->GetComponentScale();
            FLaunchOutput::Line(TEXT("  Location: ") + VectorType.ExportText(&Location));
            FLaunchOutput::Line(TEXT("  Rotation: ") + RotatorType.ExportText(&Rotation));
            FLaunchOutput::Line(TEXT("  Scale: ") + VectorType.ExportText(&Scale));
            if (Scene->GetAttachParent())
                FLaunchOutput::Line(TEXT("  Attached to: ") + Scene->GetAttachParent()->GetName());
        }
    }
    // Lists the properties that get can read, and the read-only mark shows where set will refuse.
    for (const FProperty* P : Obj->GetClass()->GetAllProperties())
        if (P->HasAnyPropertyFlags(CPF_BlueprintVisible))
            FLaunchOutput::Line(TEXT("  ") + P->GetName() + TEXT(" = ") +
                                FCommandText::ExportValue(*P->Type, P->ContainerPtrToValuePtr(Obj)) +
                                (P->HasAnyPropertyFlags(CPF_BlueprintReadOnly) ? TEXT(" (read-only)") : TEXT("")));
    return true;
}

bool FConsole::CmdList(const TArray<FString>& Args, const FContext& Context)
{
    UClass* Filter = AActor::StaticClass();
    if (!Args.IsEmpty())
    {
        Filter = FClassRegistry::FindClass(Args[0]);
        if (!Filter)
            return Fail(Context, TEXT("list"), TEXT("no class named '") + Args[0] + TEXT("'"));
        if (!Filter->IsChildOf(AActor::StaticClass()))
            return Fail(Context, TEXT("list"), Filter->GetName() + TEXT(" is not an actor class"));
    }
    for (AActor* Actor : Engine.GetWorld()->GetActors())
    {
        // Destroyed actors are cleaned up by ExecuteLine after the whole command, so a script body
        // that destroys an actor and then lists could otherwise still see it.
        if (Actor->IsPendingKill() || !Actor->IsA(Filter))
            continue;
        FLaunchOutput::Line(Actor->GetName() + TEXT(": ") + Actor->GetClass()->GetName());
        for (UActorComponent* C : Actor->GetComponents())
            FLaunchOutput::Line(TEXT("  ") + C->GetName() + TEXT(": ") + C->GetClass()->GetName());
    }
    return true;
}

bool FConsole::CmdSpawn(const TArray<FString>& Args, const FContext& Context)
{
    UClass* Class = FClassRegistry::FindClass(Args[0]);
    if (!Class)
        return Fail(Context, TEXT("spawn"), TEXT("no class named '") + Args[0] + TEXT("'"));
    if (!Class->IsChildOf(AActor::StaticClass()))
        return Fail(Context, TEXT("spawn"), Class->GetName() + TEXT(" is not an actor class"));
    if (Class->HasAnyClassFlags(CLASS_Abstract))
        return Fail(Context, TEXT("spawn"), Class->GetName() + TEXT(" is abstract"));
    // Location and rotation are both read before SpawnActor, so a bad rotation spawns nothing.
    // Arguments go by position: a rotation needs a location before it.
    FVector Location;
    FRotator Rotation;
    FString Reason;
    if (Args.Num() > 1 && !TPropertyTypeOf<FVector>::Get().ImportText(Args[1], &Location, Reason))
        return Fail(Context, TEXT("spawn"), TEXT("bad location: ") + Reason);
    if (Args.Num() > 2 && !TPropertyTypeOf<FRotator>::Get().ImportText(Args[2], &Rotation, Reason))
        return Fail(Context, TEXT("spawn"), TEXT("bad rotation: ") + Reason);
    AActor* Actor = Engine.GetWorld()->SpawnActor(Class, &Location, &Rotation);
    if (!Actor)
        return Fail(Context, TEXT("spawn"), TEXT("the world spawned nothing of ") + Class->GetName());
    FLaunchOutput::Line(TEXT("Spawned ") + Actor->GetName());
    return true;
}

bool FConsole::CmdPrint(const TArray<FString>& Args, const FContext&)
{
    // Words are joined by single blanks, so extra blanks between them are lost unless the text is
    // quoted. No words at all print an empty line.
    FString Text;
    for (int32 I = 0; I < Args.Num(); ++I)
        Text += (I ? TEXT(" ") : TEXT("")) + Args[I];
    FLaunchOutput::Line(Text);
    return true;
}

// ---- script bodies ---------------------------------------------------------------------------

void FConsole::RunScriptEvent(const FScriptEvent& Event, UObject* Self, UFunction* Function, void* Parms)
{
    const FString Name = Event.ClassName + TEXT(".") + Event.EventName;
    // The flag is set once a limit is passed, so further bodies of this chain do nothing while the
    // outer ones unwind.
    if (bScriptChainStopped)
        return;
    // Comes before Guard is made, so a refused body leaves ScriptDepth unchanged. The bodies still
    // open find the flag set and return in turn.
    if (ScriptDepth >= MaxScriptDepth)
    {
        FLaunchOutput::Error(Event.DisplayPath + TEXT(" (") + Name + TEXT("): script calls nested more than ") +
                             FString::FromInt(MaxScriptDepth) + TEXT(" deep; the scripts stopped"));
        bScriptChainStopped = true;
        return;
    }
    // Depth 0 means that this body starts a new chain, so the count starts afresh. This has to
    // stand before Guard, which raises the depth to 1.
    if (ScriptDepth == 0)
        ScriptCommandsInChain = 0;
    // The destructor lowers the depth on every return below, and the outermost one clears the stop
    // flag so that the next event can run.
    struct FDepthGuard
    {
        FConsole& Console;
        explicit FDepthGuard(FConsole& C) : Console(C) { ++Console.ScriptDepth; }
        ~FDepthGuard()
        {
            if (--Console.ScriptDepth == 0)
                Console.bScriptChainStopped = false;
        }
    } Guard(*this);

    // Values are taken as text before the first command, so $Name keeps what the event came in
    // with. Out parameters are bound too, the return value is not, and with null Parms only self
    // is. self comes first and Lookup takes the first match, so it wins over a parameter of the
    // same name.
    TArray<TPair<FString, FString>> Bindings;
    Bindings.Add({TEXT("self"), Self->GetPathName()});
    for (const FProperty& P : Function->Params)
        if (!P.HasAnyPropertyFlags(CPF_ReturnParm) && Parms)
            Bindings.Add({P.GetName(), P.ExportText(P.ContainerPtrToValuePtr(Parms))});
    auto Lookup = [&](const FString& Key, FString& Value) {
        for (const auto& B : Bindings)
            if (B.Key == Key)
            {
                Value = B.Value;
                return true;
            }
        return false;
    };

    // A failing command ends this body but not one that started it through call, since CmdCall
    // reports success whatever the called body did.
    for (const FScriptCommand& Command : Event.Commands)
    {
        if (bScriptChainStopped)
            return;
        // The count includes nested bodies: a body of 3 commands that each call a body of 4 comes
        // to 3 + 12 = 15. The limit itself may be reached; the command after it stops the chain.
        if (++ScriptCommandsInChain > MaxScriptCommandsPerChain)
        {
            FLaunchOutput::Error(Event.DisplayPath + TEXT(" (") + Name + TEXT("): scripts ran more than ") +
                                 FString::FromInt(MaxScriptCommandsPerChain) + TEXT(" commands for one event; the scripts stopped"));
            bScriptChainStopped = true;
            return;
        }
        FContext Context;
        Context.bInScript = true;
        Context.Where = Event.DisplayPath + TEXT(":") + FString::FromInt(Command.Line) + TEXT(" (") + Name + TEXT(")");
        TArray<FString> Words;
        bool bOk = true;
        // The words are already split, so a value with blanks such as Moon Dew stays one argument
        // without quotes. Each stored command must hold at least one word, as the first is read
        // without a check.
        for (const FString& Word : Command.Words)
        {
            FString Out, Reason;
            if (!FCommandText::Substitute(Word, Lookup, Out, Reason))
            {
                bOk = Fail(Context, Command.Words[0], Reason);
                break;
            }
            Words.Add(Out);
        }
        if (!bOk)
            return;
        // Handled here because the function and its parameter block are known here and not in
        // Execute. The body ends in every case, even when the result cannot be read. A result is
        // written only for exactly one value, a function with a return parameter and non-null
        // Parms.
        if (Words[0] == TEXT("return"))
        {
            const FProperty* Return = Function->GetReturnProperty();
            if (Words.Num() == 2 && Return && Parms)
            {
                FString Reason;
                if (!ImportArgument(*Return->Type, Words[1], Return->ContainerPtrToValuePtr(Parms), Reason))
                    Fail(Context, TEXT("return"), TEXT("bad result (") + Return->Type->GetTypeName() + TEXT("): ") + Reason);
            }
            return;
        }
        if (!Execute(Words, Context))
            return;
    }
}

// ---- completion ------------------------------------------------------------------------------

TArray<FString> FConsole::Complete(const TArray<FString>& WordsBefore, const FString& Partial) const
{
    // The number of finished words picks the candidates: none gives the commands, one the first
    // argument, two the functions or properties of the named object, and more gives nothing. For
    // call Player Re, WordsBefore holds call and Player, and Partial is Re.
    TArray<FString> All;
    UWorld* World = Engine.GetWorld();
    if (WordsBefore.IsEmpty())
        All = CommandNames();
    else if (WordsBefore.Num() == 1)
    {
        const FString& Cmd = WordsBefore[0];
        if (Cmd == TEXT("call") || Cmd == TEXT("get") || Cmd == TEXT("set") || Cmd == TEXT("show"))
        {
            for (const TCHAR* Alias : Aliases)
                All.Add(Alias);
            if (World)
                for (AActor* Actor : World->GetActors())
                {
                    All.Add(Actor->GetName());
                    for (UActorComponent* C : Actor->GetComponents())
                        All.Add(Actor->GetName() + TEXT(".") + C->GetName());
                }
        }
        else if (Cmd == TEXT("press"))
            for (const FInputActionKeyMapping& M : Engine.GetSettings().ActionMappings)
            {
                All.AddUnique(M.ActionName.ToString());
                All.AddUnique(M.Key);
            }
        else if (Cmd == TEXT("spawn") || Cmd == TEXT("list"))
            for (UClass* C : FClassRegistry::GetAllClasses())
                if (C->IsChildOf(AActor::StaticClass()))
                    All.Add(C->GetName());
    }
    else if (WordsBefore.Num() == 2)
    {
        const FString& Cmd = WordsBefore[0];
        // Uses FindObject because ResolveObject would print an error; an unknown name simply gives
        // no candidates.
        if (UObject* Obj = FindObject(WordsBefore[1]))
        {
            if (Cmd == TEXT("call"))
            {
                for (UFunction* F : Obj->GetClass()->GetAllFunctions())
                    if (IsScriptCallable(F))
                        All.Add(F->GetName());
            }
            else if (Cmd == TEXT("get") || Cmd == TEXT("set"))
                for (const FProperty* P : Obj->GetClass()->GetAllProperties())
                    if (P->HasAnyPropertyFlags(CPF_BlueprintVisible))
                        All.Add(P->GetName());
        }
    }
    // One prefix test serves all sources, and AddUnique drops a name that was gathered twice.
    TArray<FString> Out;
    for (const FString& Candidate : All)
        if (Candidate.StartsWith(Partial))
            Out.AddUnique(Candidate);
    Out.Sort(FStringLessIgnoreCase());
    return Out;
}
