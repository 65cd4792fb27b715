/*
 * Pins down how a cauldron collects names, matches them against recipes and turns a match into a
 * potion. A test loads BrewData through StartLevel, or begins play without data, and then places
 * cauldrons of a script class whose Trashsplosion event is recorded. It feeds them names and
 * compares the list, the current recipe, the potion and the number of raises. StateTable covers
 * the matching rules row by row; the tests after it follow longer sequences, the potion's name,
 * mesh and colour, and the cases where nothing is spawned. The log of raises is shared by the
 * cauldrons of a test, so raises are counted per cauldron.
 */
#include "Brewhollow/Cauldron.h"
#include "Brewhollow/InventorySys.h"
#include "BrewingTestSupport.h"
#include <functional>

namespace
{
// Recipes are found through the ingredient record of the first name in sorted order; each
// recipe here exercises one matching rule.
const char* const BrewData = R"({
  "Ingredients": [
    {"Name": "Ash", "Recipes": ["Stirred Cinder", "Cinder Draught", "Dusk Tonic", "Wyrm Brew", "Double Ash"]},
    {"Name": "Root", "Recipes": ["Root Soup", "Fine Root Soup"]},
    {"Recipes": ["Ghost Brew"]},
    {"Name": "Moss", "Recipes": ["Bog Water", "Aaa Missing", "Alder Swill"]},
    {"Name": "Quill", "Recipes": ["INK potion"]},
    {"Name": "Plain", "Recipes": ["Plain", "Two Words", "Dr. Jekyll", "Salt & Pepper", "Witch's Brew",
                                   "Mix_Of-Marks!", "Witch's Brew. No 5 & Co", " . & ' "]}
  ],
  "Recipes": [
    {"Name": "Cinder Draught", "Ingredients": ["Cedar", "Bat", "Ash"], "Color": [255, 127.5, 0, 51]},
    {"Name": "Stirred Cinder", "Ingredients": ["Stir", "Ash", "Bat", "Cedar"], "Color": [0, 0, 255, 255]},
    {"Name": "Dusk Tonic", "Ingredients": ["Elm", "Dew", "Ash", "Stir"], "Color": [0, 0, 0, 0]},
    {"Name": "Wyrm Brew", "Ingredients": ["Ash", "Bat", "Stir", "Wyrm"], "Color": [0, 0, 0, 0]},
    {"Name": "Double Ash", "Ingredients": ["Ash", "Bat", "Ash"], "Color": [0, 0, 0, 0]},
    {"Name": "Root Soup", "Ingredients": ["Thyme", "Root_Chopped", "Salt"], "Color": [0, 0, 0, 0]},
    {"Name": "Fine Root Soup", "Ingredients": ["Root_Chopped_Fine", "Salt", "Thyme"], "Color": [0, 0, 0, 0]},
    {"Name": "Ghost Brew", "Ingredients": ["_Ghost", "Ash", "Bat"], "Color": [0, 0, 0, 0]},
    {"Name": "Bog Water", "Ingredients": ["Moss", "Newt", "Oak"], "Color": [0, 0, 0, 0]},
    {"Name": "Alder Swill", "Ingredients": ["Oak", "Newt", "Moss"], "Color": [0, 0, 0, 0]},
    {"Name": "Ink Potion", "Ingredients": ["Quill", "Rue", "Sage"], "Color": [0, 0, 0, 0]},
    {"Name": "Plain", "Color": [0, 0, 0, 0]},
    {"Name": "Two Words", "Color": [0, 0, 0, 0]},
    {"Name": "Dr. Jekyll", "Color": [0, 0, 0, 0]},
    {"Name": "Salt & Pepper", "Color": [0, 0, 0, 0]},
    {"Name": "Witch's Brew", "Color": [0, 0, 0, 0]},
    {"Name": "Mix_Of-Marks!", "Color": [0, 0, 0, 0]},
    {"Name": "Witch's Brew. No 5 & Co", "Color": [0, 0, 0, 0]},
    {"Name": " . & ' ", "Color": [0, 0, 0, 0]}
  ]
})";

