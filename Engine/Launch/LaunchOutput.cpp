/*
 * Writes text as UTF-8 lines to standard output or standard error and counts the errors in one
 * function-local static, which HasErrors reads.
 */
#include "Launch/LaunchOutput.h"
#include <cstdio>

void FLaunchOutput::Line(const FString& Text)
{
    const std::string Utf8 = Text.ToUTF8();
    std::fwrite(Utf8.data(), 1, Utf8.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void FLaunchOutput::Error(const FString& Text)
{
    ++ErrorCount();
    // Pending output goes out first, so the error lands after it.
    std::fflush(stdout);
    const std::string Utf8 = "error: " + Text.ToUTF8();
    std::fwrite(Utf8.data(), 1, Utf8.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

int32& FLaunchOutput::ErrorCount()
{
    static int32 Count = 0;
    return Count;
}
