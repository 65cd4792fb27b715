// The recipe book's pages: which recipe is on which page, and which pages turning and jumping reach.
#include "SpellBookTestSupport.h"
#include <limits>

namespace
{
// Each test opens a book on a small JSON list, moves through it and compares where it stands by
// page number and recipe name together. The fixture's list of drawings grows by one with each
// event, so its size tells a call that redrew the page from one that did nothing, even where the
// page stays the same.
class SpellBookTest : public FBookFixture
{
protected:
    // Holding both values in one comparison catches a page number and a name that have come apart.
    // The stream operator lets a failed check print them readably.
    struct FAt
    {
        // Counts from 1, as GetPageNumber does; the book's CurrentPage counts from 0.
        int32 Page;
        std::string Name;
        bool operator==(const FAt&) const = default;
        friend std::ostream& operator<<(std::ostream& Out, const FAt& At) { return Out << At.Page << " " << At.Name; }
    };
    static FAt At(ASpellBook* Book) { return {Book->GetPageNumber(), U8(Book->GetCurrentRecipeName())}; }
};

// In file order; the book sorts them Apple Tonic, Bitter Brew, Calm Draught.
const char* const ThreeRecipes = R"({"Recipes": [
  {"Name": "Calm Draught", "Unlocked": true, "Description": "Soothes", "Ingredients": ["Moss", "Dew", "Ash"]},
  {"Name": "Apple Tonic", "Unlocked": false, "Description": "Crisp", "Ingredients": ["Apple", "Dew", "Ash"]},
  {"Name": "Bitter Brew", "Unlocked": false, "Description": "Harsh", "Ingredients": ["Rue", "Dew", "Ash"]}
]})";

TEST_F(SpellBookTest, OpensOnTheFirstUnlockedRecipeAndTurnsOnlyToUnlockedOnes)
{
    ASpellBook* Book = OpenBook(ThreeRecipes);
    ASSERT_NE(Book, nullptr);
    EXPECT_EQ(Book->NumRecipes, 3);
    EXPECT_EQ(U8(Book->RecipeNames), (std::vector<std::string>{"Apple Tonic", "Bitter Brew", "Calm Draught"}));
    EXPECT_EQ(Book->Inventory, ABrewhollowGameState::GetInventory());
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    ASSERT_EQ(Drawings.size(), 1u);
    EXPECT_EQ(Drawings[0].Self, Book);
    EXPECT_EQ(LastTexts().Description, "Soothes");

    // A full pass over the locked pages comes back to the same one, which is redrawn.
    Book->TurnPageRight();
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    Book->TurnPageLeft();
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    // One drawing at opening and one for each of the two turns, although neither turn left the
    // page.
    EXPECT_EQ(Drawings.size(), 3u);

    // A jump by number shows a locked page, drawn like any other.
    Book->GoToPage(1);
    EXPECT_EQ(At(Book), (FAt{1, "Apple Tonic"}));
    EXPECT_EQ(LastTexts().Description, "Crisp");

    // Unlocking neither moves nor redraws; the next turn sees it.
    Book->GoToPage(3);
    // Taken after the jump, which draws as well, so that only the unlock is measured.
    const size_t Before = Drawings.size();
    Book->UnlockRecipe(TEXT("APPLE tonic"));
    EXPECT_EQ(Drawings.size(), Before);
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    EXPECT_TRUE(GetGameState()->IsUnlocked(TEXT("Apple Tonic")));
    Book->TurnPageRight();
    EXPECT_EQ(At(Book), (FAt{1, "Apple Tonic"}));
    Book->TurnPageLeft();
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    // Going left from page 3 passes over page 2, where Bitter Brew is still locked, and stops at
    // page 1.
    Book->TurnPageLeft();
    EXPECT_EQ(At(Book), (FAt{1, "Apple Tonic"}));

    // A name without a record changes nothing.
    Book->UnlockRecipe(TEXT("Nothing Of The Kind"));
    Book->TurnPageRight();
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
}

TEST_F(SpellBookTest, AnUnlockByAnyoneShowsAtTheNextTurn)
{
    ASpellBook* Book = OpenBook(ThreeRecipes);
    // Changes the shared record directly, without telling the book. The turn from page 3 wraps,
    // skips the locked page 1 and stops at page 2, so the lock is read at the time of the turn.
    ABrewhollowGameState::GetInventory()->FindRecipe(TEXT("bitter brew"))->Unlocked = true;
    Book->TurnPageRight();
    EXPECT_EQ(At(Book), (FAt{2, "Bitter Brew"}));
    // Recipes the inventory gains after play start get no page.
    ABrewhollowGameState::GetInventory()->GetRecipeNames().Add(TEXT("Late Brew"));
    // The number is clamped to 3 and not to 4, because the count of pages was fixed at play start.
    Book->GoToPage(99);
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    EXPECT_EQ(Book->NumRecipes, 3);
}

