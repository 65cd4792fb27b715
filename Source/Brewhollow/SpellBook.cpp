#include "Brewhollow/SpellBook.h"
#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/InventorySys.h"
#include "Brewhollow/NameRules.h"

namespace
{
const FString PotionImageFolder = TEXT("Texture2D'/Game/Art/Textures/PotionsSB/");
const FString IngredientImageFolder = TEXT("Texture2D'/Game/Art/Textures/Ingredients/");
const FString ImageNameSuffix = TEXT("SB");
const FName SetPageTextName = TEXT("SetPageText");

const FName TextureParameter = TEXT("Texture");
const FName EmissiveParameter = TEXT("Emissive");
const FName ColorParameter = TEXT("Color");

const TCHAR* const IngredientNameComponents[3] = {TEXT("IngName1"), TEXT("IngName2"), TEXT("IngName3")};
const TCHAR* const ChoppedMarkerComponents[3] = {TEXT("IngChopped1"), TEXT("IngChopped2"), TEXT("IngChopped3")};
const TCHAR* const MashedMarkerComponents[3] = {TEXT("IngMashed1"), TEXT("IngMashed2"), TEXT("IngMashed3")};
const TCHAR* const IngredientImageComponents[3] = {TEXT("IngImage1"), TEXT("IngImage2"), TEXT("IngImage3")};

// Page components are known by their exact names, case included.
bool IsNamed(const UActorComponent* Component, const TCHAR* Name)
{
    return Component->GetName().Equals(Name, ESearchCase::CaseSensitive);
}

bool IsChopped(const FString& Ingredient) { return Ingredient.Contains(TEXT("_s"), ESearchCase::IgnoreCase); }
bool IsCrushed(const FString& Ingredient) { return Ingredient.Contains(TEXT("_m"), ESearchCase::IgnoreCase); }

// The title fits the page in two lines: it breaks at its first space when eight or more
// characters stand before it, otherwise at its second space. The text renderer takes only
// 7-bit characters, so a broken title shows every other unit as "?".
FString ItemNameLines(const FString& Name)
{
    FString Narrow;
    for (int32 I = 0; I < Name.Len(); ++I)
        Narrow += Name[I] <= 127 ? Name[I] : TCHAR(u'?');

    int32 Spaces = 0;
    for (int32 J = 0; J < Narrow.Len(); ++J)
    {
        if (Narrow[J] != u' ')
            continue;
        if ((Spaces == 0 && J > 7) || ++Spaces == 2)
            return Narrow.Left(J) + TEXT("<br>") + Narrow.Mid(J + 1);
    }
    return Name;
}

// One word a line, the preparation first. The markers "_s" (chopped) and "_m" (crushed)
// close an ingredient's name, so the last two characters go for each marker found.
FString IngredientLabel(const FString& Ingredient)
{
    FString Lines = Ingredient.Replace(TEXT(" "), TEXT("<br>"), ESearchCase::CaseSensitive);
    const bool bChopped = IsChopped(Lines);
    const bool bCrushed = IsCrushed(Lines);
    FString Prefix;
    if (bChopped)
    {
        Lines = Lines.LeftChop(2);
        Prefix = TEXT("Chopped<br>");
    }
    if (bCrushed)
    {
        Lines = Lines.LeftChop(2);
        Prefix = TEXT("Crushed<br>");
    }
    return Prefix + Lines;
}

// A row of stars is read at a glance: twenty times the hardest recipe a catalogue is expected
// to hold, and a whole percentage scale, still fit, while a stray huge difficulty cannot make
// the page text run the game out of memory.
constexpr int32 MaxDifficultyStars = 100;

FString DifficultyStars(int32 Difficulty)
{
    const int32 Stars = std::min(Difficulty, MaxDifficultyStars);
    return Stars > 0 ? FString(std::u16string(size_t(Stars), u'*')) : FString();
}

FString ImagePath(const FString& Folder, const FString& ImageName)
{
    return Folder + ImageName + TEXT(".") + ImageName + TEXT("'");
}

// Texture asset names carry none of the marks a recipe name may hold.
FString PotionImageName(const FString& RecipeName)
{
    return RecipeName.Replace(TEXT(" "), TEXT(""), ESearchCase::CaseSensitive)
               .Replace(TEXT("."), TEXT(""), ESearchCase::CaseSensitive)
               .Replace(TEXT("&"), TEXT(""), ESearchCase::CaseSensitive)
               .Replace(TEXT("'"), TEXT(""), ESearchCase::CaseSensitive) +
           ImageNameSuffix;
}

// One image serves every preparation of an ingredient.
FString IngredientImageName(const FString& Ingredient)
{
    return Ingredient.Replace(TEXT("_m"), TEXT(""), ESearchCase::IgnoreCase)
               .Replace(TEXT("_s"), TEXT(""), ESearchCase::IgnoreCase)
               .Replace(TEXT(" "), TEXT(""), ESearchCase::CaseSensitive) +
           ImageNameSuffix;
}

UTexture* LoadImageTexture(const FString& Path)
{
    return Cast<UTexture>(StaticLoadObject(UTexture::StaticClass(), nullptr, *Path));
}
}

