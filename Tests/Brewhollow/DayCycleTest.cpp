/*
 * Checks the day clock that a placed actor and a game mode each carry, and the shutter that begins
 * and ends a day through the game mode. A fixture helper starts a level, ticks of the world move
 * time on frame by frame, and the timer's fields and GetPercentageLeft are then read back. Rules
 * common to both timers are written once against FTimer, a set of callbacks bound to one live
 * timer, and ForEachTimer runs them in two worlds in turn. Where the timers differ, as in what the
 * clock does past the end of a day, each class has a test of its own.
 */
#include "Brewhollow/DayNightSys.h"
#include "Brewhollow/InventorySys.h"
#include "Brewhollow/MainShutter.h"
#include "Brewhollow/MyProjectGameMode.h"
#include "Brewhollow/TALLYHOPGameMode.h"
#include "BrewingTestSupport.h"
#include <cmath>
#include <functional>
#include <limits>

namespace
{
// The two day timers drive the same five functions; a row of the tables below runs on either.
struct FTimer
{
    // TimerOf fills these members by position. Several share a signature, so swapping two of them
    // here without swapping them there still compiles and calls the wrong function.
    std::function<void()> BeginDay, EndDay, PauseDay, ResumeDay;
    // Despite the name of GetPercentageLeft, this is the part of the day that has passed: 10 of 20
    // seconds gives 0.5, and it grows towards 1.
    std::function<float()> Fraction;
    // Writes the settings only; a running day keeps its length until the next BeginDay reads them.
    std::function<void(int32, int32)> SetLength;
    std::function<bool()> InDayTime, DayIsOver;
    std::function<float()> Elapsed, Length;
};

// The lambdas hold the raw pointer, so an FTimer is usable only while the world that owns Timer
// lives. ForEachTimer is done with the first one before it calls NewWorld.
template <typename T>
FTimer TimerOf(T* Timer)
{
    return {[Timer] { Timer->BeginDay(); },
            [Timer] { Timer->EndDay(); },
            [Timer] { Timer->PauseDay(); },
            [Timer] { Timer->ResumeDay(); },
            [Timer] { return Timer->GetPercentageLeft(); },
            [Timer](int32 Minutes, int32 Seconds) {
                Timer->DayTimeMinutes = Minutes;
                Timer->DayTimeSeconds = Seconds;
            },
            [Timer] { return Timer->InDayTime; },
            [Timer] { return Timer->DayIsOver; },
            [Timer] { return Timer->ElapsedDayTime; },
            [Timer] { return Timer->DayLengthSeconds; }};
}

class DayCycleTest : public FBrewingFixture
{
protected:
    // A level without a day-cycle game mode, holding one placed day timer.
    ADayNightSys* PlaceDayTimer(UClass* Class = ADayNightSys::StaticClass())
    {
        // Play has already begun when the timer is spawned, so the tests also cover an actor that
        // joins a running level.
        BeginPlayWithoutData();
        return Cast<ADayNightSys>(Spawn(Class));
    }

    // A level run by a day-cycle game mode of Class.
    AMyProjectGameMode* StartDayCycle(UClass* Class = AMyProjectGameMode::StaticClass())
    {
        BeginPlay(Class);
        // The cast gives null when the level runs under some other game mode, which is why several
        // callers assert on the result before using it.
        return Cast<AMyProjectGameMode>(World->GetAuthGameMode());
    }

    // Game time passes in steps of Step seconds, one frame each.
    void Pass(float Seconds, float Step = 1.0f)
    {
        // Only whole steps are taken, so a length that is no multiple of Step rounds up:
        // Pass(2.5f) ticks three times and moves the clock 3 seconds. Steps of 1 add up exactly in
        // float, which lets the tests compare with EXPECT_EQ.
        for (float Done = 0; Done < Seconds; Done += Step)
            World->Tick(LEVELTICK_All, Step);
    }

