#include "Core/String.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>

TCHAR FChar::ToLowerWide(TCHAR C) { return TCHAR(std::towlower(wint_t(C))); }

int32 FString::Compare(const FString& Other, ESearchCase Case) const
{
    const size_t N = std::min(Data.size(), Other.Data.size());
    for (size_t I = 0; I < N; ++I)
    {
        TCHAR A = Data[I], B = Other.Data[I];
        if (Case == ESearchCase::IgnoreCase) { A = FChar::ToLower(A); B = FChar::ToLower(B); }
        if (A != B)
            return A < B ? -1 : 1;
    }
    return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

bool FString::EqualsIgnoreCase(std::u16string_view A, std::u16string_view B)
{
    if (A.size() != B.size())
        return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (A[I] != B[I] && FChar::ToLower(A[I]) != FChar::ToLower(B[I]))
            return false;
    return true;
}

bool FString::Equals(const FString& Other, ESearchCase Case) const
{
    return Case == ESearchCase::IgnoreCase ? EqualsIgnoreCase(Data, Other.Data) : Data == Other.Data;
}

static bool MatchAt(std::u16string_view Hay, size_t At, std::u16string_view Needle, ESearchCase Case)
{
    if (Case == ESearchCase::CaseSensitive)
        return Hay.compare(At, Needle.size(), Needle) == 0;
    return FString::EqualsIgnoreCase(Hay.substr(At, Needle.size()), Needle);
}

int32 FString::Find(const FString& Sub, ESearchCase Case, ESearchDir Dir, int32 StartPosition) const
{
    const int32 N = Len(), M = Sub.Len();
    if (M > N)
        return INDEX_NONE;
    if (Dir == ESearchDir::FromStart)
    {
        for (int32 I = std::max(StartPosition, 0); I + M <= N; ++I)
            if (MatchAt(Data, size_t(I), Sub.Data, Case))
                return I;
    }
    else
    {
        int32 I = (StartPosition == INDEX_NONE) ? N - M : std::min(StartPosition - M, N - M);
        for (; I >= 0; --I)
            if (MatchAt(Data, size_t(I), Sub.Data, Case))
                return I;
    }
    return INDEX_NONE;
}

bool FString::FindChar(TCHAR C, int32& OutIndex) const
{
    const size_t At = Data.find(C);
    OutIndex = At == std::u16string::npos ? INDEX_NONE : int32(At);
    return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase Case) const
{
    return Prefix.Len() <= Len() && MatchAt(Data, 0, Prefix.Data, Case);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase Case) const
{
    return Suffix.Len() <= Len() && MatchAt(Data, size_t(Len() - Suffix.Len()), Suffix.Data, Case);
}

int32 FString::ReplaceInline(const FString& From, const FString& To, ESearchCase Case)
{
    if (From.IsEmpty() || Len() < From.Len())
        return 0;
    std::u16string Out;
    Out.reserve(Data.size());
    int32 Count = 0;
    size_t I = 0;
    while (I < Data.size())
    {
        if (I + From.Data.size() <= Data.size() && MatchAt(Data, I, From.Data, Case))
        {
            Out += To.Data;
            I += From.Data.size();
            ++Count;
        }
        else
            Out.push_back(Data[I++]);
    }
    if (Count)
        Data = std::move(Out);
    return Count;
}

FString FString::Replace(const FString& From, const FString& To, ESearchCase Case) const
{
    FString Copy(*this);
    Copy.ReplaceInline(From, To, Case);
    return Copy;
}

FString FString::Left(int32 Count) const { return FString(Data.substr(0, size_t(std::clamp(Count, 0, Len())))); }
FString FString::Right(int32 Count) const
{
    const int32 C = std::clamp(Count, 0, Len());
    return FString(Data.substr(size_t(Len() - C)));
}
FString FString::Mid(int32 Start, int32 Count) const
{
    const int32 S = std::clamp(Start, 0, Len());
    const int32 C = std::clamp(Count, 0, Len() - S);
    return FString(Data.substr(size_t(S), size_t(C)));
}
FString FString::LeftChop(int32 Count) const { return Left(Len() - std::clamp(Count, 0, Len())); }
FString FString::RightChop(int32 Count) const { return Mid(Count); }

FString FString::ToLower() const
{
    FString Out(*this);
    for (TCHAR& C : Out.Data)
        C = FChar::ToLower(C);
    return Out;
}

FString FString::TrimStartAndEnd() const
{
    int32 B = 0, E = Len();
    while (B < E && FChar::IsWhitespace(Data[size_t(B)])) ++B;
    while (E > B && FChar::IsWhitespace(Data[size_t(E - 1)])) --E;
    return Mid(B, E - B);
}

FString FString::FromUTF8(std::string_view In)
{
    std::u16string Out;
    Out.reserve(In.size());
    const auto Byte = [&](size_t I) { return uint8(In[I]); };
    size_t I = 0;
    while (I < In.size())
    {
        const uint8 B0 = Byte(I);
        uint32 Cp = 0;
        size_t Extra = 0;
        uint32 Min = 0;
        if (B0 < 0x80) { Out.push_back(TCHAR(B0)); ++I; continue; }
        else if ((B0 & 0xE0) == 0xC0) { Cp = B0 & 0x1F; Extra = 1; Min = 0x80; }
        else if ((B0 & 0xF0) == 0xE0) { Cp = B0 & 0x0F; Extra = 2; Min = 0x800; }
        else if ((B0 & 0xF8) == 0xF0) { Cp = B0 & 0x07; Extra = 3; Min = 0x10000; }
        else { Out.push_back(0xFFFD); ++I; continue; }
        bool Ok = I + Extra < In.size();
        for (size_t K = 1; Ok && K <= Extra; ++K)
        {
            const uint8 B = Byte(I + K);
            if ((B & 0xC0) != 0x80) Ok = false;
            else Cp = (Cp << 6) | (B & 0x3F);
        }
        if (!Ok || Cp < Min || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF))
        {
            Out.push_back(0xFFFD);
            ++I;
            continue;
        }
        if (Cp >= 0x10000)
        {
            Cp -= 0x10000;
            Out.push_back(TCHAR(0xD800 + (Cp >> 10)));
            Out.push_back(TCHAR(0xDC00 + (Cp & 0x3FF)));
        }
        else
            Out.push_back(TCHAR(Cp));
        I += Extra + 1;
    }
    return FString(std::move(Out));
}