IMPLEMENT_CLASS(ASpellBook, "/Script/Brewhollow")
void ASpellBook::RegisterClass(TClassBuilder<ASpellBook>& Class)
{
    constexpr uint64 PrivateSetting = CPF_EditAnywhere | CPF_NativeAccessSpecifierPrivate;
    Class.Property(TEXT("SpriteMaterial"), &ASpellBook::SpriteMaterial, PrivateSetting)
        .Property(TEXT("PotionMaterial"), &ASpellBook::PotionMaterial, PrivateSetting)
        .Property(TEXT("BottleSprites"), &ASpellBook::BottleSprites, PrivateSetting)
        .Property(TEXT("IngredientSprites"), &ASpellBook::IngredientSprites, PrivateSetting)
        .Function(TEXT("TurnPageRight"), &ASpellBook::TurnPageRight, FUNC_BlueprintCallable)
        .Function(TEXT("TurnPageLeft"), &ASpellBook::TurnPageLeft, FUNC_BlueprintCallable)
        .Function(TEXT("GoToPage"), &ASpellBook::GoToPage, FUNC_BlueprintCallable, {TEXT("PageNumber")})
        .Function(TEXT("GoToRecipe"), &ASpellBook::GoToRecipe, FUNC_BlueprintCallable, {TEXT("RecipeName")})
        .Function(TEXT("GoToLetter"), &ASpellBook::GoToLetter, FUNC_BlueprintCallable, {TEXT("letter")})
        .Function(TEXT("GetCurrentRecipeName"), &ASpellBook::GetCurrentRecipeName, FUNC_BlueprintCallable)
        .Function(TEXT("GetPageNumber"), &ASpellBook::GetPageNumber, FUNC_BlueprintCallable)
        .Function(TEXT("UnlockRecipe"), &ASpellBook::UnlockRecipe, FUNC_BlueprintCallable, {TEXT("RecipeName")})
        .ImplementableEvent<void(const FText&, const FText&, const FText&, const FText&, const FText&, const FText&,
                                 const FText&)>(
            TEXT("SetPageText"), FUNC_BlueprintCallable,
            {TEXT("ItemNameText"), TEXT("DescriptionText"), TEXT("FlavorText"), TEXT("DifficultyText"),
             TEXT("IngName1Text"), TEXT("IngName2Text"), TEXT("IngName3Text")});
}

ASpellBook::ASpellBook() : AStaticMeshActor(FObjectInitializer::Get()) { PrimaryActorTick.bCanEverTick = true; }

// ---- the page model ------------------------------------------------------------------------------

void ASpellBook::BeginPlay()
{
    Super::BeginPlay();
    CurrentPage = 0;
    Inventory = ABrewhollowGameState::GetInventory();
    RecipeNames = Inventory ? Inventory->GetRecipeNames() : TArray<FString>();
    SortNamesIgnoringCase(RecipeNames);
    NumRecipes = RecipeNames.Num();
    if (!IsPageUnlocked(CurrentPage))
        StepToUnlockedPage(+1);
    RefreshPage();
}

