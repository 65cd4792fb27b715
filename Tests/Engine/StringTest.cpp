/*
 * Checks strings, names, number and UTF-8 conversion, string-keyed maps and vector rotation,
 * mostly by running tables of inputs against expected results. Much of it holds caseless equality,
 * hashing, ordering and map lookup to one rule: they must agree with lowering each 16-bit unit on
 * its own. The global allocation operators are replaced for the whole program, and
 * CountAllocations uses them to show that caseless work makes no lowered copy. The counter is
 * plain shared state, so counted calls must not nest or overlap on several threads.
 */
#include "Core/Array.h"
#include "Core/Map.h"
#include "Core/Math.h"
#include "Core/String.h"
#include "Core/Text.h"
#include <gtest/gtest.h>
#include <cctype>
#include <cstdlib>
#include <cwctype>
#include <new>
#include <string>

// Counts global allocations while a check has switched counting on; the rest of the test
// program allocates through here unchanged.
namespace
{
bool bCountAllocations = false;
int32 AllocationCount = 0;
}

// Out of line, so that the compiler does not pair a new-expression with free() when it inlines.
[[gnu::noinline]] void* operator new(std::size_t Size)
{
    // The standard array form of operator new forwards here by default, so array allocations are
    // counted too.
    if (bCountAllocations)
        ++AllocationCount;
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* Block = std::malloc(Size ? Size : 1))
        return Block;
    throw std::bad_alloc();
}
// Blocks come from malloc, so both forms of delete must hand them to free.
[[gnu::noinline]] void operator delete(void* Block) noexcept { std::free(Block); }
[[gnu::noinline]] void operator delete(void* Block, std::size_t) noexcept { std::free(Block); }

