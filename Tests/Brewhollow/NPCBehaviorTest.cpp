/*
 * Tests a five-second delay node and a node that walks to one of five points, first by calling
 * Start, Update and Finish on single instances, then through controllers that run whole trees in a
 * ticking world. A controller takes its tree name from its class default, looks the tree up on its
 * first tick and keeps node instances in stacks that the tests inspect. The walk only sets the
 * movement component's velocity; that component moves the NPC before the controller updates the
 * tree, and the frame counts rely on this order. The last tests cover script events and
 * reflection.
 */
#include "BehaviorTreeTestSupport.h"
#include "Brewhollow/AI_Controller_Comp.h"
#include "GameFixture.h"
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
using S = ENodeState;

const FVector WalkPoints[] = {
    FVector(1160, -42, 24), FVector(234, -42, 104), FVector(-44, 216, 85),
    FVector(45, 1246, 25),  FVector(-934, 376, 85),
};

// The rotation that looks from Location at the point the walk faces, worked out on its own:
// yaw and pitch in degrees, no roll.
FRotator FacingFrom(const FVector& Location)
{
    // The target is (0, -40, 217). From the first walk point the offset is (-1160, 2, 193), which
    // gives a pitch of about 9.4 and a yaw of about 179.9 degrees. The sums are done in double and
    // narrowed at the end, hence the small tolerance when results are compared.
    const double X = 0.0 - Location.X, Y = -40.0 - Location.Y, Z = 217.0 - Location.Z;
    constexpr double Degrees = 180.0 / 3.14159265358979323846;
    return FRotator(float(std::atan2(Z, std::sqrt(X * X + Y * Y)) * Degrees), float(std::atan2(Y, X) * Degrees), 0.0f);
}

void ExpectRotationNear(const FRotator& Actual, const FRotator& Expected)
{
    // Angles are compared as plain numbers without wrapping, so 180 and -180 would count as
    // different; roll has to be exactly zero.
    EXPECT_NEAR(Actual.Pitch, Expected.Pitch, 1e-3);
    EXPECT_NEAR(Actual.Yaw, Expected.Yaw, 1e-3);
    EXPECT_EQ(Actual.Roll, 0.0f);
}

void ExpectVectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-3f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}

// ---- DelayNode -----------------------------------------------------------------------------------

TEST(DelayNodeTest, EndsInTheFirstUpdateThatBringsTheFramesSinceItsStartToFiveSeconds)
{
    struct FCase
    {
        float FrameSeconds;
        int32 Updates;
    };
    // With 0.5 second frames the tenth update reaches five seconds. A 6 second frame overshoots in
    // one update, while 4.99 leaves 0.01 and needs a second. The fractions 0.5, 0.25 and 2.5 are
    // exact in binary, so no rounding can add an update.
    const FCase Cases[] = {{1.0f, 5}, {0.5f, 10}, {0.25f, 20}, {2.5f, 2}, {5.0f, 1}, {6.0f, 1}, {4.99f, 2}};
    DelayNode Kind;
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.FrameSeconds);
        std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(nullptr, 1, false));
        auto* Delay = static_cast<DelayNodeInstance*>(Instance.get());
        EXPECT_EQ(Delay->State, S::Pending);
        EXPECT_EQ(Delay->NodeIndex, 1);
        EXPECT_FALSE(Delay->Persistent);
        EXPECT_EQ(Kind.Start(Delay), S::Running);
        EXPECT_EQ(Delay->TimeLeft, 5.0f);
        // Starts at 1 so that the update that ends the loop is counted too: with 2.5 second frames
        // the first still runs, the second ends it, and the count is 2. The limit of 100 turns an
        // endless delay into a failed check.
        int32 Updates = 1;
        while (Kind.Update(Case.FrameSeconds, Delay) == S::Running && Updates < 100)
            ++Updates;
        EXPECT_EQ(Updates, Case.Updates);
        EXPECT_EQ(Kind.Finish(Delay), S::Pending);
    }
    // With whole seconds the time left reaches exactly zero.
    std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(nullptr, 0, false));
    auto* Delay = static_cast<DelayNodeInstance*>(Instance.get());
    // No Start is called this time: a new instance already holds the full five seconds, and four
    // updates leave 1.
    for (int32 Second = 0; Second < 4; ++Second)
        EXPECT_EQ(Kind.Update(1.0f, Delay), S::Running);
    EXPECT_EQ(Kind.Update(1.0f, Delay), S::Succeeded);
    EXPECT_EQ(Delay->TimeLeft, 0.0f);
}

