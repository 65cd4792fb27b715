// Weak references: they follow their object while it lives and read null once it is gone,
// even when a later object takes its registry slot.
#include "CoreUObject/WeakObjectPtr.h"
#include "Framework/Assets.h"
#include "Framework/World.h"
#include <gtest/gtest.h>

namespace
{
TEST(WeakObjectPtrTest, FollowsItsObjectUntilItIsDestroyed)
{
    TWeakObjectPtr<UTexture> Empty;
    EXPECT_EQ(Empty.Get(), nullptr);
    EXPECT_FALSE(Empty);
    EXPECT_FALSE(TWeakObjectPtr<UTexture>(nullptr).IsValid());

    UTexture* Texture = NewObject<UTexture>();
    TWeakObjectPtr<UTexture> Weak(Texture);
    TWeakObjectPtr<UTexture> Copy = Weak;
    EXPECT_EQ(Weak.Get(), Texture);
    EXPECT_EQ(Copy.Get(), Texture);
    EXPECT_TRUE(Weak);

    delete Texture;
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(Copy.Get(), nullptr);
    EXPECT_FALSE(Weak.IsValid());

    UTexture* Other = NewObject<UTexture>();
    TWeakObjectPtr<UTexture> Kept(Other);
    Kept.Reset();
    EXPECT_EQ(Kept.Get(), nullptr);
    delete Other;
}

TEST(WeakObjectPtrTest, AnObjectMadeInTheFreedSlotIsNotTakenForTheOldOne)
{
    // The last slot is freed and handed to the next object, often at the same address.
    UTexture* First = NewObject<UTexture>();
    TWeakObjectPtr<UTexture> Weak(First);
    delete First;
    UTexture* Second = NewObject<UTexture>();
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(TWeakObjectPtr<UTexture>(Second).Get(), Second);

    // A freed slot in the middle of the list stays empty while later objects live.
    UTexture* Middle = NewObject<UTexture>();
    UTexture* Last = NewObject<UTexture>();
    TWeakObjectPtr<UTexture> ToMiddle(Middle);
    TWeakObjectPtr<UTexture> ToLast(Last);
    delete Middle;
    EXPECT_EQ(ToMiddle.Get(), nullptr);
    EXPECT_EQ(ToLast.Get(), Last);
    delete Last;
    delete Second;
}

TEST(WeakObjectPtrTest, AnActorIsGoneOnceTheWorldHasDestroyedIt)
{
    UWorld* World = UWorld::CreateWorld();
    AActor* Actor = World->SpawnActor(AStaticMeshActor::StaticClass());
    TWeakObjectPtr<AActor> Weak(Actor);
    TWeakObjectPtr<UStaticMeshComponent> Mesh(Cast<AStaticMeshActor>(Actor)->GetStaticMeshComponent());
    ASSERT_NE(Mesh.Get(), nullptr);

    // Marked only: the actor lives until the world cleans up.
    Actor->Destroy();
    EXPECT_EQ(Weak.Get(), Actor);
    World->CleanupDestroyedActors();
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(Mesh.Get(), nullptr);

    AActor* Survivor = World->SpawnActor(AActor::StaticClass());
    TWeakObjectPtr<AActor> ToSurvivor(Survivor);
    delete World;
    EXPECT_EQ(ToSurvivor.Get(), nullptr);
}
}