// The recorder installed in SetUp keeps a reference to Trashsplosions, so the log is a member of
// the fixture: it outlives TearDown, while a local vector would dangle as soon as SetUp returned.
class CauldronTest : public FBrewingFixture
{
protected:
    void SetUp() override
    {
        FBrewingFixture::SetUp();
        CauldronClass = FClassRegistry::CreateScriptClass(TEXT("BP_TestCauldron"), UCauldron::StaticClass());
        // Gives every cauldron of this class a potion class to spawn from; tests about unusable
        // classes overwrite PotionSubclass on the single instance instead, which leaves this
        // default alone.
        CauldronClass->SetScriptDefault(TEXT("PotionSubclass"), TEXT("Potion_cpp"));
        RecordEvent(CauldronClass, TEXT("Trashsplosion"), Trashsplosions);
    }

    // A cauldron of the content's kind on a fresh actor (rooted by a mesh when Owner is a
    // static-mesh actor class).
    UCauldron* PlaceCauldron(UClass* OwnerClass = AActor::StaticClass(), const FRotator& Rotation = FRotator())
    {
        // The component must be of CauldronClass, not plain UCauldron: the recorder and the
        // PotionSubclass default are attached to the script class.
        return AddComponent<UCauldron>(Spawn(OwnerClass, FVector(), Rotation), CauldronClass);
    }

    // Filters the shared log by the raising object, since StateTable and other tests place several
    // cauldrons in one level.
    size_t TrashsplosionsOf(const UCauldron* Cauldron) const
    {
        size_t Count = 0;
        for (const FRaiseRecord& Record : Trashsplosions)
            Count += Record.Self == Cauldron;
        return Count;
    }

    // Goes through AddToCauldron name by name rather than filling the list, so the third and later
    // names trigger matching and may raise Trashsplosion before the step under test.
    static void AddAll(UCauldron* Cauldron, const std::vector<const char16_t*>& Names)
    {
        for (const char16_t* Name : Names)
            Cauldron->AddToCauldron(Name);
    }

    // Path is in the "/Game/Folder/Name.Name" form. The index in Materials is the material slot,
    // so the first entry is what GetMaterial(0) starts from. Returns null when no static mesh
    // could be made.
    UStaticMesh* MakeMesh(const FString& Path, const TArray<UMaterialInterface*>& Materials = {})
    {
        auto* Mesh = Cast<UStaticMesh>(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), Path));
        if (Mesh)
            Mesh->StaticMaterials = Materials;
        return Mesh;
    }

    UClass* CauldronClass = nullptr;
    // Googletest builds a new fixture object for each test, so the log starts empty every time.
    std::vector<FRaiseRecord> Trashsplosions;
};

using FCall = std::function<void(UCauldron&)>;
// Only the pointer is captured, so Name must outlive the returned call; the string literals used
// in the table do.
FCall Add(const char16_t* Name)
{
    return [Name](UCauldron& C) { C.AddToCauldron(Name); };
}

// One step on a fresh cauldron: Before is fed in, Call runs, and the remaining fields are compared
// with the result.
struct FStateRow
{
    const char* What;
    std::vector<const char16_t*> Before;  // names added first
    FCall Call;
    // Both order and spelling count. In the "_Ghost" row the underscore must sort before "Ash":
    // its code 95 is below 'a' (97) but above 'A' (65), so the order holds only when names are
    // compared in lower case. Otherwise "Ash" would be looked up, and its record does not list
    // "Ghost Brew".
    std::vector<std::string> ListAfter;
    // Empty while no match has been tried yet; "Trash" after a failed one.
    std::string RecipeAfter;
    // Raises caused by Before are left out. With Ash, Bat and Wyrm the third name already raises
    // once, then Stir raises again; the row expects 1, not 2.
    size_t Trashsplosions;  // raised by Call
};

