/*
 * These tests drive three components through real actors: a stirring task that turns distance
 * moved into reports, a pestle that turns one report into one powder, and a smash counter that
 * undoes itself on a countdown. A test places its actors, starts play, then moves time on with
 * World->Tick or calls an interface event, and reads the result from public fields and recorded
 * calls. The order matters: play start picks the stirring target, switches stirring off and fills
 * the smash countdown, so most tests set their starting values after it.
 */
#include "Brewhollow/Cauldron.h"
#include "Brewhollow/Ingred_ID.h"
#include "Brewhollow/Pestle.h"
#include "Brewhollow/SmashableComp.h"
#include "Brewhollow/Stirring_Base.h"
#include "BrewingTestSupport.h"

namespace
{
// An actor that answers TaskComplete natively (through the interface's own event).
class ABrewTestStirTarget : public AActor, public IStirringInterface
{
    DECLARE_CLASS(ABrewTestStirTarget, AActor)
public:
    ABrewTestStirTarget() : AActor(FObjectInitializer::Get()) {}
    int32 TaskComplete_Implementation() override
    {
        // A count rather than a flag, so that a test can tell one report from two in the same
        // frame.
        ++Reports;
        return 1;
    }
    int32 Reports = 0;
};
IMPLEMENT_CLASS(ABrewTestStirTarget, "/Script/BrewhollowTests")
void ABrewTestStirTarget::RegisterClass(TClassBuilder<ABrewTestStirTarget>& Class)
{
    // The C++ base alone says nothing to the class registry; this entry links the reflected
    // interface with its native side. Script classes in these tests list the interface without
    // that native side and are treated differently.
    Class.Implements<UStirringInterface, IStirringInterface>();
}

// A powder whose class implements the interaction interface natively; its script subclass
// records the interactions passed on to it.
class ABrewTestPowder : public AStaticMeshActor, public IPlayerInteract_IFace
{
    DECLARE_CLASS(ABrewTestPowder, AStaticMeshActor)
public:
    ABrewTestPowder() : AStaticMeshActor(FObjectInitializer::Get()) {}
};
IMPLEMENT_CLASS(ABrewTestPowder, "/Script/BrewhollowTests")
void ABrewTestPowder::RegisterClass(TClassBuilder<ABrewTestPowder>& Class)
{
    // The class gives BeginInteract no body of its own. PestleTest::SetUp derives a script class
    // from it and records the event there.
    Class.Implements<UPlayerInteract_IFace, IPlayerInteract_IFace>();
}

// Has to match the path the pestle loads its mesh from, or the tests that register a mesh here
// would see powders without one.
const TCHAR* const PowderMeshPath = TEXT("/Game/Art/Meshes/ZErevPotion.ZErevPotion");

// ---- the stirring task ---------------------------------------------------------------------------

class StirringTest : public FBrewingFixture
{
protected:
    // A spoon (rooted by its mesh, so that it has a location) carrying the stirring task.
    UStirring_Base* PlaceSpoon()
    {
        Spoon = Spawn(AStaticMeshActor::StaticClass());
        // Stir moves the actor stored in Spoon, so a test has to place the spoon before its first
        // Stir.
        return AddComponent<UStirring_Base>(Spoon);
    }

    // A cauldron on an actor that counts the reports it is sent.
    ABrewTestStirTarget* PlaceCauldronOwner()
    {
        auto* Owner = Cast<ABrewTestStirTarget>(Spawn(ABrewTestStirTarget::StaticClass()));
        // The cauldron is what play start looks for; the actor carrying it becomes the target. The
        // component itself receives no report.
        AddComponent<UCauldron>(Owner);
        return Owner;
    }

    // Moves the spoon by Offset and runs one frame.
    void Stir(const FVector& Offset)
    {
        // The offset is relative, so successive calls add up and each frame covers exactly the
        // length of Offset.
        Spoon->SetActorLocation(Spoon->K2_GetActorLocation() + Offset);
        World->Tick(LEVELTICK_All, 1.0f / 60);
    }

