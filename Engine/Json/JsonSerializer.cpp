#include "Json/JsonSerializer.h"
#include "Json/SameBytes.h"
// The library's internal stack computes its first growth check from a null pointer, which
// clang's pointer-overflow check reports although the result is only compared, never used.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
// The library's SSE2 scans skip whitespace and copy strings sixteen bytes a step. They serve
// only its own in-place UTF-8 stream, and in this version they let the raw control characters
// 0x1A to 0x1F through inside strings, so a text holding such a byte is read by the plain scans.
#if defined(__SSE2__)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

// Everything one read builds: the text (strings read from UTF-8 point into it), the tree's
// values and objects, made one after another in a few large blocks, and the field names, each
// spelling made once. The root handed out shares ownership of the document; the values inside
// point at each other with pointers lent by the document, which count nothing, so the whole
// tree goes in one release. A copy of such a pointer shares the document, so a value taken out
// of the tree keeps it alive.
class FJsonDocument
{
public:
    std::string Utf8;
    // The document itself, set as soon as it is made; the tree's pointers are lent by it.
    std::weak_ptr<void> Self;

    FJsonDocument() = default;
    FJsonDocument(const FJsonDocument&) = delete;
    FJsonDocument& operator=(const FJsonDocument&) = delete;
    ~FJsonDocument()
    {
        for (auto It = Destructors.rbegin(); It != Destructors.rend(); ++It)
            It->second(It->first);
    }

    // A new T in the document. Only values that own memory of their own are destroyed with it.
    template <typename T, bool bOwnsMemory = !std::is_same_v<T, FJsonValueNumber> && !std::is_same_v<T, FJsonValueBoolean> &&
                                             !std::is_same_v<T, FJsonValueNull> && !std::is_same_v<T, FJsonValueObject>,
              typename... ArgsType>
    T* New(ArgsType&&... Args)
    {
        static_assert(alignof(T) <= alignof(void*));
        T* Made = new (Allocate(sizeof(T))) T(std::forward<ArgsType>(Args)...);
        if constexpr (bOwnsMemory)
            Destructors.push_back({Made, [](void* Object) { static_cast<T*>(Object)->~T(); }});
        return Made;
    }

    // A field name: one made for each spelling (its code units as they stand), and the class
    // of the spellings alike but for case, numbered from 0 in the order first seen.
    struct FName
    {
        FString Text;
        uint32 Class;
    };

    template <typename CharType>
    const FName* Name(const CharType* Units, size_t Length, FString (*Make)(const CharType*, size_t))
    {
        const std::string_view Bytes(reinterpret_cast<const char*>(Units), Length * sizeof(CharType));
        FNameCache& Cached = Recent[(Bytes.size() * 31 + (Bytes.empty() ? 0 : uint8(Bytes.back()))) % std::size(Recent)];
        if (Cached.Name && Cached.Bytes.size() == Bytes.size() && SameBytes(Cached.Bytes.data(), Bytes.data(), Bytes.size()))
            return Cached.Name;
        auto Found = Names.find(Bytes);
        if (Found == Names.end())
            Found = Names.emplace(std::string(Bytes), MakeName(Make(Units, Length))).first;
        Cached = {Found->first, Found->second.get()};
        return Cached.Name;
    }

    // A list of the elements, moved into the document. Like the fields, they are never
    // destroyed: an element inside a document owns nothing.
    FJsonValueList List(TSharedPtr<FJsonValue>* Elements, size_t Count)
    {
        FJsonValueList Made;
        if (Count == 0)
            return Made;
        auto* Stored = static_cast<TSharedPtr<FJsonValue>*>(Allocate(sizeof(TSharedPtr<FJsonValue>) * Count));
        for (size_t Index = 0; Index < Count; ++Index)
            new (Stored + Index) TSharedPtr<FJsonValue>(std::move(Elements[Index]));
        Made.Elements = Stored;
        Made.Count = int32(Count);
        return Made;
    }

    // One of this document's values or objects, pointed at from inside it.
    template <typename T>
    TSharedPtr<T> Lend(T* Value) const
    {
        return TSharedPtr<T>::Lent(Value, Self);
    }

