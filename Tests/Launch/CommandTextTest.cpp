// The console's word rules, which commands, script bodies and the asset manifest share: blanks,
// quotes and their escapes, parentheses, comments; the quoting that reads back as one word; and
// the $ substitution of script bodies.
#include "Launch/CommandText.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// Tables of input text and expected text drive the word splitter and the substitution, one test
// per row. Helpers turn either outcome, a result or a failure, into a single string, so a row
// needs one expected value and one comparison. A separate test sends words through Quote and then
// Split and expects to get them back.
struct FSplitRow
{
    const char* Name;
    const char* Line;
    // The words joined with '|', or "error: <reason>".
    const char* Expect;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// row; without it a failing row would be printed as raw bytes.
void PrintTo(const FSplitRow& Row, std::ostream* Os) { *Os << Row.Name; }

// Gives the words joined with '|' or the reason for failure. An empty word still shows, as in
// "print||x", but no words and a single empty word both give "".
std::string SplitToText(const char* Line)
{
    TArray<FString> Words;
    FString Error;
    if (!FCommandText::Split(FString::FromUTF8(Line), Words, Error))
        return "error: " + Error.ToUTF8();
    std::string Out;
    for (int32 I = 0; I < Words.Num(); ++I)
        Out += (I ? "|" : "") + Words[I].ToUTF8();
    return Out;
}

const FSplitRow SplitRows[] = {
    {"Blanks", "  call\tGameState   GetRecipeNames  ", "call|GameState|GetRecipeNames"},
    {"EmptyLine", "", ""},
    {"OnlyBlanks", " \t ", ""},
    {"QuotedWord", "call GameState IsUnlocked \"Liquid Luck\"", "call|GameState|IsUnlocked|Liquid Luck"},
    {"EmptyQuotes", "print \"\" x", "print||x"},
    {"EscapedQuote", "print \"say \\\"hi\\\"\"", "print|say \"hi\""},
    {"EscapedBackslash", "print \"a\\\\b\"", "print|a\\b"},
    {"OtherBackslashStays", "print \"a\\nb\" c\\d", "print|a\\nb|c\\d"},
    {"QuotedHash", "print \"#not a comment\"", "print|#not a comment"},
    {"QuoteAtEnd", "print \"end\"", "print|end"},
    {"BlankAfterQuote", "print \"a\"\tb", "print|a|b"},
    {"NoBlankAfterQuote", "print \"a\"b", "error: a blank must follow a closing quote"},
    {"NoBlankAfterQuoteParen", "print \"a\"(b)", "error: a blank must follow a closing quote"},
    {"UnterminatedQuote", "print \"abc", "error: unterminated quote"},
    {"EscapedQuoteDoesNotClose", "print \"abc\\\"", "error: unterminated quote"},
    {"Parentheses", "spawn Potion_cpp (X=1, Y=2, Z=3) (Pitch=0, Yaw=90, Roll=0)",
     "spawn|Potion_cpp|(X=1, Y=2, Z=3)|(Pitch=0, Yaw=90, Roll=0)"},
    {"NestedParentheses", "set A B ((X=1, Y=2), (X=3)) next", "set|A|B|((X=1, Y=2), (X=3))|next"},
    {"UnclosedParenthesis", "set A B (X=1, Y=2", "error: unbalanced parentheses"},
    {"StrayClosingParenthesis", "set A B X=1)", "error: unbalanced parentheses"},
    {"QuoteInsideParentheses", "set A B (\"a b)\", \"c\")", "set|A|B|(\"a b)\", \"c\")"},
    {"EscapeInsideEmbeddedQuote", "set A B x=\"a\\\" b\"", "set|A|B|x=\"a\\\" b\""},
    {"UnterminatedEmbeddedQuote", "set A B x=\"a b", "error: unterminated quote"},
    {"Comment", "print a # the rest", "print|a"},
    {"CommentLine", "# print a", ""},
    {"HashInsideWord", "print a#b", "print|a#b"},
};

class WordSplitter : public testing::TestWithParam<FSplitRow> {};

TEST_P(WordSplitter, GivesTheWordsOrTheReason) { EXPECT_EQ(SplitToText(GetParam().Line), GetParam().Expect); }

// The row's name becomes part of the test's name, so names must be unique within the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, WordSplitter, testing::ValuesIn(SplitRows),
                         [](const testing::TestParamInfo<FSplitRow>& Info) { return std::string(Info.param.Name); });