    AActor* Spoon = nullptr;
};

TEST_F(StirringTest, EachHundredUnitsMakeOneReportAndStartAgainFromZero)
{
    ABrewTestStirTarget* Target = PlaceCauldronOwner();
    UStirring_Base* Task = PlaceSpoon();
    BeginPlayWithoutData();
    EXPECT_EQ(Task->Target, Target);
    EXPECT_FLOAT_EQ(Task->RequiredDistance, 100.0f);
    // Comes after play start, which would otherwise clear the flag again and leave every Stir
    // uncounted.
    Task->SetActiveState(true);

    Stir(FVector(60, 0, 0));
    EXPECT_EQ(Target->Reports, 0);
    Stir(FVector(0, 40, 0));  // 60 + 40: exactly the mark
    EXPECT_EQ(Target->Reports, 1);
    EXPECT_EQ(Task->Progress, 0.0f);

    // 0.01 short of the mark, so no report. The spoon goes from x = 60 to 159.99 and the distance
    // is a float difference, hence the tolerance in the check of the sum.
    Stir(FVector(99.99f, 0, 0));
    EXPECT_EQ(Target->Reports, 1);
    EXPECT_NEAR(Task->Progress, 99.99f, 1e-3f);

    // A long frame makes one report, and what went past the mark is dropped.
    Task->ResetProgress();
    // Worth two and a half marks, yet it gives one report and leaves 0, not 150.
    Stir(FVector(0, 0, 250));
    EXPECT_EQ(Target->Reports, 2);
    EXPECT_EQ(Task->Progress, 0.0f);
    // Moving back counts as distance too: 99 here and 1 in the next step make 100. Had the 150
    // been kept, this step would already report.
    Stir(FVector(0, 0, -99));
    EXPECT_EQ(Target->Reports, 2);
    Stir(FVector(0, 0, -1));
    EXPECT_EQ(Target->Reports, 3);
}

TEST_F(StirringTest, OnlyActiveFramesCount)
{
    ABrewTestStirTarget* Target = PlaceCauldronOwner();
    UStirring_Base* Task = PlaceSpoon();
    // Switched on before play: play start switches it off again.
    Task->SetActiveState(true);
    BeginPlayWithoutData();
    EXPECT_FALSE(Task->Active);
    // Twice the required distance, so a single counted frame would show up as a report or as a sum
    // above zero.
    Stir(FVector(200, 0, 0));
    EXPECT_EQ(Target->Reports, 0);
    EXPECT_EQ(Task->Progress, 0.0f);

    Task->SetActiveState(true);
    Stir(FVector(60, 0, 0));
    // Drops the first 60 without switching the task off. If it stayed, the next 60 would make 120
    // and report too early.
    Task->ResetProgress();
    EXPECT_TRUE(Task->Active);
    Stir(FVector(60, 0, 0));
    // Pausing keeps the sum; the way the spoon moves while paused is not counted.
    Task->SetActiveState(false);
    // The task has to follow the spoon's location even while paused. Otherwise the first active
    // frame would measure from the old place and add these 500 to its own 39.
    Stir(FVector(500, 0, 0));
    EXPECT_FLOAT_EQ(Task->Progress, 60.0f);
    Task->SetActiveState(true);
    // 60 kept from before the pause plus 39 is 99, still short; the next single unit reaches 100.
    Stir(FVector(39, 0, 0));
    EXPECT_EQ(Target->Reports, 0);
    Stir(FVector(0, 1, 0));
    EXPECT_EQ(Target->Reports, 1);
}

TEST_F(StirringTest, TheTargetIsTheOwnerOfTheFirstCauldron)
{
    ABrewTestStirTarget* First = PlaceCauldronOwner();
    ABrewTestStirTarget* Second = PlaceCauldronOwner();
    UStirring_Base* Task = PlaceSpoon();
    // Set on purpose to the other actor, to show that a cauldron found at play start overrides a
    // target chosen earlier.
    Task->SetTarget(Second);
    BeginPlayWithoutData();
    EXPECT_EQ(Task->Target, First);
    Task->SetActiveState(true);
    Stir(FVector(100, 0, 0));
    EXPECT_EQ(First->Reports, 1);
    EXPECT_EQ(Second->Reports, 0);
}

TEST_F(StirringTest, WithoutACauldronATargetSetBeforePlayStays)
{
    auto* Target = Cast<ABrewTestStirTarget>(Spawn(ABrewTestStirTarget::StaticClass()));
    UStirring_Base* Task = PlaceSpoon();
    // With no cauldron in the level the search finds nothing, and finding nothing must not clear
    // this target.
    Task->SetTarget(Target);
    BeginPlayWithoutData();
    EXPECT_EQ(Task->Target, Target);
    Task->SetActiveState(true);
    Stir(FVector(0, 100, 0));
    EXPECT_EQ(Target->Reports, 1);
}

TEST_F(StirringTest, ACauldronWithoutAnOwnerGivesNoTarget)
{
    // Made without an outer, so it has no owning actor, yet the search at play start still finds
    // it.
    auto* Loose = NewObject<UCauldron>(nullptr);
    auto* Target = Cast<ABrewTestStirTarget>(Spawn(ABrewTestStirTarget::StaticClass()));
    UStirring_Base* Task = PlaceSpoon();
    Task->SetTarget(Target);
    BeginPlayWithoutData();
    // A cauldron was found, so its missing owner replaces the earlier target with null. This
    // differs from finding no cauldron, where the earlier target stays.
    EXPECT_EQ(Task->Target, nullptr);
    // No actor owns this cauldron, so the test frees it by hand; left alive, it could be the first
    // one a later search finds.
    delete Loose;
}

TEST_F(StirringTest, TargetsThatAreNoNativeImplementersHearNothingYetTheSumFalls)
{
    UClass* ScriptTarget = FClassRegistry::CreateScriptClass(TEXT("BP_StirListener"), AActor::StaticClass());
    // The interface is added on the script side only, so the actor has the event but no native
    // implementation for the task to call.
    ScriptTarget->AddScriptInterface(UStirringInterface::StaticClass());
    std::vector<FRaiseRecord> Heard;
    RecordEvent(ScriptTarget, TEXT("TaskComplete"), Heard);
    // The first cauldron's own TaskComplete event is not the target: its owner is.
    UClass* CauldronClass = FClassRegistry::CreateScriptClass(TEXT("BP_StirCauldron"), UCauldron::StaticClass());
    // Writes to the same list as the listener, so one check at the end covers a stray call to
    // either of them.
    RecordEvent(CauldronClass, TEXT("TaskComplete"), Heard);
    AActor* Listener = Spawn(ScriptTarget);
    AddComponent<UCauldron>(Listener, CauldronClass);
    auto* Native = Cast<ABrewTestStirTarget>(Spawn(ABrewTestStirTarget::StaticClass()));
    UStirring_Base* Task = PlaceSpoon();
    BeginPlayWithoutData();
    ASSERT_EQ(Task->Target, Listener);
    Task->SetActiveState(true);

    for (AActor* Target : {Listener, static_cast<AActor*>(nullptr)})
    {
        SCOPED_TRACE(Target ? "script-only target" : "no target");
        Task->SetTarget(Target);
        Stir(FVector(100, 0, 0));
        // The sum returns to zero at the mark whether or not somebody could be told.
        EXPECT_EQ(Task->Progress, 0.0f);
        // Had the sum stayed, the next 50 would report to the native target.
        Task->SetTarget(Native);
        // With the earlier 100 still in the sum this would be 150 and the native target would get
        // a report at once; starting from zero it is 50 and silent.
        Stir(FVector(50, 0, 0));
        EXPECT_EQ(Native->Reports, 0);
        // Clears the 50 so that the second round, with no target, starts from the same state as
        // the first.
        Task->ResetProgress();
    }
    EXPECT_TRUE(Heard.empty());
}

// ---- the pestle ----------------------------------------------------------------------------------

class PestleTest : public FBrewingFixture
{
protected:
    void SetUp() override
    {
        FBrewingFixture::SetUp();
        PowderClass = FClassRegistry::CreateScriptClass(TEXT("BP_TestPowder"), ABrewTestPowder::StaticClass());
        RecordEvent(PowderClass, TEXT("BeginInteract"), Passed, TEXT("True"));
    }

