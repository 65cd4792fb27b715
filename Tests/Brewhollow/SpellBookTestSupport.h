#pragma once
// Helpers for the recipe-book tests: a script book class whose construction gives it the page
// components the content would (by name and class), whose SetPageText body records the seven
// texts of every drawing, and image materials and textures registered as assets.
#include "Brewhollow/InventorySys.h"
#include "Brewhollow/SpellBook.h"
#include "BrewingTestSupport.h"
#include <array>
#include <string>
#include <vector>

// A component the book's script class adds: its class and its name.
struct FBookPart
{
    UClass* Class;
    const TCHAR* Name;
};

// Every page component the drawing knows, each of its own class.
inline std::vector<FBookPart> FullPage()
{
    std::vector<FBookPart> Parts;
    for (const TCHAR* Name : {TEXT("ItemName"), TEXT("Description"), TEXT("FlavorText"), TEXT("DifficultyText"),
                              TEXT("IngName1"), TEXT("IngName2"), TEXT("IngName3")})
        Parts.push_back({UTextRenderComponent::StaticClass(), Name});
    for (const TCHAR* Name : {TEXT("IngChopped1"), TEXT("IngChopped2"), TEXT("IngChopped3"), TEXT("IngMashed1"),
                              TEXT("IngMashed2"), TEXT("IngMashed3"), TEXT("ItemImage"), TEXT("IngImage1"),
                              TEXT("IngImage2"), TEXT("IngImage3")})
        Parts.push_back({UStaticMeshComponent::StaticClass(), Name});
    return Parts;
}

// The seven texts of one drawing, in the event's order.
struct FPageTexts
{
    std::string ItemName, Description, Flavor, Difficulty, Ing1, Ing2, Ing3;
    bool operator==(const FPageTexts&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const FPageTexts& T)
{
    return Out << "{" << T.ItemName << " | " << T.Description << " | " << T.Flavor << " | " << T.Difficulty << " | "
               << T.Ing1 << " | " << T.Ing2 << " | " << T.Ing3 << "}";
}

class FBookFixture : public FBrewingFixture
{
protected:
    static constexpr const TCHAR* PotionMaterialPath = TEXT("/Game/Art/Materials/M_PotionSB.M_PotionSB");
    static constexpr const TCHAR* SpriteMaterialPath = TEXT("/Game/Art/Materials/M_SpriteSB.M_SpriteSB");
    static constexpr const TCHAR* BottlePath = TEXT("/Game/Art/Textures/Bottles/Bottle.Bottle");

    void SetUp() override
    {
        FBrewingFixture::SetUp();
        // The content's materials carry the parameters the drawing sets, each with a default.
        DefaultTexture = MakeTexture(TEXT("/Game/Art/Textures/Default.Default"));
        PotionMaterial = Cast<UMaterial>(FAssetRegistry::CreateAsset(UMaterial::StaticClass(), PotionMaterialPath));
        PotionMaterial->TextureParameters.Add(TEXT("Texture"), DefaultTexture);
        PotionMaterial->ScalarParameters.Add(TEXT("Emissive"), -1.0f);
        PotionMaterial->VectorParameters.Add(TEXT("Color"), FLinearColor(-1, -1, -1, -1));
        SpriteMaterial = Cast<UMaterial>(FAssetRegistry::CreateAsset(UMaterial::StaticClass(), SpriteMaterialPath));
        SpriteMaterial->TextureParameters.Add(TEXT("Texture"), DefaultTexture);
        MakeTexture(BottlePath);
    }

    UTexture* MakeTexture(const FString& Path)
    {
        return Cast<UTexture>(FAssetRegistry::CreateAsset(UTexture2D::StaticClass(), Path));
    }

    // A book class of the content: the given components, the two materials and a bottle image.
    UClass* MakeBookClass(std::vector<FBookPart> Parts = FullPage(), bool bWithBottles = true)
    {
        UClass* Class = FClassRegistry::CreateScriptClass(TEXT("BP_TestBook") + FString::FromInt(BookClassCount++),
                                                          ASpellBook::StaticClass());
        Class->SetScriptDefault(TEXT("PotionMaterial"), PotionMaterialPath);
        Class->SetScriptDefault(TEXT("SpriteMaterial"), SpriteMaterialPath);
        if (bWithBottles)
            Class->SetScriptDefault(TEXT("BottleSprites"), FString(TEXT("(")) + BottlePath + TEXT(")"));
        Class->SetScriptConstruction([Parts](UObject* Object) {
            auto* Book = static_cast<AActor*>(Object);
            for (const FBookPart& Part : Parts)
                Book->AddOwnedComponent(Cast<UActorComponent>(StaticConstructObject(Part.Class, Book, FName(Part.Name))));
        });
        RecordEvent(Class, TEXT("SetPageText"), Drawings);
        return Class;
    }

    // Starts a level with the data and spawns a book into it, which opens during the spawn.
    ASpellBook* OpenBook(const std::string& Json, UClass* BookClass = nullptr)
    {
        StartLevel(Json);
        return SpawnBook(BookClass);
    }

    ASpellBook* SpawnBook(UClass* BookClass = nullptr)
    {
        return Cast<ASpellBook>(Spawn(BookClass ? BookClass : MakeBookClass()));
    }

    // The texts of the last drawing.
    FPageTexts LastTexts() const
    {
        if (Drawings.empty())
            return {"<no drawing>", "", "", "", "", "", ""};
        const TArray<FString>& A = Drawings.back().Args;
        if (A.Num() != 7)
            return {"<not seven texts>", "", "", "", "", "", ""};
        return {U8(A[0]), U8(A[1]), U8(A[2]), U8(A[3]), U8(A[4]), U8(A[5]), U8(A[6])};
    }

    // The book's component of that exact name, as T (null when absent or of another class).
    template <typename T>
    static T* Part(const AActor* Book, const TCHAR* Name)
    {
        for (UActorComponent* Component : Book->GetComponents())
            if (Component->GetName().Equals(Name, ESearchCase::CaseSensitive))
                return Cast<T>(Component);
        return nullptr;
    }

    static UMaterialInstanceDynamic* ImageMaterial(const AActor* Book, const TCHAR* Name)
    {
        UStaticMeshComponent* Image = Part<UStaticMeshComponent>(Book, Name);
        return Image ? Cast<UMaterialInstanceDynamic>(Image->GetMaterial(0)) : nullptr;
    }

    // The "Texture" value in force: the material's default (DefaultTexture) until the drawing
    // sets one, null once it has set none.
    static UTexture* TextureOf(const UMaterialInterface* Material)
    {
        UTexture* Texture = nullptr;
        return Material && Material->GetTextureParameterValue(TEXT("Texture"), Texture) ? Texture : nullptr;
    }

    static int32 CountMaterialInstances()
    {
        int32 Count = 0;
        for (UMaterialInstanceDynamic* Instance : TObjectRange<UMaterialInstanceDynamic>())
            Count += Instance != nullptr;
        return Count;
    }

    std::vector<FRaiseRecord> Drawings;
    UTexture* DefaultTexture = nullptr;
    UMaterial* PotionMaterial = nullptr;
    UMaterial* SpriteMaterial = nullptr;

private:
    int32 BookClassCount = 0;
};
