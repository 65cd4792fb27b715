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

UActorComponent::UActorComponent() = default;
UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

AActor* UActorComponent::GetOwner() const { return Cast<AActor>(GetOuter()); }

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

void UActorComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
    // Named once: every ticking component raises this every frame.
    static const FName ReceiveTickName(TEXT("ReceiveTick"));
    UFunction* ReceiveTick = FindFunctionChecked(ReceiveTickName);
    FParamFrame Frame(ReceiveTick);
    Frame.Param<float>(0) = DeltaTime;
    ProcessEvent(ReceiveTick, Frame.Data());
}

void UActorComponent::DispatchBeginPlay()
{
    if (bHasBegunPlay)
        return;
    bHasBegunPlay = true;
    BeginPlay();
}
