/*
 * Turns [Component] sections into components on an actor in three stages that share
 * FComponentSpec. ReadComponentSection fills one spec, CheckComponents plays all specs through on
 * a model of names, classes and parents, and BuildComponents carries them out on the real actor. A
 * null Class in a spec marks an edit of an existing component. Checking and building follow the
 * same order and the same default attachment to the root, so a change to one has to be matched in
 * the other.
 */
#include "Launch/ComponentSpec.h"
#include "Framework/Actor.h"
#include "Launch/ContentFile.h"

namespace
{
UActorComponent* FindComponent(AActor* Actor, const FString& Name)
{
    for (UActorComponent* C : Actor->GetComponents())
        if (C->GetName() == Name)
            return C;
    return nullptr;
}

// The pointer goes into the Known.Components array and may dangle once another component is added.
FKnownComponent* FindKnown(FKnownComponents& Known, const FString& Name)
{
    for (FKnownComponent& K : Known.Components)
        if (K.Name == Name)
            return &K;
    return nullptr;
}

UClass* KnownClass(FKnownComponents& Known, const FString& Name)
{
    const FKnownComponent* K = FindKnown(Known, Name);
    return K ? K->Class : nullptr;
}

// Whether attaching Child under Parent would put Child above itself, as SetupAttachment refuses.
bool WouldLoop(FKnownComponents& Known, const FString& Child, const FString& Parent)
{
    // Climbs from Parent through the recorded parents until Child turns up. With A under B,
    // attaching B to A starts at A, climbs to B and returns true; attaching a component to itself
    // is caught at the first step. Steps ends the climb if Known already holds a loop that Child
    // is not part of.
    int32 Steps = 0;
    for (const FKnownComponent* P = FindKnown(Known, Parent); P && Steps <= Known.Components.Num(); P = FindKnown(Known, P->Parent), ++Steps)
        if (P->Name == Child)
            return true;
    return false;
}

FString AlreadyHas(const TCHAR* Owner, const FString& Name)
{
    return FString(Owner) + TEXT(" already has a component named '") + Name + TEXT("'");
}

FString HasNo(const FString& ClassName, const FString& Name)
{
    return ClassName + TEXT(" has no component named '") + Name + TEXT("' (give Class= to add one)");
}

FString CannotAttach(bool bSceneChild, const FString& Name, const FString& AttachTo)
{
    return bSceneChild ? TEXT("no scene component named '") + AttachTo + TEXT("' to attach to")
                       : TEXT("'") + Name + TEXT("' is not a scene component and cannot be attached");
}

FString MakesALoop(const FString& Name, const FString& AttachTo)
{
    return TEXT("attaching '") + Name + TEXT("' to '") + AttachTo + TEXT("' would make a loop");
}

// Null counts as no scene component, so CheckComponents treats an AttachTo name that KnownClass
// cannot find like one of the wrong kind.
bool IsScene(const UClass* Class) { return Class && Class->IsChildOf(USceneComponent::StaticClass()); }
}

FKnownComponents KnownComponentsOf(const AActor* Actor)
{
    FKnownComponents Known;
    if (!Actor)
        return Known;
    for (UActorComponent* C : Actor->GetComponents())
    {
        auto* Scene = Cast<USceneComponent>(C);
        Known.Components.Add({C->GetName(), C->GetClass(), Scene && Scene->GetAttachParent() ? Scene->GetAttachParent()->GetName() : FString()});
    }
    if (Actor->GetRootComponent())
        Known.Root = Actor->GetRootComponent()->GetName();
    return Known;
}

bool ReadComponentSection(const FContentFile& File, const FContentSection& Section, const FString& Name,
                          FComponentSpec& Out, FString& OutError)
{
    if (!IsContentIdentifier(Name))
    {
        OutError = File.ErrorAt(Section.Line, TEXT("a component needs a name of letters, digits and underscores"));
        return false;
    }
    // Values are appended to Out, so it should come in fresh. A repeated Class or AttachTo
    // replaces the earlier one, while repeated properties are all kept in file order. Property
    // names are not checked until CheckComponents knows the class.
    Out.Name = Name;
    Out.Line = Section.Line;
    for (const FContentEntry& E : Section.Entries)
    {
        if (E.Key == TEXT("Class"))
        {
            Out.Class = FClassRegistry::FindClass(E.Value);
            if (!Out.Class || !Out.Class->IsChildOf(UActorComponent::StaticClass()) || Out.Class->HasAnyClassFlags(CLASS_Abstract))
            {
                OutError = File.ErrorAt(E.Line, TEXT("'") + E.Value + TEXT("' is not a component class that can be made"));
                return false;
            }
        }
        else if (E.Key == TEXT("AttachTo"))
        {
            Out.AttachTo = E.Value;
            Out.AttachLine = E.Line;
        }
        else
            Out.Values.Add({E.Key, E.Value, E.Line});
    }
    return true;
}

