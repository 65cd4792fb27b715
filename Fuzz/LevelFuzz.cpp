// Feeds arbitrary bytes to the level reader as a level of the demo project, in a fresh world
// each time: whatever the text, it places its actors or gives one error line.
#include "ContentFuzz.h"
#include "Framework/World.h"
#include "Launch/LevelLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LoadDemoContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > MaxContentFuzzBytes)
        return 0;
    UWorld* World = UWorld::CreateWorld();
    FLevelLoader::FResult Result;
    FString Error;
    FLevelLoader::LoadText(World, DecodeContent(Data, Size), TEXT("Content/Maps/Fuzz.level"), Result, Error);
    delete World;
    return 0;
}
