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
