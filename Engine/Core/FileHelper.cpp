#include "Core/FileHelper.h"
#include <cstdio>
#include <sys/stat.h>

FString FFileHelper::DecodeText(std::string_view Bytes)
{
    const auto At = [&](size_t I) { return uint8(Bytes[I]); };
    if (Bytes.size() >= 3 && At(0) == 0xEF && At(1) == 0xBB && At(2) == 0xBF)
        return FString::FromUTF8(Bytes.substr(3));
    if (Bytes.size() >= 2 && ((At(0) == 0xFF && At(1) == 0xFE) || (At(0) == 0xFE && At(1) == 0xFF)))
    {
        const bool Little = At(0) == 0xFF;
        std::u16string Out;
        Out.reserve(Bytes.size() / 2);
        // A trailing odd byte cannot form a unit and is dropped.
        for (size_t I = 2; I + 1 < Bytes.size(); I += 2)
            Out.push_back(Little ? TCHAR(At(I) | (At(I + 1) << 8)) : TCHAR((At(I) << 8) | At(I + 1)));
        return FString(std::move(Out));
    }
    return FString::FromUTF8(Bytes);
}

bool FFileHelper::LoadFileToBytes(std::string& Result, const TCHAR* Filename)
{
    Result.clear();
    const std::string Path = FString(Filename).ToUTF8();
    struct stat Info{};
    if (stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
        return false;
    std::FILE* File = std::fopen(Path.c_str(), "rb");
    if (!File)
        return false;
    // The size from stat is a hint: a file that changes meanwhile is read to its real end.
    // Room past the end for readers that scan whole sixteen-byte blocks.
    std::string Bytes;
    Bytes.reserve(size_t(Info.st_size) + 16);
    Bytes.resize(size_t(Info.st_size));
    size_t Read = std::fread(Bytes.data(), 1, Bytes.size(), File);
    char More[4096];
    for (size_t Got; Read == Bytes.size() && (Got = std::fread(More, 1, sizeof More, File)) > 0;)
    {
        Bytes.append(More, Got);
        Read += Got;
    }
    const bool bFailed = std::ferror(File) != 0;
    std::fclose(File);
    if (bFailed)
        return false;
    Bytes.resize(Read);
    Result = std::move(Bytes);
    return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, uint32 /*Flags*/)
{
    Result.Reset();
    std::string Bytes;
    if (!LoadFileToBytes(Bytes, Filename))
        return false;
    Result = DecodeText(Bytes);
    return true;
}
