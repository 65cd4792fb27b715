// Feeds arbitrary bytes to the config reader as each of the three config files in turn.
#include "ContentFuzz.h"
#include "Launch/ProjectSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > MaxContentFuzzBytes)
        return 0;
    const FString Text = DecodeContent(Data, Size);
    for (const TCHAR* File : {TEXT("DefaultEngine.ini"), TEXT("DefaultGame.ini"), TEXT("DefaultInput.ini")})
    {
        FProjectSettings Settings;
        FString Error;
        Settings.LoadText(File, Text, Error);
    }
    return 0;
}
