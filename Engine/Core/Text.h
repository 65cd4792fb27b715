#pragma once
// FText (display text) and FName (an identifier compared without regard to case).
#include "Core/String.h"

class FText
{
public:
    FText() = default;
    static FText FromString(FString In) { FText T; T.Str = std::move(In); return T; }
    static const FText& GetEmpty() { static const FText Empty; return Empty; }
    const FString& ToString() const { return Str; }
    bool IsEmpty() const { return Str.IsEmpty(); }
    bool EqualTo(const FText& Other) const { return Str.Equals(Other.Str); }

private:
    FString Str;
};

// An interned name. Each spelling is stored once in a process-wide table; names that are equal
// without regard to case share one comparison index, decided when the spelling is first
// interned, so comparing and hashing names never looks at their text. Each name keeps the
// spelling it was made with for display. The empty name and "None" (in any case) are none.
class FName
{
public:
    FName() = default;
    FName(const TCHAR* In) : FName(std::u16string_view(In ? In : u"")) {}
    explicit FName(const FString& In) : FName(In.View()) {}
    explicit FName(std::u16string_view In);

    // The name already interned under Text (in any case), without adding it to the table;
    // false when no name of that text was ever made, so no object can bear it. The name found
    // displays as the first spelling interned.
    static bool FindExisting(std::u16string_view Text, FName& Out);

    FString ToString() const { return GetPlainString(); }
    const FString& GetPlainString() const;
    bool IsNone() const { return ComparisonIndex <= NoneComparisonIndex; }
    uint32 GetComparisonIndex() const { return ComparisonIndex; }
    uint32 GetDisplayIndex() const { return DisplayIndex; }
    friend bool operator==(const FName& A, const FName& B) { return A.ComparisonIndex == B.ComparisonIndex; }
    friend bool operator!=(const FName& A, const FName& B) { return !(A == B); }
    friend uint32 GetTypeHash(const FName& N) { return N.ComparisonIndex; }

private:
    // The table's first two entries are the empty name and "None".
    static constexpr uint32 NoneComparisonIndex = 1;
    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
};
