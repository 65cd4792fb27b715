/*
 * Implements UTF-16 text: comparing, searching, slicing, number conversion, hashing and UTF-8
 * conversion. Caseless work shares one path: ForEachWord cuts a text into words of up to four
 * units, LoadUnits packs them, and the lowering helpers prepare them for comparing, folding or
 * hashing. Equality and hashing must lower alike, because a hash map needs equal keys to have
 * equal hashes. Searches go through MatchAt, whose callers check first that the needle fits.
 * Slicing clamps its arguments, and malformed input to the UTF-8 conversions becomes U+FFFD rather
 * than an error.
 */
#include "Core/String.h"
#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cwctype>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Maps one unit by the current C locale, so the result can change with setlocale, and a surrogate
// pair is not lowered as one character.
TCHAR FChar::ToLowerWide(TCHAR C) { return TCHAR(std::towlower(wint_t(C))); }

namespace
{
// Case rules four UTF-16 units at a time: a 64-bit word holds units 0..3 from its low end.
constexpr uint64 NonAsciiBits = 0xFF80FF80FF80FF80ull;
constexpr uint64 Lanes = 0x0001000100010001ull;

// Count is 1 to 4; lanes past Count stay 0, which lowers to itself.
uint64 LoadUnits(const TCHAR* At, size_t Count)
{
    uint64 Word = 0;
    if (Count == 4)
    {
        // Gives the same lanes as the loop below only on a little-endian machine, where the first
        // unit lands in the low 16 bits.
        std::memcpy(&Word, At, sizeof Word);
        return Word;
    }
    for (size_t Lane = 0; Lane < Count; ++Lane)
        Word |= uint64(At[Lane]) << (16 * Lane);
    return Word;
}

// Sets bit 0x20 in each lane that lies in 'A'..'Z'. Every lane must be below 0x80, so no sum
// carries into the next lane.
uint64 LowerAscii(uint64 Word)
{
    // Adding 0x3F lifts 'A' (0x41) and above to bit 0x80, and adding 0x25 does so from '[' (0x5B)
    // on. For 'A' the sums are 0x80 and 0x66, so only the first has the bit; shifted right by two
    // it becomes 0x20 and gives 'a' (0x61).
    const uint64 AtLeastA = Word + Lanes * (0x80 - u'A');
    const uint64 AboveZ = Word + Lanes * (0x80 - u'Z' - 1);
    return Word | (((AtLeastA & ~AboveZ) & (Lanes * 0x80)) >> 2);
}

// Handles words that hold a non-ASCII unit. Its ASCII lanes must come out as LowerAscii gives
// them, or a letter would fold differently depending on its neighbours.
uint64 LowerEachUnit(uint64 Word)
{
    uint64 Out = 0;
    for (int32 Lane = 0; Lane < 4; ++Lane)
        Out |= uint64(FChar::ToLower(TCHAR(Word >> (16 * Lane)))) << (16 * Lane);
    return Out;
}

uint64 LowerUnits(uint64 Word) { return (Word & NonAsciiBits) == 0 ? LowerAscii(Word) : LowerEachUnit(Word); }

// The words of a text of Count units: whole words from its start, then, when units are left
// over, its last four units (overlapping the word before); a text shorter than a word is one
// short word. Visit(At, Units) returns false to stop, and so does the walk.
template <typename VisitorType>
bool ForEachWord(size_t Count, VisitorType Visit)
{
    if (Count < 4)
        return Count == 0 || Visit(size_t(0), Count);
    size_t At = 0;
    for (; At + 4 <= Count; At += 4)
        if (!Visit(At, size_t(4)))
            return false;
    // A count of 6 visits units 0 to 3, then 2 to 5; a count of 8 ends exactly and adds no word.
    // Visitors must therefore tolerate seeing up to three units twice.
    return At == Count || Visit(Count - 4, size_t(4));
}

// Calls Visit with the lowered words of two texts of Count units while it returns true; words
// whose units are the same already count as equal without Visit.
template <typename VisitorType>
bool WalkLowered(const TCHAR* A, const TCHAR* B, size_t Count, VisitorType Visit)
{
    return ForEachWord(Count, [&](size_t At, size_t Units) __attribute__((always_inline)) {
        const uint64 WordA = LoadUnits(A + At, Units), WordB = LoadUnits(B + At, Units);
        if (WordA == WordB)
            return true;  // the same units, so the same lowered ones
        if (((WordA | WordB) & NonAsciiBits) == 0)
            return Visit(LowerAscii(WordA), LowerAscii(WordB));
        return Visit(LowerEachUnit(WordA), LowerEachUnit(WordB));
    });
}

// The sign of the first unit that differs between two different words, as unsigned 16-bit values.
int32 CompareWords(uint64 A, uint64 B)
{
    // A and B must differ, since the bit count for a zero XOR is 64 and the shift would be too
    // wide. A lowest differing bit of 21 gives shift 16, so unit 1 decides.
    const int32 Shift = (std::countr_zero(A ^ B) / 16) * 16;
    return uint16(A >> Shift) < uint16(B >> Shift) ? -1 : 1;
}

int32 CompareLengths(size_t A, size_t B) { return A == B ? 0 : (A < B ? -1 : 1); }

int32 CompareLowered(std::u16string_view A, std::u16string_view B)
{
    int32 Sign = 0;
    WalkLowered(A.data(), B.data(), std::min(A.size(), B.size()), [&](uint64 WordA, uint64 WordB) __attribute__((always_inline)) {
        if (WordA == WordB)
            return true;
        Sign = CompareWords(WordA, WordB);
        return false;
    });
    // A shared prefix leaves Sign at 0 and the lengths decide: "abc" sorts before "ABCD". The
    // overlapping last word does no harm, as its repeated units have already compared equal.
    return Sign != 0 ? Sign : CompareLengths(A.size(), B.size());
}
}

