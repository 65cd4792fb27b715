#pragma once
// The player's pawn: turns the project's input actions into game calls. "Menu" opens the
// recipe book (spawned the first time, brought to the player afterwards), the page actions
// turn it, the day actions drive the day-cycle game mode, and "EndDay" goes through the shutter.
#include "CoreUObject/WeakObjectPtr.h"
#include "Framework/GameFramework.h"

class AMainShutter;
class ASpellBook;

class AGameCharacter : public APawn
{
    DECLARE_CLASS(AGameCharacter, APawn)

private:
    // The book class "Menu" spawns; set on the class defaults in the content.
    TSubclassOf<ASpellBook> SpellBook;

public:
    AGameCharacter();

    // Binds the seven actions, each on press.
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    void OnMenu();
    void OnEndDay();
    void OnTurnPageLeft();
    void OnTurnPageRight();

    // The shutter "EndDay" toggles. Without one, the pawn takes the first shutter of its
    // level the first time "EndDay" is pressed.
    void SetShutter(AMainShutter* NewShutter);

    // Weak: the world owns both actors, and one destroyed by other means reads as none, so
    // "Menu" spawns a new book and "EndDay" looks for another shutter.
    TWeakObjectPtr<ASpellBook> SpawnedSpellBook;
    TWeakObjectPtr<AMainShutter> Shutter;

private:
    // The referenced actor while it lives and is not on its way out.
    ASpellBook* GetSpawnedBook() const;
    AMainShutter* GetShutter();
};