TEST_F(SpellBookTest, PageNumbersAreClampedToTheBook)
{
    ASpellBook* Book = OpenBook(ThreeRecipes);
    struct FCase
    {
        int32 Number;
        int32 Shown;
    };
    const FCase Cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-5, 1}, {99, 3}, {4, 3},
                           {std::numeric_limits<int32>::min(), 1}, {std::numeric_limits<int32>::max(), 3}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Number);
        const size_t Before = Drawings.size();
        Book->GoToPage(Case.Number);
        EXPECT_EQ(Book->GetPageNumber(), Case.Shown);
        EXPECT_EQ(Book->CurrentPage, Case.Shown - 1);
        // Each jump draws exactly once, including one that ends on the page already shown, such as
        // 4 right after 99.
        EXPECT_EQ(Drawings.size(), Before + 1);
    }
}

TEST_F(SpellBookTest, GoToRecipeFindsANameWithoutRegardToCaseAndRedrawsEitherWay)
{
    // Sorted, the pages are the empty name, Apple Tonic, Bitter Brew and Calm Draught, which is
    // why Apple Tonic opens as page 2.
    ASpellBook* Book = OpenBook(R"({"Recipes": [
      {"Name": "Calm Draught"}, {"Name": "Apple Tonic", "Unlocked": true}, {"Name": ""}, {"Name": "Bitter Brew"}
    ]})");
    EXPECT_EQ(At(Book), (FAt{2, "Apple Tonic"}));

    Book->GoToRecipe(TEXT("calm draught"));
    EXPECT_EQ(At(Book), (FAt{4, "Calm Draught"}));

    const size_t Before = Drawings.size();
    // The start of a name, a name with a trailing space and a longer name all miss: only the whole
    // name matches, and only case is ignored.
    for (const TCHAR* Missing : {TEXT("Calm"), TEXT("Calm Draught "), TEXT("Calm Draughts")})
    {
        Book->GoToRecipe(Missing);
        EXPECT_EQ(At(Book), (FAt{4, "Calm Draught"}));
    }
    EXPECT_EQ(Drawings.size(), Before + 3);

    // The empty name is a page like any other, and sorts first.
    Book->GoToRecipe(TEXT(""));
    EXPECT_EQ(At(Book), (FAt{1, ""}));
}

TEST_F(SpellBookTest, GoToLetterTakesTheFirstUnlockedNameAtOrAfterTheLetterByCodeValue)
{
    // Sorted: "", apple, Banana, cherry, zest (locked). First units: none, 97, 66, 99, 122.
    ASpellBook* Book = OpenBook(R"({"Recipes": [
      {"Name": "cherry", "Unlocked": true}, {"Name": "zest"}, {"Name": "Banana", "Unlocked": true},
      {"Name": "apple", "Unlocked": true}, {"Name": "", "Unlocked": true}
    ]})");
    // The pages are sorted without regard to case, but letters are compared by code value, so
    // first letters do not rise steadily along the list.
    ASSERT_EQ(U8(Book->RecipeNames), (std::vector<std::string>{"", "apple", "Banana", "cherry", "zest"}));
    EXPECT_EQ(At(Book), (FAt{1, ""}));

    struct FCase
    {
        const TCHAR* Letter;
        const char* Shown;  // null: nothing happens, not even a redraw
    };
    // The search goes through the pages from the front and takes the first unlocked one that
    // qualifies. "B" is 66, so it stops at apple with 97 before it gets to Banana. The empty name
    // has no first unit and is passed over even for a space.
    const FCase Cases[] = {
        {TEXT("b"), "cherry"},  // 97 and 66 are below 98
        {TEXT("B"), "apple"},   // 97 is not below 66
        {TEXT("Banana"), "apple"},
        {TEXT("Bzzz"), "apple"},
        {TEXT("a"), "apple"},
        {TEXT("c"), "cherry"},
        {TEXT("A"), "apple"},
        {TEXT(" "), "apple"},
        {TEXT("d"), nullptr},   // only the locked zest lies at or after 100
        {TEXT("\u00e9"), nullptr},
        {TEXT(""), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Letter));
        // Puts the book on a known page before each case. This jump draws too, so the count is
        // taken after it.
        Book->GoToRecipe(TEXT("Banana"));
        const size_t Before = Drawings.size();
        Book->GoToLetter(Case.Letter);
        if (Case.Shown)
        {
            EXPECT_EQ(U8(Book->GetCurrentRecipeName()), Case.Shown);
            EXPECT_EQ(Drawings.size(), Before + 1);
        }
        else
        {
            EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "Banana");
            EXPECT_EQ(Drawings.size(), Before);
        }
    }
}

