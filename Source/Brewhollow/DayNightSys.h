#pragma once
// A day timer placed in a level: counts one day of a set length in game time and lets the
// script graphs begin, end, pause and resume it and read how much of it has passed.
#include "Framework/Actor.h"

class ADayNightSys : public AActor
{
    DECLARE_CLASS(ADayNightSys, AActor)
public:
    ADayNightSys();

    // Counts the running day, stopping exactly at its length.
    void Tick(float DeltaSeconds) override;

    // Starts a day unless one is running; the length is fixed from the two settings now.
    void BeginDay();
    // Ends the day, but only once its length has elapsed.
    void EndDay();
    // The fraction of the day that has elapsed (not the fraction left): 0 outside a day.
    float GetPercentageLeft();
    void PauseDay();
    void ResumeDay();

    int32 DayTimeMinutes = 0;
    // Not limited to 0..59: 1 minute and 75 seconds make a 135-second day.
    int32 DayTimeSeconds = 0;
    float DayLengthSeconds = 0.0f;
    float ElapsedDayTime = 0.0f;
    bool InDayTime = false;
    bool DayIsOver = false;
    bool DayPaused = false;
};
