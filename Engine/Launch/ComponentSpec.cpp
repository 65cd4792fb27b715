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

bool BuildComponents(AActor* Actor, const TArray<FComponentSpec>& Specs, EContentEdit Edit, int32& OutLine, FString& OutError)
{
    TArray<UActorComponent*> Made;
    for (const FComponentSpec& Spec : Specs)
    {
        OutLine = Spec.Line;
        UActorComponent* Existing = FindComponent(Actor, Spec.Name);
        if (!Spec.Class)
        {
            if (!Existing)
            {
                OutError = Actor->GetClass()->GetName() + TEXT(" has no component named '") + Spec.Name +
                           TEXT("' (give Class= to add one)");
                return false;
            }
            Made.Add(Existing);
            continue;
        }
        if (Existing)
        {
            OutError = TEXT("the actor already has a component named '") + Spec.Name + TEXT("'");
            return false;
        }
        auto* Component = Cast<UActorComponent>(StaticConstructObject(Spec.Class, Actor, FName(Spec.Name)));
        if (!Component)
        {
            OutError = TEXT("cannot make a component of class ") + Spec.Class->GetName();
            return false;
        }
        Actor->AddOwnedComponent(Component);
        Made.Add(Component);
    }
    for (int32 I = 0; I < Specs.Num(); ++I)
    {
        const FComponentSpec& Spec = Specs[I];
        auto* Scene = Cast<USceneComponent>(Made[I]);
        if (!Spec.AttachTo.IsEmpty())
        {
            OutLine = Spec.AttachLine;
            auto* Parent = Cast<USceneComponent>(FindComponent(Actor, Spec.AttachTo));
            if (!Scene || !Parent)
            {
                OutError = !Scene ? TEXT("'") + Spec.Name + TEXT("' is not a scene component and cannot be attached")
                                  : TEXT("no scene component named '") + Spec.AttachTo + TEXT("' to attach to");
                return false;
            }
            if (!Scene->SetupAttachment(Parent))
            {
                OutError = TEXT("attaching '") + Spec.Name + TEXT("' to '") + Spec.AttachTo + TEXT("' would make a loop");
                return false;
            }
        }
        else if (Spec.Class && Scene && !Scene->GetAttachParent())
        {
            USceneComponent* Root = Actor->GetRootComponent();
            if (Root && Root != Scene)
                Scene->SetupAttachment(Root);
        }
    }
    for (int32 I = 0; I < Specs.Num(); ++I)
        for (const FContentValue& Value : Specs[I].Values)
        {
            OutLine = Value.Line;
            const FProperty* P = FPropertyText::FindEditable(Made[I]->GetClass(), Value.Property, Edit, OutError);
            if (!P || !FPropertyText::Import(*P, Made[I], Value.Text, OutError))
                return false;
        }
    return true;
}
