// Play start, ticking, destruction and teardown of a world, seen through probe actors.
#include "FrameProbes.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>

using testing::ElementsAre;

namespace
{
// Each test gets a new world and an empty probe log, drives the world through spawning, play
// start, ticks and destruction, and then compares the logged lines with the order it expects. The
// probe actors and components write one line per event, so the log stands for the sequence of
// calls the engine made. That log is static and outlives a world, which is why tests clear it
// between phases to look at one phase alone. Script classes made by a test go into a shared
// registry and are removed at teardown, after the world that holds their instances.
class WorldFlow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing comes before the world is made and not after it, so tests that compare the
        // whole log also prove that creating a world and spawning before play write nothing.
        FProbeLog::Clear();
        World = UWorld::CreateWorld();
    }

    // The order matters: the world goes first because its actors may be instances of the script
    // classes removed next, and the log is cleared last because destroying probes writes "~"
    // lines. A test may delete the world itself if it sets World to null, since deleting null does
    // nothing.
    void TearDown() override
    {
        delete World;
        World = nullptr;
        FClassRegistry::DestroyScriptClasses();
        FProbeLog::Clear();
    }

    // Cast gives null when the spawned actor is not a T, so a test that uses the result directly
    // must pass a class that derives from T. A name already taken in the world gives null too.
    template <typename T = AProbeActor>
    T* Spawn(UClass* Class, const char16_t* Name)
    {
        FActorSpawnParameters Params;
        Params.Name = Name;
        return Cast<T>(World->SpawnActor(Class, nullptr, nullptr, Params));
    }

    // A component made outside the actor's constructor, the way content adds one.
    template <typename T = UProbeComponent>
    T* AddComponent(AActor* Owner, UClass* Class, const char16_t* Name)
    {
        auto* Component = NewObject<T>(Owner, Class, FName(Name));
        // Creating the component with Owner as its outer does not start it; this call does the
        // rest. If the owner is already playing, the component begins play here, otherwise it
        // waits for the owner's turn at play start.
        Owner->AddOwnedComponent(Component);
        return Component;
    }

    // A script class whose "ReceiveBeginPlay" and "ReceiveTick" bodies write to the log.
    static UClass* MakeScriptClass(const TCHAR* Name, UClass* Parent)
    {
        // The class can be found by Name from then on, which lets a script default refer to it as
        // text. TearDown removes it, so another test may use the same name.
        UClass* Class = FClassRegistry::CreateScriptClass(Name, Parent);
        Class->SetScriptBody(TEXT("ReceiveBeginPlay"), [](UObject* Self, UFunction*, void*) {
            FProbeLog::Add(ProbeLabel(Self) + ".ReceiveBeginPlay");
        });
        Class->SetScriptBody(TEXT("ReceiveTick"), [](UObject* Self, UFunction* F, void* Parms) {
            // Parms is a raw block laid out by the function's parameters. The property found by
            // name gives the offset of the value inside it, so the body depends on the event
            // having a float called DeltaSeconds.
            const float Delta = *static_cast<float*>(F->FindParam(TEXT("DeltaSeconds"))->ContainerPtrToValuePtr(Parms));
            char Text[32];
            // %g drops trailing zeros, so a delta of 0.25f is logged as "0.25" and 0.5f as "0.5",
            // which is how the expected lines are written.
            std::snprintf(Text, sizeof Text, "%g", Delta);
            FProbeLog::Add(ProbeLabel(Self) + ".ReceiveTick(" + Text + ")");
        });
        return Class;
    }

    // Finds the first line equal to the whole text, not a part of it, and gives -1 when there is
    // none. As -1 is below every real index, a result used as a lower bound or as an offset is
    // first asserted to be at least 0.
    static ptrdiff_t IndexOf(const std::string& Line)
    {
        const auto& Lines = FProbeLog::Lines();
        const auto It = std::find(Lines.begin(), Lines.end(), Line);
        return It == Lines.end() ? -1 : It - Lines.begin();
    }

    // Owned by the fixture; null before SetUp and after a test has deleted the world itself.
    UWorld* World = nullptr;
};

