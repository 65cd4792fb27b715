#include "Brewhollow/InventorySys.h"
#include "Brewhollow/NameRules.h"
#include "Json/JsonObject.h"
#include <limits>

namespace
{
// The data file's keys, made once: most are too long for a string's inline buffer, and the
// loader asks for each one per record.
struct FKeys
{
    const FString Ingredients{TEXT("Ingredients")};
    const FString Recipes{TEXT("Recipes")};
    const FString Name{TEXT("Name")};
    const FString Description{TEXT("Description")};
    const FString Flavor{TEXT("Flavor")};
    const FString Unlocked{TEXT("Unlocked")};
    const FString Difficulty{TEXT("Difficulty")};
    const FString Color{TEXT("Color")};
};

const FKeys& Keys()
{
    static const FKeys Instance;
    return Instance;
}

// An element of a root array that is not an object reads as an object without keys.
const FJsonObject& AsObjectOrEmpty(const TSharedPtr<FJsonValue>& Value)
{
    static const FJsonObject Empty;
    if (Value.IsValid())
    {
        if (const TSharedPtr<FJsonObject>& Object = Value->AsObject(); Object.IsValid())
            return *Object;
    }
    return Empty;
}

FString ElementAsText(const TSharedPtr<FJsonValue>& Value)
{
    return Value.IsValid() ? Value->AsString() : FString();
}

double ElementAsNumber(const TSharedPtr<FJsonValue>& Value)
{
    return Value.IsValid() ? Value->AsNumber() : 0.0;
}

// Every element as text, in file order with repeats and empty names, then in the shared order.
TArray<FString> SortedNames(const FJsonValueList& Values)
{
    TArray<FString> Names;
    Names.Reserve(Values.Num());
    for (const TSharedPtr<FJsonValue>& Value : Values)
        Names.Add(ElementAsText(Value));
    SortNamesIgnoringCase(Names);
    return Names;
}

// The file's number goes through single precision first, so 2.9999999 is 3 and 2147483647
// is already out of range; out of range gives the lowest int32.
int32 DifficultyFromNumber(double Value)
{
    // Far outside int32 either way; checked first because narrowing a double past the float
    // range is not defined.
    if (!(Value > -1e30 && Value < 1e30))
        return std::numeric_limits<int32>::min();
    const float Narrowed = float(Value);
    if (!(Narrowed >= -2147483648.0f && Narrowed < 2147483648.0f))
        return std::numeric_limits<int32>::min();
    return int32(Narrowed);
}

// Opaque black, with as many of the first four elements as the file gives over its channels.
FLinearColor ColorFromList(const FJsonValueList& Values)
{
    FLinearColor Color(0.0f, 0.0f, 0.0f, 1.0f);
    float* const Channels[4] = {&Color.R, &Color.G, &Color.B, &Color.A};
    for (int32 Index = 0; Index < 4 && Index < Values.Num(); ++Index)
        *Channels[Index] = float(ElementAsNumber(Values[Index]) * (1.0 / 255.0));
    return Color;
}
}

FInventorySys::~FInventorySys() = default;

FIngredientData* FInventorySys::FindIngredient(const FString& Name)
{
    return IngredientMap.Find(Name);
}

FRecipeData* FInventorySys::FindRecipe(const FString& Name)
{
    return RecipeMap.Find(Name);
}

int32 FInventorySys::GetRecipeDifficulty(const FString& Name)
{
    const FRecipeData* Recipe = FindRecipe(Name);
    return Recipe ? Recipe->Difficulty : -1;
}

bool FInventorySys::IsRecipeUnlocked(const FString& Name)
{
    const FRecipeData* Recipe = FindRecipe(Name);
    return Recipe ? Recipe->Unlocked : false;
}

void FInventorySys::LoadFromJson(TSharedPtr<FJsonObject> Root)
{
    LoadIngredients(Root);
    LoadRecipes(Root);
}

void FInventorySys::LoadIngredients(TSharedPtr<FJsonObject> Root)
{
    // A data file that did not parse to an object gives no records.
    if (!Root.IsValid())
        return;
    const FKeys& Key = Keys();
    const FJsonValueList& Elements = Root->GetArrayField(Key.Ingredients);
    IngredientMap.Reserve(Elements.Num());
    for (const TSharedPtr<FJsonValue>& Element : Elements)
    {
        const FJsonObject& Object = AsObjectOrEmpty(Element);
        // An ingredient's "Unlocked" and "Type" are not kept.
        FIngredientData Ingredient(Object.GetStringField(Key.Name), Object.GetStringField(Key.Description),
                                   Object.GetStringField(Key.Flavor), SortedNames(Object.GetArrayField(Key.Recipes)));
        IngredientMap.Add(std::move(Ingredient));
    }
}

void FInventorySys::LoadRecipes(TSharedPtr<FJsonObject> Root)
{
    if (!Root.IsValid())
        return;
    const FKeys& Key = Keys();
    const FJsonValueList& Elements = Root->GetArrayField(Key.Recipes);
    RecipeMap.Reserve(Elements.Num());
    RecipeNames.Reserve(RecipeNames.Num() + Elements.Num());
    for (const TSharedPtr<FJsonValue>& Element : Elements)
    {
        const FJsonObject& Object = AsObjectOrEmpty(Element);
        FRecipeData Recipe(Object.GetStringField(Key.Name), Object.GetStringField(Key.Description),
                           Object.GetStringField(Key.Flavor), Object.GetBoolField(Key.Unlocked),
                           ColorFromList(Object.GetArrayField(Key.Color)),
                           DifficultyFromNumber(Object.GetNumberField(Key.Difficulty)),
                           SortedNames(Object.GetArrayField(Key.Ingredients)));
        RecipeNames.Add(Recipe.GetName());
        RecipeMap.Add(std::move(Recipe));
    }
}