TEST_F(SpellBookTest, ARecipeListedTwiceGivesTwoPagesOfOneRecord)
{
    ASpellBook* Book = OpenBook(R"({"Recipes": [
      {"Name": "Moon Dew", "Unlocked": true, "Description": "First"},
      {"Name": "Ash Tea", "Description": "Tea"},
      {"Name": "MOON DEW", "Unlocked": true, "Description": "Second"},
      {"Name": "Moon Dew", "Unlocked": true, "Description": "Third"}
    ]})");
    ASSERT_EQ(Book->NumRecipes, 4);
    EXPECT_EQ(U8(Book->RecipeNames[0]), "Ash Tea");
    std::vector<std::string> Descriptions;
    for (int32 Page = 2; Page <= 4; ++Page)
    {
        Book->GoToPage(Page);
        // FString's comparison ignores case. It is used here because the order of names alike but
        // for case is not fixed, so a page may bear either spelling.
        EXPECT_TRUE(Book->GetCurrentRecipeName() == FString(TEXT("moon dew")));
        Descriptions.push_back(LastTexts().Description);
    }
    // The last record stored under the name, on every page that bears it.
    EXPECT_EQ(Descriptions, (std::vector<std::string>{"Third", "Third", "Third"}));
    // Turning walks all three pages and wraps past the locked tea.
    Book->GoToPage(4);
    Book->TurnPageRight();
    EXPECT_EQ(Book->GetPageNumber(), 2);
}

TEST_F(SpellBookTest, ABookPlacedInTheLevelFindsTheRecipesLoadedBeforeItBeginsPlay)
{
    UClass* BookClass = MakeBookClass();
    // Spawned before play begins, so nothing is drawn yet. The recipes must be loaded by the time
    // the book's own play start runs, or it would open blank.
    ASpellBook* Book = SpawnBook(BookClass);
    EXPECT_TRUE(Drawings.empty());
    StartLevel(ThreeRecipes);
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    EXPECT_EQ(Drawings.size(), 1u);
}

// ---- books without a page to show --------------------------------------------------------------

// Every call on a book that cannot show a page: none of them may read outside the pages.
void CallEverything(ASpellBook* Book)
{
    // Of these calls the turns, page jumps and name jumps each draw once, six in all; the letter
    // jump and the unlock draw nothing here.
    Book->TurnPageRight();
    Book->TurnPageLeft();
    Book->GoToPage(0);
    Book->GoToPage(2);
    Book->GoToRecipe(TEXT("Moon Dew"));
    Book->GoToRecipe(TEXT(""));
    Book->GoToLetter(TEXT("A"));
    Book->UnlockRecipe(TEXT("Moon Dew"));
}

TEST_F(SpellBookTest, ABookWithoutRecipesShowsABlankPage)
{
    struct FCase
    {
        const char* What;
        // Stored as a function because it may only run once the loop has made a fresh world for
        // the case.
        std::function<void()> Start;
    };
    const FCase Cases[] = {
        {"no inventory", [this] { BeginPlayWithoutData(); }},
        {"an inventory without recipes", [this] { StartLevel(R"({"Recipes": []})"); }},
        {"an unreadable data file", [this] { StartLevel(R"(not json)"); }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        NewWorld();
        // Drawings of the previous case would otherwise be included in the exact count at the end.
        Drawings.clear();
        Case.Start();
        ASpellBook* Book = SpawnBook();
        ASSERT_NE(Book, nullptr);
        EXPECT_EQ(Book->NumRecipes, 0);
        EXPECT_EQ(Book->CurrentPage, 0);
        EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "");
        EXPECT_EQ(LastTexts(), FPageTexts{});
        CallEverything(Book);
        EXPECT_EQ(Book->CurrentPage, 0);
        EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "");
        // Play start, two turns, two page jumps and two name jumps each drew the blank page.
        EXPECT_EQ(Drawings.size(), 7u);
        EXPECT_EQ(LastTexts(), FPageTexts{});
        EXPECT_EQ(Book->ItemImageMaterial, nullptr);
    }
}

