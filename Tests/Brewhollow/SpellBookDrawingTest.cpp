// Drawing a page of the recipe book: the seven texts handed to the script, the marker meshes
// and the images on the book's named components.
#include "SpellBookTestSupport.h"

namespace
{
// Each test turns a list of recipes into JSON, opens a book on it and checks what the drawing left
// behind: the texts of the last event, the visibility of the marker meshes and the parameters of
// the image materials. The helpers build the JSON, jump to a page by recipe name and read a marker
// back. A texture has to exist before the drawing that should find it, so tests create textures
// before they open the book or before the jump.
class SpellBookDrawingTest : public FBookFixture
{
protected:
    // JSON for recipes, all unlocked, each with the given ingredients.
    struct FRecipe
    {
        std::string Name;
        std::vector<std::string> Ingredients;
        std::string Extra;  // further fields, each followed by a comma
    };

    // Escapes the quote and the backslash; all other bytes pass as they are, so UTF-8 names
    // survive. Names must hold no control characters, which JSON does not accept raw inside a
    // string.
    static std::string Quote(const std::string& Text)
    {
        std::string Out = "\"";
        for (char C : Text)
        {
            // The backslash goes in ahead of the character it escapes, so a"b comes out as "a\"b".
            if (C == '"' || C == '\\')
                Out += '\\';
            Out += C;
        }
        return Out + "\"";
    }

    // An empty list gives {"Recipes": []}. A recipe named Triple with the one ingredient Ash and
    // no extra fields gives {"Recipes": [{"Unlocked": true, "Name": "Triple", "Ingredients":
    // ["Ash"]}]}.
    static std::string RecipesJson(const std::vector<FRecipe>& Recipes)
    {
        std::string Json = R"({"Recipes": [)";
        for (size_t I = 0; I < Recipes.size(); ++I)
        {
            // Extra is spliced in unquoted ahead of "Unlocked", so the comma it ends with is what
            // separates the two; an empty Extra leaves nothing behind. The std::string around the
            // brace is needed because two character pointers cannot be added.
            Json += (I ? ", " : "") + std::string("{") + Recipes[I].Extra + R"("Unlocked": true, "Name": )" +
                    Quote(Recipes[I].Name) + R"(, "Ingredients": [)";
            // A recipe without ingredients skips this loop and gets an empty array, which the
            // tests of blank slots rely on.
            for (size_t J = 0; J < Recipes[I].Ingredients.size(); ++J)
                Json += (J ? ", " : "") + Quote(Recipes[I].Ingredients[J]);
            Json += "]}";
        }
        return Json + "]}";
    }

    // The texts of the page that shows the recipe of that name.
    FPageTexts TextsOf(ASpellBook* Book, const std::string& RecipeName)
    {
        Book->GoToRecipe(FString::FromUTF8(RecipeName));
        // A jump to an unknown name stays on the old page and still redraws, so without this check
        // a mistyped name would hand back the texts of the wrong recipe. It is an EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(U8(Book->GetCurrentRecipeName()), RecipeName);
        return LastTexts();
    }

