// Runs console command text, one command a line, against the demo freshly started in this
// process for each input, then tears the engine down again. Ticks and waits are bounded so
// that one input runs in a moment; everything else goes to the console as typed. An input
// whose first line is "#map Shop" plays the demo's second map (the line is a comment to the
// console).
//
// The program's output is dropped while fuzzing; set BREWHOLLOW_FUZZ_ECHO=1 to see it (and
// the commands) when replaying an input.
#include "CoreUObject/Object.h"
#include "Launch/Console.h"
#include "Launch/CommandText.h"
#include "Launch/EngineLoop.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Frames one input may run in all, at the demo's 60 a second: fifteen seconds, a whole day of
// the demo's ten-second days and some.
constexpr double MaxFramesPerInput = 900;
constexpr int32 MaxLinesPerInput = 200;

bool Echo()
{
    static const bool bEcho = std::getenv("BREWHOLLOW_FUZZ_ECHO") != nullptr;
    return bEcho;
}

// The frames a tick or wait line asks for; 0 for any other line. A count the console would
// refuse is let through (it runs nothing), unless it reads as a large number.
double FramesAskedFor(const TArray<FString>& Words)
{
    if (Words.Num() < 2 || (Words[0] != TEXT("tick") && Words[0] != TEXT("wait")))
        return 0;
    const double Value = std::strtod(Words[1].ToUTF8().c_str(), nullptr);
    if (!std::isfinite(Value))
        return MaxFramesPerInput + 1;
    return std::fabs(Value) * (Words[0] == TEXT("wait") ? 60.0 : 1.0);
}

// Where the harness itself reports: the process's standard error as it was at start-up.
FILE* Report = stderr;

// The demo's map the input asks for on its first line, or its default map.
const char* MapOf(const FString& Text)
{
    return Text.StartsWith(TEXT("#map Shop\n"), ESearchCase::CaseSensitive) ? "Shop" : "Brewery";
}

size_t CountLiveObjects()
{
    size_t Count = 0;
    ForEachObject([&](UObject*) { ++Count; });
    return Count;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The C streams the program prints through go nowhere; libFuzzer and the sanitizers keep
    // writing to the file descriptors themselves.
    if (!Echo())
    {
        stdout = std::fopen("/dev/null", "w");
        stderr = std::fopen("/dev/null", "w");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Text = FString::FromUTF8(std::string(reinterpret_cast<const char*>(Data), Size));
    {
        FEngineLoop Engine;
        const char* const Args[] = {"brewhollow", "--seed", "1", "--map", MapOf(Text)};
        if (Engine.PreInit(5, Args) != 0 || Engine.Init() != 0)
        {
            std::fprintf(Report, "ConsoleFuzz: the demo did not start\n");
            std::abort();
        }
        double FramesLeft = MaxFramesPerInput;
        int32 Lines = 0;
        for (int32 Start = 0; Start <= Text.Len() && Lines < MaxLinesPerInput && !Engine.IsExitRequested(); ++Lines)
        {
            int32 End = Start;
            while (End < Text.Len() && Text[End] != u'\n')
                ++End;
            const FString Line = Text.Mid(Start, End - Start);
            Start = End + 1;
            TArray<FString> Words;
            FString Reason;
            if (FCommandText::Split(Line, Words, Reason))
            {
                const double Frames = FramesAskedFor(Words);
                if (Frames > FramesLeft)
                    continue;
                FramesLeft -= Frames;
            }
            if (Echo())
                std::fprintf(stdout, "> %s\n", Line.ToUTF8().c_str());
            Engine.GetConsole()->ExecuteLine(Line);
        }
        Engine.Exit();
    }
    // Each input starts from nothing: an object that outlives the engine is a leak.
    if (const size_t Left = CountLiveObjects())
    {
        std::fprintf(Report, "ConsoleFuzz: %zu objects outlived the engine\n", Left);
        std::abort();
    }
    return 0;
}
