/*
 * Collects ingredient names, matches them against the recipes of the shared inventory and spawns a
 * potion for the match. AddToCauldron leaves its result in CurrentRecipe, which CreatePotion reads
 * later; SpawnPotionByName sets that field itself and skips the matching. The inventory is fetched
 * anew from the game state for each match or brew, and without one nothing matches and nothing is
 * brewed.
 */
#include "Brewhollow/Cauldron.h"
#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/InventorySys.h"
#include "Brewhollow/NameRules.h"
#include "Framework/Assets.h"
#include "Framework/World.h"

namespace
{
const FString PotionMeshPathPrefix = TEXT("StaticMesh'/Game/Art/Meshes/Potions/");
const FString StirName = TEXT("Stir");
const FString TrashName = TEXT("Trash");

// Asset names carry none of the marks that recipe names may hold.
FString MeshNameOf(const FString& RecipeName)
{
    // For example, "Hunter's Brew No. 5" becomes "HuntersBrewNo5".
    return RecipeName.Replace(TEXT(" "), TEXT(""), ESearchCase::CaseSensitive)
        .Replace(TEXT("."), TEXT(""), ESearchCase::CaseSensitive)
        .Replace(TEXT("&"), TEXT(""), ESearchCase::CaseSensitive)
        .Replace(TEXT("'"), TEXT(""), ESearchCase::CaseSensitive);
}
}

IMPLEMENT_ENUM(CauldronStatus, "/Script/Brewhollow", TEXT("CS_EMPTY"), TEXT("CS_POTION_READY"), TEXT("CS_IN_PROGRESS"),
               TEXT("CS_BAD_POTION"), TEXT("CS_MAX"))

IMPLEMENT_CLASS(UCauldron, "/Script/Brewhollow")
void UCauldron::RegisterClass(TClassBuilder<UCauldron>& Class)
{
    Class.Implements<UStirringInterface, IStirringInterface>()
        .Property(TEXT("PotionSubclass"), &UCauldron::PotionSubclass, CPF_EditDefaultsOnly)
        .Function(TEXT("AddToCauldron"), &UCauldron::AddToCauldron, FUNC_BlueprintCallable, {TEXT("Ingred")})
        .Function(TEXT("ClearCauldron"), &UCauldron::ClearCauldron, FUNC_BlueprintCallable)
        .Function(TEXT("CreatePotion"), &UCauldron::CreatePotion, FUNC_BlueprintCallable, {TEXT("SpawnPos")})
        .Function(TEXT("GetInCauldron"), &UCauldron::GetInCauldron, FUNC_BlueprintCallable)
        .Function(TEXT("GetNumInCauldron"), &UCauldron::GetNumInCauldron, FUNC_BlueprintCallable)
        .Function(TEXT("SpawnPotionByName"), &UCauldron::SpawnPotionByName, FUNC_BlueprintCallable,
                  {TEXT("name"), TEXT("SpawnPos")})
        .ImplementableEvent<void()>(TEXT("Trashsplosion"), FUNC_BlueprintCallable)
        .ImplementableEvent<int32()>(TEXT("TaskComplete"), FUNC_BlueprintCallable);
}

UCauldron::UCauldron() : UActorComponent(FObjectInitializer::Get()) { PrimaryComponentTick.bCanEverTick = false; }

void UCauldron::AddToCauldron(FString Ingred)
{
    const int32 Count = InCauldron.Num();
    auto Trashsplosion = [this] { ProcessEvent(FindFunctionChecked(TEXT("Trashsplosion")), nullptr); };

    // Four names are already in, the last a "Stir": the list is full and stays as it is.
    if (Count > 3)
    {
        Trashsplosion();
        return;
    }
    if (Count == 3)
    {
        if (Ingred != StirName)
        {
            Trashsplosion();
            return;
        }
        // Appended without sorting, so the "Stir" stays last; a stirred recipe has to list it
        // fourth to match.
        InCauldron.Add(std::move(Ingred));
        CurrentRecipe = MatchRecipe(InCauldron);
        if (CurrentRecipe == TrashName)
            Trashsplosion();
        return;
    }

    // A "Stir" before the third ingredient stirs nothing.
    if (Ingred == StirName)
        return;
    InCauldron.Add(std::move(Ingred));
    // MatchRecipe compares position by position, so sorting makes the order of adding irrelevant.
    // Recipes must hold their ingredients in this same order.
    SortNamesIgnoringCase(InCauldron);
    // Count was taken before the add, so this returns while the list holds one or two names.
    if (Count < 2)
        return;

    CurrentRecipe = MatchRecipe(InCauldron);
    if (CurrentRecipe != TrashName)
        return;
    // Not a recipe yet: it may be one once stirred.
    TArray<FString> Stirred = InCauldron;
    // Tried on a copy, so that InCauldron keeps its three names and can still take the real
    // "Stir".
    Stirred.Add(StirName);
    CurrentRecipe = MatchRecipe(Stirred);
    if (CurrentRecipe == TrashName)
        Trashsplosion();
}

