/*
 * Turns property values into text and back, with the Kind of an FPropertyType choosing how the raw
 * memory behind a value pointer is read or written. ExportText reads the value and builds the
 * text, and ImportText parses text and writes the value only once the whole text has been
 * accepted. Arrays recurse through Inner in both directions: ExportText quotes textual elements
 * with QuoteText, and ImportText takes the list apart with SplitList, which leaves the quotes on
 * for Unquote to remove. The helpers in the unnamed namespace keep no state, and report failure by
 * returning false. Object and class values travel as names and are looked up again on import, so
 * what they refer to must exist by then.
 */
#include "CoreUObject/PropertyType.h"
#include "CoreUObject/Class.h"
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
// Out may be overwritten even when the result is false, so callers look at the result first.
// strtod also accepts words such as "inf" and "nan", which is why both callers test for a finite
// value afterwards.
bool ParseDouble(const FString& Text, double& Out)
{
    // Trimmed because strtod skips leading blanks but stops at trailing ones, and End would then
    // fall short of the end of the text.
    const std::string S = Text.TrimStartAndEnd().ToUTF8();
    if (S.empty())
        return false;
    char* End = nullptr;
    // The C library sets errno on a range error but does not clear it on success; an ERANGE left
    // by an earlier call would make a good number fail.
    errno = 0;
    Out = std::strtod(S.c_str(), &End);
    // The whole text: a NUL unit inside it would end the C library's reading early.
    return End == S.c_str() + S.size() && errno != ERANGE;
}

// Min and Max are both allowed values. Out is written only on success. The base is fixed at 10, so
// "010" is ten, and "0x10" fails because reading stops at the x.
bool ParseInteger(const FString& Text, int64 Min, int64 Max, int64& Out)
{
    const std::string S = Text.TrimStartAndEnd().ToUTF8();
    if (S.empty())
        return false;
    char* End = nullptr;
    errno = 0;
    const long long V = std::strtoll(S.c_str(), &End, 10);
    // The range is tested on the 64-bit value, before a caller narrows it: with Max 255, "300" is
    // refused here instead of wrapping to 44.
    if (End != S.c_str() + S.size() || errno == ERANGE || V < Min || V > Max)
        return false;
    Out = V;
    return true;
}

// A quoted string loses its quotes and escapes; anything else stays as it is.
bool Unquote(const FString& In, FString& Out)
{
    // The quote must be the very first unit; text with a blank before the quote counts as unquoted
    // and is kept whole, quotes included.
    if (In.Len() < 1 || In[0] != u'"')
    {
        Out = In;
        return true;
    }
    Out.Reset();
    for (int32 I = 1; I < In.Len(); ++I)
    {
        // A backslash makes the next unit literal, whatever it is: \" gives a quote and \n gives
        // the letter n. An unescaped quote ends the text and must be the last unit, so "a"b with
        // anything after the closing quote fails.
        if (In[I] == u'\\' && I + 1 < In.Len())
            Out += In[++I];
        else if (In[I] == u'"')
            return I == In.Len() - 1;
        else
            Out += In[I];
    }
    // Reached when no closing quote was found, including when the last quote was escaped.
    return false;
}

// Splits "(a,b,(c,d),"e,f")" into its top-level items; false when not parenthesised or unbalanced.
bool SplitList(const FString& Text, TArray<FString>& Items)
{
    const FString T = Text.TrimStartAndEnd();
    if (T.Len() < 2 || T[0] != u'(' || T[T.Len() - 1] != u')')
        return false;
    int32 Depth = 0;
    bool bQuoted = false;
    FString Current;
    for (int32 I = 1; I < T.Len() - 1; ++I)
    {
        const TCHAR C = T[I];
        if (bQuoted)
        {
            Current += C;
            // An escaped unit is copied together with its backslash, so that \" does not end the
            // quoted part and Unquote still finds the escape later.
            if (C == u'\\' && I + 1 < T.Len() - 1) Current += T[++I];
            else if (C == u'"') bQuoted = false;
            continue;
        }
        // The test for ')' also lowers Depth. As long as Depth stays at zero or above, the bracket
        // falls through to be added to Current like any other unit, so a nested list such as (c,d)
        // reaches the caller whole, with its own parentheses.
        if (C == u'"') bQuoted = true;
        else if (C == u'(') ++Depth;
        else if (C == u')' && --Depth < 0) return false;
        else if (C == u',' && Depth == 0)
        {
            Items.Add(Current.TrimStartAndEnd());
            Current.Reset();
            continue;
        }
        Current += C;
    }
    if (Depth != 0 || bQuoted)
        return false;
    const FString Last = Current.TrimStartAndEnd();
    // "()" is an empty list, not a list of one empty item. Once a comma has been seen the last
    // item counts even when empty, so "(a,)" gives two items.
    if (!Last.IsEmpty() || !Items.IsEmpty())
        Items.Add(Last);
    return true;
}

