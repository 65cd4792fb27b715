/*
 * Sends each warning either to the innermost living capture or to standard error. Captures form a
 * chain through Outer, so they must be destroyed in reverse order of creation.
 */
#include "Core/Logging.h"
#include <cstdio>

namespace
{
FLogCapture*& CurrentCapture()
{
    static FLogCapture* Capture = nullptr;
    return Capture;
}

void PrintLine(const FString& Line)
{
    std::fflush(stdout);
    const std::string Utf8 = Line.ToUTF8();
    std::fwrite(Utf8.data(), 1, Utf8.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
}

void FLog::Warning(const FString& Text)
{
    const FString Line = TEXT("warning: ") + Text;
    if (FLogCapture* Capture = CurrentCapture())
        Capture->Lines.Add(Line);
    else
        PrintLine(Line);
}

// Remembers the capture it displaces, which the destructor puts back.
FLogCapture::FLogCapture() : Outer(CurrentCapture()) { CurrentCapture() = this; }

FLogCapture::~FLogCapture() { CurrentCapture() = Outer; }