// ---- WalkToRandomFromListNode ------------------------------------------------------------------

TEST(WalkNodeTest, ARandomDrawPicksEachPointAboutEquallyAndTheLastForRandMax)
{
    struct FCase
    {
        int32 Random;
        int32 Index;
    };
    // With a RAND_MAX of 2147483647, a draw of 429496729 still gives index 0 and 429496730 gives
    // 1. The product with 4 is formed in 64 bits because it would overflow an int at that size.
    // RAND_MAX itself has to give 4; an index of 5 would be one past the last point.
    const FCase Cases[] = {
        {0, 0},
        {RAND_MAX / 5, 0},
        {RAND_MAX / 5 + 1, 1},
        {RAND_MAX / 2, 2},
        {int32(int64(RAND_MAX) * 4 / 5), 3},
        {int32(int64(RAND_MAX) * 4 / 5) + 1, 4},
        {RAND_MAX - 1, 4},
        {RAND_MAX, 4},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(WalkToRandomFromListNode::ChooseTargetIndex(Case.Random, 5), Case.Index) << Case.Random;
}

TEST(WalkNodeTest, EachInstanceHoldsTheFivePointsAndDrawsItsTargetFromRand)
{
    WalkToRandomFromListNode Kind;
    for (unsigned Seed : {1u, 7u, 2024u})
    {
        SCOPED_TRACE(Seed);
        std::srand(Seed);
        // Predicts the draw, then reseeds so that CreateInstance sees the same first number. This
        // holds only as long as the node takes its target from the first rand call made while the
        // instance is created.
        const int32 Expected = WalkToRandomFromListNode::ChooseTargetIndex(std::rand(), 5);
        std::srand(Seed);
        std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(nullptr, 2, false));
        auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(Instance.get());
        EXPECT_EQ(Walk->TargetIndex, Expected);
        ASSERT_EQ(Walk->Points.Num(), 5);
        for (int32 Point = 0; Point < 5; ++Point)
            EXPECT_EQ(Walk->Points[Point], WalkPoints[Point]) << Point;
        EXPECT_EQ(Walk->State, S::Pending);
    }
}

class NPCBehaviorTest : public FGameFixture
{
protected:
    // An NPC rooted by its mesh (so that it has a location and a rotation), with a movement
    // component when asked for.
    AActor* SpawnNPC(const FVector& Location, bool bWithMovement = true)
    {
        // A default rotator, so an NPC has zero angles until something turns it; several tests
        // check for that exact value.
        const FRotator Rotation;
        AActor* NPC = World->SpawnActor(AStaticMeshActor::StaticClass(), &Location, &Rotation);
        if (bWithMovement)
            Movement = AddComponent<UCharacterMovementComponent>(NPC);
        return NPC;
    }

    // Creates the component with the actor as its outer and adds it to the owned components.
    // Class, when given, has to be T or derived from it, since the result is handed back as a T.
    template <typename T>
    T* AddComponent(AActor* Actor, UClass* Class = nullptr)
    {
        T* Component = NewObject<T>(Actor, Class ? Class : T::StaticClass());
        Actor->AddOwnedComponent(Component);
        return Component;
    }

    // A controller placed on the NPC whose class default names the tree, as content sets it.
    UAI_Controller* AddController(AActor* NPC, const TCHAR* TreeName)
    {
        UClass* Class = FClassRegistry::CreateScriptClass(
            TEXT("BP_TestVillagerBrain") + FString::FromInt(ScriptClasses++), UAI_Controller::StaticClass());
        // The value is script source text, so a string carries its own quotes. It is set before
        // the component is created, so that the new controller begins with the name in place.
        Class->SetScriptDefault(TEXT("Behavior_Tree_Name"), FString(TEXT("\"")) + TreeName + TEXT("\""));
        return AddComponent<UAI_Controller>(NPC, Class);
    }