    UPestle* PlacePestle(const FVector& Location = FVector(), const FRotator& Rotation = FRotator())
    {
        Bench = Spawn(AStaticMeshActor::StaticClass(), Location, Rotation);
        // Bench is overwritten by each call, so all benches are also kept here for Powders to
        // leave out.
        Benches.Add(Bench);
        UPestle* Pestle = AddComponent<UPestle>(Bench);
        Pestle->PowderSubclass = PowderClass;
        return Pestle;
    }

    // Goes through the interface's Execute_ function. The defaults serve tests that do not care
    // which hand state or component is passed on.
    static bool Interact(UPestle* Pestle, ECtrlrState State = ECtrlrState::CS_HAND, USceneComponent* With = nullptr)
    {
        return IPlayerInteract_IFace::Execute_BeginInteract(Pestle, State, With);
    }

    TArray<AStaticMeshActor*> Powders() const
    {
        // The search is by class and benches are static mesh actors as well, so they have to be
        // filtered out. Tests read the result in spawn order, through Last() and index 1.
        TArray<UObject*> Objects;
        GetObjectsOfClass(AStaticMeshActor::StaticClass(), Objects);
        TArray<AStaticMeshActor*> Out;
        for (UObject* Object : Objects)
            if (!Benches.Contains(static_cast<AActor*>(Object)))
                Out.Add(static_cast<AStaticMeshActor*>(Object));
        return Out;
    }

