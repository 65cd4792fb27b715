// Component lookup by class, the actor's location and rotation, and material parameters.
#include "Framework/Assets.h"
#include "Framework/World.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Gives each test a world of its own to spawn into.
class ComponentFixture : public testing::Test
{
protected:
    void SetUp() override { World = UWorld::CreateWorld(); }
    // The world goes first, because its components may point at meshes and materials that the
    // registry then destroys.
    void TearDown() override
    {
        delete World;
        World = nullptr;
        FAssetRegistry::DestroyAllAssets();
    }

    // A bare actor (no root) holding components of the given classes, in that order.
    AActor* MakeActor(std::initializer_list<UClass*> ComponentClasses)
    {
        // Lookup by class depends on list order, so the components are added exactly in the order
        // given.
        AActor* Actor = World->SpawnActor(AActor::StaticClass());
        for (UClass* Class : ComponentClasses)
            Actor->AddOwnedComponent(NewObject<UActorComponent>(Actor, Class));
        return Actor;
    }

    UWorld* World = nullptr;
};

// The component of the actor's list that GetComponentByClass answers, or -1 for none.
int32 FoundIndex(const AActor* Actor, UActorComponent* Found)
{
    // An index tells two components of the same class apart, which comparing classes could not.
    return Found ? Actor->GetComponents().Find(Found) : -1;
}

// Each row is asked twice, by a direct call and through the reflected function, and both must pick
// the same component.
TEST_F(ComponentFixture, GetComponentByClassGivesTheFirstComponentOfTheClassOrDerived)
{
    UClass* Scene = USceneComponent::StaticClass();
    UClass* Static = UStaticMeshComponent::StaticClass();
    UClass* Skeletal = USkeletalMeshComponent::StaticClass();
    UClass* Sphere = USphereComponent::StaticClass();
    struct FCase
    {
        std::vector<UClass*> Components;
        UClass* Query;
        int32 Expected;
    };
    // In the first row the scene component is no mesh component, so the answer is index 1, the
    // skeletal one; swapping the two meshes again gives 1, now the static one. Two equal
    // components give the earlier, 0. A null query and a class that is no component, such as
    // UStaticMesh, give -1.
    const FCase Cases[] = {
        {{Scene, Skeletal, Static}, UMeshComponent::StaticClass(), 1},
        {{Scene, Static, Skeletal}, UMeshComponent::StaticClass(), 1},
        {{Static, Skeletal}, Skeletal, 1},
        {{Skeletal, Static}, Static, 1},
        {{Sphere, Static}, UPrimitiveComponent::StaticClass(), 0},
        {{Sphere, Static}, UMeshComponent::StaticClass(), 1},
        {{Scene, Static}, UActorComponent::StaticClass(), 0},
        {{Scene, Sphere}, UMeshComponent::StaticClass(), -1},
        {{Static, Static}, Static, 0},
        {{}, UMeshComponent::StaticClass(), -1},
        {{Static}, UTextRenderComponent::StaticClass(), -1},
        {{Static}, nullptr, -1},
        {{Static}, UStaticMesh::StaticClass(), -1},
    };
    // The return property is checked up front because the result is later read from the parameter
    // frame.
    UFunction* Function = AActor::StaticClass()->FindFunctionByName(TEXT("GetComponentByClass"));
    ASSERT_NE(Function, nullptr);
    ASSERT_NE(Function->GetReturnProperty(), nullptr);
    int32 Row = 0;
    for (const FCase& Case : Cases)
    {
        // A new actor per row keeps components from piling up. The loop repeats MakeActor, whose
        // initializer_list parameter cannot take the row's vector.
        AActor* Actor = World->SpawnActor(AActor::StaticClass());
        for (UClass* Class : Case.Components)
            Actor->AddOwnedComponent(NewObject<UActorComponent>(Actor, Class));
        EXPECT_EQ(FoundIndex(Actor, Actor->GetComponentByClass(Case.Query)), Case.Expected) << "row " << Row;

        // The same through reflection, as a script calls it with a class reference.
        FParamFrame Frame(Function);
        // The argument goes into slot 0 before ProcessEvent, and the result is read from the same
        // frame afterwards.
        Frame.Param<TSubclassOf<UActorComponent>>(0) = Case.Query;
        Actor->ProcessEvent(Function, Frame.Data());
        EXPECT_EQ(FoundIndex(Actor, Frame.ReturnValue<UActorComponent*>()), Case.Expected) << "row " << Row;
        ++Row;
    }
}