    // The fields, moved into the document.
    void SetFields(FJsonObject& Object, FJsonFields::FField* Fields, size_t Count)
    {
        auto* Stored = static_cast<FJsonFields::FField*>(Allocate(sizeof(FJsonFields::FField) * Count));
        for (size_t Index = 0; Index < Count; ++Index)
            new (Stored + Index) FJsonFields::FField(std::move(Fields[Index]));
        Object.Values.Fields = Stored;
        Object.Values.Count = int32(Count);
        Object.Values.Document = &Self;
    }

private:
    struct FBlock
    {
        std::unique_ptr<std::byte[]> Memory;
        size_t Size = 0;
    };
    struct FNameCache
    {
        std::string_view Bytes;
        const FName* Name = nullptr;
    };
    struct FBytesHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view Bytes) const { return std::hash<std::string_view>()(Bytes); }
    };
    std::vector<FBlock> Blocks;
    std::byte* Next = nullptr;  // the free rest of the last block
    std::byte* End = nullptr;
    std::vector<std::pair<void*, void (*)(void*)>> Destructors;
    std::unordered_map<std::string, std::unique_ptr<FName>, FBytesHash, std::equal_to<>> Names;
    std::unordered_map<std::u16string, uint32> Classes;  // by the folded spelling
    FNameCache Recent[64];

    std::unique_ptr<FName> MakeName(FString Text)
    {
        std::u16string Folded(size_t(Text.Len()), u'\0');
        FString::FoldCase(Text.View(), Folded.data());
        const uint32 Class = Classes.emplace(std::move(Folded), uint32(Classes.size())).first->second;
        return std::make_unique<FName>(FName{std::move(Text), Class});
    }

    void* Allocate(size_t Size)
    {
        // Nothing made here needs more than a pointer's alignment.
        Size = (Size + alignof(void*) - 1) & ~(alignof(void*) - 1);
        if (size_t(End - Next) < Size)
            AddBlock(Size);
        void* At = Next;
        Next += Size;
        return At;
    }

    __attribute__((noinline)) void AddBlock(size_t Size)
    {
        const size_t BlockSize = std::max(Size, std::min<size_t>(size_t(4) << 20, Blocks.empty() ? 16384 : Blocks.back().Size * 2));
        Blocks.push_back({std::unique_ptr<std::byte[]>(new std::byte[BlockSize]), BlockSize});
        Next = Blocks.back().Memory.get();
        End = Next + BlockSize;
    }
};

