/*
 * Runs the player side of a game: a controller takes a pawn, a player's pawn gets an input
 * component, and raised actions run the handlers bound there. Pawn and controller point at each
 * other, and possession keeps both pointers in step. The game mode supplies default classes and
 * copies its settings to the game state once that has been stored in it.
 */
#include "Framework/GameFramework.h"
#include "Framework/World.h"

IMPLEMENT_CLASS(UInputComponent, "/Script/Engine")
void UInputComponent::RegisterClass(TClassBuilder<UInputComponent>& Class) {}

// A match whose object is gone still counts, so true means that a binding exists, not that a
// handler ran. Bindings added by a handler wait for the next call.
bool UInputComponent::ProcessAction(const FName& ActionName, EInputEvent KeyEvent)
{
    bool bMatched = false;
    // Copied: a handler may bind further actions.
    const TArray<FInputActionBinding> Current = Bindings;
    for (const FInputActionBinding& Binding : Current)
        if (Binding.ActionName == ActionName && Binding.KeyEvent == KeyEvent)
        {
            bMatched = true;
            // Tested just before each call, since an earlier handler in this loop may have
            // destroyed the object.
            if (Binding.Object.IsValid())
                Binding.Handler();
        }
    return bMatched;
}

IMPLEMENT_CLASS(APawn, "/Script/Engine")
void APawn::RegisterClass(TClassBuilder<APawn>& Class) {}

IMPLEMENT_CLASS(AController, "/Script/Engine")
void AController::RegisterClass(TClassBuilder<AController>& Class)
{
    Class.Function(TEXT("K2_GetPawn"), &AController::GetPawn, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

void AController::Possess(APawn* InPawn)
{
    // Break the old links both ways, so that no controller or pawn points at one that no
    // longer belongs to it (and may be destroyed).
    if (Pawn && Pawn != InPawn && Pawn->Controller == this)
        Pawn->Controller = nullptr;
    // If A holds P1 and takes P2 from B, P1 loses its controller, B loses its pawn, and A and P2
    // end up linked.
    if (InPawn && InPawn->Controller && InPawn->Controller != this)
        InPawn->Controller->Pawn = nullptr;
    Pawn = InPawn;
    if (InPawn)
        InPawn->Controller = this;
}

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")
void APlayerController::RegisterClass(TClassBuilder<APlayerController>& Class) {}

void APlayerController::Possess(APawn* InPawn)
{
    // Linked first, so that Controller is already set when the pawn's SetupPlayerInputComponent
    // runs.
    AController::Possess(InPawn);
    if (!InPawn)
        return;
    auto* Input = NewObject<UInputComponent>(InPawn, nullptr, FName(TEXT("PawnInputComponent0")));
    InPawn->AddOwnedComponent(Input);
    InPawn->InputComponent = Input;
    InPawn->SetupPlayerInputComponent(Input);
}

IMPLEMENT_CLASS(AGameState, "/Script/Engine")
void AGameState::RegisterClass(TClassBuilder<AGameState>& Class)
{
    Class.Property(TEXT("GameModeClass"), &AGameState::GameModeClass, CPF_BlueprintVisible | CPF_BlueprintReadOnly)
        .Property(TEXT("SpectatorClass"), &AGameState::SpectatorClass, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

IMPLEMENT_CLASS(AGameMode, "/Script/Engine")
void AGameMode::RegisterClass(TClassBuilder<AGameMode>& Class)
{
    Class.Config(TEXT("Game"))
        .Property(TEXT("GameStateClass"), &AGameMode::GameStateClass, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("DefaultPawnClass"), &AGameMode::DefaultPawnClass, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("SpectatorClass"), &AGameMode::SpectatorClass, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("PlayerControllerClass"), &AGameMode::PlayerControllerClass, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("GameState"), &AGameMode::GameState, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

AGameMode::AGameMode() : AGameMode(FObjectInitializer::Get()) {}
// The default constructor delegates here, so both ways of construction get these defaults.
AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    GameStateClass = AGameState::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}

void AGameMode::InitGameState()
{
    if (!GameState)
        return;
    GameState->GameModeClass = GetClass();
    // Called before SpectatorClass is copied, so an override can count on GameModeClass but not
    // yet on SpectatorClass.
    GameState->ReceivedGameModeClass();
    GameState->SpectatorClass = SpectatorClass;
    GameState->ReceivedSpectatorClass();
}
