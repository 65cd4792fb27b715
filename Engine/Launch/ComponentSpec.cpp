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

UClass* FindKnown(const TArray<FKnownComponent>& Known, const FString& Name)
{
    for (const FKnownComponent& K : Known)
        if (K.Name == Name)
            return K.Class;
    return nullptr;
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

bool IsScene(const UClass* Class) { return Class && Class->IsChildOf(USceneComponent::StaticClass()); }
}

TArray<FKnownComponent> KnownComponentsOf(const AActor* Actor)
{
    TArray<FKnownComponent> Known;
    if (Actor)
        for (UActorComponent* C : Actor->GetComponents())
            Known.Add({C->GetName(), C->GetClass()});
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

bool CheckComponents(const FContentFile& File, TArray<FKnownComponent>& Known, const TArray<FComponentSpec>& Wanted,
                     const TCHAR* Owner, const FString& ClassName, EContentEdit Edit, FString& OutError)
{
    for (const FComponentSpec& Want : Wanted)
    {
        if (Want.Class && FindKnown(Known, Want.Name))
            return OutError = File.ErrorAt(Want.Line, AlreadyHas(Owner, Want.Name)), false;
        if (!Want.Class && !FindKnown(Known, Want.Name))
            return OutError = File.ErrorAt(Want.Line, HasNo(ClassName, Want.Name)), false;
        if (Want.Class)
            Known.Add({Want.Name, Want.Class});
        UClass* ComponentClass = FindKnown(Known, Want.Name);
        for (const FContentValue& Value : Want.Values)
        {
            FString Reason;
            const FProperty* P = FPropertyText::FindEditable(ComponentClass, Value.Property, Edit, Reason);
            if (!P || !FPropertyText::Validate(*P, Value.Text, Reason))
                return OutError = File.ErrorAt(Value.Line, Reason), false;
        }
    }
    for (const FComponentSpec& Want : Wanted)
    {
        if (Want.AttachTo.IsEmpty())
            continue;
        const bool bSceneChild = IsScene(FindKnown(Known, Want.Name));
        if (!bSceneChild || !IsScene(FindKnown(Known, Want.AttachTo)))
            return OutError = File.ErrorAt(Want.AttachLine, CannotAttach(bSceneChild, Want.Name, Want.AttachTo)), false;
    }
    return true;
}

namespace
{
// The component each spec names: made new (owned by the actor), or the one it already has.
bool MakeComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, TArray<UActorComponent*>& Made, int32& OutLine, FString& OutError)
{
    for (const FComponentSpec& Want : Wanted)
    {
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
                return OutError = TEXT("attaching '") + Want.Name + TEXT("' to '") + Want.AttachTo + TEXT("' would make a loop"), false;
        }
        else if (Want.Class && Scene && !Scene->GetAttachParent())
        {
            USceneComponent* Root = Actor->GetRootComponent();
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
    if (!MakeComponents(Actor, Wanted, Made, OutLine, OutError) || !AttachComponents(Actor, Wanted, Made, OutLine, OutError))
        return false;
    for (int32 I = 0; I < Wanted.Num(); ++I)
        for (const FContentValue& Value : Wanted[I].Values)
        {
            OutLine = Value.Line;
            const FProperty* P = FPropertyText::FindEditable(Made[I]->GetClass(), Value.Property, Edit, OutError);
            if (!P || !FPropertyText::Import(*P, Made[I], Value.Text, OutError))
                return false;
        }
    return true;
}