TEST_F(WorldFlow, PlayStartInitialisesTheGameStateBeforeAnyActorBeginsPlay)
{
    // The state class has to exist before play starts, because the mode refers to it only by the
    // text "BP_ProbeState".
    UClass* StateClass = MakeScriptClass(TEXT("BP_ProbeState"), AProbeGameState::StaticClass());
    UClass* ModeClass = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeMode"), AProbeGameMode::StaticClass());
    // Defaults are given as text and resolved to classes. Script classes go by their full name,
    // native ones without the leading A, so "ProbeIdleActor" becomes AProbeIdleActor, as the
    // SpectatorClass check below confirms.
    ModeClass->SetScriptDefault(TEXT("GameStateClass"), TEXT("BP_ProbeState"));
    ModeClass->SetScriptDefault(TEXT("SpectatorClass"), TEXT("ProbeIdleActor"));
    ModeClass->SetScriptDefault(TEXT("DefaultPawnClass"), TEXT("ProbePawn"));
    // A level actor, spawned before play as a level loader does.
    Spawn(AProbeCrew::StaticClass(), u"A");

    World->BeginPlay(ModeClass);

    auto* Mode = Cast<AProbeGameMode>(World->GetAuthGameMode());
    ASSERT_NE(Mode, nullptr);
    EXPECT_EQ(Mode->GetClass(), ModeClass);
    ASSERT_NE(Mode->GameStateAtInit, nullptr) << "the game state is stored before the hook runs";
    EXPECT_EQ(Mode->GameStateAtInit, Mode->GameState);
    EXPECT_EQ(Mode->GameState->GetClass(), StateClass);
    EXPECT_EQ(Mode->GameModeClassBeforeBase, nullptr);
    // The engine's own hook records the game mode's class and its spectator class.
    EXPECT_EQ(Mode->GameState->GameModeClass.Get(), ModeClass);
    EXPECT_EQ(Mode->GameState->SpectatorClass.Get(), AProbeIdleActor::StaticClass());
    EXPECT_LT(IndexOf("GameState.ReceivedGameModeClass"), IndexOf("GameState.ReceivedSpectatorClass"));

    const ptrdiff_t Init = IndexOf("GameMode.InitGameState");
    ASSERT_GE(Init, 0);
    const auto& Lines = FProbeLog::Lines();
    for (size_t I = 0; I < Lines.size(); ++I)
    {
        // A substring search, so it catches "ReceiveBeginPlay" as well as "BeginPlay": neither the
        // script event nor the native override may run before the game state is initialised.
        if (Lines[I].find("BeginPlay") != std::string::npos)
        {
            EXPECT_GT(ptrdiff_t(I), Init) << Lines[I];
        }
    }

    // Each actor: its components in the order it made them, then itself; once each.
    const ptrdiff_t First = IndexOf("A.First.BeginPlay");
    // Asserted rather than expected, because First becomes an iterator offset on the next line and
    // -1 would point before the start of the log.
    ASSERT_GE(First, 0);
    EXPECT_THAT(std::vector<std::string>(Lines.begin() + First, Lines.begin() + First + 4),
                ElementsAre("A.First.BeginPlay", "A.Second.BeginPlay", "A.Third.BeginPlay", "A.BeginPlay"));
    // The override logs its own line after calling the base version, and the base version raises
    // the script event, hence the script line first.
    EXPECT_LT(IndexOf("GameState.ReceiveBeginPlay"), IndexOf("GameState.BeginPlay"));
    // Matching compares the end of a line, so "GameState.ReceiveBeginPlay" does not count. Four of
    // the seven lines belong to A and its components; the other three, GameState's among them,
    // come from actors made by play start.
    EXPECT_EQ(FProbeLog::Matching(".BeginPlay").size(), 7u);

    // The player controller took the default pawn and gave it its input.
    ASSERT_NE(World->GetFirstPlayerController(), nullptr);
    APawn* Pawn = World->GetFirstPlayerController()->GetPawn();
    ASSERT_NE(Cast<AProbePawn>(Pawn), nullptr);
    EXPECT_EQ(Pawn->Controller, World->GetFirstPlayerController());
    EXPECT_TRUE(Pawn->HasActorBegunPlay());
    // PressAction reports whether something handled the action. The pawn has a handler for "Wave",
    // which logs one line; nothing is bound to "Bow", so that press gives false.
    EXPECT_TRUE(World->PressAction(TEXT("Wave")));
    EXPECT_EQ(FProbeLog::Matching(".Wave").size(), 1u);
    EXPECT_FALSE(World->PressAction(TEXT("Bow")));
}