    // A missing mesh records a failure as well as returning false, so EXPECT_FALSE(Shown(...))
    // cannot pass merely because the component is absent.
    static bool Shown(const AActor* Book, const TCHAR* Name)
    {
        const UStaticMeshComponent* Mesh = Part<UStaticMeshComponent>(Book, Name);
        EXPECT_NE(Mesh, nullptr) << U8(Name);
        return Mesh && Mesh->IsVisible();
    }
};

TEST_F(SpellBookDrawingTest, TheSevenTextsOfAPage)
{
    // The ingredients are listed out of order on purpose: the page shows them sorted, as Fern_S,
    // Nettle Leaf_s, Toad.
    ASpellBook* Book = OpenBook(RecipesJson({{"Moon Dew", {"Toad", "Fern_S", "Nettle Leaf_s"},
                                              R"("Description": "Glows.", "Flavor": "Cold & bright", "Difficulty": 3,)"}}));
    // The texts run name, description, flavor, difficulty, then the three ingredients. Difficulty
    // 3 becomes three stars, and the title stays on one line because its only space is at index 4.
    EXPECT_EQ(LastTexts(), (FPageTexts{"Moon Dew", "Glows.", "Cold & bright", "***", "Chopped<br>Fern",
                                       "Chopped<br>Nettle<br>Leaf", "Toad"}));
    // Only the script's event sets texts; the text components themselves are not written.
    EXPECT_TRUE(Part<UTextRenderComponent>(Book, TEXT("ItemName"))->Text.IsEmpty());
}

// The title breaks at its first space if that stands at index 8 or later, otherwise at its second
// space wherever that is, and not at all if there is no second one. "A B C D" has spaces at 1, 3
// and 5 and so breaks at 3.
TEST_F(SpellBookDrawingTest, TheTitleBreaksAfterItsFirstLongWordOrAtItsSecondSpace)
{
    struct FCase
    {
        const char* Name;
        const char* Shown;
    };
    const FCase Cases[] = {
        {"Sleeping Draught", "Sleeping<br>Draught"},    // eight characters before the first space
        {"Elixir of Youth", "Elixir of<br>Youth"},      // first space at 6, second at 9
        {"Healing Salve", "Healing Salve"},             // the only space at 7
        {"Abcdefg Hij Klm", "Abcdefg Hij<br>Klm"},      // seven before the first, a second further on
        {"Abcdefghijk", "Abcdefghijk"},                 // no space
        {" Leading Space Brew", " Leading<br>Space Brew"},  // a leading space counts as the first
        {"Two  Spaces", "Two <br>Spaces"},
        {"Abcdefghijk Lm No", "Abcdefghijk<br>Lm No"},  // only one space is replaced
        {"A B C D", "A B<br>C D"},
        // Outside 0..127: "?" for each unit when the title breaks, kept when it does not.
        {"Cr\u00e8me Br\u00fbl\u00e9e Tonic", "Cr?me Br?l?e<br>Tonic"},
        {"Sm\u00f6rg\u00e5sbord Brew", "Sm?rg?sbord<br>Brew"},
        {"T\u00eate Tonic", "T\u00eate Tonic"},
        {"Dragon\U0001F409 Fire", "Dragon?\?<br>Fire"},   // two UTF-16 units: eight before the space
        {"Dragon\U0001F409", "Dragon\U0001F409"},
    };
    // All cases share one book, one page each. The names must differ by more than case, since
    // recipes whose names match without regard to case share a single record.
    std::vector<FRecipe> Recipes;
    for (const FCase& Case : Cases)
        Recipes.push_back({Case.Name, {"Ash", "Bat", "Cedar"}, ""});
    ASpellBook* Book = OpenBook(RecipesJson(Recipes));
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(TextsOf(Book, Case.Name).ItemName, Case.Shown);
    }
}

// A label is made in steps: "_s" or "_m" anywhere in the name, in either case, selects the prefix
// and the mesh, two characters are cut from the end for each kind found, and the remaining spaces
// become breaks. "Root_s Mix" loses "ix", leaving "Root_s M", which is shown as Chopped, Root_s
// and M on three lines.
TEST_F(SpellBookDrawingTest, IngredientLabelsAndMarkers)
{
    struct FCase
    {
        const char* Ingredient;
        const char* Label;
        // These two are the visibility expected of the meshes and are independent of the prefix:
        // with both markers both meshes show, though the label says only Crushed.
        bool bChopped, bCrushed;
    };
    const FCase Cases[] = {
        {"Toad", "Toad", false, false},
        {"Nettle Leaf_s", "Chopped<br>Nettle<br>Leaf", true, false},
        {"Fern_S", "Chopped<br>Fern", true, false},
        {"Salt_m", "Crushed<br>Salt", false, true},
        {"Bone_M", "Crushed<br>Bone", false, true},
        // Both markers: both meshes, four characters gone, the crushed prefix.
        {"Bone_s_m", "Crushed<br>Bone", true, true},
        {"Horn_M_S", "Crushed<br>Horn", true, true},
        // The last two characters go wherever the marker stands.
        {"Root_s Mix", "Chopped<br>Root_s<br>M", true, false},
        {"Mid_mOre", "Crushed<br>Mid_mO", false, true},
        // Names no longer than what is dropped leave the prefix alone.
        {"_s", "Chopped<br>", true, false},
        {"_s_m", "Crushed<br>", true, true},
        {"_m", "Crushed<br>", false, true},
        {"Salts", "Salts", false, false},
        {"Sea Salt", "Sea<br>Salt", false, false},
    };
    std::vector<FRecipe> Recipes;
    for (const FCase& Case : Cases)
        Recipes.push_back({std::string("Brew of ") + Case.Ingredient, {Case.Ingredient, "~1", "~2"}, ""});
    ASpellBook* Book = OpenBook(RecipesJson(Recipes));
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Ingredient);
        // The prefix "Brew of " serves only to give each ingredient a recipe, and so a page, of
        // its own.
        const FPageTexts Texts = TextsOf(Book, std::string("Brew of ") + Case.Ingredient);
        // "~" sorts after every letter, "_" and the space, so the ingredient is the first.
        EXPECT_EQ(Texts.Ing1, Case.Label);
        EXPECT_EQ(Texts.Ing2, "~1");
        // The same book goes through all the cases, so a marker shown for one page has to be
        // hidden again for the next: Salt_m comes right after Fern_S and must switch the chopped
        // mesh off.
        EXPECT_EQ(Shown(Book, TEXT("IngChopped1")), Case.bChopped);
        EXPECT_EQ(Shown(Book, TEXT("IngMashed1")), Case.bCrushed);
        // The fillers "~1" and "~2" carry no marker, so a mesh showing in slot 2 or 3 would mean
        // that the first ingredient's marker had reached a neighbouring slot.
        EXPECT_FALSE(Shown(Book, TEXT("IngChopped2")));
        EXPECT_FALSE(Shown(Book, TEXT("IngMashed3")));
    }
}

