#pragma once
// Components placed in the world: scene, primitive, shape, mesh, text and movement components.
#include "Framework/ActorComponent.h"

class UMaterialInterface;
class UMaterialInstanceDynamic;
class UStaticMesh;

// A component with a place in the world. Attachment composes simply: a child's world location
// is its parent's plus its own relative offset (not rotated), rotations add and scales multiply.
class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent)
public:
    USceneComponent();
    explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector::OneVector;
    bool bVisible = true;

    FVector GetComponentLocation() const;
    FRotator GetComponentRotation() const;
    FVector GetComponentScale() const;
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldRotation(const FRotator& NewRotation);
    void SetWorldScale3D(FVector NewScale);
    void SetRelativeLocation(const FVector& NewLocation) { RelativeLocation = NewLocation; }

    // Attaches to Parent (null detaches); refuses a parent below this component.
    bool SetupAttachment(USceneComponent* Parent);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible; }

    ~USceneComponent() override;

private:
    USceneComponent* AttachParent = nullptr;
    TArray<USceneComponent*> AttachChildren;
};

class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)
public:
    using USceneComponent::USceneComponent;
};

class UShapeComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UShapeComponent, UPrimitiveComponent)
public:
    using UPrimitiveComponent::UPrimitiveComponent;
};

class USphereComponent : public UShapeComponent
{
    DECLARE_CLASS(USphereComponent, UShapeComponent)
public:
    using UShapeComponent::UShapeComponent;
    float SphereRadius = 32.0f;
};

class UMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UMeshComponent, UPrimitiveComponent)
public:
    using UPrimitiveComponent::UPrimitiveComponent;

    // Materials set on the component itself, by element; empty slots fall back to the mesh's.
    TArray<UMaterialInterface*> OverrideMaterials;

    virtual int32 GetNumMaterials() const { return OverrideMaterials.Num(); }
    virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
    virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
    // A dynamic instance of SourceMaterial (or of the element's material) set on the element.
    // Null when there is no element or no material to make it from.
    UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial = nullptr);
    // Sets the value on every material of the component that has the parameter, turning plain
    // materials into dynamic instances as needed; materials without it are left alone.
    void SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue);
    void SetVectorParameterValueOnMaterials(const FName ParameterName, const FVector ParameterValue);
};

class UStaticMeshComponent : public UMeshComponent
{
    DECLARE_CLASS(UStaticMeshComponent, UMeshComponent)
public:
    using UMeshComponent::UMeshComponent;

    UStaticMesh* StaticMesh = nullptr;

    // False when the mesh is already set.
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }
    int32 GetNumMaterials() const override;
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
};

class USkeletalMeshComponent : public UMeshComponent
{
    DECLARE_CLASS(USkeletalMeshComponent, UMeshComponent)
public:
    using UMeshComponent::UMeshComponent;
};

class UTextRenderComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UTextRenderComponent, UPrimitiveComponent)
public:
    using UPrimitiveComponent::UPrimitiveComponent;

    FText Text;
    void SetText(const FText& Value) { Text = Value; }
    void K2_SetText(const FText& Value) { Text = Value; }
};

class UMovementComponent : public UActorComponent
{
    DECLARE_CLASS(UMovementComponent, UActorComponent)
public:
    UMovementComponent();
    explicit UMovementComponent(const FObjectInitializer& ObjectInitializer);
    FVector Velocity;
};

// Moves its owner by Velocity × delta every frame; nothing collides.
class UCharacterMovementComponent : public UMovementComponent
{
    DECLARE_CLASS(UCharacterMovementComponent, UMovementComponent)
public:
    using UMovementComponent::UMovementComponent;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
