// The player's pawn, driven through the level's input actions as the player program presses them.
#include "Brewhollow/DayNightSys.h"
#include "Brewhollow/GameCharacter.h"
#include "Brewhollow/MainShutter.h"
#include "Brewhollow/TALLYHOPGameMode.h"
#include "SpellBookTestSupport.h"

namespace
{
// Two unlocked recipes stand either side of a locked one, so a page turn has to skip Bitter Brew:
// right from Apple Tonic lands on Calm Draught, and one more turn either way wraps round to Apple
// Tonic.
const char* const PawnRecipes = R"({"Recipes": [
  {"Name": "Apple Tonic", "Unlocked": true, "Ingredients": ["Apple", "Dew", "Ash"]},
  {"Name": "Bitter Brew", "Ingredients": ["Rue", "Dew", "Ash"]},
  {"Name": "Calm Draught", "Unlocked": true, "Ingredients": ["Moss", "Dew", "Ash"]}
]})";

// Each test places a pawn, begins a level around it and then works through Press, so what is
// checked is the whole path from action name through binding to pawn, book, shutter or game mode.
// The pawn is placed before play begins because the Start helpers hand it to BeginPlay as the
// player.
class GameCharacterTest : public FBookFixture
{
protected:
    // The content's player pawn: rooted by a scene component, with the test book class as
    // its SpellBook unless told otherwise.
    AGameCharacter* PlacePlayer(const FVector& Location, const FRotator& Rotation, const TCHAR* BookClassName = nullptr)
    {
        // The counter gives each pawn its own class name, BP_Player0, BP_Player1 and so on,
        // because one test may place several pawns and each call registers a new class.
        UClass* PawnClass = FClassRegistry::CreateScriptClass(TEXT("BP_Player") + FString::FromInt(PawnCount++),
                                                              AGameCharacter::StaticClass());
        // The default is given as a class name, not a class pointer, so a test can pass a name
        // such as "None" that yields no book class.
        PawnClass->SetScriptDefault(TEXT("SpellBook"), BookClassName ? FString(BookClassName) : BookClass->GetName());
        PawnClass->SetScriptConstruction([](UObject* Object) {
            auto* Pawn = static_cast<AActor*>(Object);
            Pawn->AddOwnedComponent(NewObject<USceneComponent>(Pawn, nullptr, FName(TEXT("Root"))));
        });
        return Cast<AGameCharacter>(Spawn(PawnClass, Location, Rotation));
    }

    // A level of the day-cycle game mode that loads the data.
    void StartDayLevel(APawn* Player)
    {
        WriteProjectFile("TestingJSON4", PawnRecipes);
        BeginPlay(ATALLYHOPGameMode::StaticClass(), Player);
    }

    // A level of the game's data-loading game mode, which is no day cycle.
    void StartPlainLevel(APawn* Player)
    {
        WriteProjectFile("Data.json", PawnRecipes);
        BeginPlay(MakeGameModeClass(TEXT("Data.json")), Player);
    }

    // The cast gives null both for a level without a game mode and for one whose game mode is of
    // another class, which is how tests tell a level without a day cycle.
    AMyProjectGameMode* DayCycle() const { return Cast<AMyProjectGameMode>(World->GetAuthGameMode()); }

    static int32 CountBooks()
    {
        int32 Count = 0;
        // The range walks objects, not one world's actor list, so a book that has been destroyed
        // but not yet collected may still turn up; the pending-kill test keeps it out of the
        // count.
        for (ASpellBook* Book : TObjectRange<ASpellBook>())
            Count += !Book->IsPendingKill();
        return Count;
    }

    void Press(const TCHAR* Action) { World->PressAction(Action); }

    void SetUp() override
    {
        FBookFixture::SetUp();
        // Tests compare a spawned book's class with this one, and PlacePlayer reads its name, so
        // it must exist before the first pawn is placed.
        BookClass = MakeBookClass();
    }

    UClass* BookClass = nullptr;

private:
    int32 PawnCount = 0;
};

