#include "Brewhollow/Pestle.h"
#include "Brewhollow/Ingred_ID.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "Framework/Assets.h"
#include "Framework/World.h"

namespace
{
// The powder mesh's path is the meshes folder followed directly by the asset's name.
const FString MeshesPathPrefix = TEXT("StaticMesh'/Game/Art/Meshes/");
const FString PowderMeshAsset = TEXT("ZErevPotion.ZErevPotion'");

struct FPowderMesh
{
    bool bTried = false;
    bool bFound = false;
    // Weak: the asset registry owns the mesh, and an engine torn down and started again in
    // the same process (tests, the fuzzer) frees it.
    TWeakObjectPtr<UStaticMesh> Mesh;
};
FPowderMesh& PowderMesh()
{
    static FPowderMesh Cached;
    return Cached;
}

// Loaded the first time any pestle makes powder; a missing asset is not looked for again. A
// mesh that was loaded and has since been freed with its registry is loaded again.
UStaticMesh* GetPowderMesh()
{
    FPowderMesh& Cached = PowderMesh();
    if (!Cached.bTried || (Cached.bFound && !Cached.Mesh.IsValid()))
    {
        Cached.bTried = true;
        const FString Path = MeshesPathPrefix + PowderMeshAsset;
        Cached.Mesh = Cast<UStaticMesh>(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, *Path));
        Cached.bFound = Cached.Mesh.IsValid();
    }
    return Cached.Mesh.Get();
}
}

IMPLEMENT_CLASS(UPestle, "/Script/Brewhollow")
void UPestle::RegisterClass(TClassBuilder<UPestle>& Class)
{
    Class.Implements<UStirringInterface, IStirringInterface>()
        .Implements<UPlayerInteract_IFace, IPlayerInteract_IFace>()
        .Property(TEXT("PowderSubclass"), &UPestle::PowderSubclass, CPF_EditDefaultsOnly)
        .Function(TEXT("AddToPestle"), &UPestle::AddToPestle, FUNC_BlueprintCallable | FUNC_Final, {TEXT("Ingred")})
        .NativeEvent(TEXT("BeginInteract"), &UPestle::BeginInteract_Implementation, FUNC_BlueprintCallable,
                     {TEXT("state"), TEXT("interacting_with")})
        .NativeEvent(TEXT("TaskComplete"), &UPestle::TaskComplete_Implementation, FUNC_BlueprintCallable);
}

UPestle::UPestle() : UActorComponent(FObjectInitializer::Get()) { PrimaryComponentTick.bCanEverTick = false; }

bool UPestle::AddToPestle(const UIngred_ID* Ingred) { return false; }

bool UPestle::BeginInteract_Implementation(ECtrlrState state, USceneComponent* interacting_with)
{
    if (!PowderReady)
        return true;

    const AActor* Owner = GetOwner();
    const FVector Location = Owner ? Owner->K2_GetActorLocation() : FVector::ZeroVector;
    const FRotator Rotation = Owner ? Owner->K2_GetActorRotation() : FRotator::ZeroRotator;

    UClass* PowderClass = PowderSubclass.Get();
    UWorld* World = GetWorld();
    AStaticMeshActor* Powder =
        PowderClass && World ? Cast<AStaticMeshActor>(World->SpawnActor(PowderClass, &Location, &Rotation)) : nullptr;

    UStaticMesh* Mesh = GetPowderMesh();
    if (Powder && Mesh && Powder->GetStaticMeshComponent())
        Powder->GetStaticMeshComponent()->SetStaticMesh(Mesh);

    if (Powder && Powder->GetNativeInterfaceAddress(UPlayerInteract_IFace::StaticClass()))
        IPlayerInteract_IFace::Execute_BeginInteract(Powder, state, interacting_with);

    PowderReady = false;
    return true;
}

int32 UPestle::TaskComplete_Implementation()
{
    PowderReady = true;
    return 0;
}

void UPestle::ResetPowderMeshForTests() { PowderMesh() = FPowderMesh(); }