FString UCauldron::MatchRecipe(const TArray<FString>& Names)
{
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    if (!Inventory || Names.IsEmpty())
        return TrashName;

    // Ingredient variants ("Root_Chopped") are found under their base name.
    FString Key = Names[0];
    // Only the lookup key is cut, at the first underscore. Names keeps "Root_Chopped" whole, and
    // the recipe must list it that way too.
    int32 Underscore = INDEX_NONE;
    if (Key.FindChar(u'_', Underscore))
        Key = Key.Left(Underscore);

    const FIngredientData* Ingredient = Inventory->FindIngredient(Key);
    if (!Ingredient)
        return TrashName;
    // Searching one ingredient's recipes is enough, because a match has to contain the first name
    // anyway. The early returns above leave the previous candidates in place.
    RecipeCandidates = Ingredient->Recipes;

    for (const FString& Candidate : RecipeCandidates)
    {
        const FRecipeData* Recipe = Inventory->FindRecipe(Candidate);
        // Equal counts also keep the index below within both lists.
        if (!Recipe || Recipe->Ingredients.Num() != Names.Num())
            continue;
        bool bSame = true;
        for (int32 I = 0; I < Names.Num() && bSame; ++I)
            bSame = Recipe->Ingredients[I] == Names[I];
        if (bSame)
            return Candidate;
    }
    return TrashName;
}

void UCauldron::ClearCauldron() { InCauldron.Empty(); }

AActor* UCauldron::CreatePotion(const FVector& SpawnPos)
{
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    const FRecipeData* Recipe = Inventory ? Inventory->FindRecipe(CurrentRecipe) : nullptr;
    if (!Recipe)
    {
        // Nothing to brew ("Trash", or no match yet): the mix is thrown away all the same.
        InCauldron.Empty();
        RecipeCandidates.Empty();
        return nullptr;
    }
    // Copied, so that the colour does not depend on the recipe record outliving the spawn.
    const FLinearColor Color = Recipe->Color;

    const AActor* Owner = GetOwner();
    const FRotator Rotation = Owner ? Owner->K2_GetActorRotation() : FRotator::ZeroRotator;
    UClass* PotionClass = PotionSubclass.Get();
    UWorld* World = GetWorld();
    // Without a class, a world or a successful spawn this is null; the mesh path is still updated,
    // the mix still emptied, and null returned.
    APotion_cpp* Potion =
        PotionClass && World ? Cast<APotion_cpp>(World->SpawnActor(PotionClass, &SpawnPos, &Rotation)) : nullptr;
    if (Potion)
        Potion->SetName(CurrentRecipe);

    const FString MeshName = MeshNameOf(CurrentRecipe);
    // "Red Tea" gives StaticMesh'/Game/Art/Meshes/Potions/RedTea.RedTea'.
    PotionMeshPath = PotionMeshPathPrefix + MeshName + TEXT(".") + MeshName + TEXT("'");
    UStaticMesh* Mesh = Cast<UStaticMesh>(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, *PotionMeshPath));

    // A missing mesh does not stop the brew: the potion is returned without one being set here.
    if (Mesh && Potion)
        if (UStaticMeshComponent* MeshComponent = Potion->GetStaticMeshComponent())
        {
            MeshComponent->SetStaticMesh(Mesh);
            MeshComponent->SetVectorParameterValueOnMaterials(TEXT("Color"), FVector(Color.R, Color.G, Color.B));
            // The recipe colour's alpha serves as glow strength, not as opacity.
            MeshComponent->SetScalarParameterValueOnMaterials(TEXT("Emissive"), Color.A);
        }

    InCauldron.Empty();
    RecipeCandidates.Empty();
    return Potion;
}

// This is the live list, so a caller holding the reference sees later adds and clears.
const TArray<FString>& UCauldron::GetInCauldron() { return InCauldron; }

int32 UCauldron::GetNumInCauldron() { return InCauldron.Num(); }

AActor* UCauldron::SpawnPotionByName(FString name, const FVector& SpawnPos)
{
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    // Checked before CurrentRecipe is overwritten, so an unknown name leaves both the last match
    // and the mix untouched. A known name empties the mix through CreatePotion.
    if (!Inventory || !Inventory->FindRecipe(name))
        return nullptr;
    CurrentRecipe = std::move(name);
    return CreatePotion(SpawnPos);
}

int32 UCauldron::TaskComplete_Implementation() { return 0; }