    UClass* PowderClass = nullptr;
    std::vector<FRaiseRecord> Passed;
    AActor* Bench = nullptr;  // the last pestle's owner
    TArray<AActor*> Benches;
};

TEST_F(PestleTest, ReadyAfterATaskAndOnePowderPerReadiness)
{
    BeginPlayWithoutData();
    UPestle* Pestle = PlacePestle();
    EXPECT_FALSE(Pestle->PrimaryComponentTick.bCanEverTick);

    // The answer is true although nothing was ready, so it does not tell whether a powder
    // appeared; the tests count actors instead.
    EXPECT_TRUE(Interact(Pestle));
    EXPECT_EQ(Powders().Num(), 0);

    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Pestle), 0);
    // Readiness is a flag, not a stock: two finished tasks followed by two interactions give one
    // powder.
    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Pestle), 0);
    EXPECT_TRUE(Pestle->PowderReady);
    EXPECT_TRUE(Interact(Pestle));
    EXPECT_FALSE(Pestle->PowderReady);
    EXPECT_TRUE(Interact(Pestle));
    EXPECT_EQ(Powders().Num(), 1);

    // Without a usable powder class the readiness is spent all the same.
    for (UClass* Powder : {static_cast<UClass*>(nullptr), AActor::StaticClass()})
    {
        // The first round has no class at all, the second a class that is no static mesh actor.
        Pestle->PowderSubclass = Powder;
        IStirringInterface::Execute_TaskComplete(Pestle);
        EXPECT_TRUE(Interact(Pestle));
        EXPECT_FALSE(Pestle->PowderReady);
    }
    EXPECT_EQ(Powders().Num(), 1);
    // Powders would miss a plain actor spawned from the second class, so the count of all actors
    // rules that out.
    EXPECT_EQ(World->GetActors().Num(), 2);  // the bench and the one powder
}

TEST_F(PestleTest, AddToPestleTakesNothing)
{
    BeginPlayWithoutData();
    UPestle* Pestle = PlacePestle();
    UClass* Mortar = FClassRegistry::CreateScriptClass(TEXT("BP_GrindingSeed"), UIngred_ID::StaticClass());
    // Set on the class before the component is created from it, so that Seed is built with the
    // flag on while Leaf keeps the native default. Both are refused, as is null.
    Mortar->SetScriptDefault(TEXT("MortarAndPestle"), TEXT("True"));
    UIngred_ID* Seed = AddComponent<UIngred_ID>(Spawn(AActor::StaticClass()), Mortar);
    Seed->SetName(TEXT("Seed"));
    UIngred_ID* Leaf = AddComponent<UIngred_ID>(Seed->GetOwner());
    for (const UIngred_ID* Ingredient : {static_cast<const UIngred_ID*>(Seed), static_cast<const UIngred_ID*>(Leaf),
                                         static_cast<const UIngred_ID*>(nullptr)})
        EXPECT_FALSE(Pestle->AddToPestle(Ingredient));
    EXPECT_FALSE(Pestle->PowderReady);
    EXPECT_TRUE(Interact(Pestle));
    EXPECT_EQ(Powders().Num(), 0);
}

