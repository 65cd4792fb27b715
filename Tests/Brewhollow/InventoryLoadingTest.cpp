/*
 * Hands parsed JSON straight to FInventorySys::LoadFromJson, without a world or a file on disk,
 * and checks the records and name lists that result. Tests of a single field go through
 * LoadRecipe, which wraps the field in a one-recipe document and returns the loaded record. The
 * tables fix how forgiving the conversions are: a missing or unfit value falls back to a default
 * and the record is still kept. The remaining tests load larger documents to check key matching,
 * sorting and independence between records.
 */
#include "Brewhollow/InventorySys.h"
#include "GameFixture.h"
#include <limits>

namespace
{
// The record of a one-recipe file named "R" with the given extra fields.
FRecipeData LoadRecipe(const std::string& Fields)
{
    // Local to the call, so the record is returned by value; a pointer into the inventory would
    // dangle.
    FInventorySys Inventory;
    // The comma is added only when there are extra fields. With "Difficulty": 2.9 the object is
    // {"Name": "R", "Difficulty": 2.9}, and with none it is just {"Name": "R"}.
    Inventory.LoadFromJson(ParseJsonText(R"({"Recipes": [{"Name": "R")" + (Fields.empty() ? "" : ", " + Fields) + "}]}"));
    const FRecipeData* Recipe = Inventory.FindRecipe(TEXT("R"));
    // A stand-alone record keeps a failed lookup from dereferencing null.
    return Recipe ? *Recipe : FRecipeData(TEXT("<missing>"), {}, {}, false, {}, 0, {});
}

// Folds case on the actual names before comparing, for lists where the order of names differing
// only in case is not fixed.
std::u16string Lowered(const FString& Name) { return Name.ToLower().GetStdString(); }

TEST(InventoryLoadingTest, DifficultyGoesThroughSinglePrecisionThenTowardZero)
{
    // The expected result for values out of range in either direction: 1e39 and -1e39 both give
    // it, so it does not tell which side was exceeded.
    constexpr int32 Lowest = std::numeric_limits<int32>::min();
    struct FCase
    {
        const char* Value;  // JSON text, or null for a missing key
        int32 Expected;
    };
    // Single precision holds 24 significant bits, so 16777217 (2^24 + 1) becomes 16777216, and
    // 2.9999999 has already become 3.0 before the fraction is cut off. Without that step it would
    // give 2. A string counts only if the whole of it is a number: "3.7" gives 3, but " 42" and
    // "4a" give 0. Nulls, arrays and objects give 0 as well.
    const FCase Cases[] = {
        {"2.9", 2},
        {"-2.9", -2},
        {"-0.5", 0},
        {"2.9999999", 3},  // 3.0 in single precision
        {"16777217", 16777216},
        {"2147483520", 2147483520},  // the largest single-precision value below 2^31
        {"2147483647", Lowest},      // rounds to 2^31, out of range
        {"-2147483648", Lowest},     // in range, exactly
        {"1e39", Lowest},            // past the single-precision range
        {"-1e39", Lowest},
        {"1e300", Lowest},
        {"true", 1},
        {"false", 0},
        {"\"42\"", 42},
        {"\"-7\"", -7},
        {"\"3.7\"", 3},
        {"\"2.9999999\"", 3},
        {"\"\"", 0},
        {"\" 42\"", 0},
        {"\"4a\"", 0},
        {"\"1.2.3\"", 0},
        {"null", 0},
        {"[5]", 0},
        {"{\"Difficulty\": 5}", 0},
        {nullptr, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value ? Case.Value : "(missing)");
        // A null Value passes no field at all, which tests the missing key separately from a JSON
        // null.
        EXPECT_EQ(LoadRecipe(Case.Value ? std::string(R"("Difficulty": )") + Case.Value : "").Difficulty, Case.Expected);
    }
}

TEST(InventoryLoadingTest, ColorIsTheFirstFourElementsOver255Unclamped)
{
    struct FCase
    {
        const char* Value;  // JSON text, or null for a missing key
        FLinearColor Expected;
    };
    // Elements are divided by 255 and not clamped: 510 gives 2.0, -255 gives -1.0 and 51 gives
    // 0.2. An element follows the number rules, so "127.5" as text gives 0.5, true gives 1/255,
    // and "red" or null gives 0. Four unreadable elements therefore end with alpha 0, while an
    // empty array or a value that is not an array keeps the default alpha of 1.
    const FCase Cases[] = {
        {"[255, 0, 127.5, 255]", {1.0f, 0.0f, 0.5f, 1.0f}},
        {"[255, 0, 127.5, 255, 99]", {1.0f, 0.0f, 0.5f, 1.0f}},
        {"[510, -255, 51, 0]", {2.0f, -1.0f, 0.2f, 0.0f}},
        {"[\"255\", \"127.5\", true, null]", {1.0f, 0.5f, 1.0f / 255.0f, 0.0f}},
        {"[\"red\", [1], {}, false]", {0.0f, 0.0f, 0.0f, 0.0f}},
        // Fewer than four: opaque black under the elements given.
        {"[255, 255, 255]", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"[51]", {0.2f, 0.0f, 0.0f, 1.0f}},
        {"[]", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"\"255,0,0,255\"", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"null", {0.0f, 0.0f, 0.0f, 1.0f}},
        {nullptr, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value ? Case.Value : "(missing)");
        const FLinearColor Color = LoadRecipe(Case.Value ? std::string(R"("Color": )") + Case.Value : "").Color;
        // Compared with a small tolerance, since quotients such as 51/255 have no exact binary
        // form.
        EXPECT_FLOAT_EQ(Color.R, Case.Expected.R);
        EXPECT_FLOAT_EQ(Color.G, Case.Expected.G);
        EXPECT_FLOAT_EQ(Color.B, Case.Expected.B);
        EXPECT_FLOAT_EQ(Color.A, Case.Expected.A);
    }
}

TEST(InventoryLoadingTest, AShortColorTakesNothingFromTheRecipeBefore)
{
    FInventorySys Inventory;
    // The full color comes first and has alpha 0, so anything carried over would show: "Short"
    // gives only red and green and must still end with blue 0 and alpha 1.
    Inventory.LoadFromJson(ParseJsonText(R"({"Recipes": [
        {"Name": "Full", "Color": [255, 255, 255, 0]},
        {"Name": "Short", "Color": [0, 255]},
        {"Name": "None"},
        "not an object"
    ]})"));
    EXPECT_EQ(Inventory.FindRecipe(TEXT("Full"))->Color, FLinearColor(1, 1, 1, 0));
    EXPECT_EQ(Inventory.FindRecipe(TEXT("Short"))->Color, FLinearColor(0, 1, 0, 1));
    EXPECT_EQ(Inventory.FindRecipe(TEXT("None"))->Color, FLinearColor(0, 0, 0, 1));
    // The list element that is not an object still becomes a recipe, with an empty name and
    // default fields, and is found under the empty key.
    EXPECT_EQ(Inventory.FindRecipe(TEXT(""))->Color, FLinearColor(0, 0, 0, 1));
}