// Every row gets its own cauldron, so rows do not depend on each other and can be added or moved
// freely.
TEST_F(CauldronTest, StateTable)
{
    StartLevel(BrewData);
    const FCall Clear = [](UCauldron& C) { C.ClearCauldron(); };
    const FCall Create = [](UCauldron& C) { C.CreatePotion(FVector()); };
    // Returns a call that holds the name, so that a row can carry its own argument; the spawned
    // potion itself is ignored here.
    auto ByName = [](const char16_t* Name) { return [Name](UCauldron& C) { C.SpawnPotionByName(Name, FVector()); }; };

    // The order of ingredients in a recipe does not matter: "Cinder Draught" lists Cedar, Bat, Ash
    // and still matches the sorted Ash, Bat, Cedar. Stir is the exception, as it stays last in the
    // mix. "Wyrm Brew" has Ash, Bat, Stir, Wyrm in sorted order, while the stirred mix reads Ash,
    // Bat, Wyrm, Stir, so both of its rows expect "Trash".
    const std::vector<FStateRow> Rows = {
        // Fewer than three names: "Stir", in any case, changes nothing.
        {"Stir on an empty cauldron", {}, Add(u"Stir"), {}, "", 0},
        {"stir on one name", {u"Ash"}, Add(u"stir"), {"Ash"}, "", 0},
        {"STIR on two names", {u"Bat", u"Ash"}, Add(u"STIR"), {"Ash", "Bat"}, "", 0},
        {"sTiR on two names", {u"Ash", u"Bat"}, Add(u"sTiR"), {"Ash", "Bat"}, "", 0},
        // The first two names are only stored, sorted without regard to case.
        {"a first name", {}, Add(u"Cedar"), {"Cedar"}, "", 0},
        {"a second name sorts before", {u"Cedar"}, Add(u"ash"), {"ash", "Cedar"}, "", 0},
        {"the same name twice", {u"Ash"}, Add(u"Ash"), {"Ash", "Ash"}, "", 0},
        // The third name: a match, a match once stirred, or trash.
        {"three names of a recipe", {u"Cedar", u"Ash"}, Add(u"Bat"), {"Ash", "Bat", "Cedar"}, "Cinder Draught", 0},
        {"names in another case", {u"ASH", u"bat"}, Add(u"cedar"), {"ASH", "bat", "cedar"}, "Cinder Draught", 0},
        {"a repeated name in a recipe", {u"Bat", u"Ash"}, Add(u"Ash"), {"Ash", "Ash", "Bat"}, "Double Ash", 0},
        {"three names that match once stirred", {u"Elm", u"Dew"}, Add(u"Ash"), {"Ash", "Dew", "Elm"}, "Dusk Tonic", 0},
        {"three names of no recipe", {u"Ash", u"Bat"}, Add(u"Elm"), {"Ash", "Bat", "Elm"}, "Trash", 1},
        {"the key is cut at the underscore", {u"Thyme", u"Salt"}, Add(u"Root_Chopped"),
         {"Root_Chopped", "Salt", "Thyme"}, "Root Soup", 0},
        {"the key is cut at the first underscore", {u"Salt", u"Thyme"}, Add(u"Root_Chopped_Fine"),
         {"Root_Chopped_Fine", "Salt", "Thyme"}, "Fine Root Soup", 0},
        {"a leading underscore gives the empty key", {u"Ash", u"Bat"}, Add(u"_Ghost"), {"_Ghost", "Ash", "Bat"},
         "Ghost Brew", 0},
        {"the first equal candidate wins, a missing one is skipped", {u"Oak", u"Newt"}, Add(u"Moss"),
         {"Moss", "Newt", "Oak"}, "Alder Swill", 0},
        {"the match is spelled as the ingredient's entry", {u"Sage", u"Rue"}, Add(u"Quill"), {"Quill", "Rue", "Sage"},
         "INK potion", 0},
        {"a recipe with a name after Stir, three names", {u"Ash", u"Bat"}, Add(u"Wyrm"), {"Ash", "Bat", "Wyrm"},
         "Trash", 1},
        // A fourth name must be "Stir"; it stays as spelled, after the sorted three.
        {"Stir matches a stirred recipe", {u"Ash", u"Bat", u"Cedar"}, Add(u"Stir"), {"Ash", "Bat", "Cedar", "Stir"},
         "Stirred Cinder", 0},
        {"stir in small letters", {u"Elm", u"Ash", u"Dew"}, Add(u"stir"), {"Ash", "Dew", "Elm", "stir"}, "Dusk Tonic", 0},
        {"Stir on a recipe that has none", {u"Ash", u"Ash", u"Bat"}, Add(u"Stir"), {"Ash", "Ash", "Bat", "Stir"},
         "Trash", 1},
        {"a recipe with a name after Stir, stirred", {u"Ash", u"Bat", u"Wyrm"}, Add(u"Stir"),
         {"Ash", "Bat", "Wyrm", "Stir"}, "Trash", 1},
        {"a fourth name that is not Stir", {u"Ash", u"Bat", u"Cedar"}, Add(u"Bat"), {"Ash", "Bat", "Cedar"},
         "Cinder Draught", 1},
        // Four names take nothing more.
        {"Stir after four names", {u"Ash", u"Bat", u"Cedar", u"Stir"}, Add(u"Stir"), {"Ash", "Bat", "Cedar", "Stir"},
         "Stirred Cinder", 1},
        {"an ingredient after four names", {u"Ash", u"Bat", u"Cedar", u"Stir"}, Add(u"Elm"),
         {"Ash", "Bat", "Cedar", "Stir"}, "Stirred Cinder", 1},
        // Emptying keeps the last match.
        {"ClearCauldron", {u"Ash", u"Bat", u"Cedar", u"Stir"}, Clear, {}, "Stirred Cinder", 0},
        {"CreatePotion of a match", {u"Ash", u"Bat", u"Cedar"}, Create, {}, "Cinder Draught", 0},
        {"SpawnPotionByName, a known name", {u"Ash"}, ByName(u"ink potion"), {}, "ink potion", 0},
        {"SpawnPotionByName, an unknown name", {u"Ash", u"Bat", u"Cedar"}, ByName(u"Nothing"), {"Ash", "Bat", "Cedar"},
         "Cinder Draught", 0},
    };
    for (const FStateRow& Row : Rows)
    {
        // All rows fail at the same source lines, so this text is what tells which row went wrong.
        SCOPED_TRACE(Row.What);
        UCauldron* Cauldron = PlaceCauldron();
        AddAll(Cauldron, Row.Before);
        // Must be read after AddAll and before Call, or raises from the preparation would be
        // counted as the call's.
        const size_t Before = TrashsplosionsOf(Cauldron);
        Row.Call(*Cauldron);
        EXPECT_EQ(U8(Cauldron->GetInCauldron()), Row.ListAfter);
        EXPECT_EQ(Cauldron->GetNumInCauldron(), int32(Row.ListAfter.size()));
        EXPECT_EQ(U8(Cauldron->CurrentRecipe), Row.RecipeAfter);
        EXPECT_EQ(TrashsplosionsOf(Cauldron) - Before, Row.Trashsplosions);
    }
}

