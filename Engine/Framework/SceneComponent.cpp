/*
 * Keeps a tree of placed components and works out world transforms from it on demand: only
 * relative values are stored, so moving a parent moves everything below it without any update
 * step. Mesh components add materials on top, where a component's own override wins over the mesh
 * asset's material, and setting a parameter swaps plain materials for dynamic instances held in
 * the override slots. Movement components have no place in the tree; the character one shifts its
 * owning actor on each tick.
 */
#include "Framework/SceneComponent.h"
#include "Framework/Actor.h"
#include "Framework/Assets.h"
#include <algorithm>

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine")
void USceneComponent::RegisterClass(TClassBuilder<USceneComponent>& Class)
{
    Class.Property(TEXT("RelativeLocation"), &USceneComponent::RelativeLocation, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("RelativeRotation"), &USceneComponent::RelativeRotation, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("RelativeScale3D"), &USceneComponent::RelativeScale3D, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("bVisible"), &USceneComponent::bVisible, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Function(TEXT("K2_GetComponentLocation"), &USceneComponent::GetComponentLocation, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("K2_GetComponentRotation"), &USceneComponent::GetComponentRotation, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("K2_GetComponentScale"), &USceneComponent::GetComponentScale, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("SetWorldScale3D"), &USceneComponent::SetWorldScale3D, FUNC_BlueprintCallable, {TEXT("NewScale")})
        .Function(TEXT("SetVisibility"), &USceneComponent::SetVisibility, FUNC_BlueprintCallable,
                  {TEXT("bNewVisibility"), TEXT("bPropagateToChildren")});
}

USceneComponent::USceneComponent() = default;
USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}

// Unlinks both ways, so that neither the parent's child list nor a child's parent pointer is left
// on freed memory. Children are not destroyed: they become roots and keep their relative values,
// which from then on are their world values.
USceneComponent::~USceneComponent()
{
    SetupAttachment(nullptr);
    for (USceneComponent* Child : AttachChildren)
        Child->AttachParent = nullptr;
}

// Recurses up to the root on each call, so the cost grows with depth. With a parent at X 100 and
// an offset of X 10 the result is X 110, whatever the parent's rotation or scale.
FVector USceneComponent::GetComponentLocation() const
{
    return AttachParent ? AttachParent->GetComponentLocation() + RelativeLocation : RelativeLocation;
}

FRotator USceneComponent::GetComponentRotation() const
{
    if (!AttachParent)
        return RelativeRotation;
    const FRotator P = AttachParent->GetComponentRotation();
    // Angles are added one by one and not wrapped here: a parent yaw of 270 plus a relative yaw of
    // 180 gives 450.
    return FRotator(P.Pitch + RelativeRotation.Pitch, P.Yaw + RelativeRotation.Yaw, P.Roll + RelativeRotation.Roll);
}

FVector USceneComponent::GetComponentScale() const
{
    if (!AttachParent)
        return RelativeScale3D;
    const FVector P = AttachParent->GetComponentScale();
    return FVector(P.X * RelativeScale3D.X, P.Y * RelativeScale3D.Y, P.Z * RelativeScale3D.Z);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    // The inverse of GetComponentLocation: only the offset changes, the parent stays where it is,
    // and attached children follow.
    RelativeLocation = AttachParent ? NewLocation - AttachParent->GetComponentLocation() : NewLocation;
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
    if (!AttachParent)
    {
        RelativeRotation = NewRotation;
        return;
    }
    const FRotator P = AttachParent->GetComponentRotation();
    // Undoes the sum made in GetComponentRotation. For a world yaw of 90 under a parent at 270 it
    // stores -180, and adding the parent back gives 90.
    RelativeRotation = FRotator(NewRotation.Pitch - P.Pitch, NewRotation.Yaw - P.Yaw, NewRotation.Roll - P.Roll);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
    if (!AttachParent)
    {
        RelativeScale3D = NewScale;
        return;
    }
    const FVector P = AttachParent->GetComponentScale();
    // A parent axis scaled to zero can't be divided out, and no relative value would reach the
    // wanted scale, so zero is stored there. Otherwise a world scale of 6 under a parent scale of
    // 2 stores 3.
    auto Div = [](float A, float B) { return B != 0 ? A / B : 0.0f; };
    RelativeScale3D = FVector(Div(NewScale.X, P.X), Div(NewScale.Y, P.Y), Div(NewScale.Z, P.Z));
}