TEST(InventoryLoadingTest, UnlockedReadsFlagsWordsAndLeadingIntegers)
{
    struct FCase
    {
        const char* Value;  // JSON text, or null for a missing key
        bool Expected;
    };
    // Text is first matched against the known words in any case, and otherwise read as a leading
    // integer, true when not zero. "  12abc" reads as 12 and is true, while "0.5" as text reads as
    // 0 and is false. The number 0.5 is not text, is not zero, and so is true.
    const FCase Cases[] = {
        {"true", true},       {"false", false},      {"\"Yes\"", true},     {"\"yes\"", true},
        {"\"ON\"", true},     {"\"True\"", true},    {"\"no\"", false},     {"\"OFF\"", false},
        {"\"false\"", false}, {"\"0\"", false},      {"\"1\"", true},       {"\"  12abc\"", true},
        {"\"-3\"", true},     {"\"+0\"", false},     {"\"0.5\"", false},    {"\"abc\"", false},
        {"\"\"", false},      {"0.5", true},         {"0", false},          {"-1", true},
        {"null", false},      {"[true]", false},     {"{}", false},         {nullptr, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value ? Case.Value : "(missing)");
        EXPECT_EQ(LoadRecipe(Case.Value ? std::string(R"("Unlocked": )") + Case.Value : "").Unlocked, Case.Expected);
    }
}