int32 FString::Compare(const FString& Other, ESearchCase Case) const
{
    if (Case == ESearchCase::IgnoreCase)
        return CompareLowered(Data, Other.Data);
    const int32 Order = Data.compare(Other.Data);  // char16_t units compare as unsigned
    return (Order > 0) - (Order < 0);
}

bool FString::EqualsIgnoreCase(std::u16string_view A, std::u16string_view B)
{
    return A.size() == B.size() &&
           WalkLowered(A.data(), B.data(), A.size(),
                       [](uint64 WordA, uint64 WordB) __attribute__((always_inline)) { return WordA == WordB; });
}

// Out needs room for Text.size() units and gets no terminator. For a short word only the low lanes
// are copied, so nothing past that room is touched.
void FString::FoldCase(std::u16string_view Text, TCHAR* Out)
{
    ForEachWord(Text.size(), [&](size_t At, size_t Units) {
        const uint64 Word = LowerUnits(LoadUnits(Text.data() + At, Units));
        std::memcpy(Out + At, &Word, Units * sizeof(TCHAR));
        return true;
    });
}

// Folded must already be lowered, as by FoldCase, and hold at least Text.size() units; only Text
// is lowered here, and the first unequal word ends the walk.
bool FString::EqualsFolded(std::u16string_view Text, const TCHAR* Folded)
{
    return ForEachWord(Text.size(), [&](size_t At, size_t Units) {
        return LowerUnits(LoadUnits(Text.data() + At, Units)) == LoadUnits(Folded + At, Units);
    });
}

// Expects both texts to be folded already, so it compares units without lowering them; for
// FoldCase results the order matches Compare with IgnoreCase.
int32 FString::CompareFolded(std::u16string_view A, std::u16string_view B)
{
    int32 Sign = 0;
    ForEachWord(std::min(A.size(), B.size()), [&](size_t At, size_t Units) {
        const uint64 WordA = LoadUnits(A.data() + At, Units), WordB = LoadUnits(B.data() + At, Units);
        if (WordA == WordB)
            return true;
        Sign = CompareWords(WordA, WordB);
        return false;
    });
    return Sign != 0 ? Sign : CompareLengths(A.size(), B.size());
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
        // StartPosition bounds the match's end, not its start: with ten units, a two-unit Sub and
        // StartPosition 5, the first try is at 3, covering units 3 and 4. INDEX_NONE searches from
        // the very end.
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
    // An empty From would match without advancing I, so the loop below would never end.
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
            // Inserted text is not searched again and matches do not overlap: replacing "aa" by
            // "b" in "aaa" gives "ba" and a count of 1.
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
    // Start is clamped first, so that the room left for Count is measured from a valid position
    // and S + C cannot pass the end.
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

namespace
{
// Widens the bytes into Dst, which has room for one unit per byte (no sequence gives more
// units than it has bytes), and gives the number of units written.
size_t WidenUtf8(std::string_view In, TCHAR* const Dst)
{
    size_t I = 0, O = 0;
#if defined(__SSE2__)
    // ASCII, as most of a text is, widens sixteen bytes a step.
    for (const __m128i Zero = _mm_setzero_si128(); I + 16 <= In.size(); I += 16, O += 16)
    {
        // A byte of 0x80 or more has its top bit set, which movemask reports; the block is then
        // left to the code below. Pairing each byte with a zero byte makes the UTF-16 unit of the
        // same value.
        const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(In.data() + I));
        if (_mm_movemask_epi8(Bytes) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Dst + O), _mm_unpacklo_epi8(Bytes, Zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Dst + O + 8), _mm_unpackhi_epi8(Bytes, Zero));
    }
    if (I + 8 <= In.size())
    {
        const __m128i Bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(In.data() + I));
        if ((_mm_movemask_epi8(Bytes) & 0xFF) == 0)
        {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Dst + O), _mm_unpacklo_epi8(Bytes, _mm_setzero_si128()));
            I += 8;
            O += 8;
        }
    }