    // Each timer in a level of its own, with the level's clock.
    void ForEachTimer(const std::function<void(const char* Name, const FTimer& Timer)>& Check)
    {
        {
            SCOPED_TRACE("DayNightSys");
            Check("DayNightSys", TimerOf(PlaceDayTimer()));
        }
        // The game mode belongs to the level, so the second round needs a new world started under
        // it. Check therefore runs twice and must not rely on anything left by the first round.
        NewWorld();
        {
            SCOPED_TRACE("MyProjectGameMode");
            Check("MyProjectGameMode", TimerOf(StartDayCycle()));
        }
    }
};

TEST_F(DayCycleTest, ThePlacedTimerCountsToTheDayLengthAndStopsThere)
{
    ADayNightSys* Timer = PlaceDayTimer();
    EXPECT_FALSE(Timer->InDayTime);
    EXPECT_FALSE(Timer->DayIsOver);
    // With no day running the placed timer reports 0, where the game mode in the same state
    // reports 1.
    EXPECT_EQ(Timer->GetPercentageLeft(), 0.0f);
    // Outside a day nothing counts.
    Pass(5);
    EXPECT_EQ(Timer->ElapsedDayTime, 0.0f);

    Timer->DayTimeSeconds = 20;
    Timer->BeginDay();
    EXPECT_EQ(Timer->DayLengthSeconds, 20.0f);
    Pass(10);
    EXPECT_EQ(Timer->GetPercentageLeft(), 0.5f);
    EXPECT_FALSE(Timer->DayIsOver);
    // A frame that overshoots the end still stops at exactly the day's length.
    World->Tick(LEVELTICK_All, 10.5f);
    // The clock stood at 10, so the frame would have brought it to 20.5; the placed timer cuts
    // that back to the length.
    EXPECT_EQ(Timer->ElapsedDayTime, 20.0f);
    EXPECT_EQ(Timer->GetPercentageLeft(), 1.0f);
    EXPECT_TRUE(Timer->DayIsOver);
    Pass(30);
    EXPECT_EQ(Timer->GetPercentageLeft(), 1.0f);

    // EndDay clears InDayTime alone. DayIsOver and the elapsed time stay until the next BeginDay,
    // and the fraction falls to 0 because no day is running.
    Timer->EndDay();
    EXPECT_FALSE(Timer->InDayTime);
    EXPECT_TRUE(Timer->DayIsOver);
    EXPECT_EQ(Timer->ElapsedDayTime, 20.0f);
    EXPECT_EQ(Timer->GetPercentageLeft(), 0.0f);

    // The next day starts from nothing.
    Timer->BeginDay();
    EXPECT_FALSE(Timer->DayIsOver);
    EXPECT_EQ(Timer->GetPercentageLeft(), 0.0f);
}

TEST_F(DayCycleTest, TheGameModeOpensOnAFinishedDayAndCountsPastTheEnd)
{
    AMyProjectGameMode* GameMode = StartDayCycle();
    ASSERT_NE(GameMode, nullptr);
    EXPECT_EQ(GameMode->DayTimeMinutes, 0);
    EXPECT_EQ(GameMode->DayTimeSeconds, 20);
    EXPECT_FALSE(GameMode->InDayTime);
    EXPECT_TRUE(GameMode->DayIsOver);
    EXPECT_EQ(GameMode->GetPercentageLeft(), 1.0f);
    // No day is running, so there is none to end.
    GameMode->EndDay();
    EXPECT_FALSE(GameMode->InDayTime);

    GameMode->BeginDay();
    EXPECT_EQ(GameMode->GetPercentageLeft(), 0.0f);
    Pass(30);
    EXPECT_TRUE(GameMode->DayIsOver);
    // Thirty seconds of a 20 second day give 30 / 20 = 1.5, as the game mode does not hold its
    // clock at the length. Code that shows this value has to expect more than 1.
    EXPECT_EQ(GameMode->GetPercentageLeft(), 1.5f);
    GameMode->EndDay();
    EXPECT_FALSE(GameMode->InDayTime);
    // Outside a day the game mode reports 1 whatever its clock says, here 30 seconds.
    EXPECT_EQ(GameMode->GetPercentageLeft(), 1.0f);

    // The clock runs on outside a day; the next BeginDay starts it again from 0.
    Pass(7);
    // 30 seconds from the day plus 7 after it.
    EXPECT_EQ(GameMode->ElapsedDayTime, 37.0f);
    GameMode->BeginDay();
    EXPECT_EQ(GameMode->ElapsedDayTime, 0.0f);
    EXPECT_FALSE(GameMode->DayIsOver);
}

TEST_F(DayCycleTest, ADayEndsOnlyOnceItsLengthHasElapsed)
{
    ForEachTimer([this](const char*, const FTimer& Timer) {
        Timer.SetLength(0, 20);
        Timer.BeginDay();
        Pass(19);
        // One second short of the end this call must be ignored, so the day is still running
        // below.
        Timer.EndDay();
        EXPECT_TRUE(Timer.InDayTime());
        EXPECT_FALSE(Timer.DayIsOver());
        // 19 / 20 has no exact binary form, so this compares with a tolerance; fractions such as
        // 0.25 and 0.5 are exact and need none.
        EXPECT_FLOAT_EQ(Timer.Fraction(), 0.95f);
        // Reaching the length exactly is enough: at 20 of 20 seconds the day is over.
        Pass(1);
        EXPECT_TRUE(Timer.DayIsOver());
        Timer.EndDay();
        EXPECT_FALSE(Timer.InDayTime());
    });
}

TEST_F(DayCycleTest, BeginDayDuringADayChangesNothing)
{
    ForEachTimer([this](const char*, const FTimer& Timer) {
        Timer.SetLength(0, 20);
        Timer.BeginDay();
        Pass(12);
        // If the second BeginDay were accepted, the length would become 300 and the clock would
        // return to 0; the two checks below would catch either.
        Timer.SetLength(5, 0);
        Timer.BeginDay();
        EXPECT_EQ(Timer.Elapsed(), 12.0f);
        EXPECT_EQ(Timer.Length(), 20.0f);
        // Once over, a second BeginDay does not start the next day either.
        Pass(10);
        ASSERT_TRUE(Timer.DayIsOver());
        Timer.BeginDay();
        EXPECT_TRUE(Timer.DayIsOver());
        // The two timers differ here: after 12 + 10 seconds the placed one stands at 20 and the
        // game mode at 22.
        EXPECT_GE(Timer.Elapsed(), 20.0f);
    });
}

TEST_F(DayCycleTest, TheLengthIsFixedWhenTheDayBegins)
{
    struct FLength
    {
        // Expected is Minutes * 60 + Seconds with neither part clamped: 1 and 75 give 60 + 75 =
        // 135, while 1 and -30 give 60 - 30 = 30.
        int32 Minutes, Seconds;
        float Expected;
    };
    // The rows with the largest int32 widen to int64 before multiplying, since 2147483647 * 60 is
    // 128849018820. The same sum in int32 would overflow, which is undefined behaviour.
    const FLength Lengths[] = {
        {0, 20, 20.0f},
        {1, 75, 135.0f},
        {2, 0, 120.0f},
        {1, -30, 30.0f},
        // Far past what 32 bits hold once in seconds: the length stays the true, positive one.
        {std::numeric_limits<int32>::max(), 59, float(int64(std::numeric_limits<int32>::max()) * 60 + 59)},
        {std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max(),
         float(int64(std::numeric_limits<int32>::max()) * 61)},
    };
    ForEachTimer([&](const char*, const FTimer& Timer) {
        // The rows share one timer, so each day must be ended before the next row; otherwise
        // BeginDay would be ignored and the old length read again.
        for (const FLength& Length : Lengths)
        {
            SCOPED_TRACE(std::to_string(Length.Minutes) + " min " + std::to_string(Length.Seconds) + " s");
            Timer.SetLength(Length.Minutes, Length.Seconds);
            Timer.BeginDay();
            EXPECT_EQ(Timer.Length(), Length.Expected);
            // Settings changed during the day wait for the next one.
            Timer.SetLength(0, 1);
            EXPECT_EQ(Timer.Length(), Length.Expected);
            // End the day by hand so that the next row can begin one.
            if (Length.Expected > 0)
                World->Tick(LEVELTICK_All, Length.Expected);
            // A single tick as long as the day makes it over, so EndDay is accepted. Pass could
            // not do this for the huge rows: its float counter stops growing at 16777216, where
            // adding 1 is rounded away.
            Timer.EndDay();
            ASSERT_FALSE(Timer.InDayTime());
        }
    });
}

TEST_F(DayCycleTest, ADayBegunWhilePausedWaitsForResume)
{
    ForEachTimer([this](const char*, const FTimer& Timer) {
        Timer.SetLength(0, 20);
        // The pause is set before any day exists and has to survive BeginDay, which does not clear
        // it.
        Timer.PauseDay();
        Timer.BeginDay();
        Pass(10);
        EXPECT_EQ(Timer.Fraction(), 0.0f);
        EXPECT_EQ(Timer.Elapsed(), 0.0f);
        Timer.ResumeDay();
        Pass(5);
        // Only the 5 seconds after ResumeDay count, 5 / 20 = 0.25; the 10 paused ones are lost to
        // the clock.
        EXPECT_EQ(Timer.Fraction(), 0.25f);
        // Pausing in the middle holds the count where it is.
        Timer.PauseDay();
        Pass(50);
        EXPECT_EQ(Timer.Fraction(), 0.25f);
        EXPECT_FALSE(Timer.DayIsOver());
        Timer.ResumeDay();
        Pass(15);
        EXPECT_TRUE(Timer.DayIsOver());
    });
}

TEST_F(DayCycleTest, ADayOfNoLengthIsOverAtOnceAndReportsAllOfItElapsed)
{
    ForEachTimer([this](const char*, const FTimer& Timer) {
        Timer.SetLength(0, 0);
        Timer.BeginDay();
        // Dividing elapsed by length would be 0 / 0 here and 1 / 0 after the tick if the clock
        // runs on, so a length of zero has to be answered without the division.
        EXPECT_EQ(Timer.Fraction(), 1.0f);
        Pass(1);
        EXPECT_TRUE(Timer.DayIsOver());
        EXPECT_EQ(Timer.Fraction(), 1.0f);
        Timer.EndDay();
        EXPECT_FALSE(Timer.InDayTime());
    });
}

TEST_F(DayCycleTest, TheTimersRunTheEngineHooksFirst)
{
    std::vector<FRaiseRecord> TimerTicks, ModeTicks, ModeBeginPlays;
    UClass* TimerClass = FClassRegistry::CreateScriptClass(TEXT("BP_DayTimer"), ADayNightSys::StaticClass());
    RecordEvent(TimerClass, TEXT("ReceiveTick"), TimerTicks);
    UClass* ModeClass = FClassRegistry::CreateScriptClass(TEXT("BP_DayMode"), AMyProjectGameMode::StaticClass());
    RecordEvent(ModeClass, TEXT("ReceiveTick"), ModeTicks);
    // The script's play start runs before the game mode settles its day flags.
    bool bInDayTimeSeenByScript = false;
    // The script sets InDayTime to true, and the native play start must set it back to false
    // afterwards. Were the order reversed, the flag would still be true below. The body captures
    // locals by reference, so it may run only during this test.
    ModeClass->SetScriptBody(TEXT("ReceiveBeginPlay"), [&](UObject* Self, UFunction*, void*) {
        auto* Mode = static_cast<AMyProjectGameMode*>(Self);
        Mode->InDayTime = true;
        bInDayTimeSeenByScript = true;
        ModeBeginPlays.push_back({Self, {}});
    });

    AMyProjectGameMode* GameMode = StartDayCycle(ModeClass);
    ADayNightSys* Timer = Cast<ADayNightSys>(Spawn(TimerClass));
    ASSERT_TRUE(GameMode && Timer);
    EXPECT_TRUE(bInDayTimeSeenByScript);
    ASSERT_EQ(ModeBeginPlays.size(), 1u);
    EXPECT_FALSE(GameMode->InDayTime);
    EXPECT_TRUE(GameMode->DayIsOver);

    World->Tick(LEVELTICK_All, 0.25f);
    ASSERT_EQ(TimerTicks.size(), 1u);
    // Arguments are recorded as text; 0.25 is exact in binary and so prints without stray digits.
    EXPECT_EQ(TimerTicks[0].Args, TArray<FString>{TEXT("0.25")});
    ASSERT_EQ(ModeTicks.size(), 1u);
    EXPECT_EQ(ModeTicks[0].Self, GameMode);
}

TEST_F(DayCycleTest, ScriptsReachTheDayThroughReflection)
{
    ADayNightSys* Timer = PlaceDayTimer();
    // Runs a function by name the way a script does: look it up, build its parameter frame, pass
    // both to ProcessEvent. It suits only functions without inputs that return a float or nothing;
    // -1 marks the latter and cannot be mistaken for a fraction.
    auto Call = [Timer](const TCHAR* Name) {
        UFunction* Function = Timer->FindFunctionChecked(Name);
        FParamFrame Frame(Function);
        Timer->ProcessEvent(Function, Frame.Data());
        return Function->GetReturnProperty() ? Frame.ReturnValue<float>() : -1.0f;
    };
    Timer->DayTimeSeconds = 4;
    Call(TEXT("BeginDay"));
    Pass(1);
    EXPECT_EQ(Call(TEXT("GetPercentageLeft")), 0.25f);
    Call(TEXT("PauseDay"));
    Pass(1);
    Call(TEXT("ResumeDay"));
    // The paused second is not counted, so 1 + 3 reaches the length of 4 and EndDay is accepted.
    Pass(3);
    Call(TEXT("EndDay"));
    EXPECT_FALSE(Timer->InDayTime);
    EXPECT_EQ(Call(TEXT("GetPercentageLeft")), 0.0f);
}

// ---- the two day-cycle game modes ---------------------------------------------------------------

TEST_F(DayCycleTest, TheDataLoadingGameModeReadsTestingJSON4AndKeepsTheDayDefaults)
{
    WriteProjectFile("TestingJSON4", R"({"Recipes":[{"Name":"Moon Dew","Difficulty":4}]})");
    // A file of the same name with an extension is not the one read.
    WriteProjectFile("TestingJSON4.json", R"({"Recipes":[{"Name":"Wrong File"}]})");
    AMyProjectGameMode* GameMode = StartDayCycle(ATALLYHOPGameMode::StaticClass());
    ASSERT_NE(GameMode, nullptr);
    EXPECT_EQ(GameMode->GameStateClass.Get(), ABrewhollowGameState::StaticClass());
    ABrewhollowGameState* State = GetGameState();
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->JsonFileName.GetStdString(), u"TestingJSON4");
    // The engine's own initialisation of the game state does not run.
    EXPECT_EQ(State->GameModeClass.GetRaw(), nullptr);

    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    ASSERT_NE(Inventory, nullptr);
    EXPECT_EQ(Inventory->GetRecipeDifficulty(TEXT("Moon Dew")), 4);
    EXPECT_EQ(Inventory->FindRecipe(TEXT("Wrong File")), nullptr);