// Starting play with a null mode class adds no lines from a game mode or state, so the whole log
// can be compared with what the test's own actors write.
TEST_F(WorldFlow, BaseVersionsRaiseTheScriptEventsBeforeTheOverrideGoesOn)
{
    UClass* CrewClass = MakeScriptClass(TEXT("BP_ProbeCrew"), AProbeCrew::StaticClass());
    UClass* PartClass = MakeScriptClass(TEXT("BP_ProbePart"), UProbeComponent::StaticClass());
    AProbeActor* A = Spawn(CrewClass, u"A");
    AddComponent(A, PartClass, u"Extra");
    World->BeginPlay(nullptr);
    // First, Second and Third are of the native class and log one line each. Extra and A have
    // script bodies, so each logs its script event just before its own line.
    EXPECT_THAT(FProbeLog::Lines(),
                ElementsAre("A.First.BeginPlay", "A.Second.BeginPlay", "A.Third.BeginPlay", "A.Extra.ReceiveBeginPlay",
                            "A.Extra.BeginPlay", "A.ReceiveBeginPlay", "A.BeginPlay"));

    // After play start an actor begins play inside its spawn, in the same order.
    FProbeLog::Clear();
    AProbeActor* Late = Spawn(CrewClass, u"Late");
    ASSERT_NE(Late, nullptr);
    EXPECT_TRUE(Late->HasActorBegunPlay());
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("Late.First.BeginPlay", "Late.Second.BeginPlay", "Late.Third.BeginPlay",
                                                "Late.ReceiveBeginPlay", "Late.BeginPlay"));

    // A component added to an actor that is already playing begins play at once, and only once.
    FProbeLog::Clear();
    AddComponent(Late, PartClass, u"Added");
    World->Tick(LEVELTICK_All, 0.25f);
    World->Tick(LEVELTICK_All, 0.5f);
    // The first two lines come from AddComponent, before any tick. Each frame then gives six lines
    // per actor: script tick, own tick, First, Third, and two from the added component. Second has
    // no line as it does not tick. That makes 2 + 2 * 12 = 26 lines, and comparing all of them
    // shows that Added does not begin play again.
    const std::vector<std::string> Expected = {
        "Late.Added.ReceiveBeginPlay", "Late.Added.BeginPlay",
        // frame 1
        "A.ReceiveTick(0.25)", "A.Tick", "A.First.Tick(All)", "A.Third.Tick(All)", "A.Extra.ReceiveTick(0.25)",
        "A.Extra.Tick(All)", "Late.ReceiveTick(0.25)", "Late.Tick", "Late.First.Tick(All)", "Late.Third.Tick(All)",
        "Late.Added.ReceiveTick(0.25)", "Late.Added.Tick(All)",
        // frame 2
        "A.ReceiveTick(0.5)", "A.Tick", "A.First.Tick(All)", "A.Third.Tick(All)", "A.Extra.ReceiveTick(0.5)",
        "A.Extra.Tick(All)", "Late.ReceiveTick(0.5)", "Late.Tick", "Late.First.Tick(All)", "Late.Third.Tick(All)",
        "Late.Added.ReceiveTick(0.5)", "Late.Added.Tick(All)"};
    EXPECT_EQ(FProbeLog::Lines(), Expected);
    // 0.25 and 0.5 are exact in binary, so the floats can be compared for equality.
    EXPECT_THAT(A->Deltas, ElementsAre(0.25f, 0.5f));
}

TEST_F(WorldFlow, TicksActorsInSpawnOrderEachFollowedByItsComponents)
{
    // The idle classes get script tick bodies on purpose. Neither B nor Resting may log a
    // ReceiveTick, which shows that a script body does not switch ticking on for a class that has
    // it off.
    UClass* IdleScript = MakeScriptClass(TEXT("BP_ProbeIdle"), AProbeIdleActor::StaticClass());
    UClass* IdlePartScript = MakeScriptClass(TEXT("BP_ProbeIdlePart"), UProbeIdleComponent::StaticClass());
    Spawn(AProbeCrew::StaticClass(), u"A");
    // An actor that never ticks still has its ticking components ticked.
    AProbeActor* B = Spawn(IdleScript, u"B");
    AddComponent(B, UProbeComponent::StaticClass(), u"Busy");
    AddComponent(B, IdlePartScript, u"Resting");
    Spawn(AProbeActor::StaticClass(), u"C");
    Spawn(AProbeCrew::StaticClass(), u"D");
    // Before play nothing ticks.
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_TRUE(FProbeLog::Lines().empty());

    World->BeginPlay(nullptr);
    FProbeLog::Clear();
    World->Tick(LEVELTICK_All, 0.1f);
    // B itself is missing but B.Busy stands in B's place, between the lines of A and C: components
    // are ticked at their owner's turn, not in a pass of their own. Resting and the Second of A
    // and D stay silent.
    EXPECT_THAT(FProbeLog::Lines(),
                ElementsAre("A.Tick", "A.First.Tick(All)", "A.Third.Tick(All)", "B.Busy.Tick(All)", "C.Tick", "D.Tick",
                            "D.First.Tick(All)", "D.Third.Tick(All)"));
}