    void Frames(int32 Count, float DeltaTime)
    {
        for (int32 Frame = 0; Frame < Count; ++Frame)
            World->Tick(LEVELTICK_All, DeltaTime);
    }

    UCharacterMovementComponent* Movement = nullptr;
    int32 ScriptClasses = 0;
};

TEST_F(NPCBehaviorTest, AWalkStartedWithinReachSucceedsAtOnceStandingAndWithoutTurning)
{
    struct FCase
    {
        FVector Offset;  // of the NPC from its point
        ENodeState Expected;
    };
    // Reach is measured over all three axes: a squared distance of 9 is within it, from (-3, 0,
    // 0), and 10 is not, from (3, 1, 0). The offset (0, 0, 4) shows that height counts as well.
    const FCase Cases[] = {
        {FVector(0, 0, 0), S::Succeeded},  {FVector(1, 1, 1), S::Succeeded}, {FVector(-3, 0, 0), S::Succeeded},
        {FVector(3, 1, 0), S::Running},    {FVector(0, 0, 4), S::Running},   {FVector(200, -10, 3), S::Running},
    };
    AActor* NPC = SpawnNPC(FVector());
    UAI_Controller* Controller = AddComponent<UAI_Controller>(NPC);
    WalkToRandomFromListNode Kind;
    const FRotator Initial(0.0f, 33.0f, 0.0f);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::vector<float>{Case.Offset.X, Case.Offset.Y, Case.Offset.Z}));
        std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(Controller, 2, false));
        auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(Instance.get());
        Walk->TargetIndex = 3;
        NPC->SetActorLocation(WalkPoints[3] + Case.Offset);
        NPC->K2_SetActorRotation(Initial, false);
        // A leftover velocity, so that both setting a new one and stopping can be seen.
        Movement->Velocity = FVector(9, 9, 9);

        EXPECT_EQ(Kind.Start(Walk), Case.Expected);
        // The offset that is left, unchanged, while there is a way to go; an NPC already there
        // stands.
        const FVector Left = WalkPoints[3] - (WalkPoints[3] + Case.Offset);
        // Left is subtracted from the placed location, not taken as the negated offset, so it
        // carries the rounding of that location and can be compared exactly.
        EXPECT_EQ(Movement->Velocity, Case.Expected == S::Running ? Left : FVector::ZeroVector);
        EXPECT_EQ(NPC->K2_GetActorRotation(), Initial);
    }
}

TEST_F(NPCBehaviorTest, AWalkingNPCStopsAndIsTurnedTowardsTheRoomOnceItArrives)
{
    AActor* NPC = SpawnNPC(FVector(10, 20, 30));
    UAI_Controller* Controller = AddComponent<UAI_Controller>(NPC);
    WalkToRandomFromListNode Kind;
    std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(Controller, 2, false));
    auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(Instance.get());
    Walk->TargetIndex = 4;
    ASSERT_EQ(Kind.Start(Walk), S::Running);
    // One update on the way must change nothing, as the NPC has not moved: the world is not ticked
    // in this test, and the locations are set by hand.
    EXPECT_EQ(Kind.Update(0.1f, Walk), S::Running);
    // On the way the velocity stays the offset set at the start.
    EXPECT_EQ(Movement->Velocity, WalkPoints[4] - FVector(10, 20, 30));
    NPC->SetActorLocation(WalkPoints[4] + FVector(0, 2, 2));  // 8 on the square: within reach
    EXPECT_EQ(NPC->K2_GetActorRotation(), FRotator());

    EXPECT_EQ(Kind.Update(0.1f, Walk), S::Succeeded);
    // The expected angles come from where the NPC really stands, 2 units off in Y and Z, not from
    // the point itself.
    ExpectRotationNear(NPC->K2_GetActorRotation(), FacingFrom(WalkPoints[4] + FVector(0, 2, 2)));
    // Turning does not move it, and once there it stands.
    EXPECT_EQ(NPC->K2_GetActorLocation(), WalkPoints[4] + FVector(0, 2, 2));
    EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
    EXPECT_EQ(Kind.Finish(Walk), S::Pending);
}

