/*
 * Loads small JSON books into an FInventorySys and checks what its lookups return and what its two
 * maps hold. A parsed root object goes through LoadFromJson, which fills RecipeMap, IngredientMap
 * and the list of recipe names; FindRecipe and FindIngredient then hand out pointers to the stored
 * records, while GetRecipeDifficulty and IsRecipeUnlocked answer straight from a name. The rules
 * pinned down are that names match without regard to case, that a later record replaces an
 * equal-named one, and that pointers stay valid while the maps grow. The tests share nothing but
 * constant text.
 */
#include "Brewhollow/InventorySys.h"
#include "GameFixture.h"
#include <cwctype>
#include <string>

namespace
{
// One ingredient leaves out its description and flavor, and the locked recipe carries a difficulty
// of -1, the same number a failed lookup gives.
const char* const BookJson = R"({
    "Ingredients": [
        {"Name": "Mandrake Root", "Description": "Screams", "Flavor": "Earthy", "Recipes": ["Sleep Draught"]},
        {"Name": "Frog_Leg", "Recipes": []}
    ],
    "Recipes": [
        {"Name": "Sleep Draught", "Unlocked": true, "Difficulty": 3, "Ingredients": ["Mandrake Root"]},
        {"Name": "Locked Brew", "Unlocked": false, "Difficulty": -1}
    ]
})";

struct FLoaded
{
    // Inventory is a member and so is fully constructed before this body runs, although it is
    // declared further down.
    explicit FLoaded(const std::string& Json) { Inventory.LoadFromJson(ParseJsonText(Json)); }
    FInventorySys Inventory;
};

TEST(InventoryTest, LooksNamesUpWithoutRegardToCaseAndNothingElse)
{
    FLoaded Book(BookJson);
    FInventorySys& Inventory = Book.Inventory;
    struct FCase
    {
        const TCHAR* Query;
        const TCHAR* Recipe;  // the stored name it should find, or null
    };
    // Four spellings differ in case alone and must hit; the rest change, add or drop a character
    // and must miss, which rules out trimming, collapsing double spaces or treating an underscore
    // as a space. The empty query misses here because the book has no nameless record.
    const FCase RecipeCases[] = {
        {TEXT("Sleep Draught"), TEXT("Sleep Draught")},
        {TEXT("SLEEP DRAUGHT"), TEXT("Sleep Draught")},
        {TEXT("sleep draught"), TEXT("Sleep Draught")},
        {TEXT("sLEEP dRAUGHT"), TEXT("Sleep Draught")},
        {TEXT(" Sleep Draught"), nullptr},
        {TEXT("Sleep Draught "), nullptr},
        {TEXT("Sleep Draughts"), nullptr},
        {TEXT("Sleep  Draught"), nullptr},
        {TEXT("SleepDraught"), nullptr},
        {TEXT("Sleep_Draught"), nullptr},
        {TEXT(""), nullptr},
    };
    for (const FCase& Case : RecipeCases)
    {
        SCOPED_TRACE(FString(Case.Query).ToUTF8());
        FRecipeData* Recipe = Inventory.FindRecipe(Case.Query);
        if (!Case.Recipe)
        {
            EXPECT_EQ(Recipe, nullptr);
            EXPECT_EQ(Inventory.GetRecipeDifficulty(Case.Query), -1);
            EXPECT_FALSE(Inventory.IsRecipeUnlocked(Case.Query));
            EXPECT_EQ(Inventory.FindIngredient(Case.Query), nullptr);
            continue;
        }
        // A fatal assertion, since the lines below dereference the pointer; it leaves the whole
        // test, not just this round of the loop.
        ASSERT_NE(Recipe, nullptr);
        // Comparing addresses shows that both spellings reach one stored record rather than two
        // equal copies.
        EXPECT_EQ(Recipe, Inventory.FindRecipe(Case.Recipe));
        EXPECT_TRUE(Recipe->GetName().Equals(Case.Recipe));
        EXPECT_EQ(Inventory.GetRecipeDifficulty(Case.Query), 3);
        EXPECT_TRUE(Inventory.IsRecipeUnlocked(Case.Query));
        // Recipes and ingredients are separate stores.
        EXPECT_EQ(Inventory.FindIngredient(Case.Query), nullptr);
    }

    // FCase is reused, so its Recipe field holds the expected ingredient name. A bare Frog shows
    // that a prefix is no match.
    const FCase IngredientCases[] = {
        {TEXT("MANDRAKE ROOT"), TEXT("Mandrake Root")},
        {TEXT("mandrake root"), TEXT("Mandrake Root")},
        {TEXT("frog_LEG"), TEXT("Frog_Leg")},
        {TEXT("Mandrake Root "), nullptr},
        {TEXT(" Frog_Leg"), nullptr},
        {TEXT("Frog"), nullptr},
    };
    for (const FCase& Case : IngredientCases)
    {
        SCOPED_TRACE(FString(Case.Query).ToUTF8());
        FIngredientData* Ingredient = Inventory.FindIngredient(Case.Query);
        if (!Case.Recipe)
        {
            EXPECT_EQ(Ingredient, nullptr);
            continue;
        }
        ASSERT_NE(Ingredient, nullptr);
        EXPECT_TRUE(Ingredient->GetName().Equals(Case.Recipe));
        EXPECT_EQ(Inventory.FindRecipe(Case.Query), nullptr);
    }
}

