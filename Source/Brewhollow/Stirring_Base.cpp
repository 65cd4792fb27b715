/*
 * Turns the owner's movement into TaskComplete calls. BeginPlay makes the task idle and picks a
 * target, SetActiveState starts the measuring, and each active tick adds the step since
 * LastLocation to Progress until RequiredDistance is reached. A target given through SetTarget
 * before BeginPlay is replaced if a cauldron is found, so give it afterwards.
 */
#include "Brewhollow/Stirring_Base.h"
#include "Brewhollow/Cauldron.h"
#include "Brewhollow/StirringInterface.h"
#include "Framework/Actor.h"

namespace
{
constexpr float StirDistance = 100.0f;
}

IMPLEMENT_CLASS(UStirring_Base, "/Script/Brewhollow")
void UStirring_Base::RegisterClass(TClassBuilder<UStirring_Base>& Class)
{
    Class.Property(TEXT("Collider"), &UStirring_Base::Collider, CPF_EditDefaultsOnly)
        .Function(TEXT("ResetProgress"), &UStirring_Base::ResetProgress, FUNC_BlueprintCallable | FUNC_Final)
        .Function(TEXT("SetActiveState"), &UStirring_Base::SetActiveState, FUNC_BlueprintCallable | FUNC_Final,
                  {TEXT("IsActive")})
        .Function(TEXT("SetTarget"), &UStirring_Base::SetTarget, FUNC_BlueprintCallable | FUNC_Final, {TEXT("target")});
}

UStirring_Base::UStirring_Base() : UActorComponent(FObjectInitializer::Get()) { PrimaryComponentTick.bCanEverTick = true; }

void UStirring_Base::ResetProgress() { Progress = 0; }

void UStirring_Base::SetActiveState(bool IsActive)
{
    // Distance counts from where the owner is when the task starts, not from where it stopped.
    if (IsActive && !Active)
        LastLocation = GetOwnerLocation();
    // Stopping keeps Progress: 60 units stirred before a pause still count after it unless
    // ResetProgress is called.
    Active = IsActive;
}

void UStirring_Base::SetTarget(AActor* target) { Target = target; }

void UStirring_Base::BeginPlay()
{
    Super::BeginPlay();
    Active = false;
    Progress = 0;
    // Assigned here, so a value written before play begins is lost.
    RequiredDistance = StirDistance;
    LastLocation = GetOwnerLocation();

    TArray<UObject*> Cauldrons;
    GetObjectsOfClass(UCauldron::StaticClass(), Cauldrons);
    for (UObject* Cauldron : Cauldrons)
        if (Cauldron)
        {
            Target = static_cast<UCauldron*>(Cauldron)->GetOwner();
            break;
        }
}

void UStirring_Base::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!Active)
        return;
    const FVector Location = GetOwnerLocation();
    // A distance is not negative, so moving to and fro counts in full: 30 units out and 30 back
    // add 60.
    Progress += FVector::Dist(Location, LastLocation);
    LastLocation = Location;
    // Written so that a sum that is not a number stays below the mark.
    if (!(Progress >= RequiredDistance))
        return;
    AActor* LiveTarget = GetLiveTarget();
    // Stricter than Execute_TaskComplete itself: a target without a native interface address is
    // not told, even if its class has a function of that name.
    if (LiveTarget && LiveTarget->GetNativeInterfaceAddress(UStirringInterface::StaticClass()))
        IStirringInterface::Execute_TaskComplete(LiveTarget);
    // One report per frame; whatever went past the mark is not carried over.
    Progress = 0;
}

FVector UStirring_Base::GetOwnerLocation() const
{
    const AActor* Owner = GetOwner();
    return Owner ? Owner->K2_GetActorLocation() : FVector::ZeroVector;
}

AActor* UStirring_Base::GetLiveTarget() const
{
    AActor* Live = Target.Get();
    return Live && !Live->IsPendingKill() ? Live : nullptr;
}