// What Quote gives reads back through Split as the one word it was.
TEST(WordQuoting, EveryWordReadsBackAsItself)
{
    // Nearly every word would be lost, split or rejected if written bare: "" would vanish, "#tag"
    // would be a comment and "a)b" would be unbalanced.
    const char* const Words[] = {"plain", "", "Moon Dew", "say \"hi\"", "a\\b", "#tag", "(X=1)", "a)b", "tab\there", "\\\""};
    for (const char* Word : Words)
    {
        const FString Quoted = FCommandText::Quote(FString::FromUTF8(Word));
        TArray<FString> Back;
        FString Error;
        ASSERT_TRUE(FCommandText::Split(Quoted, Back, Error)) << Word << ": " << Error.ToUTF8();
        // Asserted because Back[0] is read next.
        ASSERT_EQ(Back.Num(), 1) << Word;
        EXPECT_EQ(Back[0].ToUTF8(), Word);
    }
    // Quotes are added only when the word needs them.
    EXPECT_EQ(FCommandText::Quote(TEXT("plain")).ToUTF8(), "plain");
    EXPECT_EQ(FCommandText::Quote(TEXT("Moon Dew")).ToUTF8(), "\"Moon Dew\"");
}

struct FSubstituteRow
{
    const char* Name;
    const char* Word;
    const char* Expect;  // the word, or "error: <reason>"
};

// A name runs over letters, digits and underscores, so "$Times_2" asks for Times_2 and not Times.
// "$$" gives one plain dollar and is taken first: "$$$Times" is "$" followed by the value "3". A
// dollar with no name after it stays.
const FSubstituteRow SubstituteRows[] = {
    {"Self", "$self", "/Game/Maps/Shop.Kettle"},
    {"WithinAWord", "in$Times.", "in3."},
    {"TwoNames", "$Times$Times", "33"},
    {"NameWithBlanks", "[$Ingred]", "[Frost Lily]"},
    {"Dollars", "$$self", "$self"},
    {"DollarsThenName", "$$$Times", "$3"},
    {"LoneDollar", "$", "$"},
    {"DollarBeforePunctuation", "a$-b $", "a$-b $"},
    {"UnderscoreIsPartOfTheName", "$Times_2", "error: no parameter named $Times_2"},
    {"UnknownName", "$Nope", "error: no parameter named $Nope"},
};

void PrintTo(const FSubstituteRow& Row, std::ostream* Os) { *Os << Row.Name; }

class Substitution : public testing::TestWithParam<FSubstituteRow> {};

TEST_P(Substitution, ReplacesKnownNames)
{
    // Returning false marks the name as unknown, which makes Substitute fail with an error that
    // quotes it.
    auto Lookup = [](const FString& Name, FString& Value) {
        if (Name == TEXT("self"))
            Value = TEXT("/Game/Maps/Shop.Kettle");
        else if (Name == TEXT("Times"))
            Value = TEXT("3");
        else if (Name == TEXT("Ingred"))
            Value = TEXT("Frost Lily");
        else
            return false;
        return true;
    };
    FString Out, Error;
    const std::string Got = FCommandText::Substitute(FString::FromUTF8(GetParam().Word), Lookup, Out, Error)
                                ? Out.ToUTF8()
                                : "error: " + Error.ToUTF8();
    EXPECT_EQ(Got, GetParam().Expect);
}

INSTANTIATE_TEST_SUITE_P(Rows, Substitution, testing::ValuesIn(SubstituteRows),
                         [](const testing::TestParamInfo<FSubstituteRow>& Info) { return std::string(Info.param.Name); });
}
