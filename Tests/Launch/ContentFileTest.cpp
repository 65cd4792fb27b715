// The sectioned text that config files, levels and script classes share: comments, section
// headers, Key=Value entries, +Key lists, keys given twice, and the raw lines of event bodies.
#include "LaunchFixture.h"
#include "Launch/ContentFile.h"

namespace
{
// Each section as "[Kind Name] Key=Value +Key=Value 'raw line'@line", sections joined by " / ".
std::string ParseToText(const char* Text)
{
    FContentFile File;
    FString Error;
    // The list names the section kinds whose bodies are kept as raw lines. Under [Event Tick] the
    // line "print a=b" therefore stays whole instead of being split at its '='.
    if (!FContentFile::Parse(FString::FromUTF8(Text), TEXT("Config/Test.ini"), {TEXT("Event")}, File, Error))
        return Utf8(Error);
    FString Out;
    for (int32 I = 0; I < File.Sections.Num(); ++I)
    {
        const FContentSection& S = File.Sections[I];
        // The blank belongs to the name, so a section without one prints as "[A]@1" and not "[A
        // ]@1".
        Out += (I ? TEXT(" / [") : TEXT("[")) + S.Kind + (S.Name.IsEmpty() ? FString() : TEXT(" ") + S.Name) + TEXT("]@") +
               FString::FromInt(S.Line);
        // The '+' has to show, because it changes the rule for repeats: K=1 then +K=2 gives two
        // entries, while K=1 then K=2 is an error.
        for (const FContentEntry& E : S.Entries)
            Out += TEXT(" ") + FString(E.bAppend ? TEXT("+") : TEXT("")) + E.Key + TEXT("=") + E.Value + TEXT("@") + FString::FromInt(E.Line);
        for (const FContentLine& L : S.RawLines)
            Out += TEXT(" '") + L.Text + TEXT("'@") + FString::FromInt(L.Line);
    }
    return Utf8(Out);
}

// An entry splits at its first '=' and the rest is value, so "Text=a = b ; c # d" keeps its ';'
// and '#'; these begin a comment only at the start of a line, after any blanks. A key may repeat
// in another section but not in its own unless it is appended. Blank and comment lines count
// towards the line numbers.
const FReaderRow Rows[] = {
    {"Entries", "[Level]\nGameMode = BP_Mode \nPlayer=Hero\n", "[Level]@1 GameMode=BP_Mode@2 Player=Hero@3"},
    {"NameAfterKind", "[Actor   Big Sign ]\n", "[Actor Big Sign]@1"},
    {"ValueIsTheRestOfTheLine", "[A]\nText=a = b ; c # d\n", "[A]@1 Text=a = b ; c # d@2"},
    {"EmptyValue", "[A]\nText=\n", "[A]@1 Text=@2"},
    {"CommentsAndBlankLines", "; one\n# two\n\n   \n[A]\n  ; three\nK=1\n", "[A]@5 K=1@7"},
    {"CarriageReturns", "[A]\r\nK=1\r\n\r\nL=2", "[A]@1 K=1@2 L=2@4"},
    {"AppendedList", "[A]\n+M=1\n + M = 2\n", "[A]@1 +M=1@2 +M=2@3"},
    {"SameKeyInTwoSections", "[A]\nK=1\n[B]\nK=2\n", "[A]@1 K=1@2 / [B]@3 K=2@4"},
    {"RawSectionKeepsItsLines", "[Event Tick]\nprint a=b\n  # kept out\ncall $self X\n[A]\nK=1\n",
     "[Event Tick]@1 'print a=b'@2 'call $self X'@4 / [A]@5 K=1@6"},
    {"KeyTwice", "[A]\nK=1\n\nK=2\n", "Config/Test.ini:4: 'K' is already set on line 2"},
    {"KeyThenAppended", "[A]\nK=1\n+K=2\n", "[A]@1 K=1@2 +K=2@3"},
    {"UnclosedHeader", "[A]\nK=1\n[Actor Sign\n", "Config/Test.ini:3: a section header ends with ']'"},
    {"EmptyHeader", "[  ]\n", "Config/Test.ini:1: empty section header"},
    {"EntryBeforeAnySection", "# intro\nK=1\n[A]\n", "Config/Test.ini:2: expected a [section] header first"},
    {"LineWithoutEquals", "[A]\nK 1\n", "Config/Test.ini:2: expected Key=Value, got 'K 1'"},
    {"EmptyKey", "[A]\n=1\n", "Config/Test.ini:2: expected Key=Value, got '=1'"},
    {"KeyWithBlank", "[A]\nMy Key=1\n", "Config/Test.ini:2: expected Key=Value, got 'My Key=1'"},
    {"KeyStartingWithDigit", "[A]\n1K=1\n", "Config/Test.ini:2: expected Key=Value, got '1K=1'"},
    {"LonePlus", "[A]\n+=1\n", "Config/Test.ini:2: expected Key=Value, got '+=1'"},
};

class ContentFileRules : public testing::TestWithParam<FReaderRow> {};

TEST_P(ContentFileRules, ReadsOrNamesTheLine) { EXPECT_EQ(ParseToText(GetParam().Text), GetParam().Expect); }

INSTANTIATE_TEST_SUITE_P(Rows, ContentFileRules, testing::ValuesIn(Rows), RowName);

// The rows above run under the suite name Rows/ContentFileRules, so a plain TEST can use the bare
// name without mixing two fixture classes in one suite.
TEST(ContentFileRules, AnUnreadableFileIsNamed)
{
    FContentFile File;
    FString Error;
    // The first path is the one opened, the second the one shown in errors. They differ here so
    // that the check below proves which of them is reported; no line number follows, as no line
    // was read.
    EXPECT_FALSE(FContentFile::Load(TEXT("/nonexistent/Brewhollow/Test.level"), TEXT("Content/Maps/Test.level"), {}, File, Error));
    EXPECT_EQ(Utf8(Error), "Content/Maps/Test.level: cannot be read");
}
}