TEST_F(WorldFlow, ComponentsReceiveTheTickTypeOfTheFrame)
{
    auto* A = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"A");
    World->BeginPlay(nullptr);
    for (ELevelTick Type : {LEVELTICK_All, LEVELTICK_TimeOnly, LEVELTICK_ViewportsOnly, LEVELTICK_PauseTick})
    {
        World->Tick(Type, 0.1f);
        // Asserted first because back() on an empty vector is undefined.
        ASSERT_FALSE(A->First->TickTypes.empty());
        EXPECT_EQ(A->First->TickTypes.back(), Type);
        EXPECT_EQ(A->Third->TickTypes.back(), Type);
    }
    // One entry for each of the four frames: no tick type, not even LEVELTICK_PauseTick, keeps the
    // world from ticking its components.
    EXPECT_EQ(A->First->TickTypes.size(), 4u);
    EXPECT_TRUE(A->Second->TickTypes.empty());
}

TEST_F(WorldFlow, ActorsSpawnedDuringAFrameBeginPlayAtOnceAndFirstTickInTheNext)
{
    AProbeActor* A = Spawn(AProbeActor::StaticClass(), u"A");
    int32 Frames = 0;
    A->OnTick = [&](AProbeActor&) {
        // The count is raised on every tick, so N is spawned in the first frame alone; a second
        // attempt would meet a taken name.
        if (Frames++ == 0)
            Spawn(AProbeCrew::StaticClass(), u"N");
    };
    Spawn(AProbeActor::StaticClass(), u"B");
    World->BeginPlay(nullptr);
    FProbeLog::Clear();

    World->Tick(LEVELTICK_All, 0.1f);
    // N's lines fall between A.Tick and B.Tick because it begins play inside the SpawnActor call.
    // N.Tick is missing although N now stands after B in the list, so the frame must settle which
    // actors it ticks before the first one runs.
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("A.Tick", "N.First.BeginPlay", "N.Second.BeginPlay", "N.Third.BeginPlay",
                                                "N.BeginPlay", "B.Tick"));
    FProbeLog::Clear();
    World->Tick(LEVELTICK_All, 0.1f);
    // In the second frame N takes its turn by spawn order, after B, and its components follow it.
    EXPECT_THAT(FProbeLog::Lines(),
                ElementsAre("A.Tick", "B.Tick", "N.Tick", "N.First.Tick(All)", "N.Third.Tick(All)"));
}