// Relative values are left alone, so a change of parent usually moves the component in the world.
bool USceneComponent::SetupAttachment(USceneComponent* Parent)
{
    // Walks from the new parent to the root. Meeting this component, which includes Parent ==
    // this, would close a loop and make the recursive getters run forever. The check comes before
    // any change, so a refusal leaves the old attachment whole.
    for (USceneComponent* P = Parent; P; P = P->AttachParent)
        if (P == this)
            return false;
    // Leaving the old parent before joining the new one keeps a single entry in the child list
    // even when the parent is the same; the component then just moves to the end.
    if (AttachParent)
        AttachParent->AttachChildren.Remove(this);
    AttachParent = Parent;
    if (Parent)
        Parent->AttachChildren.Add(this);
    return true;
}

// Each component stores its own flag and the parent's is not consulted, so without propagation
// children keep their state. With it, the whole subtree is set.
void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
        for (USceneComponent* Child : AttachChildren)
            Child->SetVisibility(bNewVisibility, true);
}

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")
void UPrimitiveComponent::RegisterClass(TClassBuilder<UPrimitiveComponent>& Class) {}

IMPLEMENT_CLASS(UShapeComponent, "/Script/Engine")
void UShapeComponent::RegisterClass(TClassBuilder<UShapeComponent>& Class) { Class.Flags(CLASS_Abstract); }

IMPLEMENT_CLASS(USphereComponent, "/Script/Engine")
void USphereComponent::RegisterClass(TClassBuilder<USphereComponent>& Class)
{
    Class.Property(TEXT("SphereRadius"), &USphereComponent::SphereRadius, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess);
}

// ---- meshes and their materials -------------------------------------------------------------

IMPLEMENT_CLASS(UMeshComponent, "/Script/Engine")
void UMeshComponent::RegisterClass(TClassBuilder<UMeshComponent>& Class)
{
    // GetMaterial and SetMaterial are virtual, so a call through these member pointers reaches the
    // subclass's override.
    Class.Flags(CLASS_Abstract)
        .Property(TEXT("OverrideMaterials"), &UMeshComponent::OverrideMaterials, CPF_EditAnywhere)
        .Function(TEXT("GetMaterial"), &UMeshComponent::GetMaterial, FUNC_BlueprintCallable | FUNC_BlueprintPure, {TEXT("ElementIndex")})
        .Function(TEXT("SetMaterial"), &UMeshComponent::SetMaterial, FUNC_BlueprintCallable, {TEXT("ElementIndex"), TEXT("Material")})
        .Function(TEXT("CreateDynamicMaterialInstance"), &UMeshComponent::CreateDynamicMaterialInstance, FUNC_BlueprintCallable,
                  {TEXT("ElementIndex"), TEXT("SourceMaterial")})
        .Function(TEXT("SetScalarParameterValueOnMaterials"), &UMeshComponent::SetScalarParameterValueOnMaterials,
                  FUNC_BlueprintCallable, {TEXT("ParameterName"), TEXT("ParameterValue")})
        .Function(TEXT("SetVectorParameterValueOnMaterials"), &UMeshComponent::SetVectorParameterValueOnMaterials,
                  FUNC_BlueprintCallable, {TEXT("ParameterName"), TEXT("ParameterValue")});
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
    return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0)
        return;
    // Grows the array just enough: setting element 3 on an empty array makes four slots. It never
    // shrinks, and a null Material clears the override without removing the slot.
    if (OverrideMaterials.Num() <= ElementIndex)
        OverrideMaterials.SetNum(ElementIndex + 1);
    OverrideMaterials[ElementIndex] = Material;
}

UMaterialInstanceDynamic* UMeshComponent::CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial)
{
    if (ElementIndex < 0)
        return nullptr;
    // GetMaterial is virtual, so for a static mesh component this can also find the mesh asset's
    // own material.
    UMaterialInterface* Source = SourceMaterial ? SourceMaterial : GetMaterial(ElementIndex);
    if (!Source)
        return nullptr;
    UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Source);
    // An instance already made for this element is reused when no other source is asked for.
    if (!Instance || SourceMaterial)
        Instance = UMaterialInstanceDynamic::Create(Source, this);
    // Stored as an override even when the source came from the mesh asset, so other components
    // that use the same mesh are not affected.
    SetMaterial(ElementIndex, Instance);
    return Instance;
}

