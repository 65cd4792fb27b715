#pragma once
// Turns a JSON text into its root object.
#include "Json/JsonObject.h"
#include "Json/JsonReader.h"

class FJsonSerializer
{
public:
    // Reads the reader's whole text as standard JSON (no comments, NaN or trailing commas).
    // Succeeds only when the text is exactly one value and that value is an object; then
    // OutObject holds it. On any failure OutObject is left empty and false is returned:
    // no input, however malformed, is fatal. The tree lives as long as the root pointer (or a
    // copy of it) does; pointers to the values inside it do not keep it alive.
    static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject);
};