// Runs the four combinations of root or no root with direct or reflected call. The setters' return
// value must say whether the actor has a root to move.
TEST_F(ComponentFixture, LocationSetterMovesOnlyActorsWithARootComponent)
{
    struct FCase
    {
        bool bWithRoot;
        bool bThroughScript;
    };
    const FVector Target(10, -20, 140);
    UFunction* Setter = AActor::StaticClass()->FindFunctionByName(TEXT("K2_SetActorLocation"));
    ASSERT_NE(Setter, nullptr);
    for (const FCase Case : {FCase{true, false}, FCase{true, true}, FCase{false, false}, FCase{false, true}})
    {
        const FVector Start(1, 2, 3);
        const FRotator Turn(10, 20, 30);
        // AStaticMeshActor brings a root component and a plain AActor does not; the assertion
        // below guards that assumption, on which the expectations rest.
        AActor* Actor = Case.bWithRoot ? World->SpawnActor(AStaticMeshActor::StaticClass(), &Start, &Turn)
                                       : World->SpawnActor(AActor::StaticClass(), &Start, &Turn);
        ASSERT_NE(Actor, nullptr);
        ASSERT_EQ(Actor->GetRootComponent() != nullptr, Case.bWithRoot);
        // A spawn places only an actor that has a root; without one it stays at the origin.
        EXPECT_EQ(Actor->K2_GetActorLocation(), Case.bWithRoot ? Start : FVector::ZeroVector);
        EXPECT_EQ(Actor->K2_GetActorRotation(), Case.bWithRoot ? Turn : FRotator::ZeroRotator);

        bool bMoved = false;
        if (Case.bThroughScript)
        {
            FParamFrame Frame(Setter);
            // Only the location is filled in; the function's other parameters stay as the frame
            // set them up.
            Frame.Param<FVector>(0) = Target;
            Actor->ProcessEvent(Setter, Frame.Data());
            bMoved = Frame.ReturnValue<bool>();
        }
        else
        {
            FHitResult Hit;
            bMoved = Actor->K2_SetActorLocation(Target, false, Hit, false);
            // Moving without a sweep must not report a blocking hit.
            EXPECT_FALSE(Hit.bBlockingHit);
        }
        EXPECT_EQ(bMoved, Case.bWithRoot);
        // A rootless actor has nowhere to keep a position, so it reads as the origin, neither
        // Start nor Target.
        EXPECT_EQ(Actor->K2_GetActorLocation(), Case.bWithRoot ? Target : FVector::ZeroVector);
        EXPECT_EQ(Actor->K2_SetActorRotation(FRotator(0, 90, 0), false), Case.bWithRoot);
        EXPECT_EQ(Actor->K2_GetActorRotation(), Case.bWithRoot ? FRotator(0, 90, 0) : FRotator::ZeroRotator);
    }
}