TEST(InventoryTest, AStoredDifficultyOfMinusOneLooksLikeAMissingRecipe)
{
    FLoaded Book(BookJson);
    // FindRecipe is the call that tells the two apart: it returns the locked record but null for
    // an unknown name, while GetRecipeDifficulty gives -1 for both.
    ASSERT_NE(Book.Inventory.FindRecipe(TEXT("locked brew")), nullptr);
    EXPECT_EQ(Book.Inventory.GetRecipeDifficulty(TEXT("locked brew")), -1);
    EXPECT_EQ(Book.Inventory.GetRecipeDifficulty(TEXT("no such brew")), -1);
    EXPECT_FALSE(Book.Inventory.IsRecipeUnlocked(TEXT("LOCKED BREW")));
}

TEST(InventoryTest, UnlockingThroughFindRecipeIsWhatLaterLookupsSee)
{
    FLoaded Book(BookJson);
    FRecipeData* Recipe = Book.Inventory.FindRecipe(TEXT("LOCKED brew"));
    ASSERT_NE(Recipe, nullptr);
    // The pointer leads into the store itself, so this write needs no call to put the record back.
    Recipe->Unlocked = true;
    EXPECT_TRUE(Book.Inventory.IsRecipeUnlocked(TEXT("Locked Brew")));
    EXPECT_TRUE(Book.Inventory.FindRecipe(TEXT("locked BREW"))->Unlocked);
}

TEST(InventoryTest, NamesDifferingOnlyInCaseShareOneRecordTheLaterUnderItsOwnSpelling)
{
    FLoaded Book(R"({
        "Ingredients": [
            {"Name": "newt eye", "Description": "first"},
            {"Name": "Newt Eye", "Description": "second"},
            {"Name": "NEWT EYE", "Description": "third"}
        ],
        "Recipes": [
            {"Name": "Fire Tonic", "Difficulty": 1, "Ingredients": ["a"]},
            {"Name": "Other", "Difficulty": 7},
            {"Name": "FIRE tonic", "Difficulty": 2, "Ingredients": ["b"]}
        ]
    })");
    FInventorySys& Inventory = Book.Inventory;

    EXPECT_EQ(Inventory.IngredientMap.Num(), 1);
    for (const TCHAR* Query : {TEXT("newt eye"), TEXT("Newt Eye"), TEXT("NEWT EYE")})
    {
        const FIngredientData* Ingredient = Inventory.FindIngredient(Query);
        ASSERT_NE(Ingredient, nullptr);
        EXPECT_EQ(Ingredient->GetDescription().GetStdString(), u"third");
        EXPECT_EQ(Ingredient->GetName().GetStdString(), u"NEWT EYE");
    }
    // The map's key takes the later spelling too, not just the name inside the record; otherwise a
    // walk over the map would show a key that disagrees with its value.
    EXPECT_EQ(Inventory.IngredientMap.FindKey(TEXT("newt eye"))->GetStdString(), u"NEWT EYE");

    EXPECT_EQ(Inventory.RecipeMap.Num(), 2);
    for (const TCHAR* Query : {TEXT("Fire Tonic"), TEXT("FIRE tonic")})
    {
        const FRecipeData* Recipe = Inventory.FindRecipe(Query);
        ASSERT_NE(Recipe, nullptr);
        EXPECT_EQ(Recipe->Difficulty, 2);
        EXPECT_EQ(Recipe->GetName().GetStdString(), u"FIRE tonic");
        // The later record replaces the earlier one whole: the list is just b, not a and b merged.
        ASSERT_EQ(Recipe->GetIngredients().Num(), 1);
        EXPECT_EQ(Recipe->GetIngredients()[0].GetStdString(), u"b");
    }
    EXPECT_EQ(Inventory.RecipeMap.FindKey(TEXT("fire tonic"))->GetStdString(), u"FIRE tonic");

    // Every entry of the file is listed, exactly as spelt, in file order.
    const TArray<FString>& Names = Inventory.GetRecipeNames();
    ASSERT_EQ(Names.Num(), 3);
    EXPECT_EQ(Names[0].GetStdString(), u"Fire Tonic");
    EXPECT_EQ(Names[1].GetStdString(), u"Other");
    EXPECT_EQ(Names[2].GetStdString(), u"FIRE tonic");
}