// Runs the same check on three kinds of level. All seven bindings must exist in each of them;
// without a day cycle the three day bindings are still there but hold a null object.
TEST_F(GameCharacterTest, BindsTheSevenActionsOnPressInOrder)
{
    struct FCase
    {
        const char* What;
        std::function<void(APawn*)> Start;
        bool bDayCycle;
    };
    const FCase Cases[] = {
        {"a day-cycle level", [this](APawn* P) { StartDayLevel(P); }, true},
        {"a level of another game mode", [this](APawn* P) { StartPlainLevel(P); }, false},
        {"a level without a game mode", [this](APawn* P) { BeginPlay(nullptr, P); }, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        // A fresh world per case keeps the previous case's pawn and game mode out of the next one.
        NewWorld();
        AGameCharacter* Player = PlacePlayer(FVector(), FRotator());
        ASSERT_NE(Player, nullptr);
        EXPECT_TRUE(Player->PrimaryActorTick.bCanEverTick);
        Case.Start(Player);
        // Looked at only after the level has started, since the bindings under test are read from
        // the input component that the pawn has by then.
        ASSERT_NE(Player->InputComponent, nullptr);

        UObject* const Day = Case.bDayCycle ? static_cast<UObject*>(DayCycle()) : nullptr;
        // Without this a failed cast in the day-cycle case would make the expected object null,
        // and bindings to nothing would pass unnoticed.
        ASSERT_EQ(Day != nullptr, Case.bDayCycle);
        const std::pair<const char*, UObject*> Expected[] = {
            {"Menu", Player},          {"BeginDay", Day},    {"PauseDay", Day},         {"ResumeDay", Day},
            {"EndDay", Player},        {"TurnPageLeft", Player}, {"TurnPageRight", Player},
        };
        const auto& Bindings = Player->InputComponent->GetActionBindings();
        // Stops here on a wrong count, because the loop indexes both lists up to 6.
        ASSERT_EQ(Bindings.Num(), 7);
        for (int32 I = 0; I < 7; ++I)
        {
            SCOPED_TRACE(Expected[I].first);
            EXPECT_EQ(U8(Bindings[I].ActionName.ToString()), Expected[I].first);
            EXPECT_EQ(Bindings[I].KeyEvent, IE_Pressed);
            EXPECT_EQ(Bindings[I].Object.Get(), Expected[I].second);
        }
    }
}

// The first press spawns the book with the pawn's location and rotation; later presses only move
// that same book to the pawn's current location.
TEST_F(GameCharacterTest, MenuSpawnsTheBookOnceAndThenBringsItToThePlayer)
{
    AGameCharacter* Player = PlacePlayer(FVector(100, 200, 50), FRotator(0, 45, 0));
    StartDayLevel(Player);
    EXPECT_EQ(CountBooks(), 0);

    Press(TEXT("Menu"));
    ASpellBook* Book = Player->SpawnedSpellBook.Get();
    ASSERT_NE(Book, nullptr);
    EXPECT_EQ(Book->GetClass(), BookClass);
    EXPECT_EQ(Book->K2_GetActorLocation(), FVector(100, 200, 50));
    EXPECT_EQ(Book->K2_GetActorRotation(), FRotator(0, 45, 0));
    // It began play inside its spawn and opened on the first unlocked recipe.
    EXPECT_TRUE(Book->HasActorBegunPlay());
    EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "Apple Tonic");
    EXPECT_EQ(Drawings.size(), 1u);

    Press(TEXT("TurnPageRight"));
    EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "Calm Draught");
    // Hiding the book and noting the drawing count gives the second Menu press something to
    // disturb, so showing or redrawing the book would be noticed.
    Book->GetStaticMeshComponent()->SetVisibility(false);
    const size_t DrawingsBefore = Drawings.size();

    Player->SetActorLocation(FVector(-5, 0, 10));
    Player->SetActorRotation(FRotator(10, 180, 0));
    Press(TEXT("Menu"));
    EXPECT_EQ(CountBooks(), 1);
    EXPECT_EQ(Player->SpawnedSpellBook.Get(), Book);
    EXPECT_EQ(Book->K2_GetActorLocation(), FVector(-5, 0, 10));
    // The book keeps the yaw of 45 it was spawned with although the player has since turned to
    // 180: only the location follows.
    EXPECT_EQ(Book->K2_GetActorRotation(), FRotator(0, 45, 0));
    // Neither shown nor redrawn nor turned.
    EXPECT_FALSE(Book->GetStaticMeshComponent()->IsVisible());
    EXPECT_EQ(Drawings.size(), DrawingsBefore);
    EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "Calm Draught");
}

