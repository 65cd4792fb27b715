#include "Brewhollow/MainShutter.h"
#include "Brewhollow/MyProjectGameMode.h"
#include "Framework/World.h"

namespace
{
constexpr float ShutterTravel = 140.0f;
}

IMPLEMENT_CLASS(AMainShutter, "/Script/Brewhollow")
void AMainShutter::RegisterClass(TClassBuilder<AMainShutter>& Class) {}

AMainShutter::AMainShutter() : AStaticMeshActor(FObjectInitializer::Get()) { PrimaryActorTick.bCanEverTick = true; }

bool AMainShutter::ToggleShutter()
{
    UWorld* World = GetWorld();
    AMyProjectGameMode* GameMode = World ? Cast<AMyProjectGameMode>(World->GetAuthGameMode()) : nullptr;
    if (!GameMode)
        return false;

    float Rise = ShutterTravel;
    if (GameMode->InDayTime)
    {
        GameMode->EndDay();
        // The height counts days begun and ended: a day that would not end moves nothing,
        // or each early press would sink the shutter a further 140 units.
        if (GameMode->InDayTime)
            return false;
        Rise = -ShutterTravel;
    }
    else
        GameMode->BeginDay();

    FHitResult Hit;
    return K2_SetActorLocation(K2_GetActorLocation() + FVector(0.0f, 0.0f, Rise), false, Hit, false);
}
