// Feeds arbitrary bytes through the data-file path: decode as a file is decoded, read as JSON,
// and when an object comes out, read it the way the inventory loader does.
#include "Core/FileHelper.h"
#include "Json/Json.h"
#include <cstddef>
#include <cstdint>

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
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Text = FFileHelper::DecodeText(std::string_view(reinterpret_cast<const char*>(Data), Size));
    TSharedPtr<FJsonObject> Root;
    if (FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Root))
        Walk(Root, 0);
    return 0;
}
