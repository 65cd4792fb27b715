// Feeds arbitrary bytes to the asset-manifest reader; every input starts from an empty registry.
#include "ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > MaxContentFuzzBytes)
        return 0;
    FString Error;
    FAssetManifest::LoadText(DecodeContent(Data, Size), TEXT("Content/Assets.manifest"), Error);
    FAssetRegistry::DestroyAllAssets();
    return 0;
}
