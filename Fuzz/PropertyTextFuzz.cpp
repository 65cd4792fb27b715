// Property text import. The first line of an input names one of the value types that
// registered properties and function parameters use ("FVector", "TArray<FString>"); the rest is
// the text (UTF-8). Text that imports must export to
// a text that imports again and exports the same; text that does not import leaves the value
// as it was.
#include "CoreUObject/Class.h"
#include "Framework/Actor.h"
#include "Framework/Assets.h"
#include "Framework/World.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace
{
using FTypesByName = std::map<std::string, const FPropertyType*, std::less<>>;

// Every type a class table registers, by its name.
FTypesByName TypesInUse()
{
    FTypesByName Types;
    auto Add = [&](const FPropertyType* Type) { Types.emplace(Type->GetTypeName().ToUTF8(), Type); };
    for (const UClass* Class : FClassRegistry::GetAllClasses())
    {
        for (const FProperty& Property : Class->GetOwnProperties())
            Add(Property.Type);
        for (const auto& Function : Class->GetOwnFunctions())
            for (const FProperty& Param : Function->Params)
                Add(Param.Type);
    }
    return Types;
}

// A few live objects, so that object references have something to name.
struct FObjects
{
    FObjects()
    {
        World = UWorld::CreateWorld();
        World->SpawnActor<AStaticMeshActor>();
        NewObject<UStaticMesh>(nullptr, nullptr, FName(TEXT("Jar")));
        NewObject<UMaterial>(nullptr, nullptr, FName(TEXT("Glass")));
        NewObject<UTexture2D>(nullptr, nullptr, FName(TEXT("Label")));
    }
    UWorld* World = nullptr;
};

// A value of one type, constructed in place and destroyed with the holder.
class FValue
{
public:
    explicit FValue(const FPropertyType& InType)
        : Type(InType), Storage(std::make_unique<uint8[]>(size_t(Type.Size) + size_t(Type.Align)))
    {
        const uintptr_t Raw = reinterpret_cast<uintptr_t>(Storage.get());
        Data = reinterpret_cast<void*>((Raw + uintptr_t(Type.Align) - 1) / uintptr_t(Type.Align) * uintptr_t(Type.Align));
        Type.Construct(Data);
    }
    ~FValue() { Type.Destruct(Data); }
    FValue(const FValue&) = delete;
    FValue& operator=(const FValue&) = delete;

    bool Import(const FString& Text)
    {
        FString Error;
        return Type.ImportText(Text, Data, Error);
    }
    FString Export() const { return Type.ExportText(Data); }

private:
    const FPropertyType& Type;
    std::unique_ptr<uint8[]> Storage;
    void* Data = nullptr;
};

[[noreturn]] void Fail(const char* What, const FPropertyType& Type, const FString& A, const FString& B)
{
    std::fprintf(stderr, "%s: %s: '%s' then '%s'\n", Type.GetTypeName().ToUTF8().c_str(), What, A.ToUTF8().c_str(),
                 B.ToUTF8().c_str());
    std::abort();
}

bool IsText(const FPropertyType& Type)
{
    return Type.Kind == EPropertyKind::String || Type.Kind == EPropertyKind::Name || Type.Kind == EPropertyKind::Text;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const FTypesByName Types = TypesInUse();
    static const FObjects Objects;
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const size_t LineEnd = Input.find('\n');
    if (LineEnd == std::string_view::npos)
        return 0;
    const auto Found = Types.find(Input.substr(0, LineEnd));
    if (Found == Types.end())
        return 0;
    const FPropertyType& Type = *Found->second;
    const FString Text = FString::FromUTF8(Input.substr(LineEnd + 1));

    FValue First(Type);
    const FString Untouched = First.Export();
    if (!First.Import(Text))
    {
        if (First.Export() != Untouched)
            Fail("a refused text changed the value", Type, Untouched, First.Export());
        return 0;
    }
    // Strings, names and texts export bare; whoever reads them back quotes them first.
    const FString Exported = First.Export();
    FValue Second(Type);
    if (!Second.Import(IsText(Type) ? FPropertyType::QuoteText(Exported) : Exported))
        Fail("the exported text does not import", Type, Text, Exported);
    if (Second.Export() != Exported)
        Fail("the text changed on its way back", Type, Exported, Second.Export());
    return 0;
}
