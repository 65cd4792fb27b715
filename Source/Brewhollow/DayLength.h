#pragma once
// Day-length arithmetic and the day rules that the two day timers share.
#include "Core/CoreTypes.h"

// Minutes × 60 + seconds, in seconds. Worked in 64 bits: designer or script values near the
// int32 limits must not overflow into a negative or undefined length.
inline float DayLengthOf(int32 Minutes, int32 Seconds)
{
    return float(int64(Minutes) * 60 + int64(Seconds));
}

// Elapsed over length. A day of no length is over the moment it begins, so all of it has
// elapsed; the division would give no number (0/0) or an infinite one.
inline float ElapsedFraction(float Elapsed, float Length)
{
    return Length == 0.0f ? 1.0f : Elapsed / Length;
}

// Starts a day on a timer unless one is running; the length is fixed from its settings now.
// A pause stays in force.
template <typename TTimer>
void BeginDayOf(TTimer& Timer)
{
    if (Timer.InDayTime)
        return;
    Timer.ElapsedDayTime = 0.0f;
    Timer.InDayTime = true;
    Timer.DayIsOver = false;
    Timer.DayLengthSeconds = DayLengthOf(Timer.DayTimeMinutes, Timer.DayTimeSeconds);
}

// Ends a timer's day, but only once its length has elapsed.
template <typename TTimer>
void EndDayOf(TTimer& Timer)
{
    if (Timer.InDayTime && Timer.DayIsOver)
        Timer.InDayTime = false;
}
