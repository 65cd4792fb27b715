#pragma once
// The project folder, and the path rules the engine needs: absolute paths, whether a file exists.
#include "Core/String.h"

struct FPaths
{
    // The project folder, with a trailing slash; set once by the launcher before play.
    static FString ProjectDir();
    static void SetProjectDir(const FString& Dir);
    // A relative path made absolute against the process's working folder; "." and ".." folded.
    static FString ConvertRelativePathToFull(const FString& Path);
    // Whether a regular file stands at the path (a folder is not one).
    static bool FileExists(const FString& Path);
};