TEST_F(WorldFlow, ComponentsAddedDuringAFrameTickFromTheFrameAfterTheComponentsThatAddedThem)
{
    AProbeActor* A = Spawn(AProbeActor::StaticClass(), u"A");
    Spawn(AProbeActor::StaticClass(), u"B");
    int32 ActorTicks = 0, PartTicks = 0;
    // The actor's own tick adds one before its components are ticked: it is ticked in the same frame.
    A->OnTick = [&](AProbeActor& Self) {
        if (ActorTicks++ == 0)
            AddComponent(&Self, UProbeComponent::StaticClass(), u"Early");
    };
    // Added before play, so Part precedes Early in A's list and ticks before it, even though Early
    // is added before either of them has ticked.
    UProbeComponent* Part = AddComponent(A, UProbeComponent::StaticClass(), u"Part");
    // A component adds several while the actor's list is being walked (enough to move its storage):
    // they wait for the next frame.
    Part->OnTick = [&](UProbeComponent&) {
        if (PartTicks++ == 0)
            for (const char16_t* Name : {u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7", u"L8"})
                AddComponent(A, UProbeComponent::StaticClass(), Name);
    };
    World->BeginPlay(nullptr);
    FProbeLog::Clear();

    World->Tick(LEVELTICK_All, 0.1f);
    // Filtering by "Tick(All)" drops the BeginPlay lines that the new components log in this
    // frame. L1 to L8 have begun play by now but must not be ticked: the walk over the list has to
    // fix its end when it starts and must not keep a pointer into storage that can move.
    EXPECT_THAT(FProbeLog::Matching("Tick(All)"), ElementsAre("A.Part.Tick(All)", "A.Early.Tick(All)"));
    FProbeLog::Clear();
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_THAT(FProbeLog::Matching("Tick(All)"),
                ElementsAre("A.Part.Tick(All)", "A.Early.Tick(All)", "A.L1.Tick(All)", "A.L2.Tick(All)", "A.L3.Tick(All)",
                            "A.L4.Tick(All)", "A.L5.Tick(All)", "A.L6.Tick(All)", "A.L7.Tick(All)", "A.L8.Tick(All)"));
}

TEST_F(WorldFlow, AComponentGivenToAnActorNotYetTickedInTheFrameTicksInThatFrame)
{
    AProbeActor* A = Spawn(AProbeActor::StaticClass(), u"A");
    AProbeActor* B = Spawn(AProbeActor::StaticClass(), u"B");
    AProbeActor* C = Spawn(AProbeActor::StaticClass(), u"C");
    // Raised by the test between frames, not by the callbacks, so A and C both see 0 during the
    // whole first frame.
    int32 Frame = 0;
    // Each frame's first actor gives the others a component: the later one ticks it in the same
    // frame, as its list is read when its turn comes; the earlier one from the next frame.
    A->OnTick = [&](AProbeActor&) {
        if (Frame == 0)
            AddComponent(C, UProbeComponent::StaticClass(), u"Late");
    };
    C->OnTick = [&](AProbeActor&) {
        if (Frame == 0)
            AddComponent(B, UProbeComponent::StaticClass(), u"Early");
    };
    World->BeginPlay(nullptr);
    FProbeLog::Clear();

    World->Tick(LEVELTICK_All, 0.1f);
    // C's list is read after A has added Late to it. B's turn had already passed when C added
    // Early, so Early has no line until the next frame.
    EXPECT_THAT(FProbeLog::Matching("Tick(All)"), ElementsAre("C.Late.Tick(All)"));
    FProbeLog::Clear();
    ++Frame;
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("A.Tick", "B.Tick", "B.Early.Tick(All)", "C.Tick", "C.Late.Tick(All)"));
}

TEST_F(WorldFlow, CollectingDestroyedActorsFromInsideAFrameWaitsForTheFrameToEnd)
{
    auto* A = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"A");
    auto* B = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"B");
    A->OnTick = [&](AProbeActor&) {
        B->Destroy();
        // Called while the actor list is being walked, so it must put the deletion off. The next
        // line reads B, which would be freed memory if the cleanup took place at once.
        World->CleanupDestroyedActors();
        FProbeLog::Add(B->IsPendingKill() ? "B waits" : "B gone");
    };
    World->BeginPlay(nullptr);
    FProbeLog::Clear();

    World->Tick(LEVELTICK_All, 0.1f);
    // B and its components do not tick, since B was marked before its turn. Tick itself runs the
    // postponed cleanup after A's components are done, and B's components are destroyed in the
    // reverse of the order they were made.
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("A.Tick", "B waits", "A.First.Tick(All)", "A.Third.Tick(All)", "~B",
                                                "~B.Third", "~B.Second", "~B.First"));
    ASSERT_EQ(World->GetActors().Num(), 1);
    EXPECT_EQ(World->GetActors()[0], A);
}