TEST_F(PestleTest, PowderAppearsAtTheOwnerWithThePowderMeshAndHearsTheInteraction)
{
    // Registered before the first interaction, because the outcome of the mesh lookup is
    // remembered.
    auto* Mesh = Cast<UStaticMesh>(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), PowderMeshPath));
    BeginPlayWithoutData();
    UPestle* Pestle = PlacePestle(FVector(1, 2, 3), FRotator(10, 20, 30));
    auto* Hand = AddComponent<USceneComponent>(Bench);
    IStirringInterface::Execute_TaskComplete(Pestle);
    EXPECT_TRUE(Interact(Pestle, ECtrlrState::CS_WAND, Hand));

    ASSERT_EQ(Powders().Num(), 1);
    AStaticMeshActor* Powder = Powders()[0];
    EXPECT_EQ(Powder->GetClass(), PowderClass);
    EXPECT_EQ(Powder->K2_GetActorLocation(), FVector(1, 2, 3));
    EXPECT_EQ(Powder->K2_GetActorRotation(), FRotator(10, 20, 30));
    EXPECT_EQ(Powder->GetStaticMeshComponent()->GetStaticMesh(), Mesh);
    ASSERT_EQ(Passed.size(), 1u);
    EXPECT_EQ(Passed[0].Self, Powder);
    // The recorder keeps arguments as text: the enum value by its name, the component by its path.
    EXPECT_EQ(U8(Passed[0].Args[0]), "CS_WAND");
    EXPECT_EQ(U8(Passed[0].Args[1]), U8(Hand->GetPathName()));

    // Powders that only a script graph makes interactive, or not at all, are not told.
    UClass* ScriptOnly = FClassRegistry::CreateScriptClass(TEXT("BP_ScriptPowder"), AStaticMeshActor::StaticClass());
    ScriptOnly->AddScriptInterface(UPlayerInteract_IFace::StaticClass());
    RecordEvent(ScriptOnly, TEXT("BeginInteract"), Passed);
    for (UClass* Plain : {ScriptOnly, AStaticMeshActor::StaticClass()})
    {
        Pestle->PowderSubclass = Plain;
        IStirringInterface::Execute_TaskComplete(Pestle);
        EXPECT_TRUE(Interact(Pestle, ECtrlrState::CS_HAND, Hand));
        EXPECT_EQ(Powders().Last()->GetClass(), Plain);
        EXPECT_EQ(Powders().Last()->GetStaticMeshComponent()->GetStaticMesh(), Mesh);
    }
    // One native powder and two that were not told. All three exist and carry the mesh; only the
    // call was left out, so the record still holds one entry.
    EXPECT_EQ(Powders().Num(), 3);
    EXPECT_EQ(Passed.size(), 1u);
}

TEST_F(PestleTest, AMissingPowderMeshIsNotLookedForAgain)
{
    BeginPlayWithoutData();
    UPestle* Pestle = PlacePestle();
    IStirringInterface::Execute_TaskComplete(Pestle);
    Interact(Pestle);
    ASSERT_EQ(Powders().Num(), 1);
    // A missing mesh does not stop the spawn; the powder appears without one.
    EXPECT_EQ(Powders()[0]->GetStaticMeshComponent()->GetStaticMesh(), nullptr);

    // Another pestle, after the asset turned up: the first outcome holds for the process.
    FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), PowderMeshPath);
    // A new component, so a miss remembered per pestle would not explain the empty mesh below.
    UPestle* Other = PlacePestle();
    IStirringInterface::Execute_TaskComplete(Other);
    Interact(Other);
    ASSERT_EQ(Powders().Num(), 2);
    EXPECT_EQ(Powders()[1]->GetStaticMeshComponent()->GetStaticMesh(), nullptr);
    // The interaction is still passed on.
    EXPECT_EQ(Passed.size(), 2u);
}