TEST_F(SpellBookDrawingTest, EachIngredientHasItsOwnSlot)
{
    // The slot follows the sorted order, not the order in the data: Ash, Bat_s, Cedar_m go to
    // slots 1, 2 and 3.
    ASpellBook* Book = OpenBook(RecipesJson({{"Triple", {"Cedar_m", "Ash", "Bat_s"}, ""}}));
    EXPECT_EQ(LastTexts().Ing1, "Ash");
    EXPECT_EQ(LastTexts().Ing2, "Chopped<br>Bat");
    EXPECT_EQ(LastTexts().Ing3, "Crushed<br>Cedar");
    // The first row is for the chopped meshes and the second for the crushed ones, with a column
    // per slot. Bat_s accounts for the one in slot 2, Cedar_m for the one in slot 3.
    const bool Expected[2][3] = {{false, true, false}, {false, false, true}};
    const TCHAR* const Chopped[] = {TEXT("IngChopped1"), TEXT("IngChopped2"), TEXT("IngChopped3")};
    const TCHAR* const Mashed[] = {TEXT("IngMashed1"), TEXT("IngMashed2"), TEXT("IngMashed3")};
    for (int32 K = 0; K < 3; ++K)
    {
        SCOPED_TRACE(K + 1);
        EXPECT_EQ(Shown(Book, Chopped[K]), Expected[0][K]);
        EXPECT_EQ(Shown(Book, Mashed[K]), Expected[1][K]);
    }
}

TEST_F(SpellBookDrawingTest, DifficultyIsAStarPerLevelUpToAHundred)
{
    struct FCase
    {
        // Kept as text so that forms such as 2e9 and 1e300 reach the JSON reader unchanged; the
        // same text also makes the recipe name unique.
        const char* Difficulty;  // as the data file writes it
        size_t Stars;
    };
    // The two long numbers sit on either side of a limit of float precision. 2147483520 is the
    // largest float below 2 to the 31st and still gives the full row; 2147483647 fits an int32 by
    // itself, but its nearest float is 2147483648, which does not. -2e9 does fit and gives no
    // stars because it is negative.
    const FCase Cases[] = {
        {"3", 3}, {"1", 1}, {"0", 0}, {"-1", 0}, {"-40", 0}, {"10", 10}, {"99", 99}, {"100", 100},
        // However large the difficulty, the row stops at a hundred.
        {"101", 100}, {"2147483520", 100}, {"2e9", 100},
        // Beyond the range of an int32 the difficulty reads as its lowest value: no stars.
        {"2147483647", 0}, {"1e300", 0}, {"-2e9", 0},
    };
    std::vector<FRecipe> Recipes;
    for (const FCase& Case : Cases)
        Recipes.push_back({std::string("Level ") + Case.Difficulty, {"Ash", "Bat", "Cedar"},
                           std::string("\"Difficulty\": ") + Case.Difficulty + ","});
    ASpellBook* Book = OpenBook(RecipesJson(Recipes));
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Difficulty);
        // A count of zero makes an empty string, so the cases without stars expect an empty text.
        EXPECT_EQ(TextsOf(Book, std::string("Level ") + Case.Difficulty).Difficulty, std::string(Case.Stars, '*'));
    }
}