    EXPECT_EQ(GameMode->DayTimeSeconds, 20);
    EXPECT_EQ(GameMode->GetPercentageLeft(), 1.0f);
    GameMode->BeginDay();
    Pass(10);
    EXPECT_EQ(GameMode->GetPercentageLeft(), 0.5f);
}

TEST_F(DayCycleTest, TheDataLoadingGameModeWithoutItsGameStateLoadsNothing)
{
    WriteProjectFile("TestingJSON4", R"({"Recipes":[{"Name":"Moon Dew"}]})");
    UClass* OtherState = FClassRegistry::CreateScriptClass(TEXT("BP_PlainModeForState"), ATALLYHOPGameMode::StaticClass());
    OtherState->SetScriptDefault(TEXT("GameStateClass"), TEXT("GameState"));
    StartDayCycle(OtherState);
    // A game state exists, only not of the class that loads data, so the missing inventory comes
    // from the class and not from a failed start.
    EXPECT_NE(World->GetAuthGameMode()->GameState, nullptr);
    EXPECT_EQ(GetGameState(), nullptr);
    EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
}

TEST_F(DayCycleTest, ThePlainDayCycleGameModeLoadsNoData)
{
    // The data file is there to be read, so an empty inventory pointer shows that this game mode
    // never asks for it.
    WriteProjectFile("TestingJSON4", R"({"Recipes":[{"Name":"Moon Dew"}]})");
    AMyProjectGameMode* GameMode = StartDayCycle();
    ASSERT_NE(GameMode, nullptr);
    ASSERT_NE(GameMode->GameState, nullptr);
    EXPECT_EQ(GameMode->GameState->GetClass(), AGameState::StaticClass());
    // The engine's own initialisation runs here.
    EXPECT_EQ(GameMode->GameState->GameModeClass.Get(), AMyProjectGameMode::StaticClass());
    EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
}