TEST(InventoryTest, RecordsWithoutANameAndElementsThatAreNoObjectsLiveUnderTheEmptyName)
{
    // Both an object without a Name and an element of another JSON type count as a record named by
    // the empty string. Of the five recipe elements four land on that key and one on Real, which
    // leaves two records.
    FLoaded Book(R"({
        "Ingredients": [{"Description": "nameless"}, 42],
        "Recipes": [
            {"Difficulty": 5, "Flavor": "bland"},
            {"Name": "Real"},
            "not an object",
            null,
            [1, 2]
        ]
    })");
    FInventorySys& Inventory = Book.Inventory;

    // The later non-object element replaced the nameless ingredient with a record of missing values.
    const FIngredientData* Ingredient = Inventory.FindIngredient(TEXT(""));
    ASSERT_NE(Ingredient, nullptr);
    EXPECT_EQ(Inventory.IngredientMap.Num(), 1);
    EXPECT_TRUE(Ingredient->GetDescription().IsEmpty());

    const FRecipeData* Recipe = Inventory.FindRecipe(FString());
    ASSERT_NE(Recipe, nullptr);
    EXPECT_EQ(Inventory.RecipeMap.Num(), 2);
    // The first nameless recipe had difficulty 5 and a flavor, but the three non-objects after it
    // replaced it in turn, so these are the values for missing fields: 0, empty text, locked,
    // opaque black and no ingredients.
    EXPECT_EQ(Recipe->Difficulty, 0);
    EXPECT_TRUE(Recipe->GetFlavor().IsEmpty());
    EXPECT_FALSE(Recipe->Unlocked);
    EXPECT_EQ(Recipe->Color, FLinearColor(0, 0, 0, 1));
    EXPECT_EQ(Recipe->GetIngredients().Num(), 0);

    const TArray<FString>& Names = Inventory.GetRecipeNames();
    ASSERT_EQ(Names.Num(), 5);
    // The name list keeps one entry per element, so it has five where the map has two, and the
    // empty names keep their places.
    const char16_t* Expected[] = {u"", u"Real", u"", u"", u""};
    for (int32 I = 0; I < 5; ++I)
        EXPECT_EQ(Names[I].GetStdString(), Expected[I]) << I;
}