TEST_F(PestleTest, APowderMeshFreedWithItsAssetsIsLoadedAgainFromTheNewOnes)
{
    FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), PowderMeshPath);
    BeginPlayWithoutData();
    UPestle* Pestle = PlacePestle();
    IStirringInterface::Execute_TaskComplete(Pestle);
    Interact(Pestle);

    // The engine tears its assets down and registers them again, as a new start in the same
    // process does: the next powder shows the new mesh, never the freed one.
    NewWorld();
    // The old benches went with their world. A stale pointer could equal the address of a new
    // actor and hide a powder from the filter.
    Benches.Empty();
    FAssetRegistry::DestroyAllAssets();
    auto* Reloaded = Cast<UStaticMesh>(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), PowderMeshPath));
    BeginPlayWithoutData();
    UPestle* Other = PlacePestle();
    IStirringInterface::Execute_TaskComplete(Other);
    Interact(Other);
    ASSERT_EQ(Powders().Num(), 1);
    EXPECT_EQ(Powders()[0]->GetStaticMeshComponent()->GetStaticMesh(), Reloaded);
}

// ---- the smash counter ---------------------------------------------------------------------------

class SmashTest : public FBrewingFixture
{
protected:
    // A smashable rock, its mesh shrunk as a smash would leave it.
    USmashableComp* PlaceRock()
    {
        Rock = Cast<AStaticMeshActor>(Spawn(AStaticMeshActor::StaticClass()));
        // Half size, so that a reset to full size can be seen.
        Rock->GetStaticMeshComponent()->SetWorldScale3D(FVector(0.5f, 0.5f, 0.5f));
        return AddComponent<USmashableComp>(Rock);
    }

    void Seconds(int32 Frames, float Delta = 1.0f)
    {
        // Every call runs whole frames of Delta seconds. Steps such as 1 or 2.5 are exact in
        // floating point, so the countdown can reach zero without a rounding remainder.
        for (int32 I = 0; I < Frames; ++I)
            World->Tick(LEVELTICK_All, Delta);
    }

    FVector RockScale() const { return Rock->GetStaticMeshComponent()->GetComponentScale(); }

    AStaticMeshActor* Rock = nullptr;
};

TEST_F(SmashTest, OneOrTwoSmashesAreUndoneFiveSecondsAfterTheFirst)
{
    for (int32 Count : {1, 2})
    {
        SCOPED_TRACE(Count);
        NewWorld();
        USmashableComp* Smash = PlaceRock();
        // The countdown is empty until play start fills it with five seconds.
        EXPECT_EQ(Smash->ResetTimer, 0.0f);
        EXPECT_EQ(Smash->OriginalScale, FVector(1, 1, 1));
        BeginPlayWithoutData();
        EXPECT_EQ(Smash->ResetTimer, 5.0f);

        Smash->NumSmashes = Count;
        // 5 - 4 leaves one second, so neither the count nor the scale has changed yet. The next
        // second brings it to 0, which clears the count, restores the scale and refills the
        // countdown.
        Seconds(4);
        EXPECT_EQ(Smash->NumSmashes, Count);
        EXPECT_EQ(RockScale(), FVector(0.5f, 0.5f, 0.5f));
        Seconds(1);
        EXPECT_EQ(Smash->NumSmashes, 0);
        EXPECT_EQ(Smash->ResetTimer, 5.0f);
        EXPECT_EQ(RockScale(), FVector(1, 1, 1));
    }
}

TEST_F(SmashTest, ASecondSmashDoesNotExtendTheCountdown)
{
    USmashableComp* Smash = PlaceRock();
    BeginPlayWithoutData();
    Smash->NumSmashes = 1;
    Seconds(3);
    // Two seconds are left at this point. A restart would run until second 8; without one the
    // reset comes at 3 + 1 + 1 = 5.
    Smash->NumSmashes = 2;
    Seconds(1);
    EXPECT_EQ(Smash->NumSmashes, 2);
    Seconds(1);
    EXPECT_EQ(Smash->NumSmashes, 0);
}

