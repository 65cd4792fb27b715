#pragma once
// The day-cycle game mode: a game mode that is itself the day timer. Unlike the level's day
// timer it reports a finished day before the first one, and it keeps counting past a day's
// end until the day is ended. It selects no game state of its own, so it loads no game data.
#include "Framework/GameFramework.h"

class AMyProjectGameMode : public AGameMode
{
    DECLARE_CLASS(AMyProjectGameMode, AGameMode)
public:
    AMyProjectGameMode();
    explicit AMyProjectGameMode(const FObjectInitializer& ObjectInitializer);

    // Opens play on a finished day: nothing runs until the first BeginDay.
    void BeginPlay() override;
    // Counts on every frame unless paused, marking the day over once its length is reached.
    void Tick(float DeltaSeconds) override;

    // Starts a day unless one is running; the length is fixed from the two settings now.
    void BeginDay();
    // Ends the day, but only once its length has elapsed.
    void EndDay();
    // The fraction of the day that has elapsed (not the fraction left); past 1 while an over
    // day is not yet ended, and 1 outside a day.
    float GetPercentageLeft();
    void PauseDay();
    void ResumeDay();

    int32 DayTimeMinutes = 0;
    int32 DayTimeSeconds = 20;
    float DayLengthSeconds = 20.0f;
    float ElapsedDayTime = 0.0f;
    bool InDayTime = false;
    bool DayIsOver = false;
    bool DayPaused = false;
};
