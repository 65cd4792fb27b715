/*
 * Splits a line into words and turns values back into text that Split can read again. Split goes
 * through the line once: a word that starts with a quote is decoded, while any other word is kept
 * character for character. Quote and ExportValue are the way back, so Quote's test for needing
 * quotes has to follow Split's rules.
 */
#include "Launch/CommandText.h"

bool FCommandText::Split(const FString& Line, TArray<FString>& OutWords, FString& OutError)
{
    OutWords.Reset();
    const int32 N = Line.Len();
    int32 I = 0;
    while (true)
    {
        while (I < N && FChar::IsWhitespace(Line[I]))
            ++I;
        // A # counts only here, where a word would begin: a#b is one word, while a #b is the word
        // a and a comment.
        if (I >= N || Line[I] == u'#')
            return true;
        FString Word;
        if (Line[I] == u'"')
        {
            bool bClosed = false;
            for (++I; I < N; ++I)
            {
                // The backslash drops out only before a quote or another backslash; before any
                // other character it stays in the word.
                if (Line[I] == u'\\' && I + 1 < N && (Line[I + 1] == u'"' || Line[I + 1] == u'\\'))
                    Word += Line[++I];
                else if (Line[I] == u'"')
                {
                    bClosed = true;
                    ++I;
                    break;
                }
                else
                    Word += Line[I];
            }
            if (!bClosed)
            {
                OutError = TEXT("unterminated quote");
                return false;
            }
            if (I < N && !FChar::IsWhitespace(Line[I]))
            {
                OutError = TEXT("a blank must follow a closing quote");
                return false;
            }
            OutWords.Add(Word);
            continue;
        }
        int32 Depth = 0;
        bool bQuoted = false;
        for (; I < N; ++I)
        {
            const TCHAR C = Line[I];
            // Inner quotes and backslashes stay in the word, so (Name="a) b") arrives whole, its
            // quoted parenthesis uncounted.
            if (bQuoted)
            {
                Word += C;
                if (C == u'\\' && I + 1 < N)
                    Word += Line[++I];
                else if (C == u'"')
                    bQuoted = false;
                continue;
            }
            if (Depth == 0 && FChar::IsWhitespace(C))
                break;
            if (C == u'"')
                bQuoted = true;
            else if (C == u'(')
                ++Depth;
            else if (C == u')' && --Depth < 0)
            {
                OutError = TEXT("unbalanced parentheses");
                return false;
            }
            Word += C;
        }
        if (bQuoted)
        {
            OutError = TEXT("unterminated quote");
            return false;
        }
        if (Depth != 0)
        {
            OutError = TEXT("unbalanced parentheses");
            return false;
        }
        OutWords.Add(Word);
    }
}

FString FCommandText::Quote(const FString& Word)
{
    // Backslashes alone need no quoting, since Split leaves them as they are in an unquoted word.
    bool bNeeds = Word.IsEmpty() || Word[0] == u'#';
    for (int32 I = 0; I < Word.Len() && !bNeeds; ++I)
        bNeeds = FChar::IsWhitespace(Word[I]) || Word[I] == u'"' || Word[I] == u'(' || Word[I] == u')';
    return bNeeds ? FPropertyType::QuoteText(Word) : Word;
}

FString FCommandText::ExportValue(const FPropertyType& Type, const void* Value)
{
    const FString Text = Type.ExportText(Value);
    const bool bText = Type.Kind == EPropertyKind::String || Type.Kind == EPropertyKind::Name || Type.Kind == EPropertyKind::Text;
    return bText ? Quote(Text) : Text;
}
