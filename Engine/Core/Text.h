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

class FName
{
public:
    FName() = default;
    FName(const TCHAR* In) : Str(In) {}
    explicit FName(FString In) : Str(std::move(In)) {}
    FString ToString() const { return Str; }
    const FString& GetPlainString() const { return Str; }
    bool IsNone() const { return Str.IsEmpty() || Str == TEXT("None"); }
    friend bool operator==(const FName& A, const FName& B) { return A.Str == B.Str; }
    friend bool operator!=(const FName& A, const FName& B) { return !(A == B); }
    friend uint32 GetTypeHash(const FName& N) { return GetTypeHash(N.Str); }

private:
    FString Str;
};
