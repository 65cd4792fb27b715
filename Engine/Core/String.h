#pragma once
// FString: a growable string of UTF-16 code units, with the engine's rules:
// operator== and GetTypeHash ignore case (so FString map keys do too),
// Equals() compares exactly unless told otherwise.
#include "Core/CoreTypes.h"
#include <string>
#include <string_view>

struct FChar
{
    // The C library's wide lowering, unit by unit, in the default "C" locale:
    // ASCII is done inline because that is all the C locale changes.
    static TCHAR ToLower(TCHAR C)
    {
        if (C < 128)
            return (C >= u'A' && C <= u'Z') ? TCHAR(C + 32) : C;
        return ToLowerWide(C);
    }
    static TCHAR ToLowerWide(TCHAR C);
    static bool IsDigit(TCHAR C) { return C >= u'0' && C <= u'9'; }
    static bool IsWhitespace(TCHAR C) { return C == u' ' || (C >= u'\t' && C <= u'\r'); }
};

class FString
{
public:
    FString() = default;
    FString(const TCHAR* Str) : Data(Str ? Str : u"") {}
    FString(const TCHAR* Str, int32 Count) : Data(Str, size_t(Count)) {}
    explicit FString(std::u16string Str) : Data(std::move(Str)) {}
    explicit FString(std::u16string_view Str) : Data(Str) {}

    int32 Len() const { return int32(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    const TCHAR* operator*() const { return Data.c_str(); }
    TCHAR& operator[](int32 Index) { return Data[size_t(Index)]; }
    TCHAR operator[](int32 Index) const { return Data[size_t(Index)]; }
    const std::u16string& GetStdString() const { return Data; }
    std::u16string_view View() const { return Data; }
    void Empty() { Data.clear(); Data.shrink_to_fit(); }
    void Reset() { Data.clear(); }

    // <0, 0 or >0, comparing units as unsigned 16-bit values (lowered first when ignoring case);
    // a prefix orders before the longer string.
    int32 Compare(const FString& Other, ESearchCase Case = ESearchCase::CaseSensitive) const;
    bool Equals(const FString& Other, ESearchCase Case = ESearchCase::CaseSensitive) const;
    static bool EqualsIgnoreCase(std::u16string_view A, std::u16string_view B);

    // Case folding done once, for keys compared many times: Out receives Text.size() lowered
    // units. EqualsFolded tells whether Text, lowered, equals the Text.size() units at Folded;
    // CompareFolded orders two folded texts as Compare orders their originals ignoring case.
    static void FoldCase(std::u16string_view Text, TCHAR* Out);
    static bool EqualsFolded(std::u16string_view Text, const TCHAR* Folded);
    static int32 CompareFolded(std::u16string_view A, std::u16string_view B);

    int32 Find(const FString& Sub, ESearchCase Case = ESearchCase::IgnoreCase,
               ESearchDir Dir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    bool Contains(const FString& Sub, ESearchCase Case = ESearchCase::IgnoreCase) const { return Find(Sub, Case) != INDEX_NONE; }
    bool FindChar(TCHAR C, int32& OutIndex) const;
    bool StartsWith(const FString& Prefix, ESearchCase Case = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase Case = ESearchCase::IgnoreCase) const;

    FString Replace(const FString& From, const FString& To, ESearchCase Case = ESearchCase::IgnoreCase) const;
    int32 ReplaceInline(const FString& From, const FString& To, ESearchCase Case = ESearchCase::IgnoreCase);

    FString Left(int32 Count) const;
    FString Right(int32 Count) const;
    FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
    FString LeftChop(int32 Count) const;
    FString RightChop(int32 Count) const;
    FString ToLower() const;
    FString TrimStartAndEnd() const;

    FString& Append(const FString& Text) { Data += Text.Data; return *this; }
    FString& AppendChar(TCHAR C) { Data.push_back(C); return *this; }
    FString& operator+=(const FString& Text) { return Append(Text); }
    FString& operator+=(const TCHAR* Text) { Data += Text; return *this; }
    FString& operator+=(TCHAR C) { return AppendChar(C); }
    friend FString operator+(FString A, const FString& B) { A += B; return A; }
    friend FString operator+(FString A, const TCHAR* B) { A += B; return A; }
    friend FString operator+(const TCHAR* A, const FString& B) { return FString(A) + B; }

    // Engine equality: without regard to case.
    friend bool operator==(const FString& A, const FString& B) { return EqualsIgnoreCase(A.Data, B.Data); }
    friend bool operator==(const FString& A, const TCHAR* B) { return EqualsIgnoreCase(A.Data, B); }
    friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }

    // UTF-8 at the I/O edge. Invalid or truncated sequences decode as U+FFFD, one per bad byte;
    // unpaired surrogates encode as U+FFFD.
    static FString FromUTF8(std::string_view Utf8);
    std::string ToUTF8() const;

    static FString FromInt(int64 Value);
    // Six decimals, trailing zeros removed down to one digit after the point: 3 -> "3.0", 1/3 -> "0.333333".
    static FString SanitizeFloat(double Value);

    // "True"/"Yes"/"On" and "False"/"No"/"Off" in any case; otherwise the integer at the start is not 0.
    bool ToBool() const;
    // An optional sign followed only by digits with at most one decimal point gives its value; anything else 0.
    double ToNumber() const;
    // Whether ToNumber reads a value: an optional sign, then digits with at most one decimal point.
    bool IsNumeric() const;
    // The integer at the start after blanks and an optional sign (like atoi), 0 when there is none.
    int64 LeadingInteger() const;

private:
    std::u16string Data;
};

// Hashes without regard to case and without allocating.
uint32 GetTypeHash(const FString& S);
uint32 HashIgnoreCase(std::u16string_view S);

// The shared name order: lowered units compared as unsigned 16-bit values, a prefix first.
struct FStringLessIgnoreCase
{
    bool operator()(const FString& A, const FString& B) const { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }
};
