#pragma once
// The sectioned text form shared by the config files, levels and script classes:
//   # or ; at the start of a line: a comment
//   [Kind Name]          a section (Name optional)
//   Key=Value            an entry; +Key=Value appends to a list setting
// Sections whose kind the reader names as "raw" (event bodies) keep their lines as they stand.
#include "Core/Array.h"
#include "Core/String.h"

struct FContentEntry
{
    FString Key;
    FString Value;
    int32 Line = 0;
    bool bAppend = false;
};

struct FContentLine
{
    FString Text;
    int32 Line = 0;
};

struct FContentSection
{
    FString Kind;
    FString Name;
    int32 Line = 0;
    TArray<FContentEntry> Entries;
    TArray<FContentLine> RawLines;

    const FContentEntry* Find(const FString& Key) const;
};

struct FContentFile
{
    // The path relative to the project folder, as errors name it.
    FString DisplayPath;
    TArray<FContentSection> Sections;

    // "Content/Maps/Brewery.level:12: <Message>"
    FString Where(int32 Line) const { return DisplayPath + TEXT(":") + FString::FromInt(Line); }
    FString ErrorAt(int32 Line, const FString& Message) const { return Where(Line) + TEXT(": ") + Message; }

    // False with one error line for an unreadable file or a malformed line. A key given twice
    // in one section (other than +Key) is an error too.
    static bool Load(const FString& FullPath, const FString& DisplayPath, const TArray<FString>& RawKinds,
                     FContentFile& Out, FString& OutError);
    static bool Parse(const FString& Text, const FString& DisplayPath, const TArray<FString>& RawKinds,
                      FContentFile& Out, FString& OutError);
};

// True when Name is a plain identifier: letters, digits and underscores, not starting with a digit.
bool IsContentIdentifier(const FString& Name);