TEST_F(SmashTest, OtherCountsHoldTheCountdownWhereItStands)
{
    USmashableComp* Smash = PlaceRock();
    BeginPlayWithoutData();
    Smash->NumSmashes = 1;
    // 5 - 2 leaves three seconds, the value each held count below has to preserve.
    Seconds(2);
    for (int32 Held : {3, 7, 0, -1})
    {
        SCOPED_TRACE(Held);
        Smash->NumSmashes = Held;
        // Much longer than the three seconds left, so a countdown that still ran would have reset
        // the count.
        Seconds(10);
        EXPECT_EQ(Smash->NumSmashes, Held);
        EXPECT_EQ(Smash->ResetTimer, 3.0f);
        EXPECT_EQ(RockScale(), FVector(0.5f, 0.5f, 0.5f));
    }
    // The next one or two continue from the time left.
    Smash->NumSmashes = 2;
    // 3 - 2 leaves one second, so the reset falls on the next frame and not five seconds after
    // this smash.
    Seconds(2);
    EXPECT_EQ(Smash->NumSmashes, 2);
    Seconds(1);
    EXPECT_EQ(Smash->NumSmashes, 0);
}

TEST_F(SmashTest, AFrameThatEndsExactlyAtZeroResets)
{
    for (float Delta : {5.0f, 2.5f})
    {
        SCOPED_TRACE(Delta);
        NewWorld();
        USmashableComp* Smash = PlaceRock();
        BeginPlayWithoutData();
        Smash->NumSmashes = 1;
        // Runs up to the last frame before zero: none for 5.0, since 5 / 5 - 1 = 0, and one for
        // 2.5, which leaves 2.5 on the countdown.
        Seconds(int32(5.0f / Delta) - 1, Delta);
        EXPECT_EQ(Smash->NumSmashes, 1);
        Seconds(1, Delta);
        EXPECT_EQ(Smash->NumSmashes, 0);
    }
}

TEST_F(SmashTest, TheResetScalesTheOwnersFirstMeshComponent)
{
    AActor* Owner = Spawn(AActor::StaticClass());
    auto* Root = AddComponent<USceneComponent>(Owner);
    // Added before the static mesh, so it is the first mesh of either kind. The root comes earlier
    // but is no mesh and must be passed over.
    auto* Skin = AddComponent<USkeletalMeshComponent>(Owner);
    auto* Shell = AddComponent<UStaticMeshComponent>(Owner);
    for (USceneComponent* Component : {Root, static_cast<USceneComponent*>(Skin), static_cast<USceneComponent*>(Shell)})
        Component->SetWorldScale3D(FVector(0.5f, 0.5f, 0.5f));
    USmashableComp* Smash = AddComponent<USmashableComp>(Owner);
    // Differs from the default of 1, which shows that the reset uses the stored scale and not a
    // fixed full size.
    Smash->SetOriginalScale(FVector(2, 2, 2));
    BeginPlayWithoutData();
    Smash->NumSmashes = 1;
    Seconds(5);
    EXPECT_EQ(Skin->GetComponentScale(), FVector(2, 2, 2));
    EXPECT_EQ(Shell->GetComponentScale(), FVector(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Root->GetComponentScale(), FVector(0.5f, 0.5f, 0.5f));
}

TEST_F(SmashTest, AnOwnerWithoutAMeshStillResetsItsCount)
{
    AActor* Owner = Spawn(AActor::StaticClass());
    USmashableComp* Smash = AddComponent<USmashableComp>(Owner);
    BeginPlayWithoutData();
    Smash->NumSmashes = 2;
    Seconds(5);
    // Clearing the count and refilling the countdown must not depend on finding a mesh to scale.
    EXPECT_EQ(Smash->NumSmashes, 0);
    EXPECT_EQ(Smash->ResetTimer, 5.0f);
}
}
