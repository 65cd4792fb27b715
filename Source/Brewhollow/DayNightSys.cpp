/*
 * Runs a level-placed day timer whose state lives in a few flags and two float counters. BeginDay
 * and EndDay pass the actor itself to the shared day helpers, while Tick advances the elapsed time
 * in between and raises DayIsOver at the full length. Reaching that point does not leave the day:
 * InDayTime stays set until EndDay is called.
 */
#include "Brewhollow/DayNightSys.h"
#include "Brewhollow/DayLength.h"

IMPLEMENT_CLASS(ADayNightSys, "/Script/Brewhollow")
void ADayNightSys::RegisterClass(TClassBuilder<ADayNightSys>& Class)
{
    Class.Property(TEXT("DayTimeMinutes"), &ADayNightSys::DayTimeMinutes, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("DayTimeSeconds"), &ADayNightSys::DayTimeSeconds, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("InDayTime"), &ADayNightSys::InDayTime, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("DayIsOver"), &ADayNightSys::DayIsOver, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Function(TEXT("BeginDay"), &ADayNightSys::BeginDay, FUNC_BlueprintCallable)
        .Function(TEXT("EndDay"), &ADayNightSys::EndDay, FUNC_BlueprintCallable)
        .Function(TEXT("GetPercentageLeft"), &ADayNightSys::GetPercentageLeft, FUNC_BlueprintCallable)
        .Function(TEXT("PauseDay"), &ADayNightSys::PauseDay, FUNC_BlueprintCallable)
        .Function(TEXT("ResumeDay"), &ADayNightSys::ResumeDay, FUNC_BlueprintCallable);
}

ADayNightSys::ADayNightSys() : AActor(FObjectInitializer::Get()) { PrimaryActorTick.bCanEverTick = true; }

void ADayNightSys::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Paused frames add nothing, so ResumeDay continues from the same elapsed time.
    if (!InDayTime || DayIsOver || DayPaused)
        return;
    ElapsedDayTime += DeltaSeconds;
    if (ElapsedDayTime >= DayLengthSeconds)
    {
        // In a 135-second day, 134.99 plus a 0.03 frame gives 135.02, stored as 135; DayIsOver
        // then stops further counting.
        ElapsedDayTime = DayLengthSeconds;
        DayIsOver = true;
    }
}

void ADayNightSys::BeginDay() { BeginDayOf(*this); }

void ADayNightSys::EndDay() { EndDayOf(*this); }

float ADayNightSys::GetPercentageLeft()
{
    return InDayTime ? ElapsedFraction(ElapsedDayTime, DayLengthSeconds) : 0.0f;
}

void ADayNightSys::PauseDay() { DayPaused = true; }

void ADayNightSys::ResumeDay() { DayPaused = false; }