TEST_F(SpellBookTest, ABookWithOnlyLockedRecipesStaysOnItsPage)
{
    // With nothing unlocked the book falls back to the first page, here Ash Tea.
    ASpellBook* Book = OpenBook(R"({"Recipes": [{"Name": "Moon Dew"}, {"Name": "Ash Tea"}]})");
    EXPECT_EQ(At(Book), (FAt{1, "Ash Tea"}));
    Book->TurnPageRight();
    EXPECT_EQ(At(Book), (FAt{1, "Ash Tea"}));
    Book->GoToPage(2);
    Book->TurnPageLeft();
    EXPECT_EQ(At(Book), (FAt{2, "Moon Dew"}));
    // Ash Tea begins with the letter but is locked, so the book stays on page 2.
    Book->GoToLetter(TEXT("A"));
    EXPECT_EQ(At(Book), (FAt{2, "Moon Dew"}));
}

TEST_F(SpellBookTest, CallsBeforePlayStartFindNoPages)
{
    // Play has not started, so the book has no names yet and each call works on an empty list.
    ASpellBook* Book = SpawnBook();
    CallEverything(Book);
    EXPECT_EQ(Book->NumRecipes, 0);
    EXPECT_EQ(Book->CurrentPage, 0);
    EXPECT_EQ(LastTexts(), FPageTexts{});
    // Play start still opens the book as usual afterwards.
    StartLevel(ThreeRecipes);
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
}

TEST_F(SpellBookTest, ABookOutlivingItsGameStateReadsNoFreedInventory)
{
    ASpellBook* Book = OpenBook(ThreeRecipes);
    ASSERT_EQ(LastTexts().Description, "Soothes");
    GetGameState()->Destroy();
    World->CleanupDestroyedActors();
    // Makes sure the inventory is really gone, as otherwise the calls below would still read live
    // records.
    ASSERT_EQ(ABrewhollowGameState::GetInventory(), nullptr);

    // The pages stay; no record can be read behind them, so they are all locked and blank.
    Book->TurnPageRight();
    // The names and the page number belong to the book and outlast the inventory; the texts come
    // from the records and are now empty.
    EXPECT_EQ(At(Book), (FAt{3, "Calm Draught"}));
    EXPECT_EQ(LastTexts(), FPageTexts{});
    Book->GoToPage(1);
    Book->GoToLetter(TEXT("A"));
    Book->UnlockRecipe(TEXT("Apple Tonic"));
    // The jump by number still moved to page 1, but no page counts as unlocked without a record,
    // so the turn stays there.
    Book->TurnPageLeft();
    EXPECT_EQ(At(Book), (FAt{1, "Apple Tonic"}));
    EXPECT_EQ(LastTexts(), FPageTexts{});
}

TEST_F(SpellBookTest, ScriptsReachThePagesThroughReflection)
{
    ASpellBook* Book = OpenBook(ThreeRecipes);
    // Calls a function by name as a script would: fills a parameter frame, runs the function on it
    // and returns the result as text.
    auto Call = [Book](const TCHAR* Name, auto... Args) {
        UFunction* Function = Book->FindFunctionChecked(Name);
        FParamFrame Frame(Function);
        // The fold below runs from left to right, so the index matches each argument to its
        // parameter. Arguments must have exactly the parameter's type, which is why the calls
        // spell out int32 and FString.
        int32 I = 0;
        ((Frame.Param<decltype(Args)>(I++) = Args), ...);
        Book->ProcessEvent(Function, Frame.Data());
        // A function without a return value has no return property, and an empty string is
        // returned instead.
        return Frame.GetFunction()->GetReturnProperty()
                   ? Function->GetReturnProperty()->ExportText(Function->GetReturnProperty()->ContainerPtrToValuePtr(Frame.Data()))
                   : FString();
    };
    Call(TEXT("GoToPage"), int32(2));
    EXPECT_EQ(U8(Call(TEXT("GetPageNumber"))), "2");
    EXPECT_EQ(U8(Call(TEXT("GetCurrentRecipeName"))), "Bitter Brew");
    Call(TEXT("GoToRecipe"), FString(TEXT("apple tonic")));
    EXPECT_EQ(U8(Call(TEXT("GetCurrentRecipeName"))), "Apple Tonic");
    Call(TEXT("UnlockRecipe"), FString(TEXT("Bitter Brew")));
    Call(TEXT("TurnPageRight"));
    EXPECT_EQ(U8(Call(TEXT("GetCurrentRecipeName"))), "Bitter Brew");
    // Apple Tonic on page 1 is still locked, so the turn left from page 2 wraps to page 3.
    Call(TEXT("TurnPageLeft"));
    EXPECT_EQ(U8(Call(TEXT("GetCurrentRecipeName"))), "Calm Draught");
    Call(TEXT("GoToLetter"), FString(TEXT("B")));
    EXPECT_EQ(U8(Call(TEXT("GetCurrentRecipeName"))), "Bitter Brew");
}
}
