#pragma once
// The engine's log: what the user should know about although it stops nothing. Each message is
// one line on standard error, printed after whatever standard output already holds so that
// both streams keep their order when merged.
#include "Core/Array.h"
#include "Core/String.h"

struct FLog
{
    // Prints "warning: <Text>".
    static void Warning(const FString& Text);
};

// While one lives, log lines are kept in it instead of being printed: tests read them there.
class FLogCapture
{
public:
    FLogCapture();
    ~FLogCapture();
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    // The lines as they would have been printed, oldest first.
    const TArray<FString>& GetLines() const { return Lines; }

private:
    friend struct FLog;
    TArray<FString> Lines;
    FLogCapture* Outer;
};
