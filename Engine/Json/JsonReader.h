#pragma once
// A JSON reader over a whole text; FJsonSerializer::Deserialize does the reading.
#include "Core/SharedPointer.h"
#include "Core/String.h"
#include <type_traits>

template <typename CharType = TCHAR>
class TJsonReader
{
    static_assert(std::is_same_v<CharType, TCHAR>, "JSON is read from UTF-16 text only");

public:
    // Containers (objects and arrays) nested deeper than this make the text fail to read, so that
    // hostile input cannot exhaust memory or the stack when the tree is built or released.
    static constexpr int32 MaxDepth = 256;

    explicit TJsonReader(FString InText) : Text(std::move(InText)) {}

    const FString& GetText() const { return Text; }
    // Why the last read failed; empty after a successful one.
    const FString& GetErrorMessage() const { return ErrorMessage; }
    void SetErrorMessage(FString Message) { ErrorMessage = std::move(Message); }

private:
    FString Text;
    FString ErrorMessage;
};

template <typename CharType = TCHAR>
class TJsonReaderFactory
{
public:
    static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString)
    {
        return MakeShared<TJsonReader<CharType>>(JsonString);
    }
};
