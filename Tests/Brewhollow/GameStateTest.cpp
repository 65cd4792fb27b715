/*
 * Plays whole levels and checks which inventory the game state serves afterwards. The fixture
 * writes a data file and begins play with a script game mode naming it; the tests then read the
 * result through the static GetInventory or through three recipe queries, asked both as C++ calls
 * and by reflection. The current inventory is shared by the game state objects, so the order of
 * StartLevel, EndLevel and deletes decides what any of them answers. Difficulty -1 means an
 * inventory without that recipe and -2 means no inventory at all, which tells a failed load from
 * none.
 */
#include "Brewhollow/InventorySys.h"
#include "Core/Logging.h"
#include "GameFixture.h"
#include <functional>
#include <vector>

namespace
{
class GameStateTest : public FGameFixture
{
};

using FNames = std::vector<std::u16string>;

// Standard strings compare letter case exactly, which matters because one expected list holds
// "Ale" and "ALE" side by side.
FNames ToNames(const TArray<FString>& Names)
{
    FNames Out;
    for (const FString& Name : Names)
        Out.push_back(Name.GetStdString());
    return Out;
}

// One answer from each of the three queries, so that both ways of asking can be held against the
// same expected value.
struct FAnswers
{
    int32 Difficulty;
    FNames Names;
    bool Unlocked;
};

FAnswers AskNatively(const ABrewhollowGameState& State, const FString& RecipeName)
{
    return {State.GetRecipeDifficulty(RecipeName), ToNames(State.GetRecipeNames()), State.IsUnlocked(RecipeName)};
}

// As a script graph calls them.
FAnswers AskByReflection(ABrewhollowGameState& State, const FString& RecipeName)
{
    // Value-initialised, so a missing function yields difficulty 0, which no expectation in these
    // tests uses.
    FAnswers Out{};
    UFunction* Difficulty = State.FindFunction(TEXT("GetRecipeDifficulty"));
    UFunction* Names = State.FindFunction(TEXT("GetRecipeNames"));
    UFunction* Unlocked = State.FindFunction(TEXT("IsUnlocked"));
    EXPECT_TRUE(Difficulty && Names && Unlocked);
    // EXPECT_TRUE records the failure but carries on, and the ASSERT macros cannot be used in a
    // function that returns a value. This return keeps null functions out of the parameter frames
    // below.
    if (!Difficulty || !Names || !Unlocked)
        return Out;
    {
        // Each call gets a frame built for its own function: arguments go in by index before
        // ProcessEvent, and the return value is read out after it, while the frame is still in
        // scope.
        FParamFrame Frame(Difficulty);
        Frame.Param<FString>(0) = RecipeName;
        State.ProcessEvent(Difficulty, Frame.Data());
        Out.Difficulty = Frame.ReturnValue<int32>();
    }
    {
        FParamFrame Frame(Names);
        State.ProcessEvent(Names, Frame.Data());
        Out.Names = ToNames(Frame.ReturnValue<TArray<FString>>());
    }
    {
        FParamFrame Frame(Unlocked);
        Frame.Param<FString>(0) = RecipeName;
        State.ProcessEvent(Unlocked, Frame.Data());
        Out.Unlocked = Frame.ReturnValue<bool>();
    }
    return Out;
}

// Asks natively and by reflection and expects the same three answers from both, so a query whose
// reflected form drifts from its C++ form fails here.
void ExpectAnswers(ABrewhollowGameState& State, const FString& RecipeName, const FAnswers& Expected)
{
    // The helper is called from nested loops, so a failure has to say which object and which
    // recipe name it was about.
    SCOPED_TRACE(State.GetName().ToUTF8() + " asked about \"" + RecipeName.ToUTF8() + "\"");
    // Both sets of answers are collected, native first, before anything is compared, so asking
    // once must not change what the second round sees.
    for (const FAnswers& Got : {AskNatively(State, RecipeName), AskByReflection(State, RecipeName)})
    {
        EXPECT_EQ(Got.Difficulty, Expected.Difficulty);
        EXPECT_EQ(Got.Names, Expected.Names);
        EXPECT_EQ(Got.Unlocked, Expected.Unlocked);
    }
}

// The class default object, which no game mode has initialised. TearDown destroys default objects,
// so the reference must not be kept beyond the test.
ABrewhollowGameState& DefaultGameState()
{
    return *static_cast<ABrewhollowGameState*>(ABrewhollowGameState::StaticClass()->GetDefaultObject());
}

// "Ale" and "ALE" are one key to a lookup that ignores case: the later record wins, so asking for
// either gives 6. The name list still keeps both spellings, so it has three entries for two
// distinct recipes.
const char* const LevelJson = R"({
    "Ingredients": [{"Name": "Leaf", "Recipes": ["Tea"]}],
    "Recipes": [
        {"Name": "Tea", "Difficulty": 3, "Unlocked": true},
        {"Name": "Ale", "Difficulty": 5},
        {"Name": "ALE", "Difficulty": 6}
    ]
})";