std::string FString::ToUTF8() const
{
    std::string Out;
    Out.reserve(Data.size());
    for (size_t I = 0; I < Data.size(); ++I)
    {
        uint32 Cp = Data[I];
        if (Cp >= 0xD800 && Cp <= 0xDBFF && I + 1 < Data.size() && Data[I + 1] >= 0xDC00 && Data[I + 1] <= 0xDFFF)
            Cp = 0x10000 + ((Cp - 0xD800) << 10) + (Data[++I] - 0xDC00);
        else if (Cp >= 0xD800 && Cp <= 0xDFFF)
            Cp = 0xFFFD;
        if (Cp < 0x80) Out.push_back(char(Cp));
        else if (Cp < 0x800) { Out.push_back(char(0xC0 | (Cp >> 6))); Out.push_back(char(0x80 | (Cp & 0x3F))); }
        else if (Cp < 0x10000)
        {
            Out.push_back(char(0xE0 | (Cp >> 12)));
            Out.push_back(char(0x80 | ((Cp >> 6) & 0x3F)));
            Out.push_back(char(0x80 | (Cp & 0x3F)));
        }
        else
        {
            Out.push_back(char(0xF0 | (Cp >> 18)));
            Out.push_back(char(0x80 | ((Cp >> 12) & 0x3F)));
            Out.push_back(char(0x80 | ((Cp >> 6) & 0x3F)));
            Out.push_back(char(0x80 | (Cp & 0x3F)));
        }
    }
    return Out;
}

static FString FromAscii(const char* S)
{
    std::u16string Out;
    while (*S) Out.push_back(TCHAR(uint8(*S++)));
    return FString(std::move(Out));
}

FString FString::FromInt(int64 Value)
{
    char Buf[32];
    std::snprintf(Buf, sizeof Buf, "%lld", static_cast<long long>(Value));
    return FromAscii(Buf);
}

FString FString::SanitizeFloat(double Value)
{
    if (std::isnan(Value)) return FString(TEXT("nan"));
    if (std::isinf(Value)) return FString(Value < 0 ? TEXT("-inf") : TEXT("inf"));
    char Buf[400];
    std::snprintf(Buf, sizeof Buf, "%.6f", Value);
    std::string S(Buf);
    const size_t Dot = S.find('.');
    if (Dot != std::string::npos)
    {
        size_t End = S.size();
        while (End > Dot + 2 && S[End - 1] == '0') --End;
        S.resize(End);
    }
    if (S == "-0.0") S = "0.0";
    return FromAscii(S.c_str());
}

int64 FString::LeadingInteger() const
{
    size_t I = 0;
    while (I < Data.size() && FChar::IsWhitespace(Data[I])) ++I;
    bool Negative = false;
    if (I < Data.size() && (Data[I] == u'+' || Data[I] == u'-')) Negative = Data[I++] == u'-';
    int64 Value = 0;
    for (; I < Data.size() && FChar::IsDigit(Data[I]); ++I)
        Value = Value > (INT64_MAX - 9) / 10 ? INT64_MAX : Value * 10 + (Data[I] - u'0');
    return Negative ? -Value : Value;
}

bool FString::ToBool() const
{
    static const TCHAR* const Truths[] = {TEXT("True"), TEXT("Yes"), TEXT("On")};
    static const TCHAR* const Falsehoods[] = {TEXT("False"), TEXT("No"), TEXT("Off")};
    for (const TCHAR* T : Truths)
        if (EqualsIgnoreCase(Data, T)) return true;
    for (const TCHAR* F : Falsehoods)
        if (EqualsIgnoreCase(Data, F)) return false;
    return LeadingInteger() != 0;
}

bool FString::IsNumeric() const
{
    size_t I = 0;
    if (I < Data.size() && (Data[I] == u'+' || Data[I] == u'-')) ++I;
    bool Dot = false, Digit = false;
    for (size_t K = I; K < Data.size(); ++K)
    {
        if (FChar::IsDigit(Data[K])) Digit = true;
        else if (Data[K] == u'.' && !Dot) Dot = true;
        else return false;
    }
    return Digit;
}

double FString::ToNumber() const
{
    if (!IsNumeric()) return 0.0;
    return std::strtod(ToUTF8().c_str(), nullptr);
}

uint32 HashIgnoreCase(std::u16string_view S)
{
    uint32 H = 2166136261u;  // FNV-1a over lowered units
    for (TCHAR C : S)
    {
        H = (H ^ uint32(FChar::ToLower(C))) * 16777619u;
    }
    return H;
}

uint32 GetTypeHash(const FString& S) { return HashIgnoreCase(S.View()); }