// Reads "(X=1,Y=2,Z=3)" (keys in any order and case) or "1,2,3" into Count floats.
bool ParseFields(const FString& Text, std::initializer_list<const TCHAR*> Keys, float* Out, FString& OutError)
{
    // Returns false with OutError untouched when the text cannot be split at all; the caller then
    // supplies a general message.
    TArray<FString> Items;
    const FString T = Text.TrimStartAndEnd();
    // A bare "1,2,3" fails the first split for lack of parentheses and is split again as
    // "(1,2,3)".
    if (!SplitList(T, Items) && !SplitList(TEXT("(") + T + TEXT(")"), Items))
        return false;
    if (Items.Num() != int32(Keys.size()))
    {
        OutError = TEXT("expected ") + FString::FromInt(int64(Keys.size())) + TEXT(" values");
        return false;
    }
    // One entry for each slot, so Keys may hold at most four names. The item count equals the key
    // count and no slot may be filled twice, so success means that every slot of Out was written.
    bool bSeen[4] = {false, false, false, false};
    for (int32 I = 0; I < Items.Num(); ++I)
    {
        // An item without a key takes the slot of its position. "(X=1,2,Z=3)" is therefore
        // accepted, while "(Y=1,2,Z=3)" is refused because its second item lands on slot 1, which
        // Y has already filled.
        int32 Slot = I;
        FString Value = Items[I];
        int32 Eq = INDEX_NONE;
        if (Value.FindChar(u'=', Eq))
        {
            const FString Key = Value.Left(Eq).TrimStartAndEnd();
            Slot = -1;
            int32 K = 0;
            for (const TCHAR* Candidate : Keys)
            {
                if (Key == Candidate) Slot = K;
                ++K;
            }
            if (Slot < 0)
            {
                OutError = TEXT("unknown field ") + Key;
                return false;
            }
            Value = Value.Mid(Eq + 1);
        }
        double D = 0;
        // Tested after narrowing to float, because 1e39 fits a double but not a float.
        if (!ParseDouble(Value, D) || !std::isfinite(float(D)) || bSeen[Slot])
        {
            OutError = TEXT("bad number ") + Value;
            return false;
        }
        bSeen[Slot] = true;
        Out[Slot] = float(D);
    }
    return true;
}

// Writes the keyed form that ParseFields reads. Values is stepped along with Keys and must hold at
// least as many entries.
FString Fields(std::initializer_list<const TCHAR*> Keys, std::initializer_list<float> Values)
{
    FString Out(TEXT("("));
    auto V = Values.begin();
    bool bFirst = true;
    for (const TCHAR* K : Keys)
    {
        if (!bFirst) Out += TEXT(",");
        bFirst = false;
        Out += FString(K) + TEXT("=") + FString::SanitizeFloat(*V++);
    }
    return Out + TEXT(")");
}

FString StripObjectWrapper(const FString& Text)
{
    // Class'/Path.Name' → /Path.Name
    int32 Quote = INDEX_NONE;
    // The last condition makes sure the opening quote is not the closing one, so text with a
    // single quote at its end stays as it is. For C'/P.N' the length is 7 and Quote is 1, so
    // Mid(2, 4) gives /P.N.
    if (Text.EndsWith(TEXT("'")) && Text.FindChar(u'\'', Quote) && Quote < Text.Len() - 1)
        return Text.Mid(Quote + 1, Text.Len() - Quote - 2);
    return Text;
}
}