TEST_F(GameStateTest, PlayStartLoadsTheNamedFileIntoANewInventory)
{
    // Also shows that no inventory is left over from a test that ran earlier in the same process.
    ASSERT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
    StartLevel(LevelJson);
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    ASSERT_NE(Inventory, nullptr);
    EXPECT_EQ(Inventory->GetRecipeDifficulty(TEXT("tea")), 3);
    EXPECT_NE(Inventory->FindIngredient(TEXT("LEAF")), nullptr);
    ASSERT_NE(GetGameState(), nullptr);
    EXPECT_EQ(GetGameState()->JsonFileName.GetStdString(), u"Data.json");
    // The engine's own initialisation of the game state is skipped.
    EXPECT_EQ(GetGameState()->GameModeClass.Get(), nullptr);
    EXPECT_EQ(GetGameState()->SpectatorClass.Get(), nullptr);
    EndLevel();
    EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
}

TEST_F(GameStateTest, TheInventoryIsLoadedBeforeAnyActorBeginsPlay)
{
    // A script actor whose only job is to look at the inventory at the moment its own play begins.
    UClass* Probe = FClassRegistry::CreateScriptClass(TEXT("BP_InventoryProbe"), AActor::StaticClass());
    int32 BeginPlays = 0;
    // The body captures the local counter by reference, so it may run only while this test is on
    // the stack. A failing ASSERT inside leaves just the lambda, not the test.
    Probe->SetScriptBody(TEXT("ReceiveBeginPlay"), [&](UObject*, UFunction*, void*) {
        ++BeginPlays;
        FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
        ASSERT_NE(Inventory, nullptr);
        EXPECT_NE(Inventory->FindRecipe(TEXT("Tea")), nullptr);
        EXPECT_EQ(Inventory->GetRecipeNames().Num(), 3);
    });
    // Spawned before the game mode, so it is the first actor to begin play.
    ASSERT_NE(World->SpawnActor(Probe), nullptr);
    StartLevel(LevelJson);
    // Without this count the test would pass even if the probe's body had never run.
    EXPECT_EQ(BeginPlays, 1);
}

TEST_F(GameStateTest, TheFileIsTheProjectFolderJoinedWithTheNameAsItStands)
{
    // One JsonFile value against one file that really exists in the project folder.
    struct FCase
    {
        const TCHAR* JsonFile;
        const char* FileOnDisk;
        bool bFound;
    };
    // The name is joined as given: "Data" gets no extension added, spaces at either end are not
    // trimmed, and a subfolder in the name works. The empty name does not fall back to Data.json.
    const FCase Cases[] = {
        {TEXT("Data.json"), "Data.json", true},
        {TEXT("Data"), "Data.json", false},
        {TEXT("TestingJSON4"), "TestingJSON4", true},
        {TEXT("TestingJSON4"), "TestingJSON4.json", false},
        {TEXT(" Data.json"), "Data.json", false},
        {TEXT("Data.json "), "Data.json", false},
        {TEXT("Content/Data.json"), "Content/Data.json", true},
        {TEXT(""), "Data.json", false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE("JsonFile \"" + FString(Case.JsonFile).ToUTF8() + "\", file " + Case.FileOnDisk);
        // The previous case's level must end and its file must go. Otherwise the file
        // "TestingJSON4" from the third case would still be there for the fourth, which expects
        // that name not to be found.
        NewWorld();
        std::filesystem::remove_all(ProjectFolder);
        std::filesystem::create_directories(ProjectFolder);
        // Has to exist before play begins, since the warning is logged while the level starts.
        const FLogCapture Log;
        StartLevel(Case.JsonFile, Case.FileOnDisk, R"({"Recipes": [{"Name": "Marker"}]})");
        FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
        // An inventory is expected in the cases that find no file too; it is simply empty then.
        ASSERT_NE(Inventory, nullptr);
        EXPECT_EQ(Inventory->FindRecipe(TEXT("Marker")) != nullptr, Case.bFound);
        // A file that loads is not mentioned; one that is not there gets its warning.
        EXPECT_EQ(Log.GetLines().Num(), Case.bFound ? 0 : 1);
        // The stored name keeps its spaces, whether or not the file was found.
        EXPECT_TRUE(GetGameState()->JsonFileName.Equals(Case.JsonFile));
    }
}

TEST_F(GameStateTest, ARelativeProjectFolderIsMadeAbsoluteFirst)
{
    WriteProjectFile("Data.json", R"({"Recipes": [{"Name": "Marker"}]})");
    // Only a path that has been made absolute and folded survives the missing folder.
    const std::string Relative =
        "NoSuchFolder/../" + std::filesystem::relative(ProjectFolder, std::filesystem::current_path()).string();
    // Checks the premise: the operating system looks up NoSuchFolder before stepping back out of
    // it, so the unfolded path cannot be opened.
    ASSERT_FALSE(std::ifstream(Relative + "/Data.json").is_open());
    // Set after the file is written. WriteProjectFile uses the fixture's own absolute folder, so
    // only the game's path lookup goes through the relative one.
    FPaths::SetProjectDir(FString::FromUTF8(Relative));
    BeginPlay(MakeGameModeClass(TEXT("Data.json")));
    ASSERT_NE(ABrewhollowGameState::GetInventory(), nullptr);
    EXPECT_NE(ABrewhollowGameState::GetInventory()->FindRecipe(TEXT("Marker")), nullptr);
}

// Why the reader refuses a text, as the reader itself words it.
FString ReaderMessage(const std::string& Utf8)
{
    // Parses the same text with a separate reader, so the expected warning follows the reader's
    // wording instead of repeating it here. Call it only with text that does not parse to an
    // object, as the expectations below fail otherwise.
    const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(FString::FromUTF8(Utf8));
    TSharedPtr<FJsonObject> Root;
    EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Root));
    EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty());
    return Reader->GetErrorMessage();
}

