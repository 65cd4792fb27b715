/*
 * Holds the project folder in one process-wide string and answers path questions through
 * std::filesystem.
 */
#include "Core/Paths.h"
#include <filesystem>

namespace
{
FString& ProjectDirStorage()
{
    static FString Dir;
    return Dir;
}
}

FString FPaths::ProjectDir() { return ProjectDirStorage(); }

void FPaths::SetProjectDir(const FString& Dir)
{
    FString D = Dir;
    // An empty folder stays empty; a slash would turn it into the root.
    if (!D.IsEmpty() && !D.EndsWith(TEXT("/")))
        D += TEXT("/");
    ProjectDirStorage() = D;
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
    namespace fs = std::filesystem;
    std::error_code Error;
    fs::path P(Path.ToUTF8());
    if (P.is_relative())
        P = fs::current_path(Error) / P;
    // Folding works on the text alone: the path need not exist and symbolic links are not
    // followed.
    std::string Text = P.lexically_normal().string();
    // Keep the folder's trailing slash, as the engine's project directory has one.
    const bool Trailing = Path.EndsWith(TEXT("/")) || Path.IsEmpty();
    if (Trailing && (Text.empty() || Text.back() != '/'))
        Text += '/';
    return FString::FromUTF8(Text);
}

bool FPaths::FileExists(const FString& Path)
{
    // With an error code to fill, a failed lookup gives false instead of an exception.
    std::error_code Error;
    return std::filesystem::is_regular_file(Path.ToUTF8(), Error);
}