TEST_F(NPCBehaviorTest, AWalkFromAnySpotToAnotherArrivesInASecondAndStandsThere)
{
    AActor* NPC = SpawnNPC(FVector());
    UAI_Controller* Controller = AddComponent<UAI_Controller>(NPC);
    World->BeginPlay(nullptr);
    WalkToRandomFromListNode Kind;
    const float Frame = 1.0f / 60;
    for (int32 From = 0; From < 5; ++From)
        for (int32 To = 0; To < 5; ++To)
        {
            if (From == To)
                continue;
            SCOPED_TRACE(testing::Message() << "from " << From << " to " << To);
            NPC->SetActorLocation(WalkPoints[From]);
            std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(Controller, 2, false));
            auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(Instance.get());
            Walk->TargetIndex = To;
            // Start sets the velocity to the whole remaining offset, in units per second. From
            // point 0 to point 1 that is (-926, 0, 80), or about 15.4 units along X in each of 60
            // frames.
            ASSERT_EQ(Kind.Start(Walk), S::Running);
            // The speed covers the distance in one second of frames, whatever the distance.
            int32 Frames = 0;
            // The world ticks before the node updates, so the update sees the movement of its own
            // frame; 120 is a stop for a walk that does not arrive.
            do
            {
                World->Tick(LEVELTICK_All, Frame);
                ++Frames;
            } while (Kind.Update(Frame, Walk) == S::Running && Frames < 120);
            EXPECT_EQ(Frames, 60);
            EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
            const FVector Arrived = NPC->K2_GetActorLocation();
            ExpectVectorNear(Arrived, WalkPoints[To], 0.01f);
            // A minute later it still stands there.
            for (int32 Later = 0; Later < 3600; ++Later)
                World->Tick(LEVELTICK_All, Frame);
            EXPECT_EQ(NPC->K2_GetActorLocation(), Arrived);
        }
}

TEST_F(NPCBehaviorTest, AWalkForAnNPCWithoutMovementEndsAtOnceAndLeavesItAlone)
{
    AActor* NPC = SpawnNPC(FVector(5, 6, 7), false);
    UAI_Controller* Controller = AddComponent<UAI_Controller>(NPC);
    WalkToRandomFromListNode Kind;
    std::unique_ptr<NodeInstance> Instance(Kind.CreateInstance(Controller, 2, false));
    EXPECT_EQ(Kind.Start(Instance.get()), S::Succeeded);
    EXPECT_EQ(NPC->K2_GetActorLocation(), FVector(5, 6, 7));
    EXPECT_EQ(NPC->K2_GetActorRotation(), FRotator());
}

// ---- the built-in trees in a level ---------------------------------------------------------------

