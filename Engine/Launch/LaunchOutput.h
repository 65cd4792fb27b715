#pragma once
// What the player program prints: plain lines on standard output, error lines on standard
// error, each flushed at once so that both streams keep their order when merged.
#include "Core/String.h"

struct FLaunchOutput
{
    static void Line(const FString& Text);
    // Prints "error: <Text>" and remembers that something failed.
    static void Error(const FString& Text);
    static bool HasErrors() { return ErrorCount() > 0; }
    static int32& ErrorCount();
};
