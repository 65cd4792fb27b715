/*
 * Runs the countdown that undoes a short series of smashes. BeginPlay loads the timer,
 * TickComponent runs it down according to NumSmashes, which scripts can write, and expiry rearms
 * everything for the next series.
 */
#include "Brewhollow/SmashableComp.h"
#include "Framework/Actor.h"

namespace
{
constexpr float SmashResetSeconds = 5.0f;
}

IMPLEMENT_CLASS(USmashableComp, "/Script/Brewhollow")
void USmashableComp::RegisterClass(TClassBuilder<USmashableComp>& Class)
{
    Class.Property(TEXT("NumSmashes"), &USmashableComp::NumSmashes, CPF_VisibleAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("Smashed"), &USmashableComp::Smashed, CPF_VisibleAnywhere | CPF_BlueprintReadWrite)
        .Function(TEXT("SetOriginalScale"), &USmashableComp::SetOriginalScale, FUNC_BlueprintCallable | FUNC_Final,
                  {TEXT("scale")});
}

USmashableComp::USmashableComp() : UActorComponent(FObjectInitializer::Get())
{
    PrimaryComponentTick.bCanEverTick = true;
}

void USmashableComp::SetOriginalScale(FVector scale) { OriginalScale = scale; }

void USmashableComp::BeginPlay()
{
    Super::BeginPlay();
    // The field starts at 0, so without this the first tick with a smash would undo it at once.
    ResetTimer = SmashResetSeconds;
}

void USmashableComp::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // Three or more smashes stay; the countdown holds until the count is 1 or 2 again.
    if (NumSmashes != 1 && NumSmashes != 2)
        return;
    // A second smash does not restart the time: smashes at 0 and 3 seconds are both undone at
    // about 5.
    ResetTimer -= DeltaTime;
    if (ResetTimer > 0)
        return;
    // Without an owner or mesh the scaling is skipped, but the count still resets.
    if (AActor* Owner = GetOwner())
        if (auto* Mesh = Cast<UMeshComponent>(Owner->GetComponentByClass(UMeshComponent::StaticClass())))
            Mesh->SetWorldScale3D(OriginalScale);
    NumSmashes = 0;
    ResetTimer = SmashResetSeconds;
}