bool CheckComponents(const FContentFile& File, FKnownComponents& Known, const TArray<FComponentSpec>& Wanted,
                     const TCHAR* Owner, const FString& ClassName, EContentEdit Edit, FString& OutError)
{
    for (const FComponentSpec& Want : Wanted)
    {
        // The comma expression stores the message, then returns false. Known grows as the loop
        // goes, so a second new component of one name is refused, and an edit has to follow the
        // section that makes its component.
        if (Want.Class && FindKnown(Known, Want.Name))
            return OutError = File.ErrorAt(Want.Line, AlreadyHas(Owner, Want.Name)), false;
        if (!Want.Class && !FindKnown(Known, Want.Name))
            return OutError = File.ErrorAt(Want.Line, HasNo(ClassName, Want.Name)), false;
        if (Want.Class)
        {
            Known.Components.Add({Want.Name, Want.Class, FString()});
            // On an actor without a root, the first new scene component is taken as the root.
            if (Known.Root.IsEmpty() && IsScene(Want.Class))
                Known.Root = Want.Name;
        }
        UClass* ComponentClass = KnownClass(Known, Want.Name);
        for (const FContentValue& Value : Want.Values)
        {
            FString Reason;
            const FProperty* P = FPropertyText::FindEditable(ComponentClass, Value.Property, Edit, Reason);
            if (!P || !FPropertyText::Validate(*P, Value.Text, Reason))
                return OutError = File.ErrorAt(Value.Line, Reason), false;
        }
    }
    // The attachments in the order BuildComponents makes them.
    for (const FComponentSpec& Want : Wanted)
    {
        // The first loop refused each name that Known lacks, so this lookup finds an entry, and
        // nothing is added in this loop that could move it.
        FKnownComponent& Own = *FindKnown(Known, Want.Name);
        if (Want.AttachTo.IsEmpty())
        {
            // Example: a rootless actor gets new scene components A, with AttachTo=B, and then B.
            // A is the root and its parent becomes B; putting B under the root would close a loop,
            // so B stays unattached without an error.
            if (Want.Class && IsScene(Own.Class) && Own.Parent.IsEmpty() && !Known.Root.IsEmpty() && Known.Root != Want.Name &&
                !WouldLoop(Known, Want.Name, Known.Root))
                Own.Parent = Known.Root;
            continue;
        }
        const bool bSceneChild = IsScene(Own.Class);
        if (!bSceneChild || !IsScene(KnownClass(Known, Want.AttachTo)))
            return OutError = File.ErrorAt(Want.AttachLine, CannotAttach(bSceneChild, Want.Name, Want.AttachTo)), false;
        if (WouldLoop(Known, Want.Name, Want.AttachTo))
            return OutError = File.ErrorAt(Want.AttachLine, MakesALoop(Want.Name, Want.AttachTo)), false;
        Own.Parent = Want.AttachTo;
    }
    return true;
}

namespace
{
// The component each [Component] section names: made new (owned by the actor), or the one it already has.
bool MakeComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, TArray<UActorComponent*>& Made, int32& OutLine, FString& OutError)
{
    for (const FComponentSpec& Want : Wanted)
    {
        // Set before each step so that a failure carries its line. Made gets one entry per spec in
        // the same order, which the later passes rely on when they index it.
        OutLine = Want.Line;
        UActorComponent* Existing = FindComponent(Actor, Want.Name);
        if (!Want.Class)
        {
            if (!Existing)
                return OutError = HasNo(Actor->GetClass()->GetName(), Want.Name), false;
            Made.Add(Existing);
            continue;
        }
        if (Existing)
            return OutError = AlreadyHas(TEXT("the actor"), Want.Name), false;
        auto* Component = Cast<UActorComponent>(StaticConstructObject(Want.Class, Actor, FName(Want.Name)));
        if (!Component)
            return OutError = TEXT("cannot make a component of class ") + Want.Class->GetName(), false;
        Actor->AddOwnedComponent(Component);
        Made.Add(Component);
    }
    return true;
}

// AttachTo where given; a new scene component without it goes under the actor's root.
bool AttachComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, const TArray<UActorComponent*>& Made, int32& OutLine,
                      FString& OutError)
{
    // Runs once all components exist, so AttachTo may name one from a later section.
    for (int32 I = 0; I < Wanted.Num(); ++I)
    {
        const FComponentSpec& Want = Wanted[I];
        auto* Scene = Cast<USceneComponent>(Made[I]);
        if (!Want.AttachTo.IsEmpty())
        {
            OutLine = Want.AttachLine;
            auto* Parent = Cast<USceneComponent>(FindComponent(Actor, Want.AttachTo));
            if (!Scene || !Parent)
                return OutError = CannotAttach(Scene != nullptr, Want.Name, Want.AttachTo), false;
            if (!Scene->SetupAttachment(Parent))
                return OutError = MakesALoop(Want.Name, Want.AttachTo), false;
        }
        else if (Want.Class && Scene && !Scene->GetAttachParent())
        {
            USceneComponent* Root = Actor->GetRootComponent();
            // The result is not looked at: a refused default attachment leaves the component
            // unattached, while a refused AttachTo above is an error.
            if (Root && Root != Scene)
                Scene->SetupAttachment(Root);
        }
    }
    return true;
}
}

bool BuildComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, EContentEdit Edit, int32& OutLine, FString& OutError)
{
    TArray<UActorComponent*> Made;
    // The order matters and the first failure stops it. Components made before a failure stay on
    // the actor.
    if (!MakeComponents(Actor, Wanted, Made, OutLine, OutError) || !AttachComponents(Actor, Wanted, Made, OutLine, OutError))
        return false;
    for (int32 I = 0; I < Wanted.Num(); ++I)
        for (const FContentValue& Value : Wanted[I].Values)
        {
            OutLine = Value.Line;
            // The class comes from the component itself because the spec's Class is null for an
            // edit.
            const FProperty* P = FPropertyText::FindEditable(Made[I]->GetClass(), Value.Property, Edit, OutError);
            if (!P || !FPropertyText::Import(*P, Made[I], Value.Text, OutError))
                return false;
        }
    return true;
}