// The counterpart of Unquote: quotes and backslashes get a backslash in front, so a"b becomes
// "a\"b".
FString FPropertyType::QuoteText(const FString& Text)
{
    FString Out(TEXT("\""));
    for (int32 I = 0; I < Text.Len(); ++I)
    {
        if (Text[I] == u'"' || Text[I] == u'\\')
            Out += u'\\';
        Out += Text[I];
    }
    return Out + TEXT("\"");
}

// Also used by ImportText to say in its error messages what was expected. An array names its
// element type by recursion.
FString FPropertyType::GetTypeName() const
{
    switch (Kind)
    {
    case EPropertyKind::Bool: return TEXT("bool");
    case EPropertyKind::Byte: return TEXT("uint8");
    case EPropertyKind::Int: return TEXT("int32");
    case EPropertyKind::Float: return TEXT("float");
    case EPropertyKind::Double: return TEXT("double");
    case EPropertyKind::String: return TEXT("FString");
    case EPropertyKind::Name: return TEXT("FName");
    case EPropertyKind::Text: return TEXT("FText");
    case EPropertyKind::Vector: return TEXT("FVector");
    case EPropertyKind::Rotator: return TEXT("FRotator");
    case EPropertyKind::LinearColor: return TEXT("FLinearColor");
    case EPropertyKind::Enum: return GetEnum()->GetName();
    case EPropertyKind::Object: return GetMetaClass()->GetName() + TEXT("*");
    case EPropertyKind::Class: return TEXT("TSubclassOf<") + GetMetaClass()->GetName() + TEXT(">");
    case EPropertyKind::Array: return TEXT("TArray<") + Inner->GetTypeName() + TEXT(">");
    }
    return FString();
}

