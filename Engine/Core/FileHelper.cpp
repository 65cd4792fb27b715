#include "Core/FileHelper.h"
#include <fstream>
#include <iterator>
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

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, uint32 /*Flags*/)
{
    Result.Reset();
    const std::string Path = FString(Filename).ToUTF8();
    struct stat Info{};
    if (stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
        return false;
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        return false;
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad())
        return false;
    Result = DecodeText(Bytes);
    return true;
}