// Ash, Bat and Cedar match, then Elm and Salt are each refused with one raise. Neither takes the
// fourth place, so Stir can still be added and matched.
TEST_F(CauldronTest, ARejectedFourthNameLeavesRoomForStir)
{
    StartLevel(BrewData);
    UCauldron* Cauldron = PlaceCauldron();
    AddAll(Cauldron, {u"Ash", u"Bat", u"Cedar", u"Elm", u"Salt"});
    EXPECT_EQ(TrashsplosionsOf(Cauldron), 2u);
    Cauldron->AddToCauldron(TEXT("Stir"));
    EXPECT_EQ(U8(Cauldron->GetInCauldron()), (std::vector<std::string>{"Ash", "Bat", "Cedar", "Stir"}));
    EXPECT_EQ(U8(Cauldron->CurrentRecipe), "Stirred Cinder");
    // Still 2, because a Stir that finds a recipe raises nothing.
    EXPECT_EQ(TrashsplosionsOf(Cauldron), 2u);
    // A failed match keeps its names until the cauldron is emptied.
    Cauldron->ClearCauldron();
    // This mix fails at its third name, which brings the count to 3; the names stay, so the Stir
    // below is taken as a fourth name and fails once more.
    AddAll(Cauldron, {u"Ash", u"Bat", u"Elm"});
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 3);
    Cauldron->AddToCauldron(TEXT("Stir"));
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 4);
    // Two refused names, one failed match of three and one failed stirred match: 2 + 1 + 1.
    EXPECT_EQ(TrashsplosionsOf(Cauldron), 4u);
}

