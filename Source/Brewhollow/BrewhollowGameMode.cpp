/*
 * Makes the project's own game state the level's game state and, once it exists, has it load the
 * inventory from the configured data file.
 */
#include "Brewhollow/BrewhollowGameMode.h"
#include "Brewhollow/BrewhollowGameState.h"

IMPLEMENT_CLASS(ABrewhollowGameMode, "/Script/Brewhollow")

void ABrewhollowGameMode::RegisterClass(TClassBuilder<ABrewhollowGameMode>& Class)
{
    Class.Config(TEXT("Game")).Property(TEXT("JsonFile"), &ABrewhollowGameMode::JsonFile, CPF_EditAnywhere);
}

ABrewhollowGameMode::ABrewhollowGameMode() : ABrewhollowGameMode(FObjectInitializer::Get()) {}

ABrewhollowGameMode::ABrewhollowGameMode(const FObjectInitializer& ObjectInitializer) : AGameMode(ObjectInitializer)
{
    // InitGameState depends on this choice: its cast fails for a game state of another class, and
    // then no inventory is created.
    GameStateClass = ABrewhollowGameState::StaticClass();
}

void ABrewhollowGameMode::InitGameState()
{
    // The engine's own step (recording this mode's classes on the game state) is not wanted.
    if (ABrewhollowGameState* BrewhollowGameState = Cast<ABrewhollowGameState>(GameState))
        BrewhollowGameState->InitializeInventory(JsonFile);
}
