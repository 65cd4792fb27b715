// Holders whose target the world destroys on its own: each keeps working and reads the target
// as none. Run under the sanitizer build too, where a freed target that is still read fails.
#include "Brewhollow/AI_Controller.h"
#include "Brewhollow/Cauldron.h"
#include "Brewhollow/MainShutter.h"
#include "Brewhollow/StirringInterface.h"
#include "Brewhollow/Stirring_Base.h"
#include "Brewhollow/TALLYHOPGameMode.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "SpellBookTestSupport.h"
#include <functional>

namespace
{
// Reports counted outside the target, which is freed before the count is read.
int32 GStirReports = 0;

class ADestroyTestStirTarget : public AActor, public IStirringInterface
{
    DECLARE_CLASS(ADestroyTestStirTarget, AActor)
public:
    ADestroyTestStirTarget() : AActor(FObjectInitializer::Get()) {}
    int32 TaskComplete_Implementation() override
    {
        ++GStirReports;
        return 1;
    }
};
IMPLEMENT_CLASS(ADestroyTestStirTarget, "/Script/BrewhollowTests")
void ADestroyTestStirTarget::RegisterClass(TClassBuilder<ADestroyTestStirTarget>& Class)
{
    Class.Implements<UStirringInterface, IStirringInterface>();
}

// An actor with reflected references that content or a script sets.
class ADestroyTestHolder : public AActor
{
    DECLARE_CLASS(ADestroyTestHolder, AActor)
public:
    ADestroyTestHolder() : AActor(FObjectInitializer::Get()) {}
    AActor* Friend = nullptr;
    TArray<AActor*> Friends;
    int32 Count = 7;
};
IMPLEMENT_CLASS(ADestroyTestHolder, "/Script/BrewhollowTests")
void ADestroyTestHolder::RegisterClass(TClassBuilder<ADestroyTestHolder>& Class)
{
    Class.Property(TEXT("Friend"), &ADestroyTestHolder::Friend, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("Friends"), &ADestroyTestHolder::Friends, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("Count"), &ADestroyTestHolder::Count, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}

const char* const BookRecipes = R"({"Recipes": [
  {"Name": "Apple Tonic", "Unlocked": true, "Ingredients": ["Apple", "Dew", "Ash"]},
  {"Name": "Calm Draught", "Unlocked": true, "Ingredients": ["Moss", "Dew", "Ash"]}
]})";

// The text form of a reflected property, as the console and content read it.
std::string PropertyText(UObject* Object, const TCHAR* Name)
{
    const FProperty* P = Object->GetClass()->FindPropertyByName(Name);
    return P ? U8(P->ExportText(P->ContainerPtrToValuePtr(Object))) : "<no property>";
}

std::string PathOf(const UObject* Object) { return U8(Object->GetPathName()); }

// Sets a reflected property from its text form, as a level file does.
void SetPropertyText(UObject* Object, const TCHAR* Name, const FString& Text)
{
    const FProperty* P = Object->GetClass()->FindPropertyByName(Name);
    ASSERT_NE(P, nullptr) << U8(FString(Name));
    FString Error;
    ASSERT_TRUE(P->ImportText(Text, P->ContainerPtrToValuePtr(Object), Error)) << U8(Error);
}

class DestroyedTargetTest : public FBookFixture
{
protected:
    AActor* SpawnMeshActor(const FVector& Location = FVector()) { return Spawn(AStaticMeshActor::StaticClass(), Location); }

    static UStaticMeshComponent* MeshOf(AActor* Actor) { return Cast<AStaticMeshActor>(Actor)->GetStaticMeshComponent(); }

    // A material instance that Owner's mesh makes for itself, as a brewed potion's is.
    UMaterialInstanceDynamic* MakeOwnInstance(AActor* Owner) { return MeshOf(Owner)->CreateDynamicMaterialInstance(0, PotionMaterial); }

    void Frames(int32 Count, float DeltaTime = 1.0f / 60)
    {
        for (int32 Frame = 0; Frame < Count; ++Frame)
            World->Tick(LEVELTICK_All, DeltaTime);
    }

    UClass* MakeBrainClass()
    {
        UClass* Class = FClassRegistry::CreateScriptClass(TEXT("BP_DestroyTestBrain") + FString::FromInt(Brains++),
                                                          UAI_Controller::StaticClass());
        Class->SetScriptDefault(TEXT("Behavior_Tree_Name"), TEXT("\"RandomWalkTree\""));
        return Class;
    }