TEST_F(CauldronTest, MatchingRemembersTheCandidatesOfTheLookedUpIngredient)
{
    StartLevel(BrewData);
    UCauldron* Cauldron = PlaceCauldron();
    AddAll(Cauldron, {u"Moss", u"Oak", u"Newt"});
    // The record of Moss lists Bog Water, Aaa Missing, Alder Swill; the candidates are held
    // sorted. "Aaa Missing" stays among them although no recipe has that name, and matching passes
    // over it. "Alder Swill" and "Bog Water" have the same ingredients, so this order decides
    // which one wins.
    EXPECT_EQ(U8(Cauldron->RecipeCandidates), (std::vector<std::string>{"Aaa Missing", "Alder Swill", "Bog Water"}));
    Cauldron->ClearCauldron();
    EXPECT_EQ(Cauldron->RecipeCandidates.Num(), 3);
    // A key without an ingredient record leaves the candidates of the last lookup.
    AddAll(Cauldron, {u"Zinc", u"Yew", u"Xylem"});
    // Sorted, the names are Xylem, Yew, Zinc, so Xylem is the key looked up, and BrewData has no
    // record for it. The candidates left from Moss must not yield a match.
    EXPECT_EQ(U8(Cauldron->CurrentRecipe), "Trash");
    EXPECT_EQ(Cauldron->RecipeCandidates.Num(), 3);
    Cauldron->CreatePotion(FVector());
    // CreatePotion drops the candidates even though "Trash" brews nothing, whereas ClearCauldron
    // above kept them.
    EXPECT_EQ(Cauldron->RecipeCandidates.Num(), 0);
}

// Names are still collected, sorted and limited as usual without recipe data; only the lookups
// fail.
TEST_F(CauldronTest, WithoutAnInventoryEveryMatchFails)
{
    // An inventory left over from another test would make the checks below meaningless, so the
    // test stops here if there is one.
    ASSERT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
    BeginPlayWithoutData();
    UCauldron* Cauldron = PlaceCauldron();
    AddAll(Cauldron, {u"Ash", u"Bat", u"Cedar"});
    EXPECT_EQ(U8(Cauldron->CurrentRecipe), "Trash");
    EXPECT_EQ(TrashsplosionsOf(Cauldron), 1u);
    Cauldron->AddToCauldron(TEXT("Stir"));
    EXPECT_EQ(TrashsplosionsOf(Cauldron), 2u);
    // Stir is stored even when the stirred match fails.
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 4);

    // The name is a real recipe in BrewData, but there is nothing to find it in. A failed spawn by
    // name leaves list and recipe untouched, unlike CreatePotion below, which empties the list.
    EXPECT_EQ(Cauldron->SpawnPotionByName(TEXT("Cinder Draught"), FVector()), nullptr);
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 4);
    EXPECT_EQ(U8(Cauldron->CurrentRecipe), "Trash");

    // Nothing to brew: no potion, but the mix is thrown away.
    EXPECT_EQ(Cauldron->CreatePotion(FVector()), nullptr);
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 0);
    EXPECT_EQ(U8(Cauldron->CurrentRecipe), "Trash");
    TArray<UObject*> Potions;
    // Searching by class would also reveal a potion that was spawned although the call returned
    // null.
    GetObjectsOfClass(APotion_cpp::StaticClass(), Potions);
    EXPECT_EQ(Potions.Num(), 0);
}

TEST_F(CauldronTest, CreatePotionWithoutARecipeSpawnsNothing)
{
    StartLevel(BrewData);
    // Two ways to have no recipe: an empty cauldron that never tried a match, and three names that
    // matched nothing and left "Trash".
    for (const std::vector<const char16_t*>& Names :
         {std::vector<const char16_t*>{}, std::vector<const char16_t*>{u"Ash", u"Bat", u"Elm"}})
    {
        UCauldron* Cauldron = PlaceCauldron();
        AddAll(Cauldron, Names);
        // Read beforehand because the expected value differs between the two cases; CreatePotion
        // must leave either one as it was.
        const std::string Recipe = U8(Cauldron->CurrentRecipe);
        EXPECT_EQ(Cauldron->CreatePotion(FVector()), nullptr);
        EXPECT_EQ(Cauldron->GetNumInCauldron(), 0);
        EXPECT_EQ(U8(Cauldron->CurrentRecipe), Recipe);
    }
    TArray<UObject*> Potions;
    GetObjectsOfClass(APotion_cpp::StaticClass(), Potions);
    EXPECT_EQ(Potions.Num(), 0);
}

