/*
 * Makes the game mode itself keep the day clock. BeginPlay puts the flags in the finished state,
 * BeginDay and EndDay hand the object to the shared day helpers, and Tick counts between them.
 * Pausing only sets a flag that Tick tests, so elapsed time is kept.
 */
#include "Brewhollow/MyProjectGameMode.h"
#include "Brewhollow/DayLength.h"

IMPLEMENT_CLASS(AMyProjectGameMode, "/Script/Brewhollow")
void AMyProjectGameMode::RegisterClass(TClassBuilder<AMyProjectGameMode>& Class)
{
    Class.Config(TEXT("Game"))
        .Property(TEXT("DayTimeMinutes"), &AMyProjectGameMode::DayTimeMinutes, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("DayTimeSeconds"), &AMyProjectGameMode::DayTimeSeconds, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("InDayTime"), &AMyProjectGameMode::InDayTime, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Function(TEXT("BeginDay"), &AMyProjectGameMode::BeginDay, FUNC_BlueprintCallable)
        .Function(TEXT("EndDay"), &AMyProjectGameMode::EndDay, FUNC_BlueprintCallable)
        .Function(TEXT("GetPercentageLeft"), &AMyProjectGameMode::GetPercentageLeft, FUNC_BlueprintCallable)
        .Function(TEXT("PauseDay"), &AMyProjectGameMode::PauseDay, FUNC_BlueprintCallable)
        .Function(TEXT("ResumeDay"), &AMyProjectGameMode::ResumeDay, FUNC_BlueprintCallable);
}

AMyProjectGameMode::AMyProjectGameMode() : AMyProjectGameMode(FObjectInitializer::Get()) {}

// The day defaults (a 20-second day) are the members' own initial values.
AMyProjectGameMode::AMyProjectGameMode(const FObjectInitializer& ObjectInitializer) : AGameMode(ObjectInitializer) {}

void AMyProjectGameMode::BeginPlay()
{
    Super::BeginPlay();
    // InDayTime is editable in the content, so whatever was set there is overridden when play
    // starts.
    InDayTime = false;
    DayIsOver = true;
    DayPaused = false;
}

void AMyProjectGameMode::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Only the pause is tested, not InDayTime, so the counter also moves outside a day.
    if (DayPaused)
        return;
    // Not clamped: the fraction goes on rising while an over day waits to be ended.
    ElapsedDayTime += DeltaSeconds;
    // With a 20-second day, 25 elapsed seconds leave DayIsOver set and the fraction at 1.25.
    if (ElapsedDayTime >= DayLengthSeconds)
        DayIsOver = true;
}

void AMyProjectGameMode::BeginDay() { BeginDayOf(*this); }

void AMyProjectGameMode::EndDay() { EndDayOf(*this); }

float AMyProjectGameMode::GetPercentageLeft()
{
    // Outside a day the counter measures no day, so it is ignored and a fixed 1 is given.
    return InDayTime ? ElapsedFraction(ElapsedDayTime, DayLengthSeconds) : 1.0f;
}

void AMyProjectGameMode::PauseDay() { DayPaused = true; }

void AMyProjectGameMode::ResumeDay() { DayPaused = false; }
