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

void UActorComponent::BeginPlay() { ProcessEvent(FindFunctionChecked(TEXT("ReceiveBeginPlay")), nullptr); }

void UActorComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
    UFunction* ReceiveTick = FindFunctionChecked(TEXT("ReceiveTick"));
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