// ---- the shutter --------------------------------------------------------------------------------

class ShutterTest : public DayCycleTest
{
protected:
    AMainShutter* PlaceShutter(const FVector& Location = FVector(10, -20, 300), const FRotator& Rotation = FRotator(0, 90, 0))
    {
        return Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), Location, Rotation));
    }
};

TEST_F(ShutterTest, BeginsADayRisingAndEndsItSinkingBackToItsHeight)
{
    AMyProjectGameMode* GameMode = StartDayCycle();
    AMainShutter* Shutter = PlaceShutter();
    ASSERT_NE(Shutter, nullptr);

    EXPECT_TRUE(Shutter->ToggleShutter());
    EXPECT_TRUE(GameMode->InDayTime);
    EXPECT_EQ(GameMode->GetPercentageLeft(), 0.0f);
    // The shutter rises 140 along Z, 300 + 140 = 440, and the yaw of 90 plays no part.
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 440));
    EXPECT_EQ(Shutter->K2_GetActorRotation(), FRotator(0, 90, 0));

    Pass(20);
    EXPECT_TRUE(Shutter->ToggleShutter());
    EXPECT_FALSE(GameMode->InDayTime);
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 300));

    // A day that has ended begins again on the next toggle.
    EXPECT_TRUE(Shutter->ToggleShutter());
    EXPECT_TRUE(GameMode->InDayTime);
    EXPECT_EQ(GameMode->ElapsedDayTime, 0.0f);
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 440));
}