    int32 Brains = 0;
};

// One holder: Hold starts a level, makes the holder take a reference and gives the actor to
// destroy; Use works the holder and checks the outcome, once while the target is on its way out
// (bFreed false) and once after the world has freed it.
struct FHolderCase
{
    const char* Name;
    std::function<AActor*()> Hold;
    std::function<void(bool bFreed)> Use;
};

TEST_F(DestroyedTargetTest, EveryKindOfHolderReadsADestroyedTargetAsNone)
{
    UStirring_Base* Task = nullptr;
    UStaticMeshComponent* Slot = nullptr;
    UMaterialInstanceDynamic* Instance = nullptr;
    ADestroyTestHolder* Holder = nullptr;
    AActor* Kept = nullptr;
    TWeakObjectPtr<AActor> WeakActor;
    TWeakObjectPtr<UActorComponent> WeakComponent;
    ASpellBook* Book = nullptr;
    AMainShutter* Shutter = nullptr;
    AActor* Walker = nullptr;
    FVector WalkerStart;
    APawn* Pawn = nullptr;

    // Moves the spoon a full stir: a live target is told, a destroyed one is not, and the sum
    // starts again from 0 either way.
    auto StirOnce = [&](int32 ExpectedReports) {
        GStirReports = 0;
        AActor* Spoon = Task->GetOwner();
        Spoon->SetActorLocation(Spoon->K2_GetActorLocation() + FVector(100, 0, 0));
        Frames(1);
        EXPECT_EQ(GStirReports, ExpectedReports);
        EXPECT_EQ(Task->Progress, 0.0f);
    };
    auto PlaceSpoon = [&] {
        Task = AddComponent<UStirring_Base>(SpawnMeshActor());
    };

    const FHolderCase Cases[] = {
        {"the stirring target set by SetTarget",
         [&]() -> AActor* {
             PlaceSpoon();
             BeginPlayWithoutData();
             AActor* Target = Spawn(ADestroyTestStirTarget::StaticClass());
             Task->SetTarget(Target);
             Task->SetActiveState(true);
             StirOnce(1);
             return Target;
         },
         [&](bool bFreed) {
             StirOnce(0);
             if (bFreed)
             {
                 EXPECT_EQ(Task->Target, nullptr);
             }
         }},
        {"the stirring target found at play start (the first cauldron's owner)",
         [&]() -> AActor* {
             AActor* Owner = Spawn(ADestroyTestStirTarget::StaticClass());
             AddComponent<UCauldron>(Owner);
             PlaceSpoon();
             BeginPlayWithoutData();
             EXPECT_EQ(Task->Target, Owner);
             Task->SetActiveState(true);
             StirOnce(1);
             return Owner;
         },
         [&](bool) { StirOnce(0); }},
        {"a material slot holding another actor's material instance",
         [&]() -> AActor* {
             BeginPlayWithoutData();
             AActor* Potion = SpawnMeshActor();
             Instance = MakeOwnInstance(Potion);
             Slot = MeshOf(SpawnMeshActor());
             Slot->SetMaterial(0, Instance);
             return Potion;
         },
         [&](bool bFreed) {
             ASSERT_EQ(Slot->OverrideMaterials.Num(), 1);
             EXPECT_EQ(Slot->GetMaterial(0), bFreed ? nullptr : Instance);
             EXPECT_EQ(PropertyText(Slot, TEXT("OverrideMaterials")), bFreed ? "(None)" : "(" + PathOf(Instance) + ")");
         }},
        {"a material instance made from another actor's instance",
         [&]() -> AActor* {
             BeginPlayWithoutData();
             AActor* Potion = SpawnMeshActor();
             UMaterialInstanceDynamic* Source = MakeOwnInstance(Potion);
             Source->SetScalarParameterValue(TEXT("Emissive"), 3.0f);
             Slot = MeshOf(SpawnMeshActor());
             Instance = Slot->CreateDynamicMaterialInstance(0, Source);
             return Potion;
         },
         [&](bool bFreed) {
             float Emissive = 0;
             EXPECT_EQ(Instance->GetScalarParameterValue(TEXT("Emissive"), Emissive), !bFreed);
             EXPECT_EQ(Instance->HasScalarParameter(TEXT("Emissive")), !bFreed);
             if (bFreed)
             {
                 EXPECT_EQ(PropertyText(Instance, TEXT("Parent")), "None");
             }
         }},
        {"object properties set from their text, as a level sets them",
         [&]() -> AActor* {
             BeginPlayWithoutData();
             AActor* Target = SpawnMeshActor();
             Kept = SpawnMeshActor();
             Holder = Cast<ADestroyTestHolder>(Spawn(ADestroyTestHolder::StaticClass()));
             SetPropertyText(Holder, TEXT("Friend"), Target->GetPathName());
             SetPropertyText(Holder, TEXT("Friends"),
                             TEXT("(") + Target->GetPathName() + TEXT(",") + Kept->GetPathName() + TEXT(",") + Target->GetPathName() + TEXT(")"));
             return Target;
         },
         [&](bool bFreed) {
             if (!bFreed)
                 return;
             EXPECT_EQ(Holder->Friend, nullptr);
             // The list keeps its length: only the entries naming the destroyed actor read None.
             EXPECT_EQ(PropertyText(Holder, TEXT("Friends")), "(None," + PathOf(Kept) + ",None)");
             EXPECT_EQ(Holder->Count, 7);
         }},
        {"native weak references to an actor and to its component",
         [&]() -> AActor* {
             BeginPlayWithoutData();
             AActor* Target = SpawnMeshActor();
             WeakActor = Target;
             WeakComponent = MeshOf(Target);
             return Target;
         },
         [&](bool bFreed) {
             if (!bFreed)
                 return;
             EXPECT_EQ(WeakActor.Get(), nullptr);
             EXPECT_EQ(WeakComponent.Get(), nullptr);
             // An actor made afterwards, perhaps in the same slot, is not taken for the old one.
             SpawnMeshActor();
             EXPECT_FALSE(WeakActor.IsValid());
             EXPECT_FALSE(WeakComponent.IsValid());
         }},
        {"a book's image material taken from another actor before play",
         [&]() -> AActor* {
             AActor* Other = SpawnMeshActor();
             UMaterialInstanceDynamic* Borrowed = MakeOwnInstance(Other);
             Book = Cast<ASpellBook>(Spawn(MakeBookClass()));
             SetPropertyText(Book, TEXT("PotionMaterial"), Borrowed->GetPathName());
             return Other;
         },
         [&](bool bFreed) {
             if (!bFreed)
                 return;
             EXPECT_EQ(PropertyText(Book, TEXT("PotionMaterial")), "None");
             // Play start draws the first page: the potion image has no material to come from.
             StartLevel(BookRecipes);
             EXPECT_EQ(LastTexts().ItemName, "Apple Tonic");
             EXPECT_EQ(ImageMaterial(Book, TEXT("ItemImage")), nullptr);
         }},
        {"a book without a potion material, whose image shows another actor's instance",
         [&]() -> AActor* {
             AActor* Other = SpawnMeshActor();
             UMaterialInstanceDynamic* Borrowed = MakeOwnInstance(Other);
             Book = Cast<ASpellBook>(Spawn(MakeBookClass()));
             SetPropertyText(Book, TEXT("PotionMaterial"), TEXT("None"));
             Part<UStaticMeshComponent>(Book, TEXT("ItemImage"))->SetMaterial(0, Borrowed);
             // With no source of its own, the first drawing takes the instance it finds.
             StartLevel(BookRecipes);
             EXPECT_EQ(Book->ItemImageMaterial, Borrowed);
             return Other;
         },
         [&](bool bFreed) {
             // The page is drawn (the two pages take turns) with or without an image.
             Book->TurnPageRight();
             EXPECT_EQ(LastTexts().ItemName, bFreed ? "Apple Tonic" : "Calm Draught");
             if (bFreed)
             {
                 EXPECT_EQ(Book->ItemImageMaterial, nullptr);
                 EXPECT_EQ(ImageMaterial(Book, TEXT("ItemImage")), nullptr);
             }
         }},
        {"a book whose game state (and with it the inventory) is destroyed",
         [&]() -> AActor* {
             Book = OpenBook(BookRecipes);
             EXPECT_EQ(LastTexts().ItemName, "Apple Tonic");
             return GetGameState();
         },
         [&](bool bFreed) {
             if (!bFreed)
                 return;
             Book->TurnPageRight();
             EXPECT_EQ(LastTexts(), (FPageTexts{"", "", "", "", "", "", ""}));
         }},
        {"a shutter whose day-cycle game mode is destroyed",
         [&]() -> AActor* {
             WriteProjectFile("TestingJSON4", BookRecipes);
             BeginPlay(ATALLYHOPGameMode::StaticClass());
             Shutter = Cast<AMainShutter>(Spawn(AMainShutter::StaticClass(), FVector(0, 0, 10)));
             return World->GetAuthGameMode();
         },
         [&](bool bFreed) {
             if (!bFreed)
                 return;
             EXPECT_FALSE(Shutter->ToggleShutter());
             EXPECT_EQ(Shutter->K2_GetActorLocation(), FVector(0, 0, 10));
         }},
        {"a walking NPC's tree, destroyed with its owner, beside another NPC's",
         [&]() -> AActor* {
             AActor* Doomed = SpawnMeshActor(FVector(100, 200, 50));
             Walker = SpawnMeshActor(FVector(-100, 0, 50));
             for (AActor* NPC : {Doomed, Walker})
             {
                 AddComponent<UCharacterMovementComponent>(NPC);
                 AddComponent<UAI_Controller>(NPC, MakeBrainClass());
             }
             BeginPlayWithoutData();
             // Past the first wait: both are on their way.
             Frames(11, 0.5f);
             return Doomed;
         },
         [&](bool) {
             // The other goes on waiting and walking: put away from every spot of its walk, it
             // is on its way back to one within a round.
             WalkerStart = FVector(5000, 5000, 0);
             Walker->SetActorLocation(WalkerStart);
             Frames(14, 0.5f);
             EXPECT_NE(Walker->K2_GetActorLocation(), WalkerStart);
         }},
        {"the player controller's pawn",
         [&]() -> AActor* {
             Pawn = Cast<APawn>(Spawn(APawn::StaticClass()));
             BeginPlay(nullptr, Pawn);
             return Pawn;
         },
         [&](bool bFreed) {
             if (!bFreed)
                 return;
             EXPECT_EQ(World->GetFirstPlayerController()->GetPawn(), nullptr);
             EXPECT_FALSE(World->PressAction(TEXT("Menu")));
         }},
    };

    for (const FHolderCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        NewWorld();
        AActor* Target = Case.Hold();
        ASSERT_NE(Target, nullptr);
        Target->Destroy();
        Case.Use(false);
        World->CleanupDestroyedActors();
        Case.Use(true);
    }
}

