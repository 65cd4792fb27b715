#pragma once
// What the content-reader fuzz targets share: the input as a content file is decoded, a cap on
// its length so that one input's work stays bounded, and the demo's assets and script classes
// for the targets whose content names them.
#include "Core/FileHelper.h"
#include "Framework/Assets.h"
#include "Launch/AssetManifest.h"
#include "Launch/Console.h"
#include "Launch/EngineLoop.h"
#include "Launch/ScriptClasses.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifndef BREWHOLLOW_DEMO_DIR
#define BREWHOLLOW_DEMO_DIR ""
#endif

// Longer inputs are skipped: the readers' checks grow with the square of the sections.
constexpr size_t MaxContentFuzzBytes = 64 * 1024;

inline FString DecodeContent(const uint8_t* Data, size_t Size)
{
    return FFileHelper::DecodeText(std::string_view(reinterpret_cast<const char*>(Data), Size));
}

// The console that binds script bodies; nothing in these targets runs one.
inline FConsole& FuzzConsole()
{
    static FEngineLoop Loop;
    static FConsole Console(Loop);
    return Console;
}

// The demo's assets and script classes, loaded once for the whole run; stops the run if they
// do not load, since every input would then test less than it seems to.
inline void LoadDemoContent()
{
    static FScriptClasses DemoClasses;
    const FString Dir = FString::FromUTF8(BREWHOLLOW_DEMO_DIR) + TEXT("/");
    FString Error;
    if (!FAssetManifest::Load(Dir + TEXT("Content/Assets.manifest"), TEXT("Content/Assets.manifest"), Error) ||
        !DemoClasses.Load(Dir, FuzzConsole(), Error))
    {
        std::fprintf(stderr, "the demo content does not load: %s\n", Error.ToUTF8().c_str());
        std::abort();
    }
    FClassRegistry::CreateDefaultObjects();
}