TEST_F(CauldronTest, CreatePotionSpawnsANamedPotionWithTheRecipesMeshAndColour)
{
    StartLevel(BrewData);
    auto* Glass = Cast<UMaterial>(FAssetRegistry::CreateAsset(UMaterial::StaticClass(), TEXT("/Game/Art/Materials/Glass.Glass")));
    // The 9s differ from every value the recipe can give, so reading them back later would show
    // that the parent's defaults were never overridden.
    Glass->VectorParameters.Add(TEXT("Color"), FLinearColor(9, 9, 9, 9));
    Glass->ScalarParameters.Add(TEXT("Emissive"), 9.0f);
    auto* Cork = Cast<UMaterial>(FAssetRegistry::CreateAsset(UMaterial::StaticClass(), TEXT("/Game/Art/Materials/Cork.Cork")));
    UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Art/Meshes/Potions/CinderDraught.CinderDraught"), {Glass, Cork});
    ASSERT_NE(Mesh, nullptr);

    // The owner is turned because the potion takes its rotation from the cauldron's owner, while
    // its location comes from the argument of CreatePotion.
    UCauldron* Cauldron = PlaceCauldron(AStaticMeshActor::StaticClass(), FRotator(0, 90, 0));
    AddAll(Cauldron, {u"Cedar", u"Bat", u"Ash"});
    ASSERT_EQ(U8(Cauldron->CurrentRecipe), "Cinder Draught");

    auto* Potion = Cast<APotion_cpp>(Cauldron->CreatePotion(FVector(10, 20, 30)));
    ASSERT_NE(Potion, nullptr);
    EXPECT_EQ(U8(Potion->GetName()), "Cinder Draught");
    EXPECT_EQ(Potion->K2_GetActorLocation(), FVector(10, 20, 30));
    EXPECT_EQ(Potion->K2_GetActorRotation(), FRotator(0, 90, 0));
    EXPECT_EQ(U8(Cauldron->PotionMeshPath), "StaticMesh'/Game/Art/Meshes/Potions/CinderDraught.CinderDraught'");
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 0);
    EXPECT_TRUE(Potion->HasActorBegunPlay());

    UStaticMeshComponent* Component = Potion->GetStaticMeshComponent();
    EXPECT_EQ(Component->GetStaticMesh(), Mesh);
    // The colour (255, 127.5, 0, 51) / 255 reaches the materials that declare the parameters.
    auto* Instance = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->Parent, Glass);
    FLinearColor Color;
    ASSERT_TRUE(Instance->GetVectorParameterValue(TEXT("Color"), Color));
    EXPECT_FLOAT_EQ(Color.R, 1.0f);
    // 127.5 / 255 = 0.5; the recipe's colours are given on a scale of 0 to 255.
    EXPECT_FLOAT_EQ(Color.G, 0.5f);
    EXPECT_FLOAT_EQ(Color.B, 0.0f);
    float Emissive = 0;
    ASSERT_TRUE(Instance->GetScalarParameterValue(TEXT("Emissive"), Emissive));
    // The fourth colour number drives the Emissive parameter: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(Emissive, 0.2f);
    // Cork declares neither parameter, so its slot keeps the plain material without an instance.
    EXPECT_EQ(Component->GetMaterial(1), Cork);

    // The recipe stays: brewing again, or after emptying, makes the same potion once more.
    auto* Again = Cast<APotion_cpp>(Cauldron->CreatePotion(FVector(1, 2, 3)));
    ASSERT_NE(Again, nullptr);
    EXPECT_NE(Again, Potion);
    EXPECT_EQ(U8(Again->GetName()), "Cinder Draught");
    EXPECT_EQ(Again->GetStaticMeshComponent()->GetStaticMesh(), Mesh);
    // Two names are too few to start a match, so "Cinder Draught" is still the current recipe when
    // the cauldron is emptied.
    AddAll(Cauldron, {u"Ash", u"Elm"});
    Cauldron->ClearCauldron();
    auto* AfterClear = Cast<APotion_cpp>(Cauldron->CreatePotion(FVector()));
    ASSERT_NE(AfterClear, nullptr);
    EXPECT_EQ(U8(AfterClear->GetName()), "Cinder Draught");
}