TEST(InventoryLoadingTest, TextFieldsTakeOtherTypesAsTheirText)
{
    struct FCase
    {
        const char* Value;
        const char16_t* Expected;
    };
    // Numbers become decimal text with at least one digit after the point and at most six here: 3
    // gives "3.0" and 0.3333333333 gives "0.333333". Null, arrays and objects become empty text.
    const FCase Cases[] = {
        {"\"Warm\"", u"Warm"}, {"3", u"3.0"},      {"2.5", u"2.5"},   {"0.3333333333", u"0.333333"},
        {"0", u"0.0"},         {"true", u"true"},  {"false", u"false"}, {"null", u""},
        {"[\"a\"]", u""},      {"{\"a\": 1}", u""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        const std::string Value = Case.Value;
        EXPECT_EQ(LoadRecipe(R"("Description": )" + Value).GetDescription().GetStdString(), Case.Expected);
        EXPECT_EQ(LoadRecipe(R"("Flavor": )" + Value).GetFlavor().GetStdString(), Case.Expected);

        // As a name, the same text is the key.
        FInventorySys Inventory;
        // The converted text is what a lookup has to use: a recipe named 3 is found as "3.0". A
        // name of null or an array gives the empty key, and the record is still stored under it.
        Inventory.LoadFromJson(ParseJsonText(R"({"Ingredients": [{"Name": )" + Value + R"(}], "Recipes": [{"Name": )" +
                                             Value + "}]}"));
        const FIngredientData* Ingredient = Inventory.FindIngredient(FString(Case.Expected));
        ASSERT_NE(Ingredient, nullptr);
        EXPECT_EQ(Ingredient->GetName().GetStdString(), Case.Expected);
        ASSERT_NE(Inventory.FindRecipe(FString(Case.Expected)), nullptr);
        // The document holds one recipe, so its name is the first in the list.
        EXPECT_EQ(Inventory.GetRecipeNames()[0].GetStdString(), Case.Expected);
    }
}

TEST(InventoryLoadingTest, KeysMatchInAnyLetterCaseAndTheLastOfARepeatedKeyWins)
{
    FInventorySys Inventory;
    // The second recipe repeats two of its keys in another case. The later "name" and "DIFFICULTY"
    // win, so the record is "Second" with difficulty 2.
    Inventory.LoadFromJson(ParseJsonText(R"({
        "recipes": [{"NAME": "Tea", "description": "D", "FLAVOR": "F", "unlocked": true,
                     "DIFFICULTY": 4, "color": [255, 0, 0, 255], "INGREDIENTS": ["x"]},
                    {"Name": "First", "name": "Second", "Difficulty": 1, "DIFFICULTY": 2}],
        "INGREDIENTS": [{"name": "Leaf", "DESCRIPTION": "Green", "flavor": "Bitter", "recipes": ["Tea"]}]
    })"));
    const FRecipeData* Tea = Inventory.FindRecipe(TEXT("Tea"));
    ASSERT_NE(Tea, nullptr);
    EXPECT_EQ(Tea->GetDescription().GetStdString(), u"D");
    EXPECT_EQ(Tea->GetFlavor().GetStdString(), u"F");
    EXPECT_TRUE(Tea->Unlocked);
    EXPECT_EQ(Tea->Difficulty, 4);
    EXPECT_EQ(Tea->Color, FLinearColor(1, 0, 0, 1));
    ASSERT_EQ(Tea->GetIngredients().Num(), 1);

    // The overwritten name must leave no entry of its own behind.
    EXPECT_EQ(Inventory.FindRecipe(TEXT("First")), nullptr);
    ASSERT_NE(Inventory.FindRecipe(TEXT("Second")), nullptr);
    EXPECT_EQ(Inventory.GetRecipeDifficulty(TEXT("Second")), 2);

    const FIngredientData* Leaf = Inventory.FindIngredient(TEXT("leaf"));
    ASSERT_NE(Leaf, nullptr);
    EXPECT_EQ(Leaf->GetDescription().GetStdString(), u"Green");
    EXPECT_EQ(Leaf->GetFlavor().GetStdString(), u"Bitter");
    // Stops the test if the list is empty, because the next line indexes it.
    ASSERT_EQ(Leaf->GetRecipes().Num(), 1);
    EXPECT_EQ(Leaf->GetRecipes()[0].GetStdString(), u"Tea");
}

TEST(InventoryLoadingTest, NameListsAreSortedWithoutRegardToCaseKeepingRepeatsAndNulls)
{
    // Lowered units in unsigned order: "_" (0x5F) before letters, "é" (0xE9) after "z"; a
    // case-sensitive sort would put "Alpha" and "Zeta" before "_under".
    const std::string List = R"(["Zeta", "beta", "Alpha", "beta", null, "_under", "\u00e9clair", "", 7, "alpha2"])";
    // Null and "" both become empty text and sort first, and the number 7 becomes "7.0", whose
    // digit (0x37) comes before the underscore. Both copies of "beta" stay, so ten elements in
    // give ten names out.
    const std::u16string Expected[] = {u"", u"", u"7.0", u"_under", u"alpha", u"alpha2", u"beta", u"beta", u"zeta", u"\u00e9clair"};

    FInventorySys Inventory;
    // The same list goes into an ingredient's recipes and a recipe's ingredients, as both must be
    // sorted by the same rule.
    Inventory.LoadFromJson(ParseJsonText(R"({"Ingredients": [{"Name": "I", "Recipes": )" + List +
                                         R"(}], "Recipes": [{"Name": "R", "Ingredients": )" + List + "}]}"));
    // These point into the inventory's own records, so Inventory must not be loaded again while
    // they are in use.
    const TArray<FString>* Lists[] = {&Inventory.FindIngredient(TEXT("I"))->GetRecipes(),
                                      &Inventory.FindRecipe(TEXT("R"))->GetIngredients()};
    for (const TArray<FString>* Sorted : Lists)
    {
        ASSERT_EQ(Sorted->Num(), 10);
        for (int32 I = 0; I < 10; ++I)
            EXPECT_EQ(Lowered((*Sorted)[I]), Expected[I]) << I;
    }
    // The stored names keep their spelling.
    EXPECT_EQ(Inventory.FindRecipe(TEXT("R"))->GetIngredients()[8].GetStdString(), u"Zeta");

    // Names equal without regard to case sit together, in either order.
    FInventorySys Mixed;
    // Sorting by exact units would put "B" and "C" before "a"; ignoring case puts "a" first and
    // each pair together.
    Mixed.LoadFromJson(ParseJsonText(R"({"Recipes": [{"Name": "M", "Ingredients": ["b", "C", "B", "a", "c"]}]})"));
    const TArray<FString>& Names = Mixed.FindRecipe(TEXT("M"))->GetIngredients();
    // Lower case on both sides, because which of "b" and "B" comes first is left open.
    const std::u16string MixedExpected[] = {u"a", u"b", u"b", u"c", u"c"};
    ASSERT_EQ(Names.Num(), 5);
    for (int32 I = 0; I < 5; ++I)
        EXPECT_EQ(Lowered(Names[I]), MixedExpected[I]) << I;
}

TEST(InventoryLoadingTest, AnIngredientsTypeAndUnlockedChangeNothing)
{
    // Its recipe list is given as b, a, so the checks below also show that the extra fields do not
    // disturb the sorting.
    const std::string Base = R"("Name": "Tea", "Description": "d", "Flavor": "f", "Recipes": ["b", "a"])";
    // The empty entry is the baseline. The others give "Type" and "Unlocked" known, unknown and
    // wrongly typed values, and the record must come out the same each time.
    const char* Extras[] = {
        "",
        R"("Type": "IT_PLANT")",
        R"("Type": "EIngredType::IT_METAL")",
        R"("Type": "Nonsense")",
        R"("Type": 3)",
        R"("Unlocked": true)",
        R"("Unlocked": false)",
        R"("Unlocked": "Yes", "Type": ["IT_ROCKS"])",
    };
    for (const char* Extra : Extras)
    {
        SCOPED_TRACE(Extra);
        FInventorySys Inventory;
        // A recipe of the same name does not take the ingredient's flag.
        Inventory.LoadFromJson(ParseJsonText("{\"Ingredients\": [{" + Base + (*Extra ? ", " : "") + Extra +
                                             R"(}], "Recipes": [{"Name": "Tea"}]})"));
        // The ingredient and the recipe are both called "Tea" and are looked up separately, so
        // neither hides the other.
        const FIngredientData* Ingredient = Inventory.FindIngredient(TEXT("Tea"));
        ASSERT_NE(Ingredient, nullptr);
        EXPECT_EQ(Ingredient->GetName().GetStdString(), u"Tea");
        EXPECT_EQ(Ingredient->GetDescription().GetStdString(), u"d");
        EXPECT_EQ(Ingredient->GetFlavor().GetStdString(), u"f");
        ASSERT_EQ(Ingredient->GetRecipes().Num(), 2);
        EXPECT_EQ(Ingredient->GetRecipes()[0].GetStdString(), u"a");
        EXPECT_EQ(Ingredient->GetRecipes()[1].GetStdString(), u"b");
        // Holds for the entries with "Unlocked": true as well: the recipe has no flag of its own
        // and so stays locked.
        EXPECT_FALSE(Inventory.IsRecipeUnlocked(TEXT("Tea")));
    }
}
}
