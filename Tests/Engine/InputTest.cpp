#include "Framework/World.h"
#include <gtest/gtest.h>

namespace
{
class AInputProbe : public AActor
{
    DECLARE_CLASS(AInputProbe, AActor)
public:
    using AActor::AActor;
    static inline int32 Presses = 0;
    void OnPress() { ++Presses; }
};
IMPLEMENT_CLASS(AInputProbe, "/Script/EngineInputTest")
void AInputProbe::RegisterClass(TClassBuilder<AInputProbe>&) {}
}

// A binding runs only while its object lives; one with no object, or a destroyed one, matches
// the action but runs nothing.
TEST(Input, BindingsRunOnlyForLiveObjects)
{
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay(nullptr);
    auto* Live = World->SpawnActor<AInputProbe>();
    auto* Doomed = World->SpawnActor<AInputProbe>();
    auto* Input = NewObject<UInputComponent>(Live);
    Live->AddOwnedComponent(Input);
    Input->BindAction(TEXT("Stir"), IE_Pressed, Live, &AInputProbe::OnPress);
    Input->BindAction(TEXT("Stir"), IE_Pressed, Doomed, &AInputProbe::OnPress);
    Input->BindAction<AInputProbe>(TEXT("Stir"), IE_Pressed, nullptr, &AInputProbe::OnPress);

    AInputProbe::Presses = 0;
    EXPECT_TRUE(Input->ProcessAction(TEXT("Stir"), IE_Pressed));
    EXPECT_EQ(AInputProbe::Presses, 2);

    Doomed->Destroy();
    World->CleanupDestroyedActors();
    AInputProbe::Presses = 0;
    EXPECT_TRUE(Input->ProcessAction(TEXT("stir"), IE_Pressed));
    EXPECT_EQ(AInputProbe::Presses, 1);
    EXPECT_FALSE(Input->ProcessAction(TEXT("Stir"), IE_Released));
    EXPECT_EQ(AInputProbe::Presses, 1);
    delete World;
}

// A pawn taken by a second controller is no longer the first one's, and the first pawn of a
// controller that takes another is let go: no link points at what it no longer owns.
TEST(Possession, TakingAnotherPawnBreaksTheOldLinks)
{
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay(nullptr);
    auto* First = World->SpawnActor<APawn>();
    auto* Second = World->SpawnActor<APawn>();
    auto* A = World->SpawnActor<AController>();
    auto* B = World->SpawnActor<AController>();

    A->Possess(First);
    A->Possess(Second);
    EXPECT_EQ(First->Controller, nullptr);
    EXPECT_EQ(Second->Controller, A);

    B->Possess(Second);
    EXPECT_EQ(A->GetPawn(), nullptr);
    EXPECT_EQ(Second->Controller, B);
    delete World;
}

// Generated names skip a name that an actor of the same world was given explicitly.
TEST(Spawn, GeneratedNamesAvoidNamesAlreadyTaken)
{
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay(nullptr);
    TArray<FString> Taken;
    for (int32 I = 0; I < 3; ++I)
        Taken.Add(World->SpawnActor<AInputProbe>()->GetName());
    // The next generated names, taken explicitly first.
    const int32 Next = int32(Taken.Last().Mid(Taken.Last().Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd) + 1).ToNumber()) + 1;
    const FString Claimed = TEXT("InputProbe_") + FString::FromInt(Next);
    FActorSpawnParameters Params;
    Params.Name = *Claimed;
    ASSERT_NE(World->SpawnActor(AInputProbe::StaticClass(), nullptr, nullptr, Params), nullptr);
    AActor* Generated = World->SpawnActor<AInputProbe>();
    ASSERT_NE(Generated, nullptr);
    EXPECT_NE(Generated->GetName(), Claimed);
    EXPECT_EQ(World->FindActor(Claimed)->GetName(), Claimed);
    delete World;
}

// An engine torn down and started again in the same process names its objects as the first
// one did, once the counters behind generated names are forgotten.
TEST(Spawn, AWorldStartedAfterATeardownNamesItsActorsAsTheFirstDid)
{
    auto NamesOfAFreshWorld = [] {
        UWorld* World = UWorld::CreateWorld();
        World->BeginPlay(nullptr);
        std::vector<std::string> Names;
        for (int32 I = 0; I < 3; ++I)
            Names.push_back(World->SpawnActor<AInputProbe>()->GetName().ToUTF8());
        delete World;
        return Names;
    };
    ResetGeneratedObjectNames();
    const std::vector<std::string> First = NamesOfAFreshWorld();
    EXPECT_EQ(First.front(), "InputProbe_0");
    EXPECT_NE(NamesOfAFreshWorld(), First);
    ResetGeneratedObjectNames();
    const std::vector<std::string> Again = NamesOfAFreshWorld();
    EXPECT_EQ(Again, First);
}