TEST_F(WorldFlow, ActorsDestroyedDuringAFrameStopTickingAndGoAtItsEnd)
{
    auto* A = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"A");
    auto* B = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"B");
    auto* C = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"C");
    auto* D = Spawn<AProbeCrew>(AProbeCrew::StaticClass(), u"D");
    bool bDone = false;
    A->OnTick = [&](AProbeActor&) { C->Destroy(); };              // a later actor
    B->First->OnTick = [&](UProbeComponent&) { B->Destroy(); };   // its own owner, from a component
    D->OnTick = [&](AProbeActor&) {                               // an earlier actor, already ticked
        // A is deleted at the end of the first frame while D ticks again in the second, so without
        // this flag the callback would use a dangling pointer.
        if (!bDone)
            A->Destroy();
        bDone = true;
    };
    World->BeginPlay(nullptr);
    FProbeLog::Clear();

    World->Tick(LEVELTICK_All, 0.1f);
    // C was marked before its turn and has no lines. B.Third is missing because B was destroyed by
    // B.First, which ends the walk over B's components. A keeps its lines, as it had already
    // ticked when D destroyed it.
    const std::vector<std::string> Ticks = FProbeLog::Matching("Tick(All)");
    EXPECT_THAT(Ticks, ElementsAre("A.First.Tick(All)", "A.Third.Tick(All)", "B.First.Tick(All)", "D.First.Tick(All)",
                                   "D.Third.Tick(All)"));
    // Matching looks at the end of a line, so ".Tick" picks the actors' own lines and leaves out
    // the components' "Tick(All)".
    EXPECT_THAT(FProbeLog::Matching(".Tick"), ElementsAre("A.Tick", "B.Tick", "D.Tick"));
    // Nothing was deleted while the frame still ran: every destruction comes after the last tick.
    const auto& Lines = FProbeLog::Lines();
    const auto FirstGone = std::find_if(Lines.begin(), Lines.end(), [](const std::string& L) { return L[0] == '~'; });
    EXPECT_EQ(std::find_if(FirstGone, Lines.end(), [](const std::string& L) { return L.find("Tick") != std::string::npos; }),
              Lines.end());
    std::vector<std::string> Gone(FirstGone, Lines.end());
    // Sorted because this test is about which objects go, not in which order; the batch test below
    // checks the order.
    std::sort(Gone.begin(), Gone.end());
    EXPECT_THAT(Gone, ElementsAre("~A", "~A.First", "~A.Second", "~A.Third", "~B", "~B.First", "~B.Second", "~B.Third",
                                  "~C", "~C.First", "~C.Second", "~C.Third"));
    ASSERT_EQ(World->GetActors().Num(), 1);
    EXPECT_EQ(World->GetActors()[0], D);
    EXPECT_EQ(World->FindActor(TEXT("A")), nullptr);

    FProbeLog::Clear();
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("D.Tick", "D.First.Tick(All)", "D.Third.Tick(All)"));
}

TEST_F(WorldFlow, ABatchDestroyedInOneFrameGoesLastSpawnedFirstAndTheRestKeepTheirOrder)
{
    const char16_t* Names[] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G"};
    TArray<AActor*> Spawned;
    for (const char16_t* Name : Names)
        Spawned.Add(Spawn(AProbeActor::StaticClass(), Name));
    World->BeginPlay(nullptr);
    // Indices 0, 2, 3 and 6 are A, C, D and G: the first, two neighbours and the last, the places
    // where removing entries from a list most easily goes wrong.
    for (int32 Doomed : {0, 2, 3, 6})
        Spawned[Doomed]->Destroy();
    FProbeLog::Clear();

    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("B.Tick", "E.Tick", "F.Tick", "~G", "~D", "~C", "~A"));
    const std::vector<UObject*> Survivors{Spawned[1], Spawned[4], Spawned[5]};
    EXPECT_EQ(std::vector<UObject*>(World->GetActors().begin(), World->GetActors().end()), Survivors);
    TArray<UObject*> Inside;
    // The world's list of inner objects is kept apart from its actor list, and removing the batch
    // has to preserve the order in both.
    GetObjectsWithOuter(World, Inside, false);
    EXPECT_EQ(std::vector<UObject*>(Inside.begin(), Inside.end()), Survivors);
    FProbeLog::Clear();
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("B.Tick", "E.Tick", "F.Tick"));
}

TEST_F(WorldFlow, AnActorDestroyedBetweenFramesIsNotTickedAgain)
{
    AProbeActor* A = Spawn(AProbeActor::StaticClass(), u"A");
    Spawn(AProbeActor::StaticClass(), u"B");
    World->BeginPlay(nullptr);
    EXPECT_TRUE(A->Destroy());
    EXPECT_TRUE(A->IsPendingKill());
    // FindActor stops giving a marked actor at once, although the object stays in memory until the
    // end of the next frame.
    EXPECT_EQ(World->FindActor(TEXT("A")), nullptr);
    FProbeLog::Clear();
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_THAT(FProbeLog::Lines(), ElementsAre("B.Tick", "~A"));
}