TEST_F(NPCBehaviorTest, RandomWalkTreeWaitsWalksTurnsAndStartsOver)
{
    const FVector Start(100, 200, 50);
    AActor* NPC = SpawnNPC(Start);
    UAI_Controller* Controller = AddController(NPC, TEXT("RandomWalkTree"));
    World->BeginPlay(nullptr);
    // The configured name is in place; the tree is set up by the first tick.
    EXPECT_EQ(Controller->Behavior_Tree_Name.GetStdString(), u"RandomWalkTree");
    EXPECT_EQ(Controller->TreeDef, nullptr);

    // Half-second frames: the movement component moves the NPC before the controller looks.
    const float Frame = 0.5f;
    Frames(1, Frame);
    EXPECT_EQ(Controller->TreeDef, *GTreeRegistry->Trees.Find(TEXT("RandomWalkTree")));
    EXPECT_EQ(StackNodesOf(Controller), (std::vector<int32>{0, 1}));
    EXPECT_TRUE(TopOf(Controller, 0)->Persistent);

    FVector Location = Start;
    for (int32 Round = 0; Round < 2; ++Round)
    {
        SCOPED_TRACE(Round);
        // The frame of the delay's start does not count: ten more frames make the five seconds.
        Frames(9, Frame);
        // Nine frames of 0.5 make 4.5 seconds, and the tenth makes 5.
        EXPECT_EQ(TopOf(Controller, 1)->State, S::Running);
        Frames(1, Frame);
        EXPECT_EQ(TopOf(Controller, 1)->State, S::Succeeded);
        // The NPC stands through the wait: where it was placed at first, at its last point after.
        EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
        EXPECT_EQ(NPC->K2_GetActorLocation(), Location);

        // The walk instance, and with it the random draw, is created in the next frame, so the
        // seed goes in just before it. The checks below expect a walk under way, so a seed has to
        // draw a point out of reach of where the NPC stands.
        const unsigned Seed = 11u + unsigned(Round);
        std::srand(Seed);
        const int32 Expected = WalkToRandomFromListNode::ChooseTargetIndex(std::rand(), 5);
        std::srand(Seed);
        Frames(1, Frame);
        // No distance has been covered yet: in this frame the movement component ran before the
        // controller set the velocity. The velocity therefore equals the offset from here to the
        // target.
        Location = NPC->K2_GetActorLocation();
        ASSERT_EQ(StackNodesOf(Controller), (std::vector<int32>{0, 1, 2}));
        EXPECT_EQ(TopOf(Controller, 1)->State, S::Consumed);
        auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(TopOf(Controller, 2));
        EXPECT_EQ(Walk->TargetIndex, Expected);
        const FVector Target = WalkPoints[Expected];
        EXPECT_EQ(Movement->Velocity, Target - Location);
        const FRotator Before = NPC->K2_GetActorRotation();

        Frames(1, Frame);
        EXPECT_EQ(Walk->State, S::Running);
        EXPECT_EQ(NPC->K2_GetActorRotation(), Before);

        Frames(1, Frame);
        Location = NPC->K2_GetActorLocation();
        ExpectVectorNear(Location, Target, 0.01f);
        EXPECT_EQ(Walk->State, S::Succeeded);
        EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
        ExpectRotationNear(NPC->K2_GetActorRotation(), FacingFrom(Location));

        // The sequence takes the walk's success and ends, is finished, and starts again.
        Frames(1, Frame);
        // Emptied stacks stay in place and show as -1; the persistent root keeps its instance in
        // stack 0.
        EXPECT_EQ(StackNodesOf(Controller), (std::vector<int32>{0, -1, -1}));
        EXPECT_EQ(TopOf(Controller, 0)->State, S::Succeeded);
        Frames(1, Frame);
        EXPECT_EQ(TopOf(Controller, 0)->State, S::Pending);
        Frames(1, Frame);
        // The third frame starts the root and a fresh delay, whose time is still full. That is the
        // state before the first round, apart from the empty third stack, so the loop can repeat.
        ASSERT_EQ(StackNodesOf(Controller), (std::vector<int32>{0, 1, -1}));
        EXPECT_EQ(static_cast<DelayNodeInstance*>(TopOf(Controller, 1))->TimeLeft, 5.0f);
        // The walk took its velocity away: the NPC stays at its point.
        EXPECT_EQ(NPC->K2_GetActorLocation(), Location);
    }
}