// Only the mesh path is shortened; the potion keeps the full recipe name. "Witch's Brew. No 5 &
// Co" loses its apostrophe, point, ampersand and spaces and becomes "WitchsBrewNo5Co", while the
// underscore, hyphen and exclamation mark of "Mix_Of-Marks!" stay.
TEST_F(CauldronTest, MeshPathDropsSpacesPointsAmpersandsAndApostrophes)
{
    StartLevel(BrewData);
    struct FPathCase
    {
        const char16_t* Recipe;
        const char* MeshName;
    };
    const FPathCase Cases[] = {
        {u"Plain", "Plain"},
        {u"Two Words", "TwoWords"},
        {u"Dr. Jekyll", "DrJekyll"},
        {u"Salt & Pepper", "SaltPepper"},
        {u"Witch's Brew", "WitchsBrew"},
        {u"Mix_Of-Marks!", "Mix_Of-Marks!"},
        {u"Witch's Brew. No 5 & Co", "WitchsBrewNo5Co"},
        {u" . & ' ", ""},
    };
    for (const FPathCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Recipe));
        const std::string MeshName = Case.MeshName;
        // The last case has no characters left for a mesh name, so no asset is made; Mesh stays
        // null and the final check expects a potion without a mesh.
        UStaticMesh* Mesh =
            MeshName.empty() ? nullptr : MakeMesh(TEXT("/Game/Art/Meshes/Potions/") + FString::FromUTF8(MeshName + "." + MeshName));
        UCauldron* Cauldron = PlaceCauldron();
        // These recipes have no ingredients, so they are reached by name rather than by filling
        // the cauldron.
        auto* Potion = Cast<APotion_cpp>(Cauldron->SpawnPotionByName(Case.Recipe, FVector()));
        ASSERT_NE(Potion, nullptr);
        EXPECT_EQ(U8(Cauldron->PotionMeshPath), "StaticMesh'/Game/Art/Meshes/Potions/" + MeshName + "." + MeshName + "'");
        EXPECT_EQ(U8(Potion->GetName()), U8(Case.Recipe));
        EXPECT_EQ(Potion->GetStaticMeshComponent()->GetStaticMesh(), Mesh);
    }
}

// "TWO words" finds the recipe "Two Words", yet the potion's name, the current recipe and the mesh
// path all follow the caller's spelling, not the record's.
TEST_F(CauldronTest, SpawnPotionByNameUsesTheNameAsPassed)
{
    StartLevel(BrewData);
    UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Art/Meshes/Potions/TWOwords.TWOwords"));
    UCauldron* Cauldron = PlaceCauldron();
    AddAll(Cauldron, {u"Ash", u"Bat"});
    auto* Potion = Cast<APotion_cpp>(Cauldron->SpawnPotionByName(TEXT("TWO words"), FVector(5, 0, 0)));
    ASSERT_NE(Potion, nullptr);
    EXPECT_EQ(U8(Potion->GetName()), "TWO words");
    EXPECT_EQ(U8(Cauldron->CurrentRecipe), "TWO words");
    EXPECT_EQ(U8(Cauldron->PotionMeshPath), "StaticMesh'/Game/Art/Meshes/Potions/TWOwords.TWOwords'");
    // Asset paths, like names, are found without regard to case.
    EXPECT_EQ(Potion->GetStaticMeshComponent()->GetStaticMesh(), Mesh);
    EXPECT_EQ(Potion->K2_GetActorLocation(), FVector(5, 0, 0));
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 0);
}

TEST_F(CauldronTest, WithoutAUsablePotionClassNothingIsSpawnedButTheCauldronEmpties)
{
    StartLevel(BrewData);
    // With the mesh in place, the potion class is the only thing that can stop the spawn.
    MakeMesh(TEXT("/Game/Art/Meshes/Potions/CinderDraught.CinderDraught"));
    for (UClass* PotionClass : {static_cast<UClass*>(nullptr), AStaticMeshActor::StaticClass()})
    {
        SCOPED_TRACE(PotionClass ? "not a potion class" : "no class");
        UCauldron* Cauldron = PlaceCauldron();
        Cauldron->PotionSubclass = PotionClass;
        AddAll(Cauldron, {u"Ash", u"Bat", u"Cedar"});
        EXPECT_EQ(Cauldron->CreatePotion(FVector()), nullptr);
        EXPECT_EQ(Cauldron->GetNumInCauldron(), 0);
        EXPECT_EQ(U8(Cauldron->CurrentRecipe), "Cinder Draught");
        // The path is filled in even though no potion results, so a set PotionMeshPath does not
        // prove that a spawn succeeded.
        EXPECT_EQ(U8(Cauldron->PotionMeshPath), "StaticMesh'/Game/Art/Meshes/Potions/CinderDraught.CinderDraught'");
    }
    TArray<UObject*> Spawned;
    GetObjectsOfClass(AStaticMeshActor::StaticClass(), Spawned);
    // Zero is right only because PlaceCauldron puts its cauldrons on plain actors by default;
    // owners of the static-mesh kind would be counted here.
    EXPECT_EQ(Spawned.Num(), 0);

    // A script subclass of the potion is a potion class.
    UClass* Fancy = FClassRegistry::CreateScriptClass(TEXT("BP_FancyPotion"), APotion_cpp::StaticClass());
    // A new cauldron, since the ones above had their own PotionSubclass overwritten.
    UCauldron* Cauldron = PlaceCauldron();
    Cauldron->PotionSubclass = Fancy;
    AActor* Potion = Cauldron->SpawnPotionByName(TEXT("Cinder Draught"), FVector());
    ASSERT_NE(Potion, nullptr);
    EXPECT_EQ(Potion->GetClass(), Fancy);
}