TEST_F(SpellBookDrawingTest, AShortRecipeLeavesTheMissingIngredientsBlankAndTheirImagesAlone)
{
    MakeTexture(TEXT("/Game/Art/Textures/Ingredients/CedarSB.CedarSB"));
    UTexture* Dew = MakeTexture(TEXT("/Game/Art/Textures/Ingredients/DewSB.DewSB"));
    // The names are in alphabetical order and all are unlocked, so the book opens on Full, and
    // each turn to the right moves on to Short and then Void.
    ASpellBook* Book = OpenBook(RecipesJson({{"Full", {"Ash_s", "Bat_m", "Cedar_s_m"}, ""},
                                             {"Short", {"Dew_s"}, ""},
                                             {"Void", {}, ""}}));
    EXPECT_TRUE(Shown(Book, TEXT("IngChopped3")) && Shown(Book, TEXT("IngMashed3")));
    UMaterialInstanceDynamic* Third = ImageMaterial(Book, TEXT("IngImage3"));
    ASSERT_NE(Third, nullptr);
    // Remembered here to compare after the turn. It must not be null, or an image that was cleared
    // could not be told from one that was left alone.
    UTexture* CedarImage = TextureOf(Third);
    ASSERT_NE(CedarImage, nullptr);

    Book->TurnPageRight();
    EXPECT_EQ(LastTexts().Ing1, "Chopped<br>Dew");
    EXPECT_EQ(LastTexts().Ing2, "");
    EXPECT_EQ(LastTexts().Ing3, "");
    EXPECT_TRUE(Shown(Book, TEXT("IngChopped1")));
    // Bat_m showed this mesh on the page before. Markers of an empty slot are hidden, unlike its
    // image, which is not touched.
    EXPECT_FALSE(Shown(Book, TEXT("IngMashed2")));
    EXPECT_FALSE(Shown(Book, TEXT("IngChopped3")));
    EXPECT_FALSE(Shown(Book, TEXT("IngMashed3")));
    EXPECT_EQ(TextureOf(ImageMaterial(Book, TEXT("IngImage1"))), Dew);
    // The third image keeps the previous page's.
    EXPECT_EQ(ImageMaterial(Book, TEXT("IngImage3")), Third);
    EXPECT_EQ(TextureOf(Third), CedarImage);

    Book->TurnPageRight();
    EXPECT_EQ(LastTexts(), (FPageTexts{"Void", "", "", "", "", "", ""}));
    EXPECT_FALSE(Shown(Book, TEXT("IngChopped1")));
    // With no ingredients at all even the first image is skipped, so it still carries the texture
    // of the page before.
    EXPECT_EQ(TextureOf(ImageMaterial(Book, TEXT("IngImage1"))), Dew);
}