TEST_F(NPCBehaviorTest, RandomWalkTreeKeepsItsNPCAmongTheFiveSpotsForAnHour)
{
    AActor* NPC = SpawnNPC(WalkPoints[0]);
    AddController(NPC, TEXT("RandomWalkTree"));
    World->BeginPlay(nullptr);
    std::srand(42);
    // The box around the five spots, with room for rounding.
    FVector Low = WalkPoints[0], High = WalkPoints[0];
    for (const FVector& Point : WalkPoints)
    {
        Low = FVector(std::min(Low.X, Point.X), std::min(Low.Y, Point.Y), std::min(Low.Z, Point.Z));
        High = FVector(std::max(High.X, Point.X), std::max(High.Y, Point.Y), std::max(High.Z, Point.Z));
    }
    const auto Inside = [&](const FVector& L) {
        constexpr float Slack = 0.01f;
        return L.X >= Low.X - Slack && L.Y >= Low.Y - Slack && L.Z >= Low.Z - Slack && L.X <= High.X + Slack &&
               L.Y <= High.Y + Slack && L.Z <= High.Z + Slack;
    };

    // Frames spent in each walk and in each stand between walks, in turn.
    std::vector<int32> Walks, Stands;
    // Run counts the frames since the last change between standing and walking. The NPC begins by
    // standing, so Stands[i] is the wait before Walks[i]; a run still open at the end is left out.
    int32 Run = 0;
    bool bWalking = false;
    for (int32 Frame = 0; Frame < 60 * 3600; ++Frame)
    {
        Frames(1, 1.0f / 60);
        const FVector Location = NPC->K2_GetActorLocation();
        ASSERT_TRUE(Inside(Location)) << "frame " << Frame << " at " << Location.X << ", " << Location.Y << ", "
                                      << Location.Z;
        const bool bNowWalking = !(Movement->Velocity == FVector::ZeroVector);
        // At a change the finished run is stored before the current frame is counted, so that
        // frame becomes the first of the new run.
        if (bNowWalking != bWalking)
        {
            (bWalking ? Walks : Stands).push_back(Run);
            Run = 0;
            bWalking = bNowWalking;
            // Every stop faces the room.
            if (!bWalking)
                ExpectRotationNear(NPC->K2_GetActorRotation(), FacingFrom(Location));
        }
        ++Run;
    }
    // A round lasts a little over six seconds: hundreds of walks in an hour, each a second
    // long, each after a wait of at least five seconds.
    EXPECT_GT(Walks.size(), 400u);
    for (size_t Walk = 0; Walk < Walks.size(); ++Walk)
    {
        EXPECT_EQ(Walks[Walk], 60) << "walk " << Walk;
        // A draw can pick the spot the NPC already stands on. That walk succeeds at once without
        // any velocity, so two waits join into one longer stand; this is why 300 frames is a lower
        // bound and why there can be fewer walks than rounds.
        EXPECT_GE(Stands[Walk], 300) << "before walk " << Walk;
    }
}

