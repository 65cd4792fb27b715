/*
 * Creates assets from a line-based text and sets their values. LoadText works in two passes: the
 * first splits each line into words and creates its asset, the second hands every Key=Value word
 * to ApplyValue. Errors in a line's kind or path therefore surface before any value is applied.
 * The first failure ends the load, with its line number in OutError.
 */
#include "Launch/AssetManifest.h"
#include "Core/FileHelper.h"
#include "Framework/Assets.h"
#include "Launch/CommandText.h"
#include "Launch/PropertyText.h"

namespace
{
struct FManifestLine
{
    // Kept for the second pass, which reports errors after the text has been walked.
    int32 Line = 0;
    UObject* Asset = nullptr;
    TArray<FString> Words;
};

UClass* AssetKind(const FString& Kind)
{
    if (Kind == TEXT("StaticMesh")) return UStaticMesh::StaticClass();
    if (Kind == TEXT("Texture2D")) return UTexture2D::StaticClass();
    if (Kind == TEXT("Material")) return UMaterial::StaticClass();
    return nullptr;
}

bool ApplyValue(UObject* Asset, const FString& Key, const FString& Value, FString& OutError)
{
    int32 Dot = INDEX_NONE;
    // Only a material's dotted key names a parameter; any other key falls through to the property
    // lookup below.
    if (auto* Material = Cast<UMaterial>(Asset); Material && Key.FindChar(u'.', Dot))
    {
        const FString Kind = Key.Left(Dot);
        const FName Param(Key.Mid(Dot + 1));
        // A key such as "Scalar." leaves an empty name, which becomes the None name and is
        // refused.
        if (Param.IsNone())
        {
            OutError = TEXT("missing parameter name in '") + Key + TEXT("'");
            return false;
        }
        FString Reason;
        if (Kind == TEXT("Scalar"))
        {
            float V = 0;
            // The comma expression stores the message first, then returns false.
            if (!TPropertyTypeOf<float>::Get().ImportText(Value, &V, Reason))
                return OutError = TEXT("bad scalar parameter ") + Param.ToString() + TEXT(": ") + Reason, false;
            Material->ScalarParameters.Add(Param, V);
            return true;
        }
        if (Kind == TEXT("Vector"))
        {
            // Starts as opaque black, which any component the import does not write keeps.
            FLinearColor V(0, 0, 0, 1);
            if (!TPropertyTypeOf<FLinearColor>::Get().ImportText(Value, &V, Reason))
                return OutError = TEXT("bad vector parameter ") + Param.ToString() + TEXT(": ") + Reason, false;
            Material->VectorParameters.Add(Param, V);
            return true;
        }
        if (Kind == TEXT("Texture"))
        {
            UTexture* V = nullptr;
            if (!TPropertyTypeOf<UTexture*>::Get().ImportText(Value, &V, Reason))
                return OutError = TEXT("bad texture parameter ") + Param.ToString() + TEXT(": ") + Reason, false;
            Material->TextureParameters.Add(Param, V);
            return true;
        }
        OutError = TEXT("unknown parameter kind '") + Kind + TEXT("' (Scalar, Vector or Texture)");
        return false;
    }
    const FProperty* P = FPropertyText::FindEditable(Asset->GetClass(), Key, EContentEdit::Instance, OutError);
    // The && keeps a failed lookup from being dereferenced; OutError is passed to both steps.
    return P && FPropertyText::Import(*P, Asset, Value, OutError);
}
}

bool FAssetManifest::Load(const FString& FullPath, const FString& DisplayPath, FString& OutError)
{
    FString Text;
    if (!FFileHelper::LoadFileToString(Text, *FullPath))
    {
        OutError = DisplayPath + TEXT(": cannot be read");
        return false;
    }
    return LoadText(Text, DisplayPath, OutError);
}

bool FAssetManifest::LoadText(const FString& Text, const FString& DisplayPath, FString& OutError)
{
    auto Fail = [&](int32 Line, const FString& Message) {
        OutError = DisplayPath + TEXT(":") + FString::FromInt(Line) + TEXT(": ") + Message;
        return false;
    };

    TArray<FManifestLine> Lines;
    int32 LineNo = 0;
    for (int32 Start = 0; Start < Text.Len();)
    {
        int32 End = Start;
        while (End < Text.Len() && Text[End] != u'\n')
            ++End;
        const FString Line = Text.Mid(Start, End - Start).TrimStartAndEnd();
        // Steps past the newline: in "ab\ncd" End is 2 and the next line starts at 3. A last line
        // without a newline puts Start beyond Len, which ends the loop.
        Start = End + 1;
        // Counted before comments and blank lines are skipped, so reported numbers match the text.
        ++LineNo;
        if (!Line.IsEmpty() && Line[0] == u';')
            continue;
        FManifestLine Entry;
        Entry.Line = LineNo;
        FString Reason;
        if (!FCommandText::Split(Line, Entry.Words, Reason))
            return Fail(LineNo, Reason);
        if (Entry.Words.IsEmpty())
            continue;
        if (Entry.Words.Num() < 2)
            return Fail(LineNo, TEXT("expected <Kind> <path> [Key=Value ...]"));
        UClass* Class = AssetKind(Entry.Words[0]);
        if (!Class)
            return Fail(LineNo, TEXT("unknown asset kind '") + Entry.Words[0] + TEXT("' (StaticMesh, Texture2D or Material)"));
        // Checked before creation, so that a null from CreateAsset can be reported as a taken
        // path.
        if (FAssetRegistry::NormalizeObjectPath(Entry.Words[1]).IsEmpty())
            return Fail(LineNo, TEXT("'") + Entry.Words[1] + TEXT("' is not an asset path of the form /Game/Folder/Name.Name"));
        Entry.Asset = FAssetRegistry::CreateAsset(Class, Entry.Words[1]);
        if (!Entry.Asset)
            return Fail(LineNo, TEXT("the path ") + Entry.Words[1] + TEXT(" is already taken"));
        Lines.Add(std::move(Entry));
    }
    // Every asset exists by now, whatever the order of the lines. Words 0 and 1 are the kind and
    // path, so values start at 2.
    for (const FManifestLine& Entry : Lines)
        for (int32 I = 2; I < Entry.Words.Num(); ++I)
        {
            const FString& Word = Entry.Words[I];
            int32 Eq = INDEX_NONE;
            // An empty key, as in "=5", is refused, while "Key=" passes on an empty value.
            if (!Word.FindChar(u'=', Eq) || Eq == 0)
                return Fail(Entry.Line, TEXT("expected Key=Value, got '") + Word + TEXT("'"));
            FString Reason;
            if (!ApplyValue(Entry.Asset, Word.Left(Eq), Word.Mid(Eq + 1), Reason))
                return Fail(Entry.Line, Reason);
        }
    return true;
}
