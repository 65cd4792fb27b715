#pragma once
// Day-length arithmetic shared by the two day timers.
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
