/*
 * Ties a component to its owning actor and raises its script events. The owner starts it through
 * DispatchBeginPlay, while ticks go through RaiseReceiveTick, which actors share and which skips
 * classes that give the event no body.
 */
#include "Framework/ActorComponent.h"
#include "Framework/Actor.h"
#include "Framework/World.h"

IMPLEMENT_CLASS(UActorComponent, "/Script/Engine")
void UActorComponent::RegisterClass(TClassBuilder<UActorComponent>& Class)
{
    Class.Flags(CLASS_Abstract)
        .Function(TEXT("GetOwner"), &UActorComponent::GetOwner, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .ImplementableEvent<void()>(TEXT("ReceiveBeginPlay"), FUNC_None)
        .ImplementableEvent<void(float)>(TEXT("ReceiveTick"), FUNC_None, {TEXT("DeltaSeconds")});
}

// Both constructors read the outer, which the UObject base must have set by then; an outer that is
// not an actor leaves Owner null.
UActorComponent::UActorComponent() : Owner(Cast<AActor>(GetOuter())) {}
UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer), Owner(Cast<AActor>(GetOuter()))
{
}

UWorld* UActorComponent::GetWorld() const
{
    const AActor* Owner = GetOwner();
    return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::BeginPlay()
{
    static const FName ReceiveBeginPlayName(TEXT("ReceiveBeginPlay"));
    ProcessEvent(FindFunctionChecked(ReceiveBeginPlayName), nullptr);
}

void RaiseReceiveTick(UObject& Object, float DeltaSeconds)
{
    // Named once, and known once per class whether anything implements it: most classes
    // give it no body, and then the raise costs only that test.
    static const FName ReceiveTickName(TEXT("ReceiveTick"));
    const UClass::FEventBinding ReceiveTick = Object.GetClass()->FindEvent(ReceiveTickName);
    if (!ReceiveTick.bRuns)
    {
        // Only a class without the event at all reaches the checked lookup; a declared event with
        // no body simply returns.
        if (!ReceiveTick.Function)
            Object.FindFunctionChecked(ReceiveTickName);
        return;
    }
    FParamFrame Frame(ReceiveTick.Function);
    // Slot 0 is DeltaSeconds, so its type must match the float in the event's registration.
    Frame.Param<float>(0) = DeltaSeconds;
    Object.ProcessEvent(ReceiveTick.Function, Frame.Data());
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
    RaiseReceiveTick(*this, DeltaTime);
}

void UActorComponent::DispatchBeginPlay()
{
    if (bHasBegunPlay)
        return;
    // Set first, so a BeginPlay that leads back here does not run twice.
    bHasBegunPlay = true;
    BeginPlay();
}
