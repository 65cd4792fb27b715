#pragma once
// The console's word rules, shared by commands, script-class event bodies and the asset
// manifest: words are separated by blanks; "..." quotes a word (\" and \\ inside); parentheses
// keep a value such as (X=1, Y=2, Z=3) in one word; a word starting with # starts a comment.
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
};