// Every dynamic instance of the component's materials that declare a parameter, made as needed.
template <typename FHas, typename FSet>
static void SetOnMaterialsWith(UMeshComponent& Mesh, FHas&& Has, FSet&& Set)
{
    for (int32 I = 0; I < Mesh.GetNumMaterials(); ++I)
    {
        UMaterialInterface* Material = Mesh.GetMaterial(I);
        if (!Material || !Has(*Material))
            continue;
        UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
        // The first call makes the instance and puts it in the slot; later calls find it there
        // through GetMaterial and only set the value. Two elements sharing one plain material get
        // an instance each.
        Set(Instance ? *Instance : *Mesh.CreateDynamicMaterialInstance(I, Material));
    }
}

void UMeshComponent::SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue)
{
    SetOnMaterialsWith(
        *this, [&](const UMaterialInterface& M) { return M.HasScalarParameter(ParameterName); },
        [&](UMaterialInstanceDynamic& Instance) { Instance.SetScalarParameterValue(ParameterName, ParameterValue); });
}

void UMeshComponent::SetVectorParameterValueOnMaterials(const FName ParameterName, const FVector ParameterValue)
{
    // The script-facing vector has no fourth component, so alpha is fixed at 1: (1, 0.5, 0)
    // becomes (1, 0.5, 0, 1).
    const FLinearColor Value(ParameterValue.X, ParameterValue.Y, ParameterValue.Z, 1.0f);
    SetOnMaterialsWith(
        *this, [&](const UMaterialInterface& M) { return M.HasVectorParameter(ParameterName); },
        [&](UMaterialInstanceDynamic& Instance) { Instance.SetVectorParameterValue(ParameterName, Value); });
}

IMPLEMENT_CLASS(UStaticMeshComponent, "/Script/Engine")
void UStaticMeshComponent::RegisterClass(TClassBuilder<UStaticMeshComponent>& Class)
{
    Class.Property(TEXT("StaticMesh"), &UStaticMeshComponent::StaticMesh, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Function(TEXT("SetStaticMesh"), &UStaticMeshComponent::SetStaticMesh, FUNC_BlueprintCallable, {TEXT("NewMesh")});
}

// Overrides are kept when the mesh changes, so they apply to the same element numbers of the new
// mesh.
bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    if (NewMesh == StaticMesh)
        return false;
    StaticMesh = NewMesh;
    return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
    const int32 MeshMaterials = StaticMesh ? StaticMesh->StaticMaterials.Num() : 0;
    // Overrides may reach past the mesh's elements: a mesh with 2 materials and an override at
    // element 4 gives 5.
    return std::max(MeshMaterials, OverrideMaterials.Num());
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const
{
    // A null override counts as unset and falls through to the mesh. With no mesh, or an index
    // outside both lists, the result is null.
    if (UMaterialInterface* Override = UMeshComponent::GetMaterial(ElementIndex))
        return Override;
    return StaticMesh && StaticMesh->StaticMaterials.IsValidIndex(ElementIndex) ? StaticMesh->StaticMaterials[ElementIndex] : nullptr;
}

IMPLEMENT_CLASS(USkeletalMeshComponent, "/Script/Engine")
void USkeletalMeshComponent::RegisterClass(TClassBuilder<USkeletalMeshComponent>& Class) {}

IMPLEMENT_CLASS(UTextRenderComponent, "/Script/Engine")
void UTextRenderComponent::RegisterClass(TClassBuilder<UTextRenderComponent>& Class)
{
    Class.Property(TEXT("Text"), &UTextRenderComponent::Text, CPF_EditAnywhere | CPF_BlueprintReadOnlyAccess)
        .Function(TEXT("K2_SetText"), &UTextRenderComponent::K2_SetText, FUNC_BlueprintCallable, {TEXT("Value")});
}

// ---- movement -----------------------------------------------------------------------------------

IMPLEMENT_CLASS(UMovementComponent, "/Script/Engine")
void UMovementComponent::RegisterClass(TClassBuilder<UMovementComponent>& Class)
{
    Class.Flags(CLASS_Abstract).Property(TEXT("Velocity"), &UMovementComponent::Velocity, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}

UMovementComponent::UMovementComponent() { PrimaryComponentTick.bCanEverTick = true; }
// Does not delegate to the default constructor, so tick has to be enabled here as well.
UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
}

IMPLEMENT_CLASS(UCharacterMovementComponent, "/Script/Engine")
void UCharacterMovementComponent::RegisterClass(TClassBuilder<UCharacterMovementComponent>& Class) {}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    UMovementComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // Scaling by DeltaTime makes the speed independent of frame rate: 100 units a second over 0.02
    // s moves the actor 2 units. Without an owner there is nothing to move.
    if (AActor* Owner = GetOwner())
        Owner->SetActorLocation(Owner->GetActorLocation() + Velocity * DeltaTime);
}