TEST_F(NPCBehaviorTest, BaseTreeHoldsNineRunningInstancesForAsLongAsItRuns)
{
    AActor* NPC = SpawnNPC(FVector());
    // The lower-case name has to find the tree as well; elsewhere it is written BaseTree.
    UAI_Controller* Controller = AddController(NPC, TEXT("basetree"));
    World->BeginPlay(nullptr);
    for (int32 Frame = 0; Frame < 3; ++Frame)
    {
        // Looks after 1, 301 and 601 frames: the stacks fill within the first tick and are
        // unchanged ten seconds later.
        Frames(Frame == 0 ? 1 : 300, 1.0f / 60);
        ASSERT_EQ(StackNodesOf(Controller), (std::vector<int32>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (int32 Stack = 0; Stack < 9; ++Stack)
            EXPECT_EQ(TopOf(Controller, Stack)->State, S::Running) << Stack;
    }
    // Deleting the level takes the controller and all nine instances with it.
    EndLevel();
}

TEST_F(NPCBehaviorTest, OnlyTheEmptyComponentRaisesTheScriptTick)
{
    std::map<UObject*, int32> BeginPlays;
    std::map<UObject*, std::vector<float>> Ticks;
    const auto RecordBeginPlay = [&BeginPlays](UObject* Self, UFunction*, void*) { ++BeginPlays[Self]; };
    const auto RecordTick = [&Ticks](UObject* Self, UFunction* Function, void* Parms) {
        // Reads the event's float argument, the frame time, out of the raw parameter block through
        // the function's first parameter.
        Ticks[Self].push_back(*static_cast<float*>(Function->Params[0].ContainerPtrToValuePtr(Parms)));
    };
    UClass* BrainClass = FClassRegistry::CreateScriptClass(TEXT("BP_TestBrain"), UAI_Controller::StaticClass());
    BrainClass->SetScriptDefault(TEXT("Behavior_Tree_Name"), TEXT("\"BaseTree\""));
    UClass* CompClass = FClassRegistry::CreateScriptClass(TEXT("BP_TestBrainComp"), UAI_Controller_Comp::StaticClass());
    // Both script classes implement the same events with the same recorders, so a difference in
    // what is recorded comes from the native base class.
    for (UClass* Class : {BrainClass, CompClass})
    {
        Class->SetScriptBody(TEXT("ReceiveBeginPlay"), RecordBeginPlay);
        Class->SetScriptBody(TEXT("ReceiveTick"), RecordTick);
    }
    AActor* NPC = SpawnNPC(FVector());
    auto* Brain = AddComponent<UAI_Controller>(NPC, BrainClass);
    auto* Comp = AddComponent<UAI_Controller_Comp>(NPC, CompClass);
    EXPECT_TRUE(Comp->PrimaryComponentTick.bCanEverTick);
    World->BeginPlay(nullptr);
    Frames(3, 0.25f);

    EXPECT_EQ(BeginPlays[Brain], 1);
    EXPECT_EQ(BeginPlays[Comp], 1);
    // The controller's own tick runs the tree without raising the event in script, while begin
    // play reaches both.
    EXPECT_TRUE(Ticks[Brain].empty());
    EXPECT_EQ(Ticks[Comp], (std::vector<float>{0.25f, 0.25f, 0.25f}));
    // The controller ticked all the same.
    EXPECT_EQ(Brain->InstanceStacks.Num(), 9);
}

// ---- reflection ----------------------------------------------------------------------------------

TEST_F(NPCBehaviorTest, BothComponentClassesAreRegisteredInTheGamePackage)
{
    const TArray<UClass*> Package = FClassRegistry::GetClassesInPackage(TEXT("/Script/Brewhollow"));
    struct FCase
    {
        const TCHAR* Name;
        UClass* Class;
        int32 Properties;
    };
    const FCase Cases[] = {
        {TEXT("AI_Controller"), UAI_Controller::StaticClass(), 1},
        {TEXT("AI_Controller_Comp"), UAI_Controller_Comp::StaticClass(), 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Name).ToUTF8());
        UClass* Class = FClassRegistry::FindClass(Case.Name);
        ASSERT_EQ(Class, Case.Class);
        EXPECT_TRUE(Package.Contains(Class));
        EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/Brewhollow.")) + Case.Name);
        EXPECT_EQ(Class->GetSuperClass(), UActorComponent::StaticClass());
        EXPECT_TRUE(Class->IsNative());
        EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface));
        EXPECT_EQ(Class->GetConfigName().GetStdString(), u"Engine");
        EXPECT_EQ(Class->GetOwnProperties().Num(), Case.Properties);
        EXPECT_EQ(Class->GetOwnFunctions().Num(), 0);
        auto* Default = Cast<UActorComponent>(Class->GetDefaultObject());
        ASSERT_NE(Default, nullptr);
        EXPECT_TRUE(Default->PrimaryComponentTick.bCanEverTick);
    }

    const FProperty& Name = UAI_Controller::StaticClass()->GetOwnProperties()[0];
    EXPECT_EQ(Name.GetName().GetStdString(), u"Behavior_Tree_Name");
    EXPECT_EQ(Name.Type->GetTypeName().GetStdString(), u"FString");
    // Editable anywhere in the editor, invisible to scripts.
    EXPECT_EQ(Name.Flags, CPF_EditAnywhere);

    // The default names no tree yet and holds one empty stack: set-up waits for the first tick.
    auto* Default = Cast<UAI_Controller>(UAI_Controller::StaticClass()->GetDefaultObject());
    EXPECT_TRUE(Default->Behavior_Tree_Name.IsEmpty());
    EXPECT_EQ(Default->Registry, GTreeRegistry);
    EXPECT_EQ(Default->TreeDef, nullptr);
    EXPECT_EQ(StackNodesOf(Default), std::vector<int32>{-1});
    EXPECT_EQ(Default->NodeStacks.Num(), 1);
}
}  // namespace