#endif
    while (I < In.size() && uint8(In[I]) < 0x80)
        Dst[O++] = TCHAR(uint8(In[I++]));
    const auto Byte = [&](size_t At) { return uint8(In[At]); };
    while (I < In.size())
    {
        const uint8 B0 = Byte(I);
        uint32 Cp = 0;
        size_t Extra = 0;
        // Min is the smallest value that needs this many bytes; anything lower is an overlong form
        // and is refused: C1 81 decodes to 0x41, below 0x80.
        uint32 Min = 0;
        if (B0 < 0x80) { Dst[O++] = TCHAR(B0); ++I; continue; }
        else if ((B0 & 0xE0) == 0xC0) { Cp = B0 & 0x1F; Extra = 1; Min = 0x80; }
        else if ((B0 & 0xF0) == 0xE0) { Cp = B0 & 0x0F; Extra = 2; Min = 0x800; }
        else if ((B0 & 0xF8) == 0xF0) { Cp = B0 & 0x07; Extra = 3; Min = 0x10000; }
        else { Dst[O++] = 0xFFFD; ++I; continue; }
        bool Ok = I + Extra < In.size();
        for (size_t K = 1; Ok && K <= Extra; ++K)
        {
            const uint8 B = Byte(I + K);
            if ((B & 0xC0) != 0x80) Ok = false;
            else Cp = (Cp << 6) | (B & 0x3F);
        }
        if (!Ok || Cp < Min || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF))
        {
            // Only the first byte is given up, and decoding resumes at the next one: a text ending
            // in E2 82 yields two U+FFFD.
            Dst[O++] = 0xFFFD;
            ++I;
            continue;
        }
        if (Cp >= 0x10000)
        {
            // U+1F600 leaves 0xF600, whose upper ten bits, 0x3D, give D83D and lower ten, 0x200,
            // give DE00. Two units from four bytes keep within Dst's bound.
            Cp -= 0x10000;
            Dst[O++] = TCHAR(0xD800 + (Cp >> 10));
            Dst[O++] = TCHAR(0xDC00 + (Cp & 0x3FF));
        }
        else
            Dst[O++] = TCHAR(Cp);
        I += Extra + 1;
    }
    return O;
}
}

FString FString::FromUTF8(std::string_view In)
{
    // A short text widens on the stack and is then copied once, so the string's own buffer is
    // not first filled with zeros.
    TCHAR Short[128];
    if (In.size() <= std::size(Short))
        return FString(Short, int32(WidenUtf8(In, Short)));
    std::u16string Out(In.size(), u'\0');
    Out.resize(WidenUtf8(In, Out.data()));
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
    // The largest double has 309 digits before the point; with sign, point, six decimals and
    // terminator it still fits.
    char Buf[400];
    std::snprintf(Buf, sizeof Buf, "%.6f", Value);
    std::string S(Buf);
    const size_t Dot = S.find('.');
    if (Dot != std::string::npos)
    {
        // Trailing zeros go, but one digit after the point stays: "1.500000" becomes "1.5" and
        // "2.000000" becomes "2.0".
        size_t End = S.size();
        while (End > Dot + 2 && S[End - 1] == '0') --End;
        S.resize(End);
    }
    // Tiny negatives such as -0.0000001 round to this.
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
    // The limit is tested before multiplying, so the sum cannot overflow; once at INT64_MAX,
    // further digits leave it there.
    for (; I < Data.size() && FChar::IsDigit(Data[I]); ++I)
        Value = Value > (INT64_MAX - 9) / 10 ? INT64_MAX : Value * 10 + (Data[I] - u'0');
    return Negative ? -Value : Value;
}

// A word counts only when it is the whole text; otherwise the leading integer decides, so "2x" is
// true, while "0", an empty text or an unknown word is false.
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
    // A sign or a point alone is not enough: "5." and "-.5" pass, "." does not.
    return Digit;
}

double FString::ToNumber() const
{
    // Keeps out forms that strtod would accept, such as "1e5", "0x10" and "inf"; they give 0.
    if (!IsNumeric()) return 0.0;
    return std::strtod(ToUTF8().c_str(), nullptr);
}

uint32 HashIgnoreCase(std::u16string_view S)
{
    // Multiply-mix over lowered words, two at a time: each step folds the 128-bit product of
    // the two words, each mixed with the state, to 64 bits. The length seeds the state, so
    // trailing zero units still count.
    constexpr uint64 SeedA = 0xA0761D6478BD642Full, SeedB = 0xE7037ED1A0B428DBull;
    const auto Mix = [](uint64 A, uint64 B) {
        __extension__ using FProduct = unsigned __int128;
        const FProduct Product = FProduct(A) * B;
        return uint64(Product) ^ uint64(Product >> 64);
    };
    uint64 State = Mix(uint64(S.size()) ^ SeedA, SeedB);
    uint64 Pending = 0;
    bool bPending = false;
    ForEachWord(S.size(), [&](size_t At, size_t Units) {
        const uint64 Word = LowerUnits(LoadUnits(S.data() + At, Units));
        if (bPending)
            State = Mix(Pending ^ State ^ SeedA, Word ^ SeedB);
        else
            Pending = Word;
        bPending = !bPending;
        return true;
    });
    // An odd number of words leaves one unpaired; it is mixed here with the seed alone so that it
    // still counts.
    if (bPending)
        State = Mix(Pending ^ State ^ SeedA, SeedB);
    return uint32(State ^ (State >> 32));
}

uint32 GetTypeHash(const FString& S) { return HashIgnoreCase(S.View()); }