// Value must point to a constructed value of exactly the type Kind stands for, since each case
// casts it without a check. Text kinds come out bare here; only as array elements are they quoted.
FString FPropertyType::ExportText(const void* Value) const
{
    switch (Kind)
    {
    case EPropertyKind::Bool: return *static_cast<const bool*>(Value) ? TEXT("True") : TEXT("False");
    case EPropertyKind::Byte: return FString::FromInt(*static_cast<const uint8*>(Value));
    case EPropertyKind::Int: return FString::FromInt(*static_cast<const int32*>(Value));
    case EPropertyKind::Float: return FString::SanitizeFloat(*static_cast<const float*>(Value));
    case EPropertyKind::Double: return FString::SanitizeFloat(*static_cast<const double*>(Value));
    case EPropertyKind::String: return *static_cast<const FString*>(Value);
    case EPropertyKind::Name: return static_cast<const FName*>(Value)->ToString();
    case EPropertyKind::Text: return static_cast<const FText*>(Value)->ToString();
    case EPropertyKind::Vector:
    {
        const FVector& V = *static_cast<const FVector*>(Value);
        return Fields({TEXT("X"), TEXT("Y"), TEXT("Z")}, {V.X, V.Y, V.Z});
    }
    case EPropertyKind::Rotator:
    {
        const FRotator& R = *static_cast<const FRotator*>(Value);
        return Fields({TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")}, {R.Pitch, R.Yaw, R.Roll});
    }
    case EPropertyKind::LinearColor:
    {
        const FLinearColor& C = *static_cast<const FLinearColor*>(Value);
        return Fields({TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A")}, {C.R, C.G, C.B, C.A});
    }
    case EPropertyKind::Enum:
    {
        // Enum values are stored in one byte. A value without a name is written as its number.
        const int64 V = *static_cast<const uint8*>(Value);
        const FString Short = GetEnum()->GetShortNameByValue(V);
        return Short.IsEmpty() ? FString::FromInt(V) : Short;
    }
    case EPropertyKind::Object:
    {
        const UObject* Obj = *static_cast<UObject* const*>(Value);
        return Obj ? Obj->GetPathName() : FString(TEXT("None"));
    }
    case EPropertyKind::Class:
    {
        // The stored class, read through the raw slot: TSubclassOf holds one pointer.
        const UClass* C = *static_cast<UClass* const*>(Value);
        return C ? C->GetName() : FString(TEXT("None"));
    }
    case EPropertyKind::Array:
    {
        FString Out(TEXT("("));
        const int32 N = ArrayNum(Value);
        for (int32 I = 0; I < N; ++I)
        {
            if (I) Out += TEXT(",");
            // ArrayAt is given a non-const pointer, but the element is only read.
            const void* Element = ArrayAt(const_cast<void*>(Value), I);
            // Without quotes, a comma or parenthesis inside a text element would be taken for list
            // structure by SplitList. Nested arrays need none, because their own parentheses keep
            // them together.
            const bool bText = Inner->Kind == EPropertyKind::String || Inner->Kind == EPropertyKind::Name ||
                               Inner->Kind == EPropertyKind::Text;
            Out += bText ? QuoteText(Inner->ExportText(Element)) : Inner->ExportText(Element);
        }
        return Out + TEXT(")");
    }
    }
    return FString();
}

// On failure Value keeps what it held, whichever Kind it is. Value must already be constructed,
// since the cases assign to it.
bool FPropertyType::ImportText(const FString& Text, void* Value, FString& OutError) const
{
    switch (Kind)
    {
    case EPropertyKind::Bool:
    {
        const FString T = Text.TrimStartAndEnd();
        for (const TCHAR* Yes : {TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1")})
            if (T == Yes) { *static_cast<bool*>(Value) = true; return true; }
        for (const TCHAR* No : {TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0")})
            if (T == No) { *static_cast<bool*>(Value) = false; return true; }
        OutError = TEXT("expected True or False, got '") + Text + TEXT("'");
        return false;
    }
    case EPropertyKind::Byte:
    case EPropertyKind::Int:
    {
        int64 V = 0;
        const bool bByte = Kind == EPropertyKind::Byte;
        if (!ParseInteger(Text, bByte ? 0 : INT32_MIN, bByte ? 255 : INT32_MAX, V))
        {
            OutError = TEXT("expected ") + GetTypeName() + TEXT(", got '") + Text + TEXT("'");
            return false;
        }
        if (bByte) *static_cast<uint8*>(Value) = uint8(V);
        else *static_cast<int32*>(Value) = int32(V);
        return true;
    }
    case EPropertyKind::Float:
    case EPropertyKind::Double:
    {
        double D = 0;
        // Values too large for the type, infinities and NaN are no numbers a property can hold.
        const bool bFinite = ParseDouble(Text, D) && std::isfinite(Kind == EPropertyKind::Float ? double(float(D)) : D);
        if (!bFinite)
        {
            OutError = TEXT("expected a number, got '") + Text + TEXT("'");
            return false;
        }
        if (Kind == EPropertyKind::Float) *static_cast<float*>(Value) = float(D);
        else *static_cast<double*>(Value) = D;
        return true;
    }
    case EPropertyKind::String:
    case EPropertyKind::Name:
    case EPropertyKind::Text:
    {
        // The text is not trimmed here, unlike for the other kinds, so blanks around a lone string
        // are part of it. Array elements arrive already trimmed by SplitList, and keep outer
        // blanks only inside quotes.
        FString S;
        if (!Unquote(Text, S))
        {
            OutError = TEXT("unterminated quoted text");
            return false;
        }
        if (Kind == EPropertyKind::String) *static_cast<FString*>(Value) = S;
        else if (Kind == EPropertyKind::Name) *static_cast<FName*>(Value) = FName(S);
        else *static_cast<FText*>(Value) = FText::FromString(S);
        return true;
    }
    case EPropertyKind::Vector:
    case EPropertyKind::Rotator:
    case EPropertyKind::LinearColor:
    {
        // Sized for the four colour channels; vectors and rotators use the first three. Slots
        // follow the order of the keys passed, which must match the constructor arguments below.
        float F[4] = {0, 0, 0, 0};
        bool bOk = false;
        if (Kind == EPropertyKind::Vector) bOk = ParseFields(Text, {TEXT("X"), TEXT("Y"), TEXT("Z")}, F, OutError);
        else if (Kind == EPropertyKind::Rotator) bOk = ParseFields(Text, {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")}, F, OutError);
        else bOk = ParseFields(Text, {TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A")}, F, OutError);
        if (!bOk)
        {
            if (OutError.IsEmpty()) OutError = TEXT("expected ") + GetTypeName() + TEXT(", got '") + Text + TEXT("'");
            return false;
        }
        if (Kind == EPropertyKind::Vector) *static_cast<FVector*>(Value) = FVector(F[0], F[1], F[2]);
        else if (Kind == EPropertyKind::Rotator) *static_cast<FRotator*>(Value) = FRotator(F[0], F[1], F[2]);
        else *static_cast<FLinearColor*>(Value) = FLinearColor(F[0], F[1], F[2], F[3]);
        return true;
    }
    case EPropertyKind::Enum:
    {
        const UEnum* E = GetEnum();
        int64 V = E->GetValueByNameString(Text.TrimStartAndEnd());
        // Tested before the value is narrowed: INDEX_NONE is -1 and would otherwise be stored as
        // 255.
        if (V == INDEX_NONE)
        {
            OutError = TEXT("'") + Text + TEXT("' is not a value of ") + E->GetName();
            return false;
        }
        *static_cast<uint8*>(Value) = uint8(V);
        return true;
    }
    case EPropertyKind::Object:
    {
        const FString T = Text.TrimStartAndEnd();
        // "None" is what ExportText writes for a null reference; empty text clears the reference
        // as well.
        if (T == TEXT("None") || T.IsEmpty())
        {
            *static_cast<UObject**>(Value) = nullptr;
            return true;
        }
        // The class name in front of a quoted path is dropped without being compared; the
        // property's own meta class decides what may be found.
        UObject* Obj = StaticFindObject(GetMetaClass(), StripObjectWrapper(T));
        if (!Obj)
        {
            OutError = TEXT("no ") + GetMetaClass()->GetName() + TEXT(" named '") + T + TEXT("'");
            return false;
        }
        *static_cast<UObject**>(Value) = Obj;
        return true;
    }
    case EPropertyKind::Class:
    {
        const FString T = StripObjectWrapper(Text.TrimStartAndEnd());
        if (T == TEXT("None") || T.IsEmpty())
        {
            *static_cast<UClass**>(Value) = nullptr;
            return true;
        }
        int32 Dot = INDEX_NONE;
        // Classes are looked up by bare name, so a path loses everything up to the dot:
        // "/Script/Game.Pawn" has its dot at 12, and Mid(13) gives "Pawn".
        const FString Name = T.FindChar(u'.', Dot) ? T.Mid(Dot + 1) : T;
        UClass* C = FClassRegistry::FindClass(Name);
        if (!C || !C->IsChildOf(GetMetaClass()))
        {
            OutError = TEXT("no class '") + T + TEXT("' derived from ") + GetMetaClass()->GetName();
            return false;
        }
        *static_cast<UClass**>(Value) = C;
        return true;
    }
    case EPropertyKind::Array:
    {
        TArray<FString> Items;
        if (!SplitList(Text, Items))
        {
            OutError = TEXT("expected a list in parentheses, got '") + Text + TEXT("'");
            return false;
        }
        // Read into a scratch array first so that a bad element changes nothing.
        std::unique_ptr<uint8[]> Scratch = std::make_unique<uint8[]>(size_t(Size) + size_t(Align));
        // Rounds the address up to a multiple of Align: with Align 8, address 20 becomes (20 + 7)
        // / 8 * 8 = 24. The shift is at most Align - 1 bytes, which the extra Align bytes of
        // Scratch cover.
        void* Temp = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(Scratch.get()) + uintptr_t(Align) - 1) /
                                             uintptr_t(Align) * uintptr_t(Align));
        // The scratch bytes hold no array until this runs, and the elements must exist before
        // ImportText assigns to them, hence construct, resize, then read.
        Construct(Temp);
        ArrayResize(Temp, Items.Num());
        bool bOk = true;
        // Stops at the first bad element, so that OutError keeps the message about that one.
        for (int32 I = 0; I < Items.Num() && bOk; ++I)
            bOk = Inner->ImportText(Items[I], ArrayAt(Temp, I), OutError);
        if (bOk)
            Copy(Value, Temp);
        // Needed on success and failure alike: Scratch frees only the raw bytes, not what the
        // temporary array and its elements own.
        Destruct(Temp);
        return bOk;
    }
    }
    // Reached only by a Kind with no case above; OutError is then left as it was.
    return false;
}
