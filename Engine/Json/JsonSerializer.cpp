#include "Json/JsonSerializer.h"
// The library's internal stack computes its first growth check from a null pointer, which
// clang's pointer-overflow check reports although the result is only compared, never used.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
bool IsHighSurrogate(unsigned C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLowSurrogate(unsigned C) { return C >= 0xDC00 && C <= 0xDFFF; }

// UTF-16 units in and out. The library's own UTF-16 output asserts on an escaped lone
// surrogate ("\uDC00"); here the unit is written as it is and fixed up with the raw ones below.
struct FJsonEncoding : rapidjson::UTF16<TCHAR>
{
    template <typename OutputStream>
    static void Encode(OutputStream& Os, unsigned CodePoint)
    {
        if (CodePoint <= 0xFFFF)
        {
            Os.Put(TCHAR(CodePoint));
            return;
        }
        const unsigned V = CodePoint - 0x10000;
        Os.Put(TCHAR(0xD800 | ((V >> 10) & 0x3FF)));
        Os.Put(TCHAR(0xDC00 | (V & 0x3FF)));
    }
    template <typename OutputStream>
    static void EncodeUnsafe(OutputStream& Os, unsigned CodePoint)
    {
        Encode(Os, CodePoint);
    }
};

// A string may hold unpaired surrogates (a UTF-16 file is taken unit for unit). Each reads as
// U+FFFD, the way a bad UTF-8 byte does when a file is decoded, instead of failing the file.
FString MakeString(const TCHAR* Str, rapidjson::SizeType Length)
{
    std::u16string Out(Str, Length);
    for (size_t I = 0; I < Out.size(); ++I)
    {
        if (IsHighSurrogate(Out[I]) && I + 1 < Out.size() && IsLowSurrogate(Out[I + 1]))
            ++I;
        else if (IsHighSurrogate(Out[I]) || IsLowSurrogate(Out[I]))
            Out[I] = 0xFFFD;
    }
    return FString(std::move(Out));
}

enum class EBuildError : uint8
{
    None,
    RootNotObject,
    TooDeep,
    NumberTooBig
};

// Builds the tree from the parser's events. Open containers live on a flat stack and are
// attached to their parent only when they close, so a failed read releases them without
// deep recursion.
class FTreeBuilder
{
public:
    using Ch = TCHAR;
    using SizeType = rapidjson::SizeType;

    EBuildError Error = EBuildError::None;
    TSharedPtr<FJsonObject> Root;

    bool Null() { return AddValue(MakeShared<FJsonValueNull>()); }
    bool Bool(bool Value) { return AddValue(MakeShared<FJsonValueBoolean>(Value)); }
    bool Int(int Value) { return AddNumber(double(Value)); }
    bool Uint(unsigned Value) { return AddNumber(double(Value)); }
    bool Int64(int64_t Value) { return AddNumber(double(Value)); }
    bool Uint64(uint64_t Value) { return AddNumber(double(Value)); }
    bool Double(double Value) { return AddNumber(Value); }

    // Numbers arrive as their text (already checked against the JSON grammar) and are read
    // with the C library, correctly rounded to the nearest double.
    bool RawNumber(const Ch* Str, SizeType Length, bool)
    {
        std::string Ascii(Length, '\0');
        for (SizeType I = 0; I < Length; ++I)
            Ascii[I] = char(Str[I]);
        const double Value = std::strtod(Ascii.c_str(), nullptr);
        // A number beyond the range of a double is refused, as the grammar check refuses most.
        if (std::isinf(Value))
        {
            Error = EBuildError::NumberTooBig;
            return false;
        }
        return AddNumber(Value);
    }

    bool String(const Ch* Str, SizeType Length, bool)
    {
        return AddValue(MakeShared<FJsonValueString>(MakeString(Str, Length)));
    }

    bool StartObject()
    {
        if (!Open())
            return false;
        Frames.back().Object = MakeShared<FJsonObject>();
        return true;
    }

    bool Key(const Ch* Str, SizeType Length, bool)
    {
        Frames.back().Key = MakeString(Str, Length);
        return true;
    }

    bool EndObject(SizeType)
    {
        TSharedPtr<FJsonObject> Object = std::move(Frames.back().Object);
        Frames.pop_back();
        if (Frames.empty())
        {
            Root = std::move(Object);
            return true;
        }
        return AddValue(MakeShared<FJsonValueObject>(std::move(Object)));
    }

    bool StartArray()
    {
        if (Frames.empty())
        {
            Error = EBuildError::RootNotObject;
            return false;
        }
        return Open();
    }

    bool EndArray(SizeType)
    {
        FJsonValueList Items = std::move(Frames.back().Items);
        Frames.pop_back();
        return AddValue(MakeShared<FJsonValueArray>(std::move(Items)));
    }

private:
    struct FFrame
    {
        TSharedPtr<FJsonObject> Object;  // set for an object, empty for an array
        FJsonValueList Items;
        FString Key;
    };
    std::vector<FFrame> Frames;

    bool Open()
    {
        if (Frames.size() >= size_t(TJsonReader<>::MaxDepth))
        {
            Error = EBuildError::TooDeep;
            return false;
        }
        Frames.emplace_back();
        return true;
    }

    bool AddNumber(double Value) { return AddValue(MakeShared<FJsonValueNumber>(Value)); }

    bool AddValue(TSharedPtr<FJsonValue> Value)
    {
        if (Frames.empty())
        {
            Error = EBuildError::RootNotObject;
            return false;
        }
        FFrame& Top = Frames.back();
        if (Top.Object)
            Top.Object->Values.Add(Top.Key, std::move(Value));
        else
            Top.Items.Add(std::move(Value));
        return true;
    }
};

FString AtOffset(size_t Offset, const char* What)
{
    return FString::FromUTF8("JSON error at offset " + std::to_string(Offset) + ": " + What);
}
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
    OutObject.Reset();
    const FString& Text = Reader->GetText();

    // The parser decodes strings in place, in a copy of the text that ends with a NUL.
    std::u16string Buffer(Text.View());
    FTreeBuilder Builder;
    rapidjson::GenericInsituStringStream<FJsonEncoding> Stream(Buffer.data());
    rapidjson::GenericReader<FJsonEncoding, FJsonEncoding> Parser;
    // Iterative: the parser keeps its own heap stack instead of recursing per nesting level.
    // Numbers as text, in place: the library's own conversion overflows on extreme exponents,
    // and its copying variant reads freed memory on long numbers.
    constexpr unsigned Flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult Result = Parser.Parse<Flags>(Stream, Builder);

    if (Builder.Error == EBuildError::RootNotObject)
        Reader->SetErrorMessage(FString(TEXT("JSON root is not an object")));
    else if (Builder.Error == EBuildError::TooDeep)
        Reader->SetErrorMessage(AtOffset(Result.Offset(), "nested too deeply"));
    else if (Builder.Error == EBuildError::NumberTooBig)
        Reader->SetErrorMessage(AtOffset(Result.Offset(), rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig)));
    else if (Result.IsError())
        Reader->SetErrorMessage(AtOffset(Result.Offset(), rapidjson::GetParseError_En(Result.Code())));
    // The stream ends at the first NUL unit; one before the real end is not JSON.
    else if (Stream.Tell() != size_t(Text.Len()))
        Reader->SetErrorMessage(AtOffset(Stream.Tell(), "Invalid value."));
    else if (!Builder.Root.IsValid())
        Reader->SetErrorMessage(FString(TEXT("JSON root is not an object")));
    else
    {
        Reader->SetErrorMessage(FString());
        OutObject = std::move(Builder.Root);
        return true;
    }
    return false;
}