// The reflected getters must write a result even when there is no root to read from.
TEST_F(ComponentFixture, ScriptGettersOfARootlessActorGiveTheOriginAndNoRotation)
{
    // A movement component is no scene component, so the actor stays without a root.
    AActor* Actor = MakeActor({UCharacterMovementComponent::StaticClass()});
    ASSERT_EQ(Actor->GetRootComponent(), nullptr);
    UFunction* GetLocation = Actor->FindFunction(TEXT("K2_GetActorLocation"));
    UFunction* GetRotation = Actor->FindFunction(TEXT("K2_GetActorRotation"));
    ASSERT_NE(GetLocation, nullptr);
    ASSERT_NE(GetRotation, nullptr);
    FParamFrame Location(GetLocation);
    // Filled with a value the getter should never give, so that zero afterwards proves the call
    // wrote it and was not just an untouched frame.
    Location.ReturnValue<FVector>() = FVector(9, 9, 9);
    Actor->ProcessEvent(GetLocation, Location.Data());
    EXPECT_EQ(Location.ReturnValue<FVector>(), FVector::ZeroVector);
    FParamFrame Rotation(GetRotation);
    Rotation.ReturnValue<FRotator>() = FRotator(9, 9, 9);
    Actor->ProcessEvent(GetRotation, Rotation.Data());
    EXPECT_EQ(Rotation.ReturnValue<FRotator>(), FRotator::ZeroRotator);
}

// Builds the chain Root, Child, Grandchild, then checks how visibility and location pass down it.
TEST_F(ComponentFixture, VisibilityReachesChildrenOnlyWhenAskedTo)
{
    auto* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass()));
    USceneComponent* Root = Actor->GetStaticMeshComponent();
    auto* Child = NewObject<UStaticMeshComponent>(Actor, nullptr, FName(TEXT("Child")));
    auto* Grandchild = NewObject<UTextRenderComponent>(Actor, nullptr, FName(TEXT("Grandchild")));
    Actor->AddOwnedComponent(Child);
    Actor->AddOwnedComponent(Grandchild);
    ASSERT_TRUE(Child->SetupAttachment(Root));
    ASSERT_TRUE(Grandchild->SetupAttachment(Child));
    // Grandchild already hangs below Root, so this attachment would close a ring and must be
    // refused.
    EXPECT_FALSE(Root->SetupAttachment(Grandchild)) << "no attachment loops";

    // The second argument asks for children to be included. Without it Child still reports visible
    // under a hidden Root, so IsVisible answers for the component alone, not for its parents.
    Root->SetVisibility(false, false);
    EXPECT_FALSE(Root->IsVisible());
    EXPECT_TRUE(Child->IsVisible());
    EXPECT_TRUE(Grandchild->IsVisible());
    // Root is hidden already, so the call must still pass the value down although nothing changes
    // on Root itself.
    Root->SetVisibility(false, true);
    EXPECT_FALSE(Child->IsVisible());
    EXPECT_FALSE(Grandchild->IsVisible());
    // Child can be shown again under its hidden parent, and Grandchild keeps the value it was
    // given before.
    Child->SetVisibility(true, false);
    EXPECT_TRUE(Child->IsVisible());
    EXPECT_FALSE(Grandchild->IsVisible());

    // Children follow their parent's location.
    Actor->SetActorLocation(FVector(0, 0, 100));
    // This leaves Child 10 units along X from the root. Raising the actor from 100 to 200 keeps
    // that offset, giving (10, 0, 200), and Grandchild, never placed itself, follows Child.
    Child->SetWorldLocation(FVector(10, 0, 100));
    Actor->SetActorLocation(FVector(0, 0, 200));
    EXPECT_EQ(Child->GetComponentLocation(), FVector(10, 0, 200));
    EXPECT_EQ(Grandchild->GetComponentLocation(), FVector(10, 0, 200));
}

// ---- materials ------------------------------------------------------------------------------

class MaterialFixture : public ComponentFixture
{
protected:
    // A material has a parameter only if it is added here. The defaults, black and 0.5, differ
    // from the values the tests set, so a write to the shared asset would show.
    UMaterial* MakeMaterial(const TCHAR* Path, bool bColor, bool bEmissive)
    {
        auto* Material = Cast<UMaterial>(FAssetRegistry::CreateAsset(UMaterial::StaticClass(), Path));
        if (bColor)
            Material->VectorParameters.Add(TEXT("Color"), FLinearColor(0, 0, 0, 1));
        if (bEmissive)
            Material->ScalarParameters.Add(TEXT("Emissive"), 0.5f);
        return Material;
    }

