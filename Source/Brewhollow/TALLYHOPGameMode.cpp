/*
 * Chooses ABrewhollowGameState as the state class at construction, so that InitGameState can later
 * start the inventory load on the spawned state.
 */
#include "Brewhollow/TALLYHOPGameMode.h"
#include "Brewhollow/BrewhollowGameState.h"

IMPLEMENT_CLASS(ATALLYHOPGameMode, "/Script/Brewhollow")
void ATALLYHOPGameMode::RegisterClass(TClassBuilder<ATALLYHOPGameMode>& Class) { Class.Config(TEXT("Game")); }

ATALLYHOPGameMode::ATALLYHOPGameMode() : ATALLYHOPGameMode(FObjectInitializer::Get()) {}

ATALLYHOPGameMode::ATALLYHOPGameMode(const FObjectInitializer& ObjectInitializer)
    : AMyProjectGameMode(ObjectInitializer)
{
    GameStateClass = ABrewhollowGameState::StaticClass();
}

void ATALLYHOPGameMode::InitGameState()
{
    // The engine's own step (recording this mode's classes on the game state) is not wanted.
    const FString FileName = TEXT("TestingJSON4");
    // The cast depends on the constructor's choice of class: a null or different state yields null
    // and no inventory is loaded.
    if (ABrewhollowGameState* BrewhollowGameState = Cast<ABrewhollowGameState>(GameState))
        BrewhollowGameState->InitializeInventory(FileName);
}
