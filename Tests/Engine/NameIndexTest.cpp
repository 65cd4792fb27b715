// Interned names, objects found by name through the index, generated unique names, and the
// per-class knowledge of whether raising an event runs anything.
#include "FrameProbes.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using testing::ElementsAre;

namespace
{
std::string U8(const FString& S) { return S.ToUTF8(); }

// An interface whose one event only a script class can give a body.
class UIndexProbeWave : public UInterface
{
    DECLARE_CLASS(UIndexProbeWave, UInterface)
};
IMPLEMENT_CLASS(UIndexProbeWave, "/Script/EngineIndexTest")
void UIndexProbeWave::RegisterClass(TClassBuilder<UIndexProbeWave>& Class)
{
    Class.ImplementableEvent<void()>(TEXT("Wave"), FUNC_BlueprintCallable);
}

// ---- names -----------------------------------------------------------------------------------------

TEST(Names, CompareAndHashIgnoringCaseAsStringsDoButKeepTheirOwnSpelling)
{
    struct FCase
    {
        const char16_t* A;
        const char16_t* B;
        bool bEqual;
    };
    const FCase Cases[] = {
        {u"Cauldron", u"cauldron", true},
        {u"StaticMeshComponent0", u"STATICMESHCOMPONENT0", true},
        {u"Cauldron", u"Cauldron_0", false},
        {u"Pot", u"Pot ", false},
        {u"", u"None", false},
        // Outside ASCII the C library's lowering changes nothing, so neither do names.
        {u"\u00C4pfel", u"\u00E4pfel", false},
        {u"\u00E4pfel", u"\u00E4PFEL", true},
    };
    for (const FCase& Case : Cases)
    {
        const FName A(Case.A), B(Case.B);
        const std::string Row = U8(FString(Case.A)) + " / " + U8(FString(Case.B));
        EXPECT_EQ(A == B, Case.bEqual) << Row;
        EXPECT_EQ(A == B, FString(Case.A) == FString(Case.B)) << Row;
        if (Case.bEqual)
        {
            EXPECT_EQ(GetTypeHash(A), GetTypeHash(B)) << Row;
        }
        // Each keeps the spelling it was made with, whichever was interned first.
        EXPECT_EQ(A.ToString().GetStdString(), Case.A) << Row;
        EXPECT_EQ(B.GetPlainString().GetStdString(), Case.B) << Row;
    }
}

TEST(Names, NoneIsTheEmptyNameOrNoneInAnyCase)
{
    for (const char16_t* Text : {u"", u"None", u"none", u"NONE"})
        EXPECT_TRUE(FName(Text).IsNone()) << U8(FString(Text));
    for (const char16_t* Text : {u"Nonesuch", u" None", u"0"})
        EXPECT_FALSE(FName(Text).IsNone()) << U8(FString(Text));
    EXPECT_TRUE(FName().IsNone());
    EXPECT_EQ(FName().ToString().GetStdString(), u"");
    EXPECT_EQ(FName(), FName(u""));
}

TEST(Names, FindingAnExistingNameAddsNothing)
{
    FName Found;
    EXPECT_FALSE(FName::FindExisting(u"NeverMadeIndexProbeName", Found));
    EXPECT_FALSE(FName::FindExisting(u"NeverMadeIndexProbeName", Found)) << "a failed search must not intern the text";
    const FName Made(TEXT("MadeIndexProbeName"));
    ASSERT_TRUE(FName::FindExisting(u"madeindexprobename", Found));
    EXPECT_EQ(Found, Made);
    EXPECT_EQ(Found.ToString().GetStdString(), u"MadeIndexProbeName");
}

TEST(Names, MapKeysThatDifferOnlyInCaseAreOneKey)
{
    TMap<FName, int32> Map;
    Map.Add(FName(TEXT("Color")), 1);
    Map.Add(FName(TEXT("COLOR")), 2);
    ASSERT_EQ(Map.Num(), 1);
    EXPECT_EQ(*Map.Find(FName(TEXT("color"))), 2);
    EXPECT_EQ(Map.FindKey(FName(TEXT("color")))->ToString().GetStdString(), u"COLOR");
}

// ---- objects by name -------------------------------------------------------------------------------

class NameIndex : public testing::Test
{
protected:
    void SetUp() override
    {
        FProbeLog::Clear();
        World = UWorld::CreateWorld();
    }
    void TearDown() override
    {
        delete World;
        // A probe's class default would otherwise write to the log after it is gone.
        FClassRegistry::DestroyDefaultObjects();
        FClassRegistry::DestroyScriptClasses();
        FProbeLog::Clear();
    }
    AActor* Spawn(UClass* Class, const char16_t* Name = nullptr, UWorld* Into = nullptr)
    {
        FActorSpawnParameters Params;
        Params.Name = Name;
        return (Into ? Into : World)->SpawnActor(Class, nullptr, nullptr, Params);
    }
    UWorld* World = nullptr;
};

TEST_F(NameIndex, TheWorldFindsItsActorsByNameIgnoringCaseAndNotOnceDestroyed)
{
    AActor* Cauldron = Spawn(AProbeCrew::StaticClass(), u"Cauldron");
    Spawn(AProbeActor::StaticClass(), u"Stick");
    EXPECT_EQ(World->FindActor(TEXT("cauldron")), Cauldron);
    EXPECT_EQ(World->FindActor(FName(TEXT("CAULDRON"))), Cauldron);
    EXPECT_EQ(World->FindActor(TEXT("Cauldron.First")), nullptr) << "a component is not an actor";
    EXPECT_EQ(World->FindActor(TEXT("Kettle")), nullptr);
    // An actor of another world with the name is not this world's.
    UWorld* Other = UWorld::CreateWorld(FName(TEXT("OtherWorld")));
    AActor* Elsewhere = Spawn(AProbeActor::StaticClass(), u"Kettle", Other);
    EXPECT_EQ(World->FindActor(TEXT("Kettle")), nullptr);
    EXPECT_EQ(Other->FindActor(TEXT("kettle")), Elsewhere);
    delete Other;

    // Marked for destruction, it is no longer found, and its name may be spawned again at once.
    Cauldron->Destroy();
    EXPECT_EQ(World->FindActor(TEXT("Cauldron")), nullptr);
    AActor* Second = Spawn(AProbeActor::StaticClass(), u"CAULDRON");
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(World->FindActor(TEXT("Cauldron")), Second);
    World->CleanupDestroyedActors();
    EXPECT_EQ(World->FindActor(TEXT("Cauldron")), Second);
    EXPECT_EQ(Spawn(AProbeActor::StaticClass(), u"cauldron"), nullptr) << "the name is taken by a live actor";
}

TEST_F(NameIndex, PathLookupsFollowOuterNamesAndGiveTheFirstObjectMade)
{
    // A top-level object made before an actor of the same name: the path is the same.
    UObject* Loose = NewObject<UObject>(nullptr, nullptr, FName(TEXT("Twin")));
    auto* Crew = static_cast<AProbeCrew*>(Spawn(AProbeCrew::StaticClass(), u"Twin"));
    auto* Deep = NewObject<UProbeComponent>(Crew->First, nullptr, FName(TEXT("Deep")));
    auto* Dotted = NewObject<UProbeComponent>(Crew, nullptr, FName(TEXT("Odd.Name")));
    auto* InWorld = NewObject<UObject>(World, nullptr, FName(TEXT("Loose")));

    struct FCase
    {
        const char16_t* Path;
        const UClass* Class;
        UObject* Expected;
    };
    const FCase Cases[] = {
        {u"Twin", nullptr, Loose},
        {u"twin", AActor::StaticClass(), Crew},
        {u"TWIN.first", nullptr, Crew->First},
        {u"Twin.First.Deep", UActorComponent::StaticClass(), Deep},
        {u"Twin.Odd.Name", nullptr, Dotted},
        {u"Twin.Second", AActor::StaticClass(), nullptr},
        {u"Twin.Missing", nullptr, nullptr},
        {u"Loose", nullptr, InWorld},
        {u"World.Twin", nullptr, nullptr},
        {u"Twin.", nullptr, nullptr},
        {u".Twin", nullptr, nullptr},
        {u"Default__ProbeCrew", nullptr, nullptr},
    };
    ASSERT_NE(AProbeCrew::StaticClass()->GetDefaultObject(), nullptr);
    for (const FCase& Case : Cases)
        EXPECT_EQ(StaticFindObject(Case.Class, FString(Case.Path)), Case.Expected) << U8(FString(Case.Path));

    // Gone from the index with the object: the actor's subobjects answer for the path now.
    delete Loose;
    EXPECT_EQ(StaticFindObject(nullptr, TEXT("Twin")), Crew);
    delete Dotted;
    EXPECT_EQ(StaticFindObject(nullptr, TEXT("Twin.Odd.Name")), nullptr);
    // Objects inside the world that are not actors go with it too.
    delete World;
    World = nullptr;
    EXPECT_EQ(StaticFindObject(nullptr, TEXT("Loose")), nullptr);
    EXPECT_EQ(StaticFindObject(nullptr, TEXT("Twin.First")), nullptr);
    World = UWorld::CreateWorld();
}

TEST_F(NameIndex, GeneratedNamesCountPerClassAndSkipNamesTakenInTheSameOuter)
{
    UClass* Class = FClassRegistry::CreateScriptClass(TEXT("BP_IndexNamed"), AProbeActor::StaticClass());
    std::vector<std::string> Names;
    auto SpawnUnnamed = [&](UWorld* Into) { Names.push_back(U8(Spawn(Class, nullptr, Into)->GetName())); };
    SpawnUnnamed(World);
    SpawnUnnamed(World);
    // Taken explicitly, in another case: the counter passes over it in this world only.
    Spawn(Class, u"bp_indexnamed_3");
    SpawnUnnamed(World);
    SpawnUnnamed(World);
    UWorld* Other = UWorld::CreateWorld(FName(TEXT("OtherWorld")));
    SpawnUnnamed(Other);
    delete Other;
    // A destroyed actor's number is not given again.
    World->FindActor(TEXT("BP_IndexNamed_0"))->Destroy();
    World->CleanupDestroyedActors();
    SpawnUnnamed(World);
    EXPECT_THAT(Names, ElementsAre("BP_IndexNamed_0", "BP_IndexNamed_1", "BP_IndexNamed_2", "BP_IndexNamed_4",
                                   "BP_IndexNamed_5", "BP_IndexNamed_6"));
}

// ---- events that nothing implements ------------------------------------------------------------

TEST_F(NameIndex, AClassKnowsWhetherRaisingAnEventRunsAnythingAndLearnsOfLaterBodies)
{
    UClass* Quiet = FClassRegistry::CreateScriptClass(TEXT("BP_IndexQuiet"), AProbeActor::StaticClass());
    UClass* Heir = FClassRegistry::CreateScriptClass(TEXT("BP_IndexQuietHeir"), Quiet);
    AActor* A = Spawn(Quiet, u"A");
    AActor* B = Spawn(Heir, u"B");
    World->BeginPlay(nullptr);
    const FName ReceiveTick(TEXT("ReceiveTick"));
    EXPECT_FALSE(Quiet->FindEvent(ReceiveTick).bRuns);
    EXPECT_EQ(Quiet->FindEvent(ReceiveTick).Function, A->FindFunction(ReceiveTick));
    World->Tick(LEVELTICK_All, 0.5f);
    EXPECT_THAT(FProbeLog::Matching("ReceiveTick"), ElementsAre());

    // A body set after the class was made and its objects ticked is found from the next frame
    // on, by the class and by the class below it.
    Quiet->SetScriptBody(TEXT("receivetick"), [](UObject* Self, UFunction*, void*) {
        FProbeLog::Add(ProbeLabel(Self) + ".ReceiveTick");
    });
    EXPECT_TRUE(Quiet->FindEvent(ReceiveTick).bRuns);
    EXPECT_TRUE(Heir->FindEvent(ReceiveTick).bRuns);
    World->Tick(LEVELTICK_All, 0.5f);
    EXPECT_THAT(FProbeLog::Matching("ReceiveTick"), ElementsAre("A.ReceiveTick", "B.ReceiveTick"));
    (void)B;

    // An interface that a script adds later brings its event, which runs only once it has a body.
    const FName Wave(TEXT("Wave"));
    EXPECT_EQ(Heir->FindEvent(Wave).Function, nullptr);
    Quiet->AddScriptInterface(UIndexProbeWave::StaticClass());
    ASSERT_NE(Heir->FindEvent(Wave).Function, nullptr);
    EXPECT_EQ(Heir->FindEvent(Wave).Function->GetOwnerClass(), UIndexProbeWave::StaticClass());
    EXPECT_FALSE(Heir->FindEvent(Wave).bRuns);
    Heir->SetScriptBody(Wave, [](UObject*, UFunction*, void*) {});
    EXPECT_TRUE(Heir->FindEvent(Wave).bRuns);
    EXPECT_FALSE(Quiet->FindEvent(Wave).bRuns);
}
}