    // Starts from -1, which no test sets; getting -1 back means the material has no such parameter
    // and the getter left the output alone.
    static FLinearColor ColorOf(const UMaterialInterface* Material)
    {
        FLinearColor Out(-1, -1, -1, -1);
        Material->GetVectorParameterValue(TEXT("Color"), Out);
        return Out;
    }
    static float EmissiveOf(const UMaterialInterface* Material)
    {
        float Out = -1;
        Material->GetScalarParameterValue(TEXT("Emissive"), Out);
        return Out;
    }
};

// Setting a parameter on a component must give each element that has it a dynamic instance, and
// leave the other elements and the shared assets as they were.
TEST_F(MaterialFixture, ParametersReachEveryMaterialThatHasThemAndNoOther)
{
    UMaterial* Both = MakeMaterial(TEXT("/Game/M/Both.Both"), true, true);
    UMaterial* Plain = MakeMaterial(TEXT("/Game/M/Plain.Plain"), false, false);
    UMaterial* ColorOnly = MakeMaterial(TEXT("/Game/M/ColorOnly.ColorOnly"), true, false);
    UMaterial* Override = MakeMaterial(TEXT("/Game/M/Override.Override"), true, true);
    auto* Mesh = Cast<UStaticMesh>(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/M/Pot.Pot")));
    // Both fills slots 0 and 3 so that two elements start from one shared material; slot 3 is then
    // overridden on the component.
    Mesh->StaticMaterials = {Both, Plain, ColorOnly, Both};

    auto* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass()));
    UStaticMeshComponent* Component = Actor->GetStaticMeshComponent();
    ASSERT_TRUE(Component->SetStaticMesh(Mesh));
    // Element 3 is overridden on the component; element 4 exists only as an override.
    Component->SetMaterial(3, Override);
    Component->SetMaterial(4, Plain);
    // The mesh supplies four elements and the override at index 4 extends the count to five.
    ASSERT_EQ(Component->GetNumMaterials(), 5);

    Component->SetVectorParameterValueOnMaterials(TEXT("Color"), FVector(1, 0.5f, 0.25f));
    Component->SetScalarParameterValueOnMaterials(TEXT("Emissive"), 3.0f);

    struct FExpect
    {
        UMaterialInterface* Parent;  // null: the element keeps its plain material
        bool bColor;
        bool bEmissive;
    };
    // Element 2, for example, gets an instance from the colour call, but its parent has no
    // Emissive, so the scalar call skips it and reading Emissive gives -1.
    const FExpect Elements[] = {{Both, true, true}, {nullptr, false, false}, {ColorOnly, true, false},
                                {Override, true, true}, {nullptr, false, false}};
    // Elements that keep Plain are not added, so positions 0, 1 and 2 here stand for elements 0, 2
    // and 3.
    TArray<UMaterialInstanceDynamic*> Instances;
    for (int32 I = 0; I < 5; ++I)
    {
        const FExpect& E = Elements[I];
        UMaterialInterface* Material = Component->GetMaterial(I);
        auto* Instance = Cast<UMaterialInstanceDynamic>(Material);
        if (!E.Parent)
        {
            EXPECT_EQ(Material, Plain) << "element " << I;
            continue;
        }
        ASSERT_NE(Instance, nullptr) << "element " << I;
        // Both setters have run by now, so the parent being the original material also shows that
        // the second did not stack an instance on the first one's.
        EXPECT_EQ(Instance->Parent, E.Parent) << "element " << I;
        EXPECT_EQ(Instance->GetOuter(), Component) << "element " << I;
        EXPECT_EQ(ColorOf(Instance), FLinearColor(1, 0.5f, 0.25f, 1)) << "element " << I;
        EXPECT_EQ(EmissiveOf(Instance), E.bEmissive ? 3.0f : -1.0f) << "element " << I;
        EXPECT_FALSE(Instances.Contains(Instance)) << "each element has an instance of its own";
        Instances.Add(Instance);
    }
    // The shared assets are untouched: other components using them see their defaults.
    EXPECT_EQ(Mesh->StaticMaterials[0], Both);
    // The override for element 3 belongs to the component and must not be written into the mesh.
    EXPECT_EQ(Mesh->StaticMaterials[3], Both);
    EXPECT_EQ(ColorOf(Both), FLinearColor(0, 0, 0, 1));
    EXPECT_EQ(EmissiveOf(Both), 0.5f);

    // A second value reuses the instances made by the first.
    Component->SetScalarParameterValueOnMaterials(TEXT("Emissive"), 7.0f);
    EXPECT_EQ(Component->GetMaterial(0), Instances[0]);
    EXPECT_EQ(EmissiveOf(Instances[0]), 7.0f);
    // Position 2 is element 3, the instance made from Override.
    EXPECT_EQ(EmissiveOf(Instances[2]), 7.0f);
    // A parameter no material has changes nothing.
    Component->SetScalarParameterValueOnMaterials(TEXT("Glow"), 1.0f);
    // Plain must still be there itself: a setter that makes an instance before checking for the
    // parameter would fail here.
    EXPECT_EQ(Component->GetMaterial(1), Plain);
    EXPECT_EQ(Component->GetMaterial(4), Plain);
}

