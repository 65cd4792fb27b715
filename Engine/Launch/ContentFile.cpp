/*
 * Turns sectioned text into a list of sections in a single pass, one line at a time. Load reads
 * the file and hands its text to Parse, which adds each entry or raw line to the section opened
 * last; the kind in that section's header decides which of the two its lines become. The first bad
 * line ends the parse with one message carrying its line number, and the sections read before it
 * stay in Out.
 */
#include "Launch/ContentFile.h"
#include "Core/FileHelper.h"
#include <sys/stat.h>

const FContentEntry* FContentSection::Find(const FString& Key) const
{
    // The first match in file order wins, so for a key given by several +Key lines this finds only
    // the first; a reader of the whole list must walk Entries. The pointer is into Entries and
    // does not outlive a change to that array.
    for (const FContentEntry& E : Entries)
        if (E.Key == Key)
            return &E;
    return nullptr;
}

bool IsContentIdentifier(const FString& Name)
{
    if (Name.IsEmpty() || FChar::IsDigit(Name[0]))
        return false;
    for (int32 I = 0; I < Name.Len(); ++I)
    {
        const TCHAR C = Name[I];
        if (!(FChar::IsDigit(C) || (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_'))
            return false;
    }
    return true;
}

bool FContentFile::Load(const FString& FullPath, const FString& DisplayPath, const TArray<FString>& RawKinds,
                        FContentFile& Out, FString& OutError)
{
    FString Text;
    if (!FFileHelper::LoadFileToString(Text, *FullPath))
    {
        OutError = DisplayPath + TEXT(": cannot be read");
        return false;
    }
    return Parse(Text, DisplayPath, RawKinds, Out, OutError);
}

bool FContentFile::Parse(const FString& Text, const FString& DisplayPath, const TArray<FString>& RawKinds,
                         FContentFile& Out, FString& OutError)
{
    // ErrorAt builds its messages from DisplayPath, so it is set before any line can fail.
    Out.DisplayPath = DisplayPath;
    Out.Sections.Reset();
    bool bRaw = false;
    int32 LineNo = 0;
    int32 Start = 0;
    while (Start <= Text.Len())
    {
        int32 End = Start;
        while (End < Text.Len() && Text[End] != u'\n')
            ++End;
        ++LineNo;
        FString Line = Text.Mid(Start, End - Start);
        if (!Line.IsEmpty() && Line[Line.Len() - 1] == u'\r')
            Line = Line.LeftChop(1);
        Start = End + 1;
        // The empty piece after a final newline is not a line. "A=1\n" has length 4, so the second
        // round starts at 4 and stops here. Empty text stops here too and succeeds with no
        // sections.
        if (End >= Text.Len() && Line.IsEmpty())
            break;

        const FString Trimmed = Line.TrimStartAndEnd();
        if (Trimmed.IsEmpty())
            continue;
        // Headers and comments are recognised before the raw case, so a raw body cannot hold a
        // line that starts with '[', '#' or ';'.
        if (Trimmed[0] == u'[')
        {
            // A lone "[" fails here because it is its own last character, so Inner below is cut
            // from at least two characters.
            if (Trimmed[Trimmed.Len() - 1] != u']')
            {
                OutError = Out.ErrorAt(LineNo, TEXT("a section header ends with ']'"));
                return false;
            }
            const FString Inner = Trimmed.Mid(1, Trimmed.Len() - 2).TrimStartAndEnd();
            if (Inner.IsEmpty())
            {
                OutError = Out.ErrorAt(LineNo, TEXT("empty section header"));
                return false;
            }
            FContentSection Section;
            Section.Line = LineNo;
            int32 Space = INDEX_NONE;
            // The first whitespace ends the kind and the rest is the name: "[Event  Tick Fast]"
            // gives Kind "Event" and Name "Tick Fast".
            for (int32 I = 0; I < Inner.Len() && Space == INDEX_NONE; ++I)
                if (FChar::IsWhitespace(Inner[I]))
                    Space = I;
            Section.Kind = Space == INDEX_NONE ? Inner : Inner.Left(Space);
            Section.Name = Space == INDEX_NONE ? FString() : Inner.Mid(Space + 1).TrimStartAndEnd();
            bRaw = RawKinds.Contains(Section.Kind);
            Out.Sections.Add(std::move(Section));
            continue;
        }
        if (Trimmed[0] == u'#' || Trimmed[0] == u';')
            continue;
        if (Out.Sections.IsEmpty())
        {
            OutError = Out.ErrorAt(LineNo, TEXT("expected a [section] header first"));
            return false;
        }
        FContentSection& Section = Out.Sections.Last();
        if (bRaw)
        {
            Section.RawLines.Add({Trimmed, LineNo});
            continue;
        }
        int32 Eq = INDEX_NONE;
        if (!Trimmed.FindChar(u'=', Eq))
        {
            OutError = Out.ErrorAt(LineNo, TEXT("expected Key=Value, got '") + Trimmed + TEXT("'"));
            return false;
        }
        FContentEntry Entry;
        Entry.Line = LineNo;
        Entry.Key = Trimmed.Left(Eq).TrimStartAndEnd();
        Entry.Value = Trimmed.Mid(Eq + 1).TrimStartAndEnd();
        if (!Entry.Key.IsEmpty() && Entry.Key[0] == u'+')
        {
            Entry.bAppend = true;
            Entry.Key = Entry.Key.Mid(1).TrimStartAndEnd();
        }
        if (!IsContentIdentifier(Entry.Key))
        {
            OutError = Out.ErrorAt(LineNo, TEXT("expected Key=Value, got '") + Trimmed + TEXT("'"));
            return false;
        }
        // Only a second plain Key is refused. Key=1 followed by +Key=2 passes; Key=1 followed by
        // Key=3 fails, naming the line of the first.
        if (!Entry.bAppend)
            for (const FContentEntry& Seen : Section.Entries)
                if (Seen.Key == Entry.Key && !Seen.bAppend)
                {
                    OutError = Out.ErrorAt(LineNo, TEXT("'") + Entry.Key + TEXT("' is already set on line ") + FString::FromInt(Seen.Line));
                    return false;
                }
        Section.Entries.Add(std::move(Entry));
    }
    return true;
}