namespace
{
// The count restarts at zero on every call, so the result covers this one function and not earlier
// ones.
template <typename FunctionType>
int32 CountAllocations(FunctionType&& Function)
{
    AllocationCount = 0;
    bCountAllocations = true;
    Function();
    bCountAllocations = false;
    return AllocationCount;
}

FString S(const char16_t* Text) { return FString(Text); }

TEST(StringCase, LoweringIsTheCLibraryWideLoweringForEveryUnit)
{
    // The counter is wider than a code unit; a 16-bit one would wrap after 0xFFFF and the loop
    // would never end. ASSERT stops at the first mismatch instead of reporting thousands.
    for (uint32 Unit = 0; Unit <= 0xFFFF; ++Unit)
        ASSERT_EQ(uint32(FChar::ToLower(TCHAR(Unit))), uint32(std::towlower(wint_t(Unit)))) << Unit;
}

TEST(StringCase, NamesAreEqualUnitByUnitWithoutCase)
{
    struct FCase
    {
        const char16_t* A;
        const char16_t* B;
        bool Equal;
    };
    // The '_' and '@' rows probe the same trap as the brackets: 0x5F | 0x20 is 0x7F and 0x40 |
    // 0x20 is 0x60. Setting the lowering bit is right only for units known to be letters.
    const FCase Cases[] = {
        {u"Stir", u"sTIR", true},
        {u"Moon Petal", u"MOON PETAL", true},
        {u"", u"", true},
        {u"Stir", u"Stir ", false},  // no trimming
        {u" Stir", u"Stir", false},
        {u"Stir", u"Sti", false},
        {u"", u" ", false},
        {u"[", u"{", false},  // 0x5B and 0x7B differ only in the bit that lowering sets for letters
        {u"_", u"\x7F", false},
        {u"@", u"`", false},
        {u"\u00C4", u"\u00E4", std::towlower(0xC4) == 0xE4},  // only what the C library lowers
        {u"\xD83D\xDE00", u"\xD83D\xDE00", true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(S(Case.A).ToUTF8() + " | " + S(Case.B).ToUTF8());
        EXPECT_EQ(S(Case.A) == S(Case.B), Case.Equal);
        EXPECT_EQ(S(Case.A).Equals(S(Case.B), ESearchCase::IgnoreCase), Case.Equal);
        EXPECT_EQ(S(Case.A).Compare(S(Case.B), ESearchCase::IgnoreCase) == 0, Case.Equal);
        EXPECT_EQ(FName(Case.A) == FName(Case.B), Case.Equal);
        // Equal keys must hash alike or a map lookup would miss them. Unequal strings may still
        // collide, so nothing is asked of their hashes.
        if (Case.Equal)
        {
            EXPECT_EQ(GetTypeHash(S(Case.A)), GetTypeHash(S(Case.B)));
            EXPECT_EQ(GetTypeHash(FName(Case.A)), GetTypeHash(FName(Case.B)));
        }
    }
    // Exact comparison stays exact.
    EXPECT_FALSE(S(u"Stir").Equals(S(u"sTIR")));
    EXPECT_TRUE(S(u"Stir").Equals(S(u"Stir")));
}

// The case rules take four units at a time; they must answer exactly as lowering unit by unit
// does, for every length (whole words and the units left over) and for units beyond ASCII.
TEST(StringCase, WordAtATimeRulesAnswerAsUnitByUnitLowering)
{
    // Mixes letters with the units just outside the letter ranges, both sides of the ASCII limit,
    // and letters beyond it. Surrogate halves are drawn singly, so unpaired ones occur as well.
    const char16_t Alphabet[] = u"aAzZ@[`{_\x7F\x80 0\u00C4\u00E4\u0410\u0430\uFF21\xD83D\xDE00";
    // The reference answer: lowers one unit at a time, with no word-sized steps.
    const auto Lowered = [](const std::u16string& Text) {
        std::u16string Out(Text);
        for (char16_t& C : Out)
            C = FChar::ToLower(C);
        return Out;
    };
    // Reduces a comparison to -1, 0 or 1, because only the sign is compared and the size of the
    // result may differ between implementations.
    const auto Sign = [](int32 Value) { return (Value > 0) - (Value < 0); };
    // A fixed seed makes every run draw the same strings, so a failing round can be repeated. The
    // unsigned arithmetic wraps by definition, and the shift drops the low bits, which vary least
    // in such a generator.
    uint32 State = 99;
    const auto Next = [&] { return (State = State * 1103515245u + 12345u) >> 16; };
    for (int32 Round = 0; Round < 4000; ++Round)
    {
        std::u16string A;
        // Length is drawn once, from 0 to 19, so the longest string has four whole words and three
        // units left over. The - 1 leaves out the literal's terminating null.
        for (uint32 Length = Next() % 20; A.size() < Length;)
            A += Alphabet[Next() % (std::size(Alphabet) - 1)];
        // B is A with letters' case flipped at random, now and then one unit changed or cut.
        std::u16string B(A);
        // isalpha accepts only values that fit an unsigned char, so the ASCII test must come
        // first. Flipping 0x20 turns 'a' (0x61) into 'A' (0x41) and back.
        for (char16_t& C : B)
            if (C < 128 && std::isalpha(C) && (Next() & 1))
                C ^= 0x20;
        if (!B.empty() && Next() % 4 == 0)
            B[Next() % B.size()] = Alphabet[Next() % (std::size(Alphabet) - 1)];
        // Gives the two strings different lengths, which exercises the prefix rule.
        if (!B.empty() && Next() % 8 == 0)
            B.pop_back();
        SCOPED_TRACE(FString(A).ToUTF8() + " | " + FString(B).ToUTF8());

        // The unit put in above may be the same one or its other case, so equality is worked out
        // afresh and not assumed from the edit.
        const bool bEqual = Lowered(A) == Lowered(B);
        EXPECT_EQ(FString::EqualsIgnoreCase(A, B), bEqual);
        // Comparing char16_t strings orders units as unsigned values, which is the order the
        // caseless comparison has to follow.
        EXPECT_EQ(Sign(S(A.c_str()).Compare(FString(B), ESearchCase::IgnoreCase)), Sign(Lowered(A).compare(Lowered(B))));
        if (bEqual)
        {
            EXPECT_EQ(HashIgnoreCase(A), HashIgnoreCase(B));
        }

        // FoldCase writes through a bare pointer, so each buffer needs the full length of its
        // source beforehand.
        std::u16string FoldedA(A.size(), u'\0'), FoldedB(B.size(), u'\0');
        FString::FoldCase(A, FoldedA.data());
        FString::FoldCase(B, FoldedB.data());
        EXPECT_EQ(FoldedA, Lowered(A));
        // EqualsFolded gets no length for the folded side. The caller has to match the lengths
        // first, or it could read past the buffer.
        if (A.size() == B.size())
        {
            EXPECT_EQ(FString::EqualsFolded(B, FoldedA.data()), bEqual);
        }
        // Here both sides must already be folded, while EqualsFolded takes its first argument
        // unfolded.
        EXPECT_EQ(Sign(FString::CompareFolded(FoldedA, FoldedB)), Sign(Lowered(A).compare(Lowered(B))));
    }
}

TEST(StringCase, SharedSortOrdersLoweredUnitsAsUnsigned16Bit)
{
    struct FCase
    {
        const char16_t* A;
        const char16_t* B;
        int32 Sign;
    };
    const FCase Cases[] = {
        {u"", u"a", -1},                  // the empty name first
        {u"Stir", u"Stirrer", -1},        // a prefix first
        {u"STIR", u"stirrer", -1},
        {u"Stir", u"Stir2", -1},
        {u"Stir2", u"stirrer", -1},       // '2' before 'r'
        {u"Stir", u"Stone", -1},
        {u"Stir", u"Ash", 1},
        {u"_x", u"apple", -1},            // '_' (0x5F) before lowered letters...
        {u"_x", u"Zed", -1},              // ...and before 'Z' once it is lowered to 'z'
        {u"Zed", u"\u00E9t\u00E9", -1},   // 0xE9 after every ASCII letter
        {u"zzz", u"\uFF21", -1},          // units from 0x8000 on are large, not negative
        {u"\uFF21", u"\xD83D\xDE00", 1},  // a surrogate (0xD83D) before 0xFF21
        {u"Mint", u"mINT", 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(S(Case.A).ToUTF8() + " | " + S(Case.B).ToUTF8());
        const int32 Forward = S(Case.A).Compare(S(Case.B), ESearchCase::IgnoreCase);
        // Swapping the operands must flip the sign; a sort needs that for a consistent order.
        const int32 Backward = S(Case.B).Compare(S(Case.A), ESearchCase::IgnoreCase);
        EXPECT_EQ((Forward > 0) - (Forward < 0), Case.Sign);
        EXPECT_EQ((Backward > 0) - (Backward < 0), -Case.Sign);
        EXPECT_EQ(FStringLessIgnoreCase()(S(Case.A), S(Case.B)), Case.Sign < 0);
    }

    // No two names are equal without case, so there is just one correct order and the sort's
    // stability does not matter.
    TArray<FString> Names = {S(u"stirrer"), S(u"Zed"), S(u""), S(u"_x"), S(u"Stir2"), S(u"apple"), S(u"\uFF21"),
                             S(u"STIR"), S(u"B")};
    Names.Sort(FStringLessIgnoreCase());
    // The first lowered units rise from '_' (0x5F) through 'a', 'b', 's' and 'z' to 0xFF21. The
    // spellings are the original ones, since the check below is exact and sorting must not alter
    // case.
    const char16_t* Sorted[] = {u"", u"_x", u"apple", u"B", u"STIR", u"Stir2", u"stirrer", u"Zed", u"\uFF21"};
    // Stops on a mismatch, because the loop indexes Sorted by the number of names.
    ASSERT_EQ(Names.Num(), int32(std::size(Sorted)));
    for (int32 I = 0; I < Names.Num(); ++I)
        EXPECT_TRUE(Names[I].Equals(S(Sorted[I]))) << I << ": " << Names[I].ToUTF8();
}

TEST(StringCase, HashingAndComparingWithoutCaseAllocateNothing)
{
    // Long enough that a lowered copy could not hide in the small-string buffer.
    const FString Upper(std::u16string(200, u'A') + u"Stir");
    // Each of the 204 letters has the opposite case to its partner in Upper, so no exact match can
    // shortcut the comparison. The strings and the map are built before counting starts, as
    // building them allocates.
    const FString Lower(std::u16string(200, u'a') + u"sTIR");
    TMap<FString, int32> Map;
    Map.Add(Upper, 7);

    // Results are stored and checked afterwards, which keeps the test library's own allocations
    // out of the count. The flags and the pointer start at values the checks reject.
    uint32 HashUpper = 0, HashLower = 0;
    bool bEqual = false, bLess = true;
    const int32* Found = nullptr;
    const int32 Count = CountAllocations([&] {
        HashUpper = GetTypeHash(Upper);
        HashLower = GetTypeHash(Lower);
        bEqual = Upper == Lower;
        bLess = FStringLessIgnoreCase()(Upper, Lower);
        Found = Map.Find(Lower);
    });
    EXPECT_EQ(Count, 0);
    EXPECT_EQ(HashUpper, HashLower);
    EXPECT_TRUE(bEqual);
    EXPECT_FALSE(bLess);
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(*Found, 7);
    // The counter itself works.
    EXPECT_GT(CountAllocations([] {
        // The volatile pointer and the direct operator calls keep the compiler from removing the
        // allocation as unused.
        static void* volatile Sink = nullptr;
        Sink = ::operator new(16);
        ::operator delete(Sink);
    }), 0);
}

TEST(StringEdit, ReplaceFindMidAndChop)
{
    EXPECT_EQ(S(u"a.b.c").Replace(S(u"."), S(u"::")).GetStdString(), u"a::b::c");
    EXPECT_EQ(S(u"StirSTIRstir").Replace(S(u"stir"), S(u"x")).GetStdString(), u"xxx");  // ignores case by default
    EXPECT_EQ(S(u"StirSTIRstir").Replace(S(u"stir"), S(u"x"), ESearchCase::CaseSensitive).GetStdString(), u"StirSTIRx");
    EXPECT_EQ(S(u"aaa").Replace(S(u"aa"), S(u"b")).GetStdString(), u"ba");  // left to right, no overlap
    // An empty search text matches nothing and leaves the string as it is.
    EXPECT_EQ(S(u"abc").Replace(S(u""), S(u"x")).GetStdString(), u"abc");
    EXPECT_EQ(S(u"EIngredType::IT_PLANT").Replace(S(u"EIngredType::"), S(u"")).GetStdString(), u"IT_PLANT");
    FString Inline = S(u"a-b-c");
    // Returns the number of replacements and edits the string itself.
    EXPECT_EQ(Inline.ReplaceInline(S(u"-"), S(u"")), 2);
    EXPECT_EQ(Inline.GetStdString(), u"abc");

    EXPECT_EQ(S(u"Hello").Find(S(u"LL")), 2);
    EXPECT_EQ(S(u"Hello").Find(S(u"LL"), ESearchCase::CaseSensitive), INDEX_NONE);
    EXPECT_EQ(S(u"Hello").Find(S(u"Hello!")), INDEX_NONE);
    // The search starts at index 1, so the 'a' at 0 is passed over.
    EXPECT_EQ(S(u"abcabc").Find(S(u"a"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 3);
    // Searching from the end finds the last match, but its index still counts from the front.
    EXPECT_EQ(S(u"abcabc").Find(S(u"BC"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 4);
    EXPECT_TRUE(S(u"Moonpetal").Contains(S(u"PETAL")));
    EXPECT_TRUE(S(u"Moonpetal").StartsWith(S(u"moon")));
    EXPECT_TRUE(S(u"Moonpetal").EndsWith(S(u"TAL")));
    // A suffix longer than the text is simply no match.
    EXPECT_FALSE(S(u"Moon").EndsWith(S(u"Moonpetal")));

    struct FMidCase
    {
        int32 Start;
        int32 Count;
        const char16_t* Expected;
    };
    // The count is cut to what remains, so {4, 100} gives "ef". A start at the end or beyond gives
    // an empty string.
    const FMidCase MidCases[] = {{2, 3, u"cde"}, {4, 100, u"ef"}, {0, 0, u""}, {6, 1, u""}, {10, 2, u""}, {0, 6, u"abcdef"}};
    for (const FMidCase& Case : MidCases)
        EXPECT_EQ(S(u"abcdef").Mid(Case.Start, Case.Count).GetStdString(), Case.Expected) << Case.Start << "," << Case.Count;
    EXPECT_EQ(S(u"abcdef").Mid(2).GetStdString(), u"cdef");

    struct FChopCase
    {
        int32 Count;
        const char16_t* Left;
        const char16_t* Right;
    };
    // LeftChop drops units from the end and RightChop from the front. A count above the length
    // empties the string, and a negative one changes nothing.
    const FChopCase ChopCases[] = {{0, u"abc", u"abc"}, {1, u"ab", u"bc"}, {3, u"", u""}, {5, u"", u""}, {-1, u"abc", u"abc"}};
    for (const FChopCase& Case : ChopCases)
    {
        EXPECT_EQ(S(u"abc").LeftChop(Case.Count).GetStdString(), Case.Left) << Case.Count;
        EXPECT_EQ(S(u"abc").RightChop(Case.Count).GetStdString(), Case.Right) << Case.Count;
    }
    EXPECT_EQ(S(u" \t a b \r\n").TrimStartAndEnd().GetStdString(), u"a b");
}

TEST(StringNumber, SanitizeFloatKeepsSixDecimalsAndOneAfterThePoint)
{
    struct FCase
    {
        double Value;
        const char16_t* Expected;
    };
    // Values are rounded to six decimals, then trailing zeros go, except one after the point:
    // 2.9999999 becomes 3.000000 and then "3.0". A result that rounds to zero loses its minus
    // sign. -16777217 does not fit a float exactly, so the value must stay a double throughout.
    const FCase Cases[] = {
        {3, u"3.0"},          {2.5, u"2.5"},         {1.0 / 3.0, u"0.333333"}, {2.0 / 3.0, u"0.666667"},
        {0, u"0.0"},          {-0.0, u"0.0"},        {-2.25, u"-2.25"},        {100, u"100.0"},
        {0.1, u"0.1"},        {2.9999999, u"3.0"},   {1e-7, u"0.0"},           {-1e-7, u"0.0"},
        {0.000001, u"0.000001"}, {1234567.125, u"1234567.125"}, {-16777217, u"-16777217.0"},
        {1e21, u"1000000000000000000000.0"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FString::SanitizeFloat(Case.Value).GetStdString(), Case.Expected) << Case.Value;
}

TEST(StringNumber, TextReadsAsFlagAndNumber)
{
    struct FCase
    {
        const char16_t* Text;
        bool Flag;
        bool Numeric;
        double Number;
    };
    // The flag comes from a whole word or else from a nonzero leading integer, so "  -3x" is true
    // and "0.5" is false. Numeric means an optional sign, digits and at most one point, with
    // nothing around them. Text that is not numeric gives the number 0, even "1.2.3", whose flag
    // is true.
    const FCase Cases[] = {
        {u"True", true, false, 0},   {u"yES", true, false, 0},   {u"on", true, false, 0},
        {u"FALSE", false, false, 0}, {u"no", false, false, 0},   {u"Off", false, false, 0},
        {u" true", false, false, 0},  // the words are matched whole, without trimming
        {u"0", false, true, 0},      {u"7", true, true, 7},      {u"-7", true, true, -7},
        {u"  -3x", true, false, 0},  {u"\t7", true, false, 0},   {u"+0", false, true, 0},
        {u"0x10", false, false, 0},  {u"00012", true, true, 12}, {u"12.5", true, true, 12.5},
        {u"0.5", false, true, 0.5},  {u"5.", true, true, 5},     {u".5", false, true, 0.5},
        {u"-.5", false, true, -0.5}, {u"+", false, false, 0},    {u"-", false, false, 0},
        {u".", false, false, 0},     {u"", false, false, 0},     {u"1.2.3", true, false, 0},
        {u"1e5", true, false, 0},    {u"1 ", true, false, 0},    {u"- 1", false, false, 0},
        {u"99999999999999999999999", true, true, 1e23},  // a huge leading integer is still not 0
        {u"\u0663", false, false, 0},                     // only ASCII digits count
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(S(Case.Text).ToUTF8());
        EXPECT_EQ(S(Case.Text).ToBool(), Case.Flag);
        EXPECT_EQ(S(Case.Text).IsNumeric(), Case.Numeric);
        // Allows a difference of a few units in the last place, as a decimal such as 1e23 has no
        // exact double.
        EXPECT_DOUBLE_EQ(S(Case.Text).ToNumber(), Case.Number);
    }
    EXPECT_EQ(S(u"  -42abc").LeadingInteger(), -42);
    EXPECT_EQ(S(u"abc").LeadingInteger(), 0);
    // The LL suffix matters: 2147483648 is read before the minus applies and does not fit 32 bits.
    EXPECT_EQ(FString::FromInt(-2147483648LL).GetStdString(), u"-2147483648");
}

TEST(StringUtf8, ValidTextRoundTrips)
{
    // Includes the limits of valid input: F4 8F BF BF is U+10FFFF, the last code point, and ED 9F
    // BF is U+D7FF, the last before the surrogates. EF BF BD is U+FFFD itself, which must pass as
    // ordinary text.
    const char* Cases[] = {"", "plain", "h\xC3\xA9llo", "\xE2\x82\xAC 5", "\xF0\x9F\x98\x80 grin", "\xF4\x8F\xBF\xBF",
                           "\xEF\xBF\xBD", "\xED\x9F\xBF"};
    for (const char* Utf8 : Cases)
        EXPECT_EQ(FString::FromUTF8(Utf8).ToUTF8(), Utf8);
    EXPECT_EQ(FString::FromUTF8("\xF0\x9F\x98\x80").GetStdString(), u"\xD83D\xDE00");  // one pair for U+1F600
    EXPECT_EQ(FString::FromUTF8("\xF4\x8F\xBF\xBF").GetStdString(), u"\xDBFF\xDFFF");
    // The explicit length carries the text past the embedded null, where a plain literal would
    // end.
    EXPECT_EQ(FString::FromUTF8(std::string("a\0b", 3)).GetStdString(), std::u16string(u"a\0b", 3));
}

TEST(StringUtf8, BadBytesDecodeAsOneReplacementEach)
{
    struct FCase
    {
        std::string Bytes;
        std::u16string Expected;
    };
    // After a failure, decoding resumes at the very next byte. In E2 82 41 the lead fails, 82
    // fails alone, and 'A' survives. Literals are split before "A" because a hex escape would
    // otherwise take it as another digit.
    const FCase Cases[] = {
        {"\x80", u"\xFFFD"},
        {"\xFF", u"\xFFFD"},
        {"a\xC3", u"a\xFFFD"},                          // truncated at the end
        {"\xE2\x82" "A", u"\xFFFD\xFFFD" "A"},          // truncated before another character
        {"\xF0\x9F\x98!", u"\xFFFD\xFFFD\xFFFD!"},
        {"\xC0\xAF", u"\xFFFD\xFFFD"},                  // overlong
        {"\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"},
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},        // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"ok\xC3\xA9\xA9", u"ok\u00E9\xFFFD"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FString::FromUTF8(Case.Bytes).GetStdString(), Case.Expected) << testing::PrintToString(Case.Bytes);

    // Unpaired surrogates have no UTF-8 form and are written as U+FFFD.
    EXPECT_EQ(FString(std::u16string(u"\xD800")).ToUTF8(), "\xEF\xBF\xBD");
    EXPECT_EQ(FString(std::u16string(u"\xDC00" "a")).ToUTF8(), "\xEF\xBF\xBD" "a");
    // The first high surrogate is followed by another high one, so it stands alone. The second
    // pairs with 0xDC00 to make U+10000, which encodes as F0 90 80 80.
    EXPECT_EQ(FString(std::u16string(u"\xD800\xD800\xDC00")).ToUTF8(), "\xEF\xBF\xBD\xF0\x90\x80\x80");
}

TEST(MapKeys, StoringAnEqualKeyReplacesKeyAndValueInPlace)
{
    TMap<FString, int32> Map;
    Map.Add(S(u"abc"), 1);
    Map.Add(S(u"Other"), 2);
    // Equal to "abc" without case, so it takes over that entry and the map still holds two.
    Map.Add(S(u"ABC"), 3);
    EXPECT_EQ(Map.Num(), 2);
    ASSERT_NE(Map.Find(S(u"aBc")), nullptr);
    EXPECT_EQ(*Map.Find(S(u"aBc")), 3);
    ASSERT_NE(Map.FindKey(S(u"abC")), nullptr);
    EXPECT_TRUE(Map.FindKey(S(u"abC"))->Equals(S(u"ABC")));  // the later spelling
    EXPECT_EQ(*Map.Find(S(u"OTHER")), 2);
    EXPECT_EQ(Map.Find(S(u"abc ")), nullptr);
    // Adds up every exact match and does not stop at the first, so a second "ABC" entry would push
    // the sum above 3.
    int32 Seen = 0;
    for (const auto& Pair : Map)
        if (Pair.first.Equals(S(u"ABC")))
            Seen += Pair.second;
    EXPECT_EQ(Seen, 3);
    // Remove returns how many entries went.
    EXPECT_EQ(Map.Remove(S(u"ABc")), 1);
    EXPECT_FALSE(Map.Contains(S(u"abc")));
}

TEST(MathRotation, PointsAlongTheVector)
{
    struct FCase
    {
        FVector Direction;
        float Pitch;
        float Yaw;
    };
    // The horizontal length of (1, 1) is also the square root of 2, so this height gives a pitch
    // of exactly 45 degrees.
    const float Diagonal = std::sqrt(2.0f);
    // Yaw is measured from X toward Y, and length has no effect: (-3, -3, 0) gives -135. Straight
    // up or down leaves the yaw open and the zero vector leaves both open; those angles are
    // expected to be 0.
    const FCase Cases[] = {
        {{1, 0, 0}, 0, 0},          {{0, 1, 0}, 0, 90},    {{-1, 0, 0}, 0, 180},  {{0, -1, 0}, 0, -90},
        {{0, 0, 1}, 90, 0},         {{0, 0, -1}, -90, 0},  {{1, 1, 0}, 0, 45},    {{1, 1, Diagonal}, 45, 45},
        {{1, 0, -1}, -45, 0},       {{-3, -3, 0}, 0, -135}, {{0, 0, 0}, 0, 0},    {{5, 0, 0}, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Direction.X << "," << Case.Direction.Y << "," << Case.Direction.Z);
        const FRotator R = Case.Direction.Rotation();
        // The angles are in degrees and pass through float trigonometry, hence the tolerance. A
        // direction says nothing about roll, so that must be exactly zero.
        EXPECT_NEAR(R.Pitch, Case.Pitch, 1e-4);
        EXPECT_NEAR(R.Yaw, Case.Yaw, 1e-4);
        EXPECT_EQ(R.Roll, 0.0f);
    }
}
}