TEST_F(SpellBookDrawingTest, OnlyComponentsOfTheExactNameAndClassAreDrawn)
{
    UClass* DerivedText = FClassRegistry::CreateScriptClass(TEXT("BP_BookText"), UTextRenderComponent::StaticClass());
    UClass* DerivedMesh = FClassRegistry::CreateScriptClass(TEXT("BP_BookMesh"), UStaticMeshComponent::StaticClass());
    UClass* Text = UTextRenderComponent::StaticClass();
    UClass* Mesh = UStaticMeshComponent::StaticClass();
    UClass* Scene = USceneComponent::StaticClass();
    // Apart from the last two entries each component misses in one respect: the case of its name,
    // a trailing space, its class, or a name the page does not use, such as IngImage4 or IngMashed
    // without a number.
    UClass* BookClass = MakeBookClass({
        {Text, TEXT("itemname")}, {Text, TEXT("ItemName ")}, {Mesh, TEXT("ItemName")},  {Scene, TEXT("Description")},
        {Text, TEXT("ItemImage")}, {Text, TEXT("IngChopped1")}, {Mesh, TEXT("ingchopped1")}, {Mesh, TEXT("IngMashed")},
        {Mesh, TEXT("itemimage")}, {Mesh, TEXT("IngImage4")},  {Mesh, TEXT("IngName1")},
        // Derived classes count.
        {DerivedText, TEXT("FlavorText")}, {DerivedMesh, TEXT("IngChopped2")},
    });
    UStaticMeshComponent* WrongCaseMarker = nullptr;
    ASpellBook* Book = nullptr;
    {
        StartLevel(RecipesJson({{"Moon Dew", {"Ash_s", "Bat", "Cedar_s"}, R"("Flavor": "Cold",)"}}));
        Book = SpawnBook(BookClass);
        ASSERT_NE(Book, nullptr);
        WrongCaseMarker = Part<UStaticMeshComponent>(Book, TEXT("ingchopped1"));
        // Spawning has already drawn the page once, so the marker is hidden by hand and the page
        // drawn again. If "ingchopped1" were taken for IngChopped1, Ash_s would make it visible
        // again.
        WrongCaseMarker->SetVisibility(false);
        Book->GoToPage(1);
    }
    // Only FlavorText has a matching component, and a text without one reaches the event empty,
    // even where the recipe has a value, as it does for the name.
    EXPECT_EQ(LastTexts(), (FPageTexts{"", "", "Cold", "", "", "", ""}));
    // Drawn: the marker of an unchopped ingredient is hidden.
    EXPECT_FALSE(Shown(Book, TEXT("IngChopped2")));
    EXPECT_FALSE(WrongCaseMarker->IsVisible());
    for (const TCHAR* Name : {TEXT("ItemName"), TEXT("itemimage"), TEXT("IngImage4"), TEXT("IngName1")})
    {
        SCOPED_TRACE(U8(Name));
        // No drawing may put a material on these meshes, although their names come close to those
        // of the image components.
        EXPECT_EQ(Part<UStaticMeshComponent>(Book, Name)->GetMaterial(0), nullptr);
    }
    EXPECT_EQ(Book->ItemImageMaterial, nullptr);
    EXPECT_EQ(CountMaterialInstances(), 0);
}

TEST_F(SpellBookDrawingTest, ABookWithNoPageComponentsStillRaisesTheEventWithSevenEmptyTexts)
{
    // The recipe has a name, a difficulty and a chopped ingredient, so the blank texts come from
    // the missing components and not from missing data.
    ASpellBook* Book = OpenBook(RecipesJson({{"Moon Dew", {"Ash_s", "Bat", "Cedar"}, R"("Difficulty": 2,)"}}),
                                MakeBookClass({}));
    ASSERT_EQ(Drawings.size(), 1u);
    EXPECT_EQ(Drawings[0].Self, Book);
    EXPECT_EQ(LastTexts(), (FPageTexts{"", "", "", "", "", "", ""}));
    EXPECT_EQ(Book->ItemImageMaterial, nullptr);
    EXPECT_EQ(CountMaterialInstances(), 0);
}

// ---- images -------------------------------------------------------------------------------------

TEST_F(SpellBookDrawingTest, ThePotionImageTakesTheTextureColourAndGlowOfTheRecipe)
{
    UTexture* MoonDew = MakeTexture(TEXT("/Game/Art/Textures/PotionsSB/MoonDewSB.MoonDewSB"));
    // Each colour channel is divided by 255: 51 becomes 0.2, and the alpha of 127.5 becomes a glow
    // of 0.5.
    ASpellBook* Book = OpenBook(RecipesJson({{"Moon Dew", {"Ash", "Bat", "Cedar"}, R"("Color": [255, 51, 0, 127.5],)"}}));
    UMaterialInstanceDynamic* Material = Book->ItemImageMaterial.Get();
    ASSERT_NE(Material, nullptr);
    EXPECT_EQ(Material->Parent, PotionMaterial);
    // The instance the book remembers has to be the one actually set on the mesh, or later changes
    // to its parameters would not be seen.
    EXPECT_EQ(ImageMaterial(Book, TEXT("ItemImage")), Material);
    EXPECT_EQ(TextureOf(Material), MoonDew);
    float Emissive = 0;
    ASSERT_TRUE(Material->GetScalarParameterValue(TEXT("Emissive"), Emissive));
    EXPECT_FLOAT_EQ(Emissive, 0.5f);
    FLinearColor Color;
    ASSERT_TRUE(Material->GetVectorParameterValue(TEXT("Color"), Color));
    // The alpha went to the glow; the tint is opaque.
    EXPECT_FLOAT_EQ(Color.R, 1.0f);
    EXPECT_FLOAT_EQ(Color.G, 0.2f);
    EXPECT_FLOAT_EQ(Color.B, 0.0f);
    EXPECT_EQ(Color.A, 1.0f);
}