TEST_F(DestroyedTargetTest, OneBatchClearsEveryReferenceToWhatGoesAndNothingElse)
{
    BeginPlayWithoutData();
    AActor* First = SpawnMeshActor();
    AActor* Second = SpawnMeshActor();
    AActor* Kept = SpawnMeshActor();
    auto* Holder = Cast<ADestroyTestHolder>(Spawn(ADestroyTestHolder::StaticClass()));
    // A destroyed holder that names a kept actor, and kept holders that name destroyed actors
    // and their components' material instances.
    auto* DoomedHolder = Cast<ADestroyTestHolder>(Spawn(ADestroyTestHolder::StaticClass()));
    DoomedHolder->Friend = Kept;
    Holder->Friend = Second;
    Holder->Friends = {First, Kept, DoomedHolder, Second};
    UStaticMeshComponent* KeptMesh = MeshOf(Kept);
    UMaterialInstanceDynamic* KeptOwn = MakeOwnInstance(Kept);
    KeptMesh->SetMaterial(0, MakeOwnInstance(First));
    KeptMesh->SetMaterial(1, PotionMaterial);
    KeptMesh->SetMaterial(2, MakeOwnInstance(Second));
    KeptMesh->SetMaterial(3, KeptOwn);

    for (AActor* Actor : {First, Second, static_cast<AActor*>(DoomedHolder)})
        Actor->Destroy();
    World->CleanupDestroyedActors();

    EXPECT_EQ(Holder->Friend, nullptr);
    EXPECT_EQ(PropertyText(Holder, TEXT("Friends")), "(None," + PathOf(Kept) + ",None,None)");
    // Slots of the destroyed actors' instances read None; assets and the kept actor's own
    // instance stay.
    ASSERT_EQ(KeptMesh->OverrideMaterials.Num(), 4);
    EXPECT_EQ(KeptMesh->GetMaterial(0), nullptr);
    EXPECT_EQ(KeptMesh->GetMaterial(1), PotionMaterial);
    EXPECT_EQ(KeptMesh->GetMaterial(2), nullptr);
    EXPECT_EQ(KeptMesh->GetMaterial(3), KeptOwn);
    EXPECT_EQ(KeptOwn->Parent, PotionMaterial);
}
}