TEST_F(ShutterTest, ADayThatIsNotOverYetLeavesTheShutterWhereItIs)
{
    AMyProjectGameMode* GameMode = StartDayCycle();
    AMainShutter* Shutter = PlaceShutter();
    ASSERT_TRUE(Shutter->ToggleShutter());
    Pass(19);
    // Repeated presses would expose an offset that adds up, such as a height of 580 after a second
    // rise.
    for (int32 Press = 0; Press < 3; ++Press)
    {
        EXPECT_FALSE(Shutter->ToggleShutter());
        EXPECT_TRUE(GameMode->InDayTime);
        EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 440));
    }
    // The day was not restarted by the refused presses.
    EXPECT_EQ(GameMode->ElapsedDayTime, 19.0f);
    Pass(1);
    EXPECT_TRUE(Shutter->ToggleShutter());
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 300));
}

TEST_F(ShutterTest, WithoutADayCycleGameModeNothingMoves)
{
    // The game's data-loading game mode is no day cycle; nor is a level without a game mode,
    // nor a placed day timer.
    StartLevel(R"({"Recipes":[]})");
    ADayNightSys* Timer = Cast<ADayNightSys>(Spawn(ADayNightSys::StaticClass()));
    AMainShutter* Shutter = PlaceShutter();
    EXPECT_FALSE(Shutter->ToggleShutter());
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 300));
    EXPECT_FALSE(Timer->InDayTime);

    // Destroys nothing by hand: the second half needs a level without a game mode, and Shutter is
    // placed again because the old one belongs to the former world.
    NewWorld();
    BeginPlayWithoutData();
    Shutter = PlaceShutter();
    EXPECT_FALSE(Shutter->ToggleShutter());
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(10, -20, 300));
}

TEST_F(ShutterTest, AShutterOfTheDataLoadingGameModeTogglesItsDay)
{
    WriteProjectFile("TestingJSON4", R"({"Recipes":[]})");
    AMyProjectGameMode* GameMode = StartDayCycle(ATALLYHOPGameMode::StaticClass());
    AMainShutter* Shutter = PlaceShutter(FVector());
    // The toggle works because ATALLYHOPGameMode derives from AMyProjectGameMode, so the shutter
    // finds its day through the parent class.
    EXPECT_TRUE(Shutter->ToggleShutter());
    EXPECT_TRUE(GameMode->InDayTime);
    EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(0, 0, 140));
}
}