// Potions and ingredients have separate rules, so each table also holds a name with a mark that
// only the other kind loses: "Fire_s Brew" keeps its "_s" and "Salt & Pepper_m" keeps its "&". A
// potion name made only of dropped characters leaves the bare suffix SB.
TEST_F(SpellBookDrawingTest, ImageNamesLoseTheMarksOfTheirKind)
{
    struct FCase
    {
        const char* Name;
        const TCHAR* ImagePath;  // where the drawing looks for the image
    };
    // A potion's name loses spaces, ".", "&" and "'".
    const FCase Potions[] = {
        {"Moon Dew", TEXT("/Game/Art/Textures/PotionsSB/MoonDewSB.MoonDewSB")},
        {"Dr. Jekyll's Salt & Pepper", TEXT("/Game/Art/Textures/PotionsSB/DrJekyllsSaltPepperSB.DrJekyllsSaltPepperSB")},
        {"Fire_s Brew", TEXT("/Game/Art/Textures/PotionsSB/Fire_sBrewSB.Fire_sBrewSB")},
        {" . & ' ", TEXT("/Game/Art/Textures/PotionsSB/SB.SB")},
    };
    // An ingredient's loses "_m", "_s" (in any case) and spaces, and keeps "&".
    const FCase Ingredients[] = {
        {"Nettle Leaf_s", TEXT("/Game/Art/Textures/Ingredients/NettleLeafSB.NettleLeafSB")},
        {"Fern_S", TEXT("/Game/Art/Textures/Ingredients/FernSB.FernSB")},
        {"Bone_s_M", TEXT("/Game/Art/Textures/Ingredients/BoneSB.BoneSB")},
        {"Salt & Pepper_m", TEXT("/Game/Art/Textures/Ingredients/Salt&PepperSB.Salt&PepperSB")},
        {"Root_s Mix", TEXT("/Game/Art/Textures/Ingredients/RootMixSB.RootMixSB")},
    };
    std::vector<FRecipe> Recipes;
    for (const FCase& Potion : Potions)
        Recipes.push_back({Potion.Name, {"~1", "~2", "~3"}, ""});
    // Unlike the label, which cuts characters from the end, the image name loses the marker where
    // it stands: "Root_s Mix" looks for RootMixSB.
    for (const FCase& Ingredient : Ingredients)
        Recipes.push_back({std::string("Brew of ") + Ingredient.Name, {Ingredient.Name, "~2", "~3"}, ""});
    ASpellBook* Book = OpenBook(RecipesJson(Recipes));

    for (const FCase& Potion : Potions)
    {
        SCOPED_TRACE(Potion.Name);
        // Created after the book was opened and just before the jump, so the image is only found
        // if the drawing looks it up each time.
        UTexture* Image = MakeTexture(Potion.ImagePath);
        ASSERT_NE(Image, nullptr);
        // Called for the jump and its check of the name; the texts themselves do not matter here.
        TextsOf(Book, Potion.Name);
        EXPECT_EQ(TextureOf(ImageMaterial(Book, TEXT("ItemImage"))), Image);
    }
    for (const FCase& Ingredient : Ingredients)
    {
        SCOPED_TRACE(Ingredient.Name);
        UTexture* Image = MakeTexture(Ingredient.ImagePath);
        ASSERT_NE(Image, nullptr);
        TextsOf(Book, std::string("Brew of ") + Ingredient.Name);
        EXPECT_EQ(TextureOf(ImageMaterial(Book, TEXT("IngImage1"))), Image);
    }
}

