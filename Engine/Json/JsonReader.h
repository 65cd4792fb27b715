#pragma once
// A JSON reader over a whole text; FJsonSerializer::Deserialize does the reading.
#include "Core/FileHelper.h"
#include "Core/SharedPointer.h"
#include "Core/String.h"
#include <string>
#include <type_traits>

template <typename CharType = TCHAR>
class TJsonReader
{
    static_assert(std::is_same_v<CharType, TCHAR>, "JSON is read as UTF-16 text or as a file's bytes");

public:
    // Containers (objects and arrays) nested deeper than this make the text fail to read, so that
    // hostile input cannot exhaust memory or the stack when the tree is built or released.
    static constexpr int32 MaxDepth = 256;

    explicit TJsonReader(FString InText) : Text(std::move(InText)) {}

    // A file's bytes, read as FFileHelper::DecodeText reads them: a UTF-8 byte-order mark is
    // skipped, a UTF-16 one makes the rest UTF-16, and anything else is UTF-8. UTF-8 is read in
    // place, without first widening the whole text, so it can be read only once.
    static TSharedRef<TJsonReader> FromFileBytes(std::string Bytes);

    // Whether there is no text at all (an empty file, or one holding only a byte-order mark).
    bool IsEmpty() const { return Text.IsEmpty() && Utf8.size() <= Utf8Start; }
    const FString& GetText() const { return Text; }
    // Why the last read failed; empty after a successful one.
    const FString& GetErrorMessage() const { return ErrorMessage; }
    void SetErrorMessage(FString Message) { ErrorMessage = std::move(Message); }

    // For the deserialiser: whether the text is UTF-8 bytes, and taking them with where the
    // text starts in them.
    bool IsUtf8() const { return bUtf8; }
    std::string TakeUtf8(size_t& OutStart)
    {
        OutStart = Utf8Start;
        return std::move(Utf8);
    }

private:
    FString Text;
    std::string Utf8;
    size_t Utf8Start = 0;
    bool bUtf8 = false;
    FString ErrorMessage;
};

template <typename CharType>
TSharedRef<TJsonReader<CharType>> TJsonReader<CharType>::FromFileBytes(std::string Bytes)
{
    const auto At = [&](size_t Index) { return uint8(Bytes[Index]); };
    if (Bytes.size() >= 2 && ((At(0) == 0xFF && At(1) == 0xFE) || (At(0) == 0xFE && At(1) == 0xFF)))
        return MakeShared<TJsonReader>(FFileHelper::DecodeText(Bytes));
    TSharedRef<TJsonReader> Reader = MakeShared<TJsonReader>(FString());
    Reader->Utf8Start = (Bytes.size() >= 3 && At(0) == 0xEF && At(1) == 0xBB && At(2) == 0xBF) ? 3 : 0;
    Reader->Utf8 = std::move(Bytes);
    Reader->bUtf8 = true;
    return Reader;
}

template <typename CharType = TCHAR>
class TJsonReaderFactory
{
public:
    static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString)
    {
        return MakeShared<TJsonReader<CharType>>(JsonString);
    }
    static TSharedRef<TJsonReader<CharType>> CreateFromFileBytes(std::string Bytes)
    {
        return TJsonReader<CharType>::FromFileBytes(std::move(Bytes));
    }
};