FInventorySys* ASpellBook::GetLiveInventory() const
{
    return Inventory && Inventory == ABrewhollowGameState::GetInventory() ? Inventory : nullptr;
}

FRecipeData* ASpellBook::FindPageRecipe(int32 Page) const
{
    FInventorySys* Live = GetLiveInventory();
    return Live && RecipeNames.IsValidIndex(Page) ? Live->FindRecipe(RecipeNames[Page]) : nullptr;
}

bool ASpellBook::IsPageUnlocked(int32 Page) const
{
    // Read from the shared record every time: an unlock by anyone shows at once.
    const FRecipeData* Recipe = FindPageRecipe(Page);
    return Recipe && Recipe->Unlocked;
}

void ASpellBook::StepToUnlockedPage(int32 Step)
{
    // One full pass ends where it began, so a book without an unlocked page stays put.
    for (int32 Steps = 0; Steps < NumRecipes; ++Steps)
    {
        CurrentPage = (CurrentPage + Step + NumRecipes) % NumRecipes;
        if (IsPageUnlocked(CurrentPage))
            return;
    }
}

void ASpellBook::TurnPageRight()
{
    StepToUnlockedPage(+1);
    RefreshPage();
}

void ASpellBook::TurnPageLeft()
{
    StepToUnlockedPage(-1);
    RefreshPage();
}

void ASpellBook::GoToPage(int32 PageNumber)
{
    if (NumRecipes > 0)
        CurrentPage = std::min(std::max(PageNumber, 1), NumRecipes) - 1;
    RefreshPage();
}

void ASpellBook::GoToRecipe(FString RecipeName)
{
    for (int32 Page = 0; Page < RecipeNames.Num(); ++Page)
        if (RecipeNames[Page].Equals(RecipeName, ESearchCase::IgnoreCase))
        {
            CurrentPage = Page;
            break;
        }
    RefreshPage();
}

void ASpellBook::GoToLetter(FString letter)
{
    if (letter.IsEmpty())
        return;
    const TCHAR First = letter[0];
    for (int32 Page = 0; Page < RecipeNames.Num(); ++Page)
    {
        const FString& Name = RecipeNames[Page];
        if (!Name.IsEmpty() && Name[0] >= First && IsPageUnlocked(Page))
        {
            // Found again by name: of two names that differ only in case, the first is shown.
            GoToRecipe(Name);
            return;
        }
    }
}

FString ASpellBook::GetCurrentRecipeName()
{
    return RecipeNames.IsValidIndex(CurrentPage) ? RecipeNames[CurrentPage] : FString();
}

int32 ASpellBook::GetPageNumber() { return CurrentPage + 1; }

void ASpellBook::UnlockRecipe(FString RecipeName)
{
    FInventorySys* Live = GetLiveInventory();
    if (FRecipeData* Recipe = Live ? Live->FindRecipe(RecipeName) : nullptr)
        Recipe->Unlocked = true;
}

// ---- drawing a page ------------------------------------------------------------------------------

void ASpellBook::SetPageText(const FText& ItemNameText, const FText& DescriptionText, const FText& FlavorText,
                             const FText& DifficultyText, const FText& IngName1Text, const FText& IngName2Text,
                             const FText& IngName3Text)
{
    UFunction* Event = FindFunctionChecked(SetPageTextName);
    FParamFrame Frame(Event);
    Frame.Param<FText>(0) = ItemNameText;
    Frame.Param<FText>(1) = DescriptionText;
    Frame.Param<FText>(2) = FlavorText;
    Frame.Param<FText>(3) = DifficultyText;
    Frame.Param<FText>(4) = IngName1Text;
    Frame.Param<FText>(5) = IngName2Text;
    Frame.Param<FText>(6) = IngName3Text;
    ProcessEvent(Event, Frame.Data());
}