TEST_F(SpellBookDrawingTest, AMissingTextureClearsTheImageButTheRestIsStillSet)
{
    // An object at the image's path that is no texture counts as none.
    FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/Art/Textures/Ingredients/BatSB.BatSB"));
    // No asset exists for Ash, Cedar or the potion, while Bat's path holds a mesh. All four images
    // are expected to end up with no texture.
    ASpellBook* Book = OpenBook(RecipesJson({{"Moon Dew", {"Ash", "Bat", "Cedar"}, R"("Color": [0, 255, 0, 255],)"}}));
    UMaterialInstanceDynamic* Potion = ImageMaterial(Book, TEXT("ItemImage"));
    ASSERT_NE(Potion, nullptr);
    // Starts out as another texture so that the null read below has to come from the material and
    // not from the variable's initial value.
    UTexture* Texture = DefaultTexture;
    ASSERT_TRUE(Potion->GetTextureParameterValue(TEXT("Texture"), Texture));
    EXPECT_EQ(Texture, nullptr);
    float Emissive = 0;
    Potion->GetScalarParameterValue(TEXT("Emissive"), Emissive);
    EXPECT_EQ(Emissive, 1.0f);
    FLinearColor Color;
    Potion->GetVectorParameterValue(TEXT("Color"), Color);
    EXPECT_EQ(Color, FLinearColor(0, 1, 0, 1));

    const TCHAR* const Images[] = {TEXT("IngImage1"), TEXT("IngImage2"), TEXT("IngImage3")};
    for (int32 K = 0; K < 3; ++K)
    {
        SCOPED_TRACE(K + 1);
        UMaterialInstanceDynamic* Sprite = ImageMaterial(Book, Images[K]);
        ASSERT_NE(Sprite, nullptr);
        // The array counts from 0 and the component names from 1, so IngImage1 belongs to index 0.
        EXPECT_EQ(Sprite, Book->IngImageMaterials[K]);
        EXPECT_EQ(Sprite->Parent, SpriteMaterial);
        Texture = DefaultTexture;
        EXPECT_TRUE(Sprite->GetTextureParameterValue(TEXT("Texture"), Texture));
        EXPECT_EQ(Texture, nullptr);
    }
}

TEST_F(SpellBookDrawingTest, WithoutBottleSpritesThePotionImageIsLeftAlone)
{
    UMaterial* Placeholder =
        Cast<UMaterial>(FAssetRegistry::CreateAsset(UMaterial::StaticClass(), TEXT("/Game/Art/Materials/Cover.Cover")));
    // The potion's texture does exist, so a missing image cannot be the reason the placeholder
    // stays.
    MakeTexture(TEXT("/Game/Art/Textures/PotionsSB/MoonDewSB.MoonDewSB"));
    UClass* BookClass = MakeBookClass(FullPage(), false);
    // The capture copies the construction already set on the class before the setter replaces it.
    // The copy runs first, because ItemImage has to exist before it can be given the placeholder.
    BookClass->SetScriptConstruction([Construct = BookClass->GetScriptConstruction(), Placeholder](UObject* Object) {
        Construct(Object);
        FBookFixture::Part<UStaticMeshComponent>(static_cast<AActor*>(Object), TEXT("ItemImage"))->SetMaterial(0, Placeholder);
    });
    ASpellBook* Book = OpenBook(RecipesJson({{"Moon Dew", {"Ash", "Bat", "Cedar"}, ""}}), BookClass);
    EXPECT_EQ(Book->ItemImageMaterial, nullptr);
    EXPECT_EQ(Part<UStaticMeshComponent>(Book, TEXT("ItemImage"))->GetMaterial(0), Placeholder);
    // The ingredient images are drawn all the same.
    EXPECT_NE(Book->IngImageMaterials[0], nullptr);
}

TEST_F(SpellBookDrawingTest, EachImageGetsOneMaterialInstanceForTheBooksLife)
{
    UTexture* Ash = MakeTexture(TEXT("/Game/Art/Textures/Ingredients/AshSB.AshSB"));
    UTexture* Elm = MakeTexture(TEXT("/Game/Art/Textures/Ingredients/ElmSB.ElmSB"));
    ASpellBook* Book = OpenBook(RecipesJson({{"Alpha", {"Ash", "Bat", "Cedar"}, ""},
                                             {"Beta", {"Elm", "Fir", "Gum"}, R"("Difficulty": 1,)"}}));
    const int32 Instances = CountMaterialInstances();
    // One for the potion and one for each of the three ingredients, including those whose texture
    // does not exist.
    EXPECT_EQ(Instances, 4);
    UMaterialInstanceDynamic* const Potion = Book->ItemImageMaterial.Get();
    UMaterialInstanceDynamic* const First = Book->IngImageMaterials[0].Get();
    EXPECT_EQ(TextureOf(First), Ash);

    Book->TurnPageRight();
    EXPECT_EQ(LastTexts().ItemName, "Beta");
    // The same instance now holds the other texture: turning a page changes parameters and does
    // not replace the material.
    EXPECT_EQ(TextureOf(First), Elm);
    // Visits Alpha, Beta and Alpha again by a turn, a page number and a name, so each way of
    // moving is covered. It ends on Alpha, which is why Ash is expected below.
    Book->TurnPageLeft();
    Book->GoToPage(2);
    Book->GoToRecipe(TEXT("alpha"));
    EXPECT_EQ(CountMaterialInstances(), Instances);
    EXPECT_EQ(Book->ItemImageMaterial, Potion);
    EXPECT_EQ(Book->IngImageMaterials[0], First);
    EXPECT_EQ(ImageMaterial(Book, TEXT("IngImage1")), First);
    EXPECT_EQ(TextureOf(First), Ash);

    // A second book makes its own.
    ASpellBook* Other = SpawnBook();
    EXPECT_EQ(CountMaterialInstances(), 2 * Instances);
    EXPECT_NE(Other->ItemImageMaterial, Potion);
}