TEST_F(GameCharacterTest, PageActionsTurnOnlyASpawnedBook)
{
    AGameCharacter* Player = PlacePlayer(FVector(), FRotator());
    StartDayLevel(Player);
    // A book placed in the level is not the pawn's.
    ASpellBook* Placed = SpawnBook(BookClass);
    const int32 PlacedPage = Placed->GetPageNumber();
    // Taken after the placed book has been spawned, so drawings made by that spawn do not count
    // against the two presses that follow.
    const size_t Before = Drawings.size();
    Press(TEXT("TurnPageRight"));
    Press(TEXT("TurnPageLeft"));
    EXPECT_EQ(Drawings.size(), Before);
    EXPECT_EQ(Placed->GetPageNumber(), PlacedPage);

    Press(TEXT("Menu"));
    ASpellBook* Book = Player->SpawnedSpellBook.Get();
    ASSERT_NE(Book, nullptr);
    EXPECT_NE(Book, Placed);
    // The new book opens on Apple Tonic, the first unlocked page, so turning left wraps to the
    // last unlocked one, and turning right wraps back.
    Press(TEXT("TurnPageLeft"));
    EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "Calm Draught");
    Press(TEXT("TurnPageRight"));
    EXPECT_EQ(U8(Book->GetCurrentRecipeName()), "Apple Tonic");
    // The last drawing must come from the pawn's own book, which together with the unchanged page
    // number shows that the placed book took no part.
    EXPECT_EQ(Drawings.back().Self, Book);
    EXPECT_EQ(Placed->GetPageNumber(), PlacedPage);
}

TEST_F(GameCharacterTest, WithoutADayCycleTheDayActionsDoNothingWhileTheBookWorks)
{
    AGameCharacter* Player = PlacePlayer(FVector(), FRotator());
    StartPlainLevel(Player);
    // The shutter gives EndDay something to find, and the timer actor would show a day started on
    // the wrong object. Both must stay as spawned, since this level's game mode is no day cycle.
    AMainShutter* Shutter = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 300)));
    ADayNightSys* Timer = Cast<ADayNightSys>(Spawn(ADayNightSys::StaticClass()));
    for (const TCHAR* Action : {TEXT("BeginDay"), TEXT("PauseDay"), TEXT("ResumeDay"), TEXT("EndDay")})
        Press(Action);
    EXPECT_FALSE(Timer->InDayTime);
    EXPECT_FALSE(Timer->DayPaused);
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(0, 0, 300));

    Press(TEXT("Menu"));
    ASSERT_NE(Player->SpawnedSpellBook.Get(), nullptr);
    Press(TEXT("TurnPageRight"));
    EXPECT_EQ(U8(Player->SpawnedSpellBook->GetCurrentRecipeName()), "Calm Draught");
}

TEST_F(GameCharacterTest, DayActionsDriveTheDayCycleAndMoveNoShutter)
{
    AGameCharacter* Player = PlacePlayer(FVector(), FRotator());
    StartDayLevel(Player);
    AMainShutter* Shutter = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 300)));
    AMyProjectGameMode* Day = DayCycle();
    ASSERT_NE(Day, nullptr);

    Press(TEXT("BeginDay"));
    EXPECT_TRUE(Day->InDayTime);
    EXPECT_EQ(Day->GetPercentageLeft(), 0.0f);
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(0, 0, 300));
    Press(TEXT("PauseDay"));
    EXPECT_TRUE(Day->DayPaused);
    // Five seconds pass while paused and the percentage must stay at 0. After the resume another
    // five give 0.25, which fits a day of 20 seconds: 5 / 20.
    World->Tick(LEVELTICK_All, 5);
    EXPECT_EQ(Day->GetPercentageLeft(), 0.0f);
    Press(TEXT("ResumeDay"));
    EXPECT_FALSE(Day->DayPaused);
    World->Tick(LEVELTICK_All, 5);
    EXPECT_EQ(Day->GetPercentageLeft(), 0.25f);
}

// The pawn toggles the day through a shutter: opening raises it by 140 and begins the day, closing
// lowers it by 140 and ends the day. With none assigned, the pawn finds one in the level and keeps
// it, here the first one spawned.
TEST_F(GameCharacterTest, EndDayTogglesTheLevelsShutter)
{
    AGameCharacter* Player = PlacePlayer(FVector(), FRotator());
    StartDayLevel(Player);
    AMainShutter* First = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 300)));
    AMainShutter* Second = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 600)));
    AMyProjectGameMode* Day = DayCycle();

    // Outside a day the shutter begins one; a day that is not over yet stays as it is.
    Press(TEXT("EndDay"));
    EXPECT_TRUE(Day->InDayTime);
    EXPECT_EQ(Player->Shutter.Get(), First);
    EXPECT_EQ(First->K2_GetActorLocation(), FVector(0, 0, 440));
    Press(TEXT("EndDay"));
    EXPECT_TRUE(Day->InDayTime);
    EXPECT_EQ(First->K2_GetActorLocation(), FVector(0, 0, 440));
    // Twenty seconds use up the whole day. InDayTime does not clear by itself when the time runs
    // out; the next EndDay press ends the day and brings the shutter from 440 back to 300.
    World->Tick(LEVELTICK_All, 20);
    Press(TEXT("EndDay"));
    EXPECT_FALSE(Day->InDayTime);
    EXPECT_EQ(First->K2_GetActorLocation(), FVector(0, 0, 300));
    EXPECT_EQ(Second->K2_GetActorLocation(), FVector(0, 0, 600));

    // A shutter given to the pawn is the one it toggles.
    Player->SetShutter(Second);
    // Begins a new day through the other shutter, which goes from 600 to 740, while the one used
    // before stays at 300.
    Press(TEXT("EndDay"));
    EXPECT_TRUE(Day->InDayTime);
    EXPECT_EQ(Second->K2_GetActorLocation(), FVector(0, 0, 740));
    EXPECT_EQ(First->K2_GetActorLocation(), FVector(0, 0, 300));
}