TEST_F(CauldronTest, AMissingMeshLeavesThePotionAsItsClassMadeIt)
{
    StartLevel(BrewData);
    // Something that is not a static mesh at the path counts as missing too.
    FAssetRegistry::CreateAsset(UTexture2D::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Plain.Plain"));
    // The first recipe has no asset at its path, the second has the texture created above; both
    // must still give a named potion.
    for (const char16_t* Recipe : {u"Cinder Draught", u"Plain"})
    {
        SCOPED_TRACE(U8(Recipe));
        UCauldron* Cauldron = PlaceCauldron();
        Cauldron->AddToCauldron(TEXT("Ash"));
        auto* Potion = Cast<APotion_cpp>(Cauldron->SpawnPotionByName(Recipe, FVector()));
        ASSERT_NE(Potion, nullptr);
        EXPECT_EQ(U8(Potion->GetName()), U8(Recipe));
        EXPECT_EQ(Potion->GetStaticMeshComponent()->GetStaticMesh(), nullptr);
        // No override means that no dynamic material was made for the recipe's colour either.
        EXPECT_EQ(Potion->GetStaticMeshComponent()->OverrideMaterials.Num(), 0);
        EXPECT_EQ(Cauldron->GetNumInCauldron(), 0);
    }
}

TEST_F(CauldronTest, ACauldronWithoutAnOwnerBrewsNothing)
{
    StartLevel(BrewData);
    // With no outer, the component belongs to no actor. Matching still works, as it needs only the
    // inventory, but CreatePotion has no owner to spawn through: it returns null and still empties
    // the list.
    auto* Loose = NewObject<UCauldron>(nullptr, CauldronClass);
    AddAll(Loose, {u"Ash", u"Bat", u"Cedar"});
    EXPECT_EQ(U8(Loose->CurrentRecipe), "Cinder Draught");
    EXPECT_EQ(Loose->CreatePotion(FVector()), nullptr);
    EXPECT_EQ(Loose->GetNumInCauldron(), 0);
    // No actor owns this component, so the test has to free it itself.
    delete Loose;
}

// Calls the functions by name through ProcessEvent, the way a script does, with arguments and
// results passing through a parameter frame.
TEST_F(CauldronTest, ScriptsSeeTheListAsACopy)
{
    StartLevel(BrewData);
    UCauldron* Cauldron = PlaceCauldron();
    UFunction* Add = Cauldron->FindFunction(TEXT("AddToCauldron"));
    for (const char16_t* Name : {u"Bat", u"Ash"})
    {
        // Each call gets its own frame, built for that function; the name goes into parameter 0
        // before the call.
        FParamFrame Frame(Add);
        Frame.Param<FString>(0) = Name;
        Cauldron->ProcessEvent(Add, Frame.Data());
    }
    UFunction* Get = Cauldron->FindFunction(TEXT("GetInCauldron"));
    FParamFrame Frame(Get);
    Cauldron->ProcessEvent(Get, Frame.Data());
    EXPECT_EQ(U8(Frame.ReturnValue<TArray<FString>>()), (std::vector<std::string>{"Ash", "Bat"}));
    // Empties the array in the frame; had it shared storage with the cauldron, the count below
    // would drop from 2 to 0.
    Frame.ReturnValue<TArray<FString>>().Empty();
    EXPECT_EQ(Cauldron->GetNumInCauldron(), 2);
}
}