TEST_F(SpellBookDrawingTest, AnImageWithoutAMaterialToInstanceIsAskedAgainNextTime)
{
    // A book whose content set no materials: the image components have nothing to make an
    // instance from until one is given to them.
    UClass* BookClass = MakeBookClass();
    // Both defaults have to be cleared on the class before a book is spawned from it, since the
    // book draws its first page as soon as it opens.
    BookClass->SetScriptDefault(TEXT("PotionMaterial"), TEXT("None"));
    BookClass->SetScriptDefault(TEXT("SpriteMaterial"), TEXT("None"));
    ASpellBook* Book = OpenBook(RecipesJson({{"Moon Dew", {"Ash", "Bat", "Cedar"}, R"("Difficulty": 2,)"}}), BookClass);
    EXPECT_EQ(LastTexts().Difficulty, "**");
    EXPECT_EQ(Book->ItemImageMaterial, nullptr);
    EXPECT_EQ(Book->IngImageMaterials[0], nullptr);
    EXPECT_EQ(CountMaterialInstances(), 0);

    // With no material of its own to use, the book makes the instance from the one already on the
    // component. Only two of the four components get one here.
    Part<UStaticMeshComponent>(Book, TEXT("ItemImage"))->SetMaterial(0, PotionMaterial);
    Part<UStaticMeshComponent>(Book, TEXT("IngImage2"))->SetMaterial(0, SpriteMaterial);
    // The book has a single page, so the turn comes back to it and redraws it, which gives the
    // images their second try.
    Book->TurnPageRight();
    ASSERT_NE(Book->ItemImageMaterial, nullptr);
    EXPECT_EQ(Book->ItemImageMaterial->Parent, PotionMaterial);
    EXPECT_EQ(ImageMaterial(Book, TEXT("ItemImage")), Book->ItemImageMaterial);
    // IngImage1 was given no material and still has no instance, while index 1, which is
    // IngImage2, now has one.
    EXPECT_EQ(Book->IngImageMaterials[0], nullptr);
    ASSERT_NE(Book->IngImageMaterials[1], nullptr);
    EXPECT_EQ(Book->IngImageMaterials[1]->Parent, SpriteMaterial);
}

TEST_F(SpellBookDrawingTest, ALockedPageIsDrawnLikeAnyOther)
{
    MakeTexture(TEXT("/Game/Art/Textures/PotionsSB/HiddenBrewSB.HiddenBrewSB"));
    // Written out by hand because RecipesJson marks every recipe as unlocked. Hidden Brew sorts
    // first but is locked, so the book opens on Open Brew.
    ASpellBook* Book = OpenBook(R"({"Recipes": [
      {"Name": "Hidden Brew", "Description": "Secret", "Difficulty": 5, "Ingredients": ["Yew_s", "Ash", "Bat"]},
      {"Name": "Open Brew", "Unlocked": true, "Ingredients": ["Ash", "Bat", "Cedar"]}
    ]})");
    EXPECT_EQ(LastTexts().ItemName, "Open Brew");
    Book->GoToRecipe(TEXT("hidden brew"));
    // The third text is empty because the record gives no flavor. Yew_s sorts last, so its marker
    // is expected in slot 3.
    EXPECT_EQ(LastTexts(), (FPageTexts{"Hidden Brew", "Secret", "", "*****", "Ash", "Bat", "Chopped<br>Yew"}));
    EXPECT_TRUE(Shown(Book, TEXT("IngChopped3")));
    EXPECT_NE(TextureOf(Book->ItemImageMaterial.Get()), nullptr);
}
}
