// Feeds arbitrary bytes to the script-class reader as one .script file, then spawns an actor of
// every actor class it made, so that their components are built. Each input starts from the
// native classes alone.
#include "ContentFuzz.h"
#include "Framework/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FClassRegistry::CreateDefaultObjects();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > MaxContentFuzzBytes)
        return 0;
    FScriptClasses Classes;
    FString Error;
    if (Classes.LoadSources({{TEXT("Content/Blueprints/Fuzz.script"), DecodeContent(Data, Size)}}, FuzzConsole(), Error))
    {
        UWorld* World = UWorld::CreateWorld();
        for (UClass* Class : FClassRegistry::GetAllClasses())
            if (!Class->IsNative() && Class->IsChildOf(AActor::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract))
                World->SpawnActor(Class);
        delete World;
    }
    FClassRegistry::DestroyScriptClasses();
    Classes.Reset();
    return 0;
}
