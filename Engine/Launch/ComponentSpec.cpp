#include "Launch/ComponentSpec.h"
#include "Framework/Actor.h"

namespace
{
UActorComponent* FindComponent(AActor* Actor, const FString& Name)
{
    for (UActorComponent* C : Actor->GetComponents())
        if (C->GetName() == Name)
            return C;
    return nullptr;
}
}

bool BuildComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, EContentEdit Edit, int32& OutLine, FString& OutError)
{
    TArray<UActorComponent*> Made;
    for (const FComponentSpec& Want : Wanted)
    {
        OutLine = Want.Line;
        UActorComponent* Existing = FindComponent(Actor, Want.Name);
        if (!Want.Class)
        {
            if (!Existing)
            {
                OutError = Actor->GetClass()->GetName() + TEXT(" has no component named '") + Want.Name +
                           TEXT("' (give Class= to add one)");
                return false;
            }
            Made.Add(Existing);
            continue;
        }
        if (Existing)
        {
            OutError = TEXT("the actor already has a component named '") + Want.Name + TEXT("'");
            return false;
        }
        auto* Component = Cast<UActorComponent>(StaticConstructObject(Want.Class, Actor, FName(Want.Name)));
        if (!Component)
        {
            OutError = TEXT("cannot make a component of class ") + Want.Class->GetName();
            return false;
        }
        Actor->AddOwnedComponent(Component);
        Made.Add(Component);
    }
    for (int32 I = 0; I < Wanted.Num(); ++I)
    {
        const FComponentSpec& Want = Wanted[I];
        auto* Scene = Cast<USceneComponent>(Made[I]);
        if (!Want.AttachTo.IsEmpty())
        {
            OutLine = Want.AttachLine;
            auto* Parent = Cast<USceneComponent>(FindComponent(Actor, Want.AttachTo));
            if (!Scene || !Parent)
            {
                OutError = !Scene ? TEXT("'") + Want.Name + TEXT("' is not a scene component and cannot be attached")
                                  : TEXT("no scene component named '") + Want.AttachTo + TEXT("' to attach to");
                return false;
            }
            if (!Scene->SetupAttachment(Parent))
            {
                OutError = TEXT("attaching '") + Want.Name + TEXT("' to '") + Want.AttachTo + TEXT("' would make a loop");
                return false;
            }
        }
        else if (Want.Class && Scene && !Scene->GetAttachParent())
        {
            USceneComponent* Root = Actor->GetRootComponent();
            if (Root && Root != Scene)
                Scene->SetupAttachment(Root);
        }
    }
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