TEST_F(GameCharacterTest, MenuWithoutAUsableBookClassSpawnsNothingAndTriesAgain)
{
    AGameCharacter* Player = PlacePlayer(FVector(), FRotator(), TEXT("None"));
    StartDayLevel(Player);
    Press(TEXT("Menu"));
    EXPECT_EQ(Player->SpawnedSpellBook.Get(), nullptr);
    EXPECT_EQ(CountBooks(), 0);

    // A class that is no book, as a stale setting could leave it, spawns nothing either.
    const FProperty* Setting = AGameCharacter::StaticClass()->FindPropertyByName(TEXT("SpellBook"));
    // Writes straight into this pawn's own SpellBook value through its reflected property, so the
    // setting changes after play has begun and the class default is left alone.
    auto& SpellBook = *static_cast<TSubclassOf<ASpellBook>*>(Setting->ContainerPtrToValuePtr(Player));
    SpellBook = AStaticMeshActor::StaticClass();
    // All actors are counted, because CountBooks would not see a static mesh actor spawned by
    // mistake.
    const int32 Actors = World->GetActors().Num();
    Press(TEXT("Menu"));
    EXPECT_EQ(Player->SpawnedSpellBook.Get(), nullptr);
    EXPECT_EQ(World->GetActors().Num(), Actors);

    // The two failed presses must leave nothing behind that blocks a later one: once the setting
    // is usable, the same action spawns the book.
    SpellBook = BookClass;
    Press(TEXT("Menu"));
    EXPECT_NE(Player->SpawnedSpellBook.Get(), nullptr);
    EXPECT_EQ(CountBooks(), 1);
}

TEST_F(GameCharacterTest, ABookOrShutterDestroyedByOtherMeansIsNotUsed)
{
    AGameCharacter* Player = PlacePlayer(FVector(7, 0, 0), FRotator());
    StartDayLevel(Player);
    AMainShutter* Shutter = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 300)));
    Press(TEXT("Menu"));
    // Begins the day and makes the pawn remember the shutter, so that the reference destroyed
    // further down is one already in use.
    Press(TEXT("EndDay"));
    ASSERT_EQ(Player->Shutter.Get(), Shutter);
    ASpellBook* Book = Player->SpawnedSpellBook.Get();
    ASSERT_NE(Book, nullptr);

    // On its way out: the pawn already treats the book as gone.
    Book->Destroy();
    const size_t Before = Drawings.size();
    // Pressed before any tick, while the book is only marked for destruction. The press after the
    // tick repeats the check once the actor has been cleaned up.
    Press(TEXT("TurnPageRight"));
    EXPECT_EQ(Drawings.size(), Before);
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_EQ(Player->SpawnedSpellBook.Get(), nullptr);
    Press(TEXT("TurnPageLeft"));
    EXPECT_EQ(Drawings.size(), Before);

    // The next "Menu" opens a new book at the player.
    Press(TEXT("Menu"));
    ASpellBook* NewBook = Player->SpawnedSpellBook.Get();
    ASSERT_NE(NewBook, nullptr);
    EXPECT_EQ(NewBook->K2_GetActorLocation(), FVector(7, 0, 0));
    EXPECT_EQ(CountBooks(), 1);

    // Without its shutter "EndDay" reaches no day.
    Shutter->Destroy();
    World->CleanupDestroyedActors();
    AMyProjectGameMode* Day = DayCycle();
    // The day has to be over first, because EndDay leaves a running day alone. Only then does
    // InDayTime staying true show that the missing shutter stopped the press.
    World->Tick(LEVELTICK_All, 20);
    Press(TEXT("EndDay"));
    EXPECT_TRUE(Day->InDayTime);
    EXPECT_EQ(Player->Shutter.Get(), nullptr);
    // A shutter placed later is found the next time.
    AMainShutter* Replacement = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 440)));
    Press(TEXT("EndDay"));
    EXPECT_FALSE(Day->InDayTime);
    EXPECT_EQ(Replacement->K2_GetActorLocation(), FVector(0, 0, 300));
}
}
