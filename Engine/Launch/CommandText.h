#pragma once
// The console's word rules, shared by commands, script-class event bodies and the asset
// manifest: words are separated by blanks; "..." quotes a word (\" and \\ inside); parentheses
// keep a value such as (X=1, Y=2, Z=3) in one word; a word starting with # starts a comment.
// Script bodies also replace $Name within a word.
#include "Core/Array.h"
#include "CoreUObject/PropertyType.h"

struct FCommandText
{
    // False with a reason for an unterminated quote or unbalanced parentheses.
    static bool Split(const FString& Line, TArray<FString>& OutWords, FString& OutError);
    // A word as the console would read it back: quoted when empty or holding blanks, quotes,
    // parentheses or a leading #.
    static FString Quote(const FString& Word);
    // The text form of a value for printing: the reflection's export, with text values quoted
    // when they would not read back as one word.
    static FString ExportValue(const FPropertyType& Type, const void* Value);
    // Replaces $Name in Word through Lookup(Name, Value) ($$ is a plain $, and a $ that no
    // name follows stays); false for a name Lookup lacks.
    template <typename FLookup>
    static bool Substitute(const FString& Word, FLookup&& Lookup, FString& Out, FString& OutError);
};

template <typename FLookup>
bool FCommandText::Substitute(const FString& Word, FLookup&& Lookup, FString& Out, FString& OutError)
{
    Out.Reset();
    for (int32 I = 0; I < Word.Len(); ++I)
    {
        if (Word[I] != u'$')
        {
            Out += Word[I];
            continue;
        }
        if (I + 1 < Word.Len() && Word[I + 1] == u'$')
        {
            Out += u'$';
            ++I;
            continue;
        }
        int32 End = I + 1;
        while (End < Word.Len() && (FChar::IsDigit(Word[End]) || (Word[End] >= u'A' && Word[End] <= u'Z') ||
                                    (Word[End] >= u'a' && Word[End] <= u'z') || Word[End] == u'_'))
            ++End;
        if (End == I + 1)
        {
            Out += u'$';
            continue;
        }
        const FString Name = Word.Mid(I + 1, End - I - 1);
        FString Value;
        if (!Lookup(Name, Value))
        {
            OutError = TEXT("no parameter named $") + Name;
            return false;
        }
        Out += Value;
        I = End - 1;
    }
    return true;
}

