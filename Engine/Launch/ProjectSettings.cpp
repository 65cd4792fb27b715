/*
 * Reads the project's ini files into FProjectSettings and refuses sections and keys it does not
 * know. Load and LoadText both end in Apply, which checks each section against the file it stands
 * in and passes its entries to ApplyEntry, where the key is checked and the value converted and
 * stored. The KnownSettings table drives both checks. An error travels up as a bare reason until
 * Apply adds file and line. Entries take effect one by one, so those before a failing line are
 * already stored.
 */
#include "Launch/ProjectSettings.h"
#include "Launch/ContentFile.h"
#include <cmath>
#include <filesystem>

namespace
{
bool ReadNumber(const FString& Text, double& Out)
{
    if (!Text.IsNumeric())
        return false;
    Out = Text.ToNumber();
    return true;
}

// (ActionName="Menu",Key=M): both fields, nothing else.
bool ParseActionMapping(const FString& Value, FInputActionKeyMapping& Out, FString& OutError)
{
    const FString T = Value.TrimStartAndEnd();
    if (T.Len() < 2 || T[0] != u'(' || T[T.Len() - 1] != u')')
    {
        OutError = TEXT("expected (ActionName=\"Name\",Key=Key), got '") + Value + TEXT("'");
        return false;
    }
    const FString Inner = T.Mid(1, T.Len() - 2);
    bool bAction = false, bKey = false;
    int32 Start = 0;
    // The bound is <= so that an empty field after a trailing comma is still seen and refused: in
    // 'Key=M,' the comma is at 5, Start becomes 6, equal to the length, and one more round runs.
    // For 'Key=M' Start also becomes 6, but the length is 5 and the loop ends.
    while (Start <= Inner.Len())
    {
        int32 End = Start;
        bool bQuoted = false;
        // A comma inside quotes does not end the field, so "A,B" stays one value.
        while (End < Inner.Len() && (bQuoted || Inner[End] != u','))
        {
            if (Inner[End] == u'"')
                bQuoted = !bQuoted;
            ++End;
        }
        const FString Field = Inner.Mid(Start, End - Start).TrimStartAndEnd();
        Start = End + 1;
        int32 Eq = INDEX_NONE;
        if (!Field.FindChar(u'=', Eq))
        {
            OutError = TEXT("expected Field=Value in the mapping, got '") + Field + TEXT("'");
            return false;
        }
        const FString Name = Field.Left(Eq).TrimStartAndEnd();
        FString V = Field.Mid(Eq + 1).TrimStartAndEnd();
        // One enclosing pair of quotes is dropped; a quote left over after that makes the value
        // bad.
        if (V.Len() >= 2 && V[0] == u'"' && V[V.Len() - 1] == u'"')
            V = V.Mid(1, V.Len() - 2);
        if (V.IsEmpty() || V.Contains(TEXT("\"")))
        {
            OutError = TEXT("bad value for ") + Name + TEXT(" in the mapping");
            return false;
        }
        // The flags send a repeated field to the error branch, and the check after the loop
        // catches a missing one.
        if (Name == TEXT("ActionName") && !bAction)
        {
            Out.ActionName = FName(V);
            bAction = true;
        }
        else if (Name == TEXT("Key") && !bKey)
        {
            Out.Key = V;
            bKey = true;
        }
        else
        {
            OutError = TEXT("unexpected field '") + Name + TEXT("' in the mapping (ActionName and Key only)");
            return false;
        }
    }
    if (!bAction || !bKey)
    {
        OutError = TEXT("a mapping needs both ActionName and Key");
        return false;
    }
    return true;
}

struct FKnownSetting
{
    const TCHAR* File;
    const TCHAR* Section;
    const TCHAR* Key;
};

// A new setting needs a row here and a branch in ApplyEntry; a key with a row but no branch would
// be read as an action mapping by the final else.
const FKnownSetting KnownSettings[] = {
    {TEXT("DefaultEngine.ini"), TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameDefaultMap")},
    {TEXT("DefaultEngine.ini"), TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GlobalDefaultGameMode")},
    {TEXT("DefaultEngine.ini"), TEXT("/Script/Engine.Engine"), TEXT("FixedFrameRate")},
    {TEXT("DefaultEngine.ini"), TEXT("/Script/Engine.Engine"), TEXT("RandomSeed")},
    {TEXT("DefaultGame.ini"), TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName")},
    {TEXT("DefaultInput.ini"), TEXT("/Script/Engine.InputSettings"), TEXT("ActionMappings")},
};
}

bool FProjectSettings::Load(const FString& ProjectDir, FString& OutError)
{
    for (const TCHAR* FileName : {TEXT("DefaultEngine.ini"), TEXT("DefaultGame.ini"), TEXT("DefaultInput.ini")})
    {
        const FString Display = FString(TEXT("Config/")) + FileName;
        // No separator is inserted, so ProjectDir has to end with one.
        const FString Full = ProjectDir + Display;
        std::error_code Ec;
        // The error-code form does not throw; a path that cannot be examined counts as a missing
        // file.
        if (!std::filesystem::exists(Full.ToUTF8(), Ec))
            continue;
        FContentFile File;
        if (!FContentFile::Load(Full, Display, {}, File, OutError) || !Apply(FileName, File, OutError))
            return false;
    }
    return true;
}

bool FProjectSettings::LoadText(const FString& FileName, const FString& Text, FString& OutError)
{
    FContentFile File;
    return FContentFile::Parse(Text, TEXT("Config/") + FileName, {}, File, OutError) && Apply(FileName, File, OutError);
}

bool FProjectSettings::Apply(const FString& FileName, const FContentFile& File, FString& OutError)
{
    for (const FContentSection& Section : File.Sections)
    {
        const FString Header = Section.Name.IsEmpty() ? Section.Kind : Section.Kind + TEXT(" ") + Section.Name;
        bool bKnownSection = false;
        for (const FKnownSetting& K : KnownSettings)
            bKnownSection |= FString(K.File) == FileName && Header.Equals(K.Section);
        if (!bKnownSection)
        {
            OutError = File.ErrorAt(Section.Line, TEXT("unknown section [") + Header + TEXT("]"));
            return false;
        }
        for (const FContentEntry& E : Section.Entries)
        {
            FString Reason;
            if (!ApplyEntry(Header, E, Reason))
            {
                OutError = File.ErrorAt(E.Line, Reason);
                return false;
            }
        }
    }
    return true;
}

bool FProjectSettings::ApplyEntry(const FString& Header, const FContentEntry& E, FString& OutError)
{
    bool bKnownKey = false;
    for (const FKnownSetting& K : KnownSettings)
        bKnownKey |= Header.Equals(K.Section) && E.Key.Equals(K.Key);
    if (!bKnownKey)
        return OutError = TEXT("unknown setting '") + E.Key + TEXT("' in [") + Header + TEXT("]"), false;
    if (E.bAppend && !E.Key.Equals(TEXT("ActionMappings")))
        return OutError = TEXT("'") + E.Key + TEXT("' is a single value; write it without '+'"), false;
    if (E.Key.Equals(TEXT("GameDefaultMap")))
        GameDefaultMap = E.Value;
    else if (E.Key.Equals(TEXT("GlobalDefaultGameMode")))
        GlobalDefaultGameMode = E.Value;
    else if (E.Key.Equals(TEXT("ProjectName")))
        ProjectName = E.Value;
    else if (E.Key.Equals(TEXT("FixedFrameRate")))
    {
        double Rate = 0;
        // The negated range also refuses a NaN, for which both comparisons are false. The lower
        // bound keeps 1 / FixedFrameRate finite: a rate of 1 gives a step of one second, 1000 one
        // of a millisecond.
        if (!ReadNumber(E.Value, Rate) || !(Rate >= 1.0 && Rate <= 1000.0))
            return OutError = TEXT("FixedFrameRate must be a number from 1 to 1000"), false;
        FixedFrameRate = Rate;
    }
    else if (E.Key.Equals(TEXT("RandomSeed")))
    {
        double Seed = 0;
        // Comparing with floor refuses fractions: 1.5 differs from 1. The upper bound is 2^32 - 1,
        // which a double holds exactly, so the cast to int64 loses nothing.
        if (!ReadNumber(E.Value, Seed) || Seed != std::floor(Seed) || Seed < 0 || Seed > 4294967295.0)
            return OutError = TEXT("RandomSeed must be a whole number from 0 to 4294967295"), false;
        bHasRandomSeed = true;
        RandomSeed = int64(Seed);
    }
    else
    {
        // Each mapping is added to the list, whereas a repeated single setting keeps the last
        // value given.
        FInputActionKeyMapping Mapping;
        if (!ParseActionMapping(E.Value, Mapping, OutError))
            return false;
        ActionMappings.Add(Mapping);
    }
    return true;
}
