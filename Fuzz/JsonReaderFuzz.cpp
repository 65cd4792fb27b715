// Feeds arbitrary bytes through the data-file path: the file's bytes read as play start reads
// them, and, when an object comes out, read the way the inventory loader does. The same bytes
// decoded to UTF-16 first must read alike: both succeed or both fail, to the same tree.
#include "Core/FileHelper.h"
#include "Json/Json.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void Walk(const TSharedPtr<FJsonObject>& Object, int32 Depth)
{
    if (!Object.IsValid() || Depth > 8)
        return;
    static const TCHAR* const Keys[] = {TEXT("Ingredients"), TEXT("Recipes"), TEXT("Name"), TEXT("Color"), TEXT("Difficulty")};
    for (const TCHAR* Key : Keys)
    {
        (void)Object->GetStringField(Key);
        (void)Object->GetBoolField(Key);
        (void)Object->GetNumberField(Key);
        (void)Object->HasField(Key);
        for (const TSharedPtr<FJsonValue>& Element : Object->GetArrayField(Key))
        {
            if (!Element.IsValid())
                continue;
            (void)Element->AsString();
            (void)Element->AsNumber();
            (void)Element->AsBool();
            Walk(Element->AsObject(), Depth + 1);
        }
        Walk(Object->GetObjectField(Key), Depth + 1);
    }
    for (const auto& Pair : Object->Values)
    {
        if (!Pair.second.IsValid())
            continue;
        (void)Pair.second->AsString();
        Walk(Pair.second->AsObject(), Depth + 1);
    }
}

// The tree as text, field by field in order.
void Dump(const FJsonValue& Value, std::u16string& Out, int32 Depth);

void Dump(const FJsonObject& Object, std::u16string& Out, int32 Depth)
{
    Out += u'{';
    for (const auto& Pair : Object.Values)
    {
        Out += Pair.first.GetStdString() + u':';
        Dump(*Pair.second, Out, Depth + 1);
    }
    Out += u'}';
}

void Dump(const FJsonValue& Value, std::u16string& Out, int32 Depth)
{
    Out += char16_t(u'0' + int32(Value.Type));
    if (Value.Type == EJson::Object)
        Dump(*Value.AsObject(), Out, Depth);
    else if (Value.Type == EJson::Array)
        for (const TSharedPtr<FJsonValue>& Element : Value.AsArray())
            Dump(*Element, Out, Depth + 1);
    else
        Out += Value.AsString().GetStdString() + u';';
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    TSharedPtr<FJsonObject> Root;
    const bool bRead = FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromFileBytes(Bytes), Root);
    if (bRead)
        Walk(Root, 0);

    TSharedPtr<FJsonObject> DecodedRoot;
    const bool bDecoded =
        FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FFileHelper::DecodeText(Bytes)), DecodedRoot);
    if (bRead != bDecoded)
        std::abort();
    if (bRead)
    {
        std::u16string Read, Decoded;
        Dump(*Root, Read, 0);
        Dump(*DecodedRoot, Decoded, 0);
        if (Read != Decoded)
            std::abort();
    }
    return 0;
}