TEST(InventoryTest, AnInventoryWithoutRecordsFindsNothing)
{
    struct FCase
    {
        const char* Label;
        bool bLoad;
        TSharedPtr<FJsonObject> Root;
    };
    // Each row must leave the inventory empty. The wrong-typed row puts x and Tea where a loader
    // that ignored the types could pick them up as names, and both are among the queries below.
    const FCase Cases[] = {
        {"never loaded", false, {}},
        {"empty root reference", true, TSharedPtr<FJsonObject>()},
        {"empty object", true, ParseJsonText("{}")},
        {"empty arrays", true, ParseJsonText(R"({"Ingredients": [], "Recipes": []})")},
        {"arrays of another type", true, ParseJsonText(R"({"Ingredients": {"Name": "x"}, "Recipes": "Tea"})")},
        {"other keys only", true, ParseJsonText(R"({"Potions": [{"Name": "Tea"}]})")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        FInventorySys Inventory;
        if (Case.bLoad)
            Inventory.LoadFromJson(Case.Root);
        for (const TCHAR* Name : {TEXT(""), TEXT("Tea"), TEXT("x")})
        {
            EXPECT_EQ(Inventory.FindRecipe(Name), nullptr);
            EXPECT_EQ(Inventory.FindIngredient(Name), nullptr);
            EXPECT_EQ(Inventory.GetRecipeDifficulty(Name), -1);
            EXPECT_FALSE(Inventory.IsRecipeUnlocked(Name));
        }
        EXPECT_EQ(Inventory.GetRecipeNames().Num(), 0);
        EXPECT_EQ(Inventory.IngredientMap.Num(), 0);
        EXPECT_EQ(Inventory.RecipeMap.Num(), 0);
    }
}

TEST(InventoryTest, AFileWithOnlyRecipesHasNoIngredients)
{
    FLoaded Book(R"({"Recipes": [{"Name": "Tea", "Ingredients": ["Leaf"]}]})");
    EXPECT_NE(Book.Inventory.FindRecipe(TEXT("Tea")), nullptr);
    EXPECT_EQ(Book.Inventory.GetRecipeNames().Num(), 1);
    EXPECT_EQ(Book.Inventory.IngredientMap.Num(), 0);
    // A recipe's ingredient list holds names only; naming Leaf there does not create an ingredient
    // record.
    EXPECT_EQ(Book.Inventory.FindIngredient(TEXT("Leaf")), nullptr);
}

TEST(InventoryTest, LoadingAddsToWhatIsThereAndReplacesOnlyEqualNames)
{
    FInventorySys Inventory;
    Inventory.LoadFromJson(ParseJsonText(R"({"Recipes": [{"Name": "Tea", "Difficulty": 1}, {"Name": "Ale"}]})"));
    Inventory.LoadFromJson(ParseJsonText(R"({"Recipes": [{"Name": "TEA", "Difficulty": 9}]})"));
    EXPECT_EQ(Inventory.GetRecipeDifficulty(TEXT("tea")), 9);
    EXPECT_NE(Inventory.FindRecipe(TEXT("Ale")), nullptr);
    // Tea, Ale and TEA are all listed, though TEA took over the record of Tea: the second load
    // extends the name list and drops nothing from it.
    EXPECT_EQ(Inventory.GetRecipeNames().Num(), 3);
}

TEST(InventoryTest, RecordsAreCopiedWholeIntoTheStoreAndStayPut)
{
    TArray<FString> Ingredients;
    Ingredients.Add(TEXT("Leaf"));
    FRecipeData Original(TEXT("Tea"), TEXT("Hot"), TEXT("Mild"), true, FLinearColor(0.1f, 0.2f, 0.3f, 0.4f), 6,
                         Ingredients);
    EXPECT_TRUE(Original.Unlocked);
    EXPECT_EQ(Original.Difficulty, 6);
    EXPECT_EQ(Original.Color, FLinearColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Original.GetDescription().GetStdString(), u"Hot");
    EXPECT_EQ(Original.GetFlavor().GetStdString(), u"Mild");

    FInventorySys Inventory;
    // Add stores a copy, list of ingredients included, so the change to Stored below must not
    // reach Original.
    Inventory.RecipeMap.Add(Original.GetName(), Original);
    FRecipeData* Stored = Inventory.FindRecipe(TEXT("tea"));
    ASSERT_NE(Stored, nullptr);
    Stored->Ingredients[0] = TEXT("Changed");
    EXPECT_EQ(Original.GetIngredients()[0].GetStdString(), u"Leaf");
    // The map holds the record itself: the accessors hand out references into it.
    EXPECT_EQ(&Stored->GetIngredients(), &Inventory.FindRecipe(TEXT("TEA"))->Ingredients);
}
}