void ASpellBook::RefreshPage()
{
    TArray<UActorComponent*> Components;
    GetComponents(Components);

    FText ItemNameText, DescriptionText, FlavorText, DifficultyText;
    FText IngNameTexts[3];

    if (const FRecipeData* Recipe = FindPageRecipe(CurrentPage))
    {
        // A recipe of fewer than three ingredients shows the missing ones as blank: no label,
        // no marker; their images keep what they show.
        FString Ingredients[3];
        for (int32 I = 0; I < 3 && I < Recipe->Ingredients.Num(); ++I)
            Ingredients[I] = Recipe->Ingredients[I];

        for (UActorComponent* Component : Components)
        {
            if (!Component)
                continue;
            if (Component->IsA<UTextRenderComponent>())
            {
                if (IsNamed(Component, TEXT("ItemName")))
                    ItemNameText = FText::FromString(ItemNameLines(Recipe->Name));
                else if (IsNamed(Component, TEXT("Description")))
                    DescriptionText = FText::FromString(Recipe->Description);
                else if (IsNamed(Component, TEXT("FlavorText")))
                    FlavorText = FText::FromString(Recipe->Flavor);
                else if (IsNamed(Component, TEXT("DifficultyText")))
                    DifficultyText = FText::FromString(DifficultyStars(Recipe->Difficulty));
                else
                    for (int32 I = 0; I < 3; ++I)
                        if (IsNamed(Component, IngredientNameComponents[I]))
                            IngNameTexts[I] = FText::FromString(IngredientLabel(Ingredients[I]));
            }
            else if (auto* Mesh = Cast<UStaticMeshComponent>(Component))
            {
                if (IsNamed(Mesh, TEXT("ItemImage")))
                {
                    if (!BottleSprites.IsEmpty())
                        DrawPotionImage(Mesh, *Recipe);
                    continue;
                }
                for (int32 I = 0; I < 3; ++I)
                {
                    if (IsNamed(Mesh, ChoppedMarkerComponents[I]))
                        Mesh->SetVisibility(IsChopped(Ingredients[I]), false);
                    else if (IsNamed(Mesh, MashedMarkerComponents[I]))
                        Mesh->SetVisibility(IsCrushed(Ingredients[I]), false);
                    else if (IsNamed(Mesh, IngredientImageComponents[I]) && I < Recipe->Ingredients.Num())
                        DrawIngredientImage(Mesh, I, Ingredients[I]);
                }
            }
        }
    }

    SetPageText(ItemNameText, DescriptionText, FlavorText, DifficultyText, IngNameTexts[0], IngNameTexts[1],
                IngNameTexts[2]);
}

void ASpellBook::DrawPotionImage(UStaticMeshComponent* Image, const FRecipeData& Recipe)
{
    // Made once; when the engine gives no instance the member stays empty and the next
    // drawing asks again.
    if (!ItemImageMaterial.IsValid())
        ItemImageMaterial = Image->CreateDynamicMaterialInstance(0, PotionMaterial);
    UMaterialInstanceDynamic* Material = ItemImageMaterial.Get();
    if (!Material)
        return;
    UTexture* Texture = LoadImageTexture(ImagePath(PotionImageFolder, PotionImageName(Recipe.Name)));
    Material->SetTextureParameterValue(TextureParameter, Texture);
    // The colour's alpha drives the glow; the tint itself is opaque.
    Material->SetScalarParameterValue(EmissiveParameter, Recipe.Color.A);
    Material->SetVectorParameterValue(ColorParameter, FLinearColor(Recipe.Color.R, Recipe.Color.G, Recipe.Color.B, 1.0f));
    Image->SetMaterial(0, Material);
}

void ASpellBook::DrawIngredientImage(UStaticMeshComponent* Image, int32 Index, const FString& Ingredient)
{
    TWeakObjectPtr<UMaterialInstanceDynamic>& Kept = IngImageMaterials[Index];
    if (!Kept.IsValid())
        Kept = Image->CreateDynamicMaterialInstance(0, SpriteMaterial);
    UMaterialInstanceDynamic* Material = Kept.Get();
    if (!Material)
        return;
    UTexture* Texture = LoadImageTexture(ImagePath(IngredientImageFolder, IngredientImageName(Ingredient)));
    Material->SetTextureParameterValue(TextureParameter, Texture);
    Image->SetMaterial(0, Material);
}