TEST_F(WorldFlow, TeardownDestroysEveryActorLastSpawnedFirst)
{
    Spawn(AProbeCrew::StaticClass(), u"A");
    World->BeginPlay(AProbeGameMode::StaticClass());
    Spawn(AProbeActor::StaticClass(), u"B");
    Spawn(AProbeIdleActor::StaticClass(), u"C");
    FProbeLog::Clear();

    delete World;
    // Keeps TearDown from deleting the world a second time.
    World = nullptr;
    std::vector<std::string> Actors;
    // An actor's line is "~A" and a component's is "~A.First", so lines without a dot are those of
    // actors.
    for (const std::string& Line : FProbeLog::Lines())
        if (Line.find('.') == std::string::npos)
            Actors.push_back(Line);
    // Exactly the reverse of spawning: A came before play, play start then made the mode and the
    // state, and B and C followed.
    EXPECT_THAT(Actors, ElementsAre("~C", "~B", "~GameState", "~GameMode", "~A"));
    // Components go with their actor.
    for (const char* Part : {"~A.First", "~A.Second", "~A.Third"})
        EXPECT_GT(IndexOf(Part), IndexOf("~A")) << Part;

    TArray<UObject*> Left;
    // Asks for live objects by class instead of through the world, which is already gone, so an
    // actor or component that teardown missed would still be found.
    GetObjectsOfClass(AActor::StaticClass(), Left);
    GetObjectsOfClass(UActorComponent::StaticClass(), Left);
    EXPECT_EQ(Left.Num(), 0);
}

TEST_F(WorldFlow, SpawnGivesNothingForNoClassANonActorClassOrATakenName)
{
    ASSERT_NE(Spawn(AProbeActor::StaticClass(), u"Taken"), nullptr);
    struct FCase
    {
        UClass* Class;
        bool bSpawns;
    };
    for (const FCase Case : {FCase{nullptr, false}, FCase{UProbeComponent::StaticClass(), false},
                             FCase{UObject::StaticClass(), false}, FCase{AStaticMeshActor::StaticClass(), true}})
    {
        FActorSpawnParameters Taken;
        Taken.Name = u"Taken";
        // The name "Taken" is refused for every class, even the one that can be spawned; the next
        // line leaves the name out to test the class alone.
        EXPECT_EQ(World->SpawnActor(Case.Class, nullptr, nullptr, Taken), nullptr);
        EXPECT_EQ(World->SpawnActor(Case.Class) != nullptr, Case.bSpawns);
    }
    // Each spawned actor gets a name of its own.
    AActor* One = World->SpawnActor(AProbeActor::StaticClass());
    AActor* Two = World->SpawnActor(AProbeActor::StaticClass());
    EXPECT_NE(One->GetName(), Two->GetName());
    // Taken, the static mesh actor of the last case, One and Two. The refused spawns left nothing
    // in the list.
    EXPECT_EQ(World->GetActors().Num(), 4);
}

TEST_F(WorldFlow, DestroyingThePawnOrTheGameStateLeavesNoStaleReference)
{
    UClass* ModeClass = FClassRegistry::CreateScriptClass(TEXT("BP_ProbePawnMode"), AProbeGameMode::StaticClass());
    ModeClass->SetScriptDefault(TEXT("DefaultPawnClass"), TEXT("ProbePawn"));
    World->BeginPlay(ModeClass);
    APlayerController* Controller = World->GetFirstPlayerController();
    ASSERT_NE(Controller, nullptr);
    ASSERT_NE(Controller->GetPawn(), nullptr);
    AGameMode* Mode = World->GetAuthGameMode();
    ASSERT_NE(Mode->GameState, nullptr);

    Controller->GetPawn()->Destroy();
    Mode->GameState->Destroy();
    // The frame ends by deleting both actors, so the pointers read below would dangle if the
    // controller and the mode did not drop them.
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Mode->GameState, nullptr);
    // Without a pawn nothing handles the action, while the same press succeeds in the first test,
    // where the pawn is alive.
    EXPECT_FALSE(World->PressAction(TEXT("Wave")));
    EXPECT_TRUE(FProbeLog::Matching(".Wave").empty());
}
}