namespace
{
TEST(InventoryTest, NamesBeyondAsciiAndNamesAlikeButForCaseAreFoundExactlyByTheCaseRule)
{
    // Lowering is the C library's, unit by unit: what it leaves alone must match exactly.
    const bool bLowersLatin = std::towlower(0xC4) == 0xE4;
    // What towlower does beyond ASCII depends on the platform and the current locale, so the two
    // probes ask it about Ä to ä (0xC4 to 0xE4) and Ω to ω (0x3A9 to 0x3C9), and the table below
    // takes its expectations from the answers.
    const bool bLowersGreek = std::towlower(0x3A9) == 0x3C9;
    FLoaded Book(R"({"Recipes": [
        {"Name": "Crème Brûlée", "Difficulty": 1},
        {"Name": "Ärger Tonic", "Difficulty": 2},
        {"Name": "Ωmega Draught of the Seventh Moon", "Difficulty": 3},
        {"Name": "Draught of the Seventh Moon No. 12a", "Difficulty": 4},
        {"Name": "Draught of the Seventh Moon No. 12b", "Difficulty": 5},
        {"Name": "Mix [1]", "Difficulty": 6},
        {"Name": "Mix {1}", "Difficulty": 7},
        {"Name": "😀 Grin", "Difficulty": 8}
    ]})");
    struct FCase
    {
        const char* Query;
        int32 Difficulty;  // -1: nothing found
    };
    // CRèME BRûLéE changes ASCII letters only and must hit without help from the locale; CRÈME
    // BRÛLÉE also needs its accented capitals lowered. The two faces in the last rows share their
    // first UTF-16 unit and differ in the second, so both units have to be compared.
    const FCase Cases[] = {
        {"CRèME BRûLéE", 1},
        {"crème brûlée", 1},
        {"CRÈME BRÛLÉE", bLowersLatin ? 1 : -1},
        {"ÄRGER TONIC", 2},
        {"Ärger tonic", 2},
        {"ärger TONIC", bLowersLatin ? 2 : -1},
        {"ΩMEGA DRAUGHT OF THE SEVENTH MOON", 3},
        {"ωmega draught of the seventh moon", bLowersGreek ? 3 : -1},
        // Long names that differ only in case in their last units, or in one unit past case.
        {"DRAUGHT OF THE SEVENTH MOON NO. 12A", 4},
        {"draught of the seventh moon no. 12B", 5},
        {"Draught of the Seventh Moon No. 12c", -1},
        {"Draught of the Seventh Moon No. 12", -1},
        // '[' and '{' differ only in the bit that lowering sets in letters.
        {"MIX [1]", 6},
        {"mix {1}", 7},
        {"Mix [1}", -1},
        {"😀 GRIN", 8},
        {"😁 Grin", -1},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Query);
        const FString Query = FString::FromUTF8(Case.Query);
        EXPECT_EQ(Book.Inventory.GetRecipeDifficulty(Query), Case.Difficulty);
        EXPECT_EQ(Book.Inventory.FindRecipe(Query) != nullptr, Case.Difficulty != -1);
        EXPECT_EQ(Book.Inventory.IsRecipeUnlocked(Query), false);
    }
    EXPECT_EQ(Book.Inventory.RecipeMap.Num(), 8);
}

TEST(InventoryTest, StoredRecordsStayWhereTheyAreWhileMoreAreStored)
{
    // Builds a book of recipes named Brew N with difficulty N, for N from From up to but not
    // including To. Recipes(0, 20) gives Brew 0 to Brew 19, with a comma before all but the first.
    const auto Recipes = [](int32 From, int32 To) {
        std::string Json = R"({"Recipes": [)";
        for (int32 I = From; I < To; ++I)
            Json += std::string(I > From ? "," : "") + R"({"Name": "Brew )" + std::to_string(I) + R"(", "Difficulty": )" +
                    std::to_string(I) + "}";
        return Json + "]}";
    };
    FInventorySys Inventory;
    // Two pointers are taken at 20 records and kept while 980 more arrive, which would leave them
    // dangling if the map moved its records to grow.
    Inventory.LoadFromJson(ParseJsonText(Recipes(0, 20)));
    FRecipeData* First = Inventory.FindRecipe(TEXT("brew 0"));
    FRecipeData* Last = Inventory.FindRecipe(TEXT("BREW 19"));
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Last, nullptr);
    Inventory.LoadFromJson(ParseJsonText(Recipes(20, 1000)));
    // Adding under an existing key must assign into the record already there: First keeps its
    // address and now reads 77, and the count stays at 1000.
    Inventory.RecipeMap.Add(TEXT("Brew 0"), FRecipeData(TEXT("Brew 0"), {}, {}, true, FLinearColor(0, 0, 0, 1), 77, {}));
    EXPECT_EQ(Inventory.FindRecipe(TEXT("Brew 0")), First);
    EXPECT_EQ(First->Difficulty, 77);
    EXPECT_EQ(Inventory.FindRecipe(TEXT("Brew 19")), Last);
    EXPECT_EQ(Last->Difficulty, 19);
    EXPECT_EQ(Inventory.RecipeMap.Num(), 1000);
    // Walking the store meets every record once, in the order first stored, under its key.
    int32 Next = 0;
    for (const auto& Pair : Inventory.RecipeMap)
    {
        EXPECT_EQ(Pair.first.ToUTF8(), "Brew " + std::to_string(Next));
        EXPECT_EQ(&Pair.second, Inventory.FindRecipe(Pair.first));
        ++Next;
    }
    EXPECT_EQ(Next, 1000);
    // Steps of 37 sample 28 names, from Brew 0 through to Brew 999, the last one stored. Brew 0
    // answers 77 because it was replaced above.
    for (int32 I = 0; I < 1000; I += 37)
        EXPECT_EQ(Inventory.GetRecipeDifficulty(FString::FromUTF8("bReW " + std::to_string(I))), I == 0 ? 77 : I);
}
}