TEST_F(GameStateTest, AnUnusableDataFileLeavesAnEmptyInventoryAndOneWarning)
{
    enum class EFile
    {
        None,
        Folder,
        Text
    };
    // What stands at the path of Data.json, and the warning that should follow from it.
    struct FCase
    {
        const char* Label;
        EFile File;
        std::string Text;
        const TCHAR* Reason;  // null: the reader's own message
        bool bAtOffset;       // the reader's message says where it stopped
    };
    using namespace std::string_literals;
    // A byte-order mark alone counts as empty, while blank text reaches the reader and fails
    // there. Several texts hold a complete "Tea" before the fault, so a partial load would show.
    // The s suffix keeps the characters from the NUL on, since a plain C string would end there
    // and be valid JSON. 1e309 is beyond the range of a double. The last four parse as JSON but
    // their root is not an object, so no offset is expected.
    const FCase Cases[] = {
        {"missing", EFile::None, "", TEXT("is missing"), false},
        {"a folder", EFile::Folder, "", TEXT("is missing"), false},
        {"empty", EFile::Text, "", TEXT("is empty"), false},
        {"a byte-order mark alone", EFile::Text, "\xEF\xBB\xBF", TEXT("is empty"), false},
        {"blank", EFile::Text, " \n\t", nullptr, true},
        {"cut short", EFile::Text, R"({"Recipes": [{"Name": "Tea")", nullptr, true},
        {"trailing text", EFile::Text, R"({"Recipes": [{"Name": "Tea"}]} x)", nullptr, true},
        {"a stray NUL", EFile::Text, "{\"Recipes\": [{\"Name\": \"Tea\"}]}\0 "s, nullptr, true},
        {"a number out of range", EFile::Text,
         R"({"Recipes": [{"Name": "Tea"}, {"Name": "Big", "Difficulty": 1e309}]})", nullptr, true},
        {"array root", EFile::Text, R"([{"Recipes": [{"Name": "Tea"}]}])", nullptr, false},
        {"string root", EFile::Text, R"("Tea")", nullptr, false},
        {"number root", EFile::Text, "3", nullptr, false},
        {"null root", EFile::Text, "null", nullptr, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        NewWorld();
        // Clears the file or folder the previous case left, as a folder there would block writing
        // a file of that name.
        std::filesystem::remove_all(ProjectFolder / "Data.json");
        if (Case.File == EFile::Folder)
            std::filesystem::create_directories(ProjectFolder / "Data.json");
        if (Case.File == EFile::Text)
            WriteProjectFile("Data.json", Case.Text);
        const FLogCapture Log;
        BeginPlay(MakeGameModeClass(TEXT("Data.json")));
        FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
        ASSERT_NE(Inventory, nullptr);
        EXPECT_EQ(Inventory->IngredientMap.Num(), 0);
        EXPECT_EQ(Inventory->RecipeMap.Num(), 0);
        EXPECT_EQ(Inventory->GetRecipeNames().Num(), 0);
        // Difficulty -1, not -2: the load failed, but an inventory exists to answer.
        ExpectAnswers(*GetGameState(), TEXT("Tea"), {-1, {}, false});

        // ReaderMessage is called only for cases without a fixed reason. It runs while Log is
        // still capturing, so the single line required next also means the second parse logs
        // nothing.
        const FString Reason = Case.Reason ? FString(Case.Reason) : TEXT("is not valid: ") + ReaderMessage(Case.Text);
        // Must stop the test on a mismatch, because the next check indexes the first line.
        ASSERT_EQ(Log.GetLines().Num(), 1);
        EXPECT_EQ(Log.GetLines()[0].ToUTF8(),
                  "warning: no ingredients or recipes loaded: data file 'Data.json' " + Reason.ToUTF8());
        if (Case.bAtOffset)
        {
            EXPECT_TRUE(Reason.Contains(TEXT("at offset"))) << Reason.ToUTF8();
        }
    }
}

TEST_F(GameStateTest, QueriesAnswerFromTheCurrentInventoryOnAnyGameStateObject)
{
    StartLevel(LevelJson);
    // Made outside the world and never initialised, so it can answer only from the shared
    // inventory. The test has to delete it itself.
    ABrewhollowGameState* Fresh = NewObject<ABrewhollowGameState>(nullptr, nullptr, FName(TEXT("FreshGameState")));
    ABrewhollowGameState* States[] = {GetGameState(), &DefaultGameState(), Fresh};
    const FNames Names = {u"Tea", u"Ale", u"ALE"};
    struct FCase
    {
        const TCHAR* RecipeName;
        int32 Difficulty;
        bool Unlocked;
    };
    // Lookups ignore case but not spaces: "ale" reaches the later "ALE" record and gives 6, while
    // " Tea" is unknown and gives -1.
    const FCase Cases[] = {
        {TEXT("Tea"), 3, true},
        {TEXT("TEA"), 3, true},
        {TEXT("ale"), 6, false},
        {TEXT("Mead"), -1, false},
        {TEXT(" Tea"), -1, false},
        {TEXT(""), -1, false},
    };
    for (ABrewhollowGameState* State : States)
    {
        ASSERT_NE(State, nullptr);
        for (const FCase& Case : Cases)
            ExpectAnswers(*State, Case.RecipeName, {Case.Difficulty, Names, Case.Unlocked});
    }

    // The recipe book unlocks through the record; the queries see it.
    ABrewhollowGameState::GetInventory()->FindRecipe(TEXT("aLe"))->Unlocked = true;
    for (ABrewhollowGameState* State : States)
        ExpectAnswers(*State, TEXT("Ale"), {6, Names, true});

    // The uninitialised object's destruction takes the current inventory with it too.
    delete Fresh;
    EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
    // The level's own game state is still alive here, yet it answers as if no level had loaded.
    // States still holds the deleted pointer, so the array must not be used from here on.
    ExpectAnswers(*GetGameState(), TEXT("Tea"), {-2, {}, false});
}

TEST_F(GameStateTest, WithoutAnInventoryTheQueriesAnswerMinusTwoEmptyAndFalse)
{
    // Arrange runs in a fresh world and must end with no current inventory, whichever way it gets
    // there.
    struct FCase
    {
        const char* Label;
        std::function<void()> Arrange;
    };
    const FCase Cases[] = {
        {"before any level", [] {}},
        {"after the level's game state is gone",
         [this] {
             StartLevel(LevelJson);
             EndLevel();
         }},
        {"a game mode whose game state is the engine's",
         [this] {
             UClass* Mode = MakeGameModeClass(TEXT("Data.json"));
             // Names the engine's own class, so play gets a game state but not one that can load
             // an inventory, although JsonFile and the file are both good.
             Mode->SetScriptDefault(TEXT("GameStateClass"), TEXT("GameState"));
             WriteProjectFile("Data.json", LevelJson);
             BeginPlay(Mode);
             ASSERT_NE(World->GetAuthGameMode()->GameState, nullptr);
             EXPECT_EQ(GetGameState(), nullptr);
         }},
        {"a game mode without a game state class",
         [this] {
             UClass* Mode = MakeGameModeClass(TEXT("Data.json"));
             // "None" leaves the class unset, so play begins with no game state object at all.
             Mode->SetScriptDefault(TEXT("GameStateClass"), TEXT("None"));
             WriteProjectFile("Data.json", LevelJson);
             BeginPlay(Mode);
             EXPECT_EQ(World->GetAuthGameMode()->GameState, nullptr);
         }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        // Deletes the level the previous case began before the next one is arranged.
        NewWorld();
        Case.Arrange();
        EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
        // Constructing a game state does not create an inventory; the -2 answers below depend on
        // that.
        ABrewhollowGameState* Fresh = NewObject<ABrewhollowGameState>(nullptr, nullptr, FName(TEXT("FreshGameState")));
        for (ABrewhollowGameState* State : {&DefaultGameState(), Fresh})
            for (const TCHAR* RecipeName : {TEXT("Tea"), TEXT("Nothing")})
                ExpectAnswers(*State, RecipeName, {-2, {}, false});
        delete Fresh;
    }
}

TEST_F(GameStateTest, ASubclassOfTheGameStateIsInitialisedToo)
{
    UClass* State = FClassRegistry::CreateScriptClass(TEXT("BP_GameState"), ABrewhollowGameState::StaticClass());
    UClass* Mode = MakeGameModeClass(TEXT("Data.json"));
    Mode->SetScriptDefault(TEXT("GameStateClass"), TEXT("BP_GameState"));
    WriteProjectFile("Data.json", LevelJson);
    BeginPlay(Mode);
    ASSERT_NE(GetGameState(), nullptr);
    // GetGameState casts, so it accepts subclasses. This check shows that the object really is of
    // the script class rather than its native parent.
    EXPECT_EQ(GetGameState()->GetClass(), State);
    ASSERT_NE(ABrewhollowGameState::GetInventory(), nullptr);
    EXPECT_EQ(ABrewhollowGameState::GetInventory()->GetRecipeDifficulty(TEXT("Tea")), 3);
}

TEST_F(GameStateTest, ASecondInitialisationReplacesTheCurrentInventory)
{
    StartLevel(LevelJson);
    WriteProjectFile("Other.json", R"({"Recipes": [{"Name": "Mead", "Difficulty": 8}]})");
    // Calls the initialiser by hand while the level is running. "Tea" must be gone afterwards,
    // because the new file replaces the records instead of adding to them.
    GetGameState()->InitializeInventory(TEXT("Other.json"));
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    ASSERT_NE(Inventory, nullptr);
    EXPECT_EQ(Inventory->FindRecipe(TEXT("Tea")), nullptr);
    EXPECT_EQ(Inventory->GetRecipeDifficulty(TEXT("Mead")), 8);
    EXPECT_EQ(ToNames(Inventory->GetRecipeNames()), FNames{u"Mead"});
    EXPECT_EQ(GetGameState()->JsonFileName.GetStdString(), u"Other.json");

    // The next level starts from its own file alone.
    NewWorld();
    // The replacement inventory goes with the world just as the first one would have.
    EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
    // Writing to the same name truncates the file, so "Mead" is gone from disk and could only come
    // from the old inventory.
    StartLevel(TEXT("Other.json"), "Other.json", R"({"Recipes": [{"Name": "Cider"}]})");
    ASSERT_NE(ABrewhollowGameState::GetInventory(), nullptr);
    EXPECT_EQ(ToNames(ABrewhollowGameState::GetInventory()->GetRecipeNames()), FNames{u"Cider"});
}

TEST_F(GameStateTest, TheGameModeChangesOnlyTheGameStateClass)
{
    // Compares the class defaults of the two game modes, which needs no level.
    auto* Mode = static_cast<ABrewhollowGameMode*>(ABrewhollowGameMode::StaticClass()->GetDefaultObject());
    auto* EngineMode = static_cast<AGameMode*>(AGameMode::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Mode->GameStateClass.Get(), ABrewhollowGameState::StaticClass());
    EXPECT_TRUE(Mode->JsonFile.IsEmpty());
    EXPECT_EQ(Mode->DefaultPawnClass.Get(), EngineMode->DefaultPawnClass.Get());
    EXPECT_EQ(Mode->SpectatorClass.Get(), EngineMode->SpectatorClass.Get());
    EXPECT_EQ(Mode->PlayerControllerClass.Get(), EngineMode->PlayerControllerClass.Get());
    EXPECT_EQ(Mode->PrimaryActorTick.bCanEverTick, EngineMode->PrimaryActorTick.bCanEverTick);

    // The native game mode with its empty JsonFile still makes an (empty) inventory.
    BeginPlay(ABrewhollowGameMode::StaticClass());
    ASSERT_NE(ABrewhollowGameState::GetInventory(), nullptr);
    EXPECT_EQ(ABrewhollowGameState::GetInventory()->RecipeMap.Num(), 0);
}
}