TEST_F(MaterialFixture, CreateDynamicMaterialInstanceSetsANewInstanceOnTheElement)
{
    UMaterial* Source = MakeMaterial(TEXT("/Game/M/Page.Page"), true, true);
    UMaterial* Other = MakeMaterial(TEXT("/Game/M/Other.Other"), true, false);
    auto* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass()));
    UStaticMeshComponent* Component = Actor->GetStaticMeshComponent();

    // No element and no source: nothing to make an instance from.
    EXPECT_EQ(Component->CreateDynamicMaterialInstance(0), nullptr);
    // A negative index is refused even with a source to build from.
    EXPECT_EQ(Component->CreateDynamicMaterialInstance(-1, Source), nullptr);

    // The element does not exist yet; naming a source is enough to create it.
    UMaterialInstanceDynamic* First = Component->CreateDynamicMaterialInstance(0, Source);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->Parent, Source);
    EXPECT_EQ(Component->GetMaterial(0), First);
    First->SetScalarParameterValue(TEXT("Emissive"), 2.0f);
    First->SetVectorParameterValue(TEXT("Color"), FLinearColor(1, 1, 0, 1));
    // Setting a name that the parent lacks must not add it: the getter below still returns false.
    First->SetScalarParameterValue(TEXT("Undeclared"), 9.0f);
    EXPECT_EQ(EmissiveOf(First), 2.0f);
    EXPECT_EQ(ColorOf(First), FLinearColor(1, 1, 0, 1));
    float Undeclared = -1;
    EXPECT_FALSE(First->GetScalarParameterValue(TEXT("Undeclared"), Undeclared));
    // Values set on the instance stay there, so the source keeps its default.
    EXPECT_EQ(EmissiveOf(Source), 0.5f);

    // Element 0 is taken again by the instance the book keeps assigning.
    Component->SetMaterial(0, First);
    // An instance assigned by hand is kept as it is, not wrapped in another.
    EXPECT_EQ(Component->GetMaterial(0), First);

    // Without a source, the element's own material is the parent.
    Component->SetMaterial(2, Other);
    // The element's material is read as the parent before the new instance takes its place.
    UMaterialInstanceDynamic* Second = Component->CreateDynamicMaterialInstance(2);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->Parent, Other);
    EXPECT_NE(Second, First);
    EXPECT_EQ(Component->GetMaterial(2), Second);
    // Filling elements 0 and 2 leaves a gap that reads as null.
    EXPECT_EQ(Component->GetMaterial(1), nullptr);
}
}
