#pragma once
// Pawns, controllers, input, game mode and game state.
#include "CoreUObject/WeakObjectPtr.h"
#include "Framework/Actor.h"
#include <functional>

class APawn;
class AGameMode;
class AGameState;

// Bindings from action names to handlers, given to a pawn when a player controller takes it.
class UInputComponent : public UActorComponent
{
    DECLARE_CLASS(UInputComponent, UActorComponent)
public:
    using UActorComponent::UActorComponent;

    struct FInputActionBinding
    {
        FName ActionName;
        EInputEvent KeyEvent;
        // Weak: a handler whose object has been destroyed is not run.
        FWeakObjectPtr Object;
        std::function<void()> Handler;
    };

    // A binding with no object (or whose object is gone) is kept but does nothing when its
    // action is raised.
    template <typename UserClass>
    void BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Func)())
    {
        Bindings.Add({ActionName, KeyEvent, FWeakObjectPtr(Object), [Object, Func] { (Object->*Func)(); }});
    }
    // Runs every binding of the action for the event; true when any binding matched.
    bool ProcessAction(const FName& ActionName, EInputEvent KeyEvent);
    const TArray<FInputActionBinding>& GetActionBindings() const { return Bindings; }

private:
    TArray<FInputActionBinding> Bindings;
};

class APawn : public AActor
{
    DECLARE_CLASS(APawn, AActor)
public:
    using AActor::AActor;
    // Called with a fresh input component when a player controller takes control of the pawn.
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}
    UInputComponent* InputComponent = nullptr;
    class AController* Controller = nullptr;
};

class AController : public AActor
{
    DECLARE_CLASS(AController, AActor)
public:
    using AActor::AActor;
    virtual void Possess(APawn* InPawn);
    APawn* GetPawn() const { return Pawn; }

protected:
    APawn* Pawn = nullptr;
};

class APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController)
public:
    using AController::AController;
    // Takes the pawn and hands it a fresh input component.
    void Possess(APawn* InPawn) override;
};

class AGameState : public AActor
{
    DECLARE_CLASS(AGameState, AActor)
public:
    using AActor::AActor;
    TSubclassOf<AGameMode> GameModeClass;
    TSubclassOf<AActor> SpectatorClass;
    virtual void ReceivedGameModeClass() {}
    virtual void ReceivedSpectatorClass() {}
};

class AGameMode : public AActor
{
    DECLARE_CLASS(AGameMode, AActor)
public:
    AGameMode();
    explicit AGameMode(const FObjectInitializer& ObjectInitializer);

    TSubclassOf<AGameState> GameStateClass;
    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<AActor> SpectatorClass;
    TSubclassOf<APlayerController> PlayerControllerClass;
    AGameState* GameState = nullptr;

    // Runs once, right after the world has spawned the game state of GameStateClass and
    // stored it in GameState. The base records this game mode's class and SpectatorClass on it.
    virtual void InitGameState();
};