namespace
{
bool IsHighSurrogate(unsigned C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLowSurrogate(unsigned C) { return C >= 0xDC00 && C <= 0xDFFF; }

// UTF-16 units in and out. The library's own UTF-16 output asserts on an escaped lone
// surrogate ("\uDC00"); here the unit is written as it is and fixed up with the raw ones below.
struct FJsonUtf16 : rapidjson::UTF16<TCHAR>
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

// UTF-8 bytes in and out, left as they are: bad bytes are replaced only when a string is
// widened. An escaped lone surrogate (the only one a UTF-8 text can hold) is written as U+FFFD.
struct FJsonUtf8 : rapidjson::UTF8<char>
{
    template <typename OutputStream>
    static void Encode(OutputStream& Os, unsigned CodePoint)
    {
        rapidjson::UTF8<char>::Encode(Os, IsHighSurrogate(CodePoint) || IsLowSurrogate(CodePoint) ? 0xFFFD : CodePoint);
    }
    template <typename OutputStream>
    static void EncodeUnsafe(OutputStream& Os, unsigned CodePoint)
    {
        Encode(Os, CodePoint);
    }
};

// A string may hold unpaired surrogates (a UTF-16 file is taken unit for unit). Each reads as
// U+FFFD, the way a bad UTF-8 byte does when a file is decoded, instead of failing the file.
FString MakeString(const TCHAR* Str, size_t Length)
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

FString MakeString(const char* Str, size_t Length) { return FString::FromUTF8(std::string_view(Str, Length)); }

FJsonValue* MakeStringValue(FJsonDocument& Document, const TCHAR* Str, size_t Length)
{
    return Document.New<FJsonValueString>(MakeString(Str, Length));
}

FJsonValue* MakeStringValue(FJsonDocument& Document, const char* Str, size_t Length)
{
    return Document.New<FJsonValueString, false>(std::string_view(Str, Length));  // holds no string of its own
}

// Most numbers of a data file are short decimals: up to fifteen digits, a point among them,
// no exponent. Such a number is an exact integer over an exact power of ten, and one division
// of the two rounds correctly. Anything else is left to the general reading.
template <typename CharType>
bool ReadShortDecimal(const CharType* Str, size_t Length, double& OutValue)
{
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t At = Str[0] == '-' ? 1 : 0;
    uint64 Digits = 0;
    int32 Count = 0, Fraction = -1;
    for (; At < Length; ++At)
    {
        if (Str[At] == '.' && Fraction < 0)
            Fraction = 0;
        else if (Str[At] >= '0' && Str[At] <= '9' && Count < 15)
        {
            Digits = Digits * 10 + uint64(Str[At] - '0');
            ++Count;
            Fraction += Fraction >= 0;
        }
        else
            return false;
    }
    const double Value = double(Digits) / Powers[Fraction < 0 ? 0 : Fraction];
    OutValue = Str[0] == '-' ? -Value : Value;
    return true;
}

// The number's text, already checked against the JSON grammar, read correctly rounded to the
// nearest double; false when it lies beyond the range of a double.
template <typename CharType>
__attribute__((noinline)) bool ReadLongNumber(const CharType* Str, size_t Length, double& OutValue)
{
    char Ascii[64];
    std::string Long;
    char* Text = Ascii;
    if (Length >= sizeof Ascii)
    {
        Long.resize(Length);
        Text = Long.data();
    }
    for (size_t I = 0; I < Length; ++I)
        Text[I] = char(Str[I]);
    Text[Length] = '\0';
    const std::from_chars_result Result = std::from_chars(Text, Text + Length, OutValue);
    // Past the range either way: the C library tells overflow (infinity) from underflow.
    if (Result.ec != std::errc() || Result.ptr != Text + Length)
        OutValue = std::strtod(Text, nullptr);
    return !std::isinf(OutValue);
}

template <typename CharType>
bool ReadNumber(const CharType* Str, size_t Length, double& OutValue)
{
    return ReadShortDecimal(Str, Length, OutValue) || ReadLongNumber(Str, Length, OutValue);
}

enum class EBuildError : uint8
{
    None,
    RootNotObject,
    TooDeep,
    NumberTooBig
};

// Builds the tree from the parser's events. Open containers keep their pending fields and
// elements on flat stacks and become values only when they close, so a failed read leaves
// nothing half-built and no nesting is ever walked recursively.
template <typename CharType>
class TTreeBuilder
{
public:
    using Ch = CharType;
    using SizeType = rapidjson::SizeType;

    explicit TTreeBuilder(FJsonDocument& InDocument) : Document(InDocument) {}

    EBuildError Error = EBuildError::None;
    FJsonObject* Root = nullptr;

    bool Null() { return AddValue(Document.New<FJsonValueNull>()); }
    bool Bool(bool Value) { return AddValue(Document.New<FJsonValueBoolean>(Value)); }
    bool Int(int Value) { return AddNumber(double(Value)); }
    bool Uint(unsigned Value) { return AddNumber(double(Value)); }
    bool Int64(int64_t Value) { return AddNumber(double(Value)); }
    bool Uint64(uint64_t Value) { return AddNumber(double(Value)); }
    bool Double(double Value) { return AddNumber(Value); }

    bool RawNumber(const Ch* Str, SizeType Length, bool)
    {
        double Value = 0.0;
        if (!ReadNumber(Str, Length, Value))
        {
            // A number beyond the range of a double is refused, as the grammar check refuses most.
            Error = EBuildError::NumberTooBig;
            return false;
        }
        return AddNumber(Value);
    }

    bool String(const Ch* Str, SizeType Length, bool) { return AddValue(MakeStringValue(Document, Str, Length)); }

    bool StartObject()
    {
        return Open(Document.New<FJsonObject>());
    }

    bool Key(const Ch* Str, SizeType Length, bool)
    {
        Frames.back().Key = Document.Name<Ch>(Str, Length, &MakeString);
        return true;
    }

    bool EndObject(SizeType)
    {
        const FFrame Frame = Frames.back();
        Frames.pop_back();
        KeepLastOfEachName(Frame.First);
        Document.SetFields(*Frame.Object, Fields.data() + Frame.First, Fields.size() - Frame.First);
        Fields.resize(Frame.First);
        FieldClasses.resize(Frame.First);
        if (Frames.empty())
        {
            Root = Frame.Object;
            return true;
        }
        return AddValue(Document.New<FJsonValueObject>(Document.Lend(Frame.Object)));
    }

    bool StartArray()
    {
        if (Frames.empty())
        {
            Error = EBuildError::RootNotObject;
            return false;
        }
        return Open(nullptr);
    }

    bool EndArray(SizeType)
    {
        const size_t First = Frames.back().First;
        Frames.pop_back();
        FJsonValueList List = Document.List(Items.data() + First, Items.size() - First);
        Items.resize(First);
        // Its elements live in the document, so the array holds no memory of its own.
        return AddValue(Document.New<FJsonValueArray, false>(std::move(List)));
    }

private:
    struct FFrame
    {
        FJsonObject* Object = nullptr;  // null for an array
        size_t First = 0;               // its first pending field or element
        const FJsonDocument::FName* Key = nullptr;
    };
    FJsonDocument& Document;
    std::vector<FFrame> Frames;
    std::vector<FJsonFields::FField> Fields;
    std::vector<uint32> FieldClasses;  // each pending field's name class
    std::vector<TSharedPtr<FJsonValue>> Items;  // lent, like the pending fields: they move, never copy

    bool Open(FJsonObject* Object)
    {
        if (Frames.size() >= size_t(TJsonReader<>::MaxDepth))
        {
            Error = EBuildError::TooDeep;
            return false;
        }
        Frames.push_back({Object, Object ? Fields.size() : Items.size(), nullptr});
        return true;
    }

    bool AddNumber(double Value) { return AddValue(Document.New<FJsonValueNumber>(Value)); }

    // Called for every value: its pushes are built in place, not called out of line.
    __attribute__((flatten)) bool AddValue(FJsonValue* Value)
    {
        if (Frames.empty())
        {
            Error = EBuildError::RootNotObject;
            return false;
        }
        FFrame& Top = Frames.back();
        if (Top.Object)
        {
            Fields.push_back({&Top.Key->Text, Document.Lend(Value), Top.Key->Text.Len()});
            FieldClasses.push_back(Top.Key->Class);
        }
        else
            Items.push_back(Document.Lend(Value));
        return true;
    }

    // A name given again replaces the earlier field in place, spelling and value. Names alike
    // but for case share a class, and most objects show by their classes' low bits alone that
    // no name repeats.
    void KeepLastOfEachName(size_t First)
    {
        uint64 Seen = 0;
        bool bMaybeRepeated = false;
        for (size_t Index = First; Index < Fields.size(); ++Index)
        {
            const uint64 Bit = uint64(1) << (FieldClasses[Index] & 63);
            bMaybeRepeated |= (Seen & Bit) != 0;
            Seen |= Bit;
        }
        if (!bMaybeRepeated)
            return;
        if (Fields.size() - First > 32)
            return KeepLastOfEachNameHashed(First);
        size_t Kept = First;
        for (size_t Index = First; Index < Fields.size(); ++Index)
        {
            size_t Same = First;
            while (Same < Kept && FieldClasses[Same] != FieldClasses[Index])
                ++Same;
            Keep(Same, Index);
            Kept += Same == Kept;
        }
        Fields.resize(Kept);
        FieldClasses.resize(Kept);
    }

    void KeepLastOfEachNameHashed(size_t First)
    {
        std::unordered_map<uint32, size_t> Seen;
        size_t Kept = First;
        for (size_t Index = First; Index < Fields.size(); ++Index)
        {
            const auto [At, bNew] = Seen.emplace(FieldClasses[Index], Kept);
            Keep(At->second, Index);
            Kept += bNew;
        }
        Fields.resize(Kept);
        FieldClasses.resize(Kept);
    }

    void Keep(size_t At, size_t Index)
    {
        if (At != Index)
            Fields[At] = std::move(Fields[Index]);
        FieldClasses[At] = FieldClasses[Index];
    }
};

// Whether the text holds a raw byte from 0x1A to 0x1F, which the vector scans would let pass.
bool HasByteTheVectorScansMiss(std::string_view Text)
{
    size_t At = 0;
#if defined(__SSE2__)
    const __m128i First = _mm_set1_epi8(0x1A), Span = _mm_set1_epi8(0x1F - 0x1A);
    for (; At + 16 <= Text.size(); At += 16)
    {
        const __m128i Offset = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Text.data() + At)), First);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(Offset, Span), Offset)) != 0)
            return true;
    }
