/*
 * Binds player input to three kinds of target: the day-cycle game mode directly, a spell book this
 * pawn spawns, and a shutter it finds in the world. Both actors are held weakly and looked up
 * again on each press, so handlers never rely on an earlier press having left a live actor. EndDay
 * is routed through the shutter rather than the game mode, so that the shutter moves together with
 * the day.
 */
#include "Brewhollow/GameCharacter.h"
#include "Brewhollow/MainShutter.h"
#include "Brewhollow/MyProjectGameMode.h"
#include "Brewhollow/SpellBook.h"
#include "Framework/World.h"

namespace
{
// A weak pointer can still resolve to an actor already marked for destruction, so that mark is
// checked too and such an actor counts as none.
template <typename T>
T* LiveActor(const TWeakObjectPtr<T>& Actor)
{
    T* Found = Actor.Get();
    return Found && !Found->IsPendingKill() ? Found : nullptr;
}
}

IMPLEMENT_CLASS(AGameCharacter, "/Script/Brewhollow")
void AGameCharacter::RegisterClass(TClassBuilder<AGameCharacter>& Class)
{
    Class.Config(TEXT("Game"))
        .Property(TEXT("SpellBook"), &AGameCharacter::SpellBook, CPF_EditDefaultsOnly | CPF_NativeAccessSpecifierPrivate);
}

AGameCharacter::AGameCharacter() : APawn(FObjectInitializer::Get()) { PrimaryActorTick.bCanEverTick = true; }

void AGameCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    Super::SetupPlayerInputComponent(PlayerInputComponent);
    if (!PlayerInputComponent)
        return;
    PlayerInputComponent->BindAction(TEXT("Menu"), IE_Pressed, this, &AGameCharacter::OnMenu);

    // Outside a day-cycle game mode the day bindings are made with no object and do nothing.
    UWorld* World = GetWorld();
    // The game mode is looked up once, here, and the three bindings below keep that result; they
    // do not look again on a later press.
    AMyProjectGameMode* DayCycle = World ? Cast<AMyProjectGameMode>(World->GetAuthGameMode()) : nullptr;
    PlayerInputComponent->BindAction(TEXT("BeginDay"), IE_Pressed, DayCycle, &AMyProjectGameMode::BeginDay);
    PlayerInputComponent->BindAction(TEXT("PauseDay"), IE_Pressed, DayCycle, &AMyProjectGameMode::PauseDay);
    PlayerInputComponent->BindAction(TEXT("ResumeDay"), IE_Pressed, DayCycle, &AMyProjectGameMode::ResumeDay);

    PlayerInputComponent->BindAction(TEXT("EndDay"), IE_Pressed, this, &AGameCharacter::OnEndDay);
    PlayerInputComponent->BindAction(TEXT("TurnPageLeft"), IE_Pressed, this, &AGameCharacter::OnTurnPageLeft);
    PlayerInputComponent->BindAction(TEXT("TurnPageRight"), IE_Pressed, this, &AGameCharacter::OnTurnPageRight);
}

ASpellBook* AGameCharacter::GetSpawnedBook() const { return LiveActor(SpawnedSpellBook); }

AMainShutter* AGameCharacter::GetShutter()
{
    if (AMainShutter* Live = LiveActor(Shutter))
        return Live;
    // Drops a dead reference first, so a search that finds nothing leaves the pawn with no shutter
    // and the next call searches again.
    Shutter.Reset();
    if (UWorld* World = GetWorld())
        for (AActor* Actor : World->GetActors())
            if (auto* Found = Cast<AMainShutter>(Actor); Found && !Found->IsPendingKill())
            {
                // Remembered so that later presses skip the walk over the world's actors for as
                // long as this shutter lives.
                Shutter = Found;
                return Found;
            }
    return nullptr;
}

void AGameCharacter::SetShutter(AMainShutter* NewShutter) { Shutter = NewShutter; }

void AGameCharacter::OnMenu()
{
    if (ASpellBook* Book = GetSpawnedBook())
    {
        // Brought to the player as it is: its rotation, visibility and page stay.
        FHitResult Hit;
        // Moves without a sweep, so nothing on the way blocks the book; Hit only fills the
        // parameter.
        Book->K2_SetActorLocation(K2_GetActorLocation(), false, Hit, false);
        return;
    }
    UWorld* World = GetWorld();
    UClass* BookClass = SpellBook.Get();
    // With no book class set, "Menu" does nothing.
    if (!World || !BookClass)
        return;
    const FVector Location = K2_GetActorLocation();
    const FRotator Rotation = K2_GetActorRotation();
    // Null when nothing was spawned; the next "Menu" tries again.
    SpawnedSpellBook = World->SpawnActor<ASpellBook>(BookClass, Location, Rotation);
}

void AGameCharacter::OnEndDay()
{
    if (AMainShutter* Live = GetShutter())
        Live->ToggleShutter();
}

void AGameCharacter::OnTurnPageLeft()
{
    if (ASpellBook* Book = GetSpawnedBook())
        Book->TurnPageLeft();
}

void AGameCharacter::OnTurnPageRight()
{
    if (ASpellBook* Book = GetSpawnedBook())
        Book->TurnPageRight();
}
