#pragma once
// Whole-file reading: bytes from disk decoded to text by their byte-order mark.
#include "Core/String.h"

struct FFileHelper
{
    // Reads a whole file as text. A UTF-8 BOM is skipped, UTF-16 LE/BE BOMs are honoured and
    // anything else is read as UTF-8 (bad bytes become U+FFFD). On failure Result is left empty.
    static bool LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags = 0);
    // Reads a whole file's bytes, as they are, with one read. On failure Result is left empty.
    static bool LoadFileToBytes(std::string& Result, const TCHAR* Filename);
    // Decodes raw file bytes by the rules above.
    static FString DecodeText(std::string_view Bytes);
};