#endif
    for (; At < Text.size(); ++At)
        if (uint8(Text[At]) >= 0x1A && uint8(Text[At]) <= 0x1F)
            return true;
    return false;
}

// The vector scans load whole aligned sixteen-byte blocks, so the one holding the closing NUL
// may reach up to fifteen bytes past it: the buffer keeps that room.
void PadForVectorScans(std::string& Text)
{
    if (Text.capacity() < Text.size() + 16)
        Text.reserve(Text.size() + 16);
}

FString AtOffset(size_t Offset, const char* What)
{
    return FString::FromUTF8("JSON error at offset " + std::to_string(Offset) + ": " + What);
}

// Parses the text in place (it must end with a NUL) and says why it failed, or nothing.
template <typename EncodingType, typename StreamType>
FString Parse(typename EncodingType::Ch* Text, size_t Length, TTreeBuilder<typename EncodingType::Ch>& Builder)
{
    StreamType Stream(Text);
    rapidjson::GenericReader<EncodingType, EncodingType> Parser;
    // Iterative: the parser keeps its own heap stack instead of recursing per nesting level.
    // Numbers as text, in place: the library's own conversion overflows on extreme exponents,
    // and its copying variant reads freed memory on long numbers.
    constexpr unsigned Flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult Result = Parser.template Parse<Flags>(Stream, Builder);

    if (Builder.Error == EBuildError::RootNotObject)
        return FString(TEXT("JSON root is not an object"));
    if (Builder.Error == EBuildError::TooDeep)
        return AtOffset(Result.Offset(), "nested too deeply");
    if (Builder.Error == EBuildError::NumberTooBig)
        return AtOffset(Result.Offset(), rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig));
    if (Result.IsError())
        return AtOffset(Result.Offset(), rapidjson::GetParseError_En(Result.Code()));
    // The stream ends at the first NUL; one before the real end is not JSON.
    if (Stream.Tell() != Length)
        return AtOffset(Stream.Tell(), "Invalid value.");
    if (!Builder.Root)
        return FString(TEXT("JSON root is not an object"));
    return FString();
}
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
    OutObject.Reset();
    auto Document = std::make_shared<FJsonDocument>();
    Document->Self = Document;
    FJsonObject* Root = nullptr;
    FString Error;
    if (Reader->IsUtf8())
    {
        size_t Start = 0;
        std::string& Text = Document->Utf8 = Reader->TakeUtf8(Start);
        TTreeBuilder<char> Builder(*Document);
        if (HasByteTheVectorScansMiss(std::string_view(Text).substr(Start)))
            Error = Parse<FJsonUtf8, rapidjson::GenericInsituStringStream<FJsonUtf8>>(Text.data() + Start, Text.size() - Start, Builder);
        else
        {
            PadForVectorScans(Text);
            Error = Parse<FJsonUtf8, rapidjson::InsituStringStream>(Text.data() + Start, Text.size() - Start, Builder);
        }
        Root = Builder.Root;
    }
    else
    {
        // The parser decodes strings in place, in a copy of the text that ends with a NUL.
        std::u16string Buffer(Reader->GetText().View());
        TTreeBuilder<TCHAR> Builder(*Document);
        Error = Parse<FJsonUtf16, rapidjson::GenericInsituStringStream<FJsonUtf16>>(Buffer.data(), Buffer.size(), Builder);
        Root = Builder.Root;
    }
    Reader->SetErrorMessage(Error);
    if (!Error.IsEmpty())
        return false;
    OutObject = TSharedPtr<FJsonObject>(std::shared_ptr<FJsonObject>(std::move(Document), Root));
    return true;
}
