#pragma once
// The project's asset manifest (Content/Assets.manifest): one asset a line,
//   <Kind> <virtual path> [Key=Value ...]
// Kinds: StaticMesh, Texture2D, Material. Keys are the asset class's editable properties
// (StaticMesh: StaticMaterials=(<material path>, ...)); a material declares its parameters
// with Scalar.<Name>=<float>, Vector.<Name>=(R=..,G=..,B=..,A=..) and Texture.<Name>=<texture path or None>.
// Every asset is made before any value is read, so lines may refer to assets further down.
#include "Core/String.h"

struct FAssetManifest
{
    // Registers every asset of the file; false with one error line naming the file and line.
    static bool Load(const FString& FullPath, const FString& DisplayPath, FString& OutError);
    // The same from the manifest's text.
    static bool LoadText(const FString& Text, const FString& DisplayPath, FString& OutError);
};
