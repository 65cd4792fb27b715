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
    // no input, however malformed, is fatal. The tree lives as long as any shared pointer into
    // it does: the root, or a value, object or list element copied out of it.
    static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject);
};
