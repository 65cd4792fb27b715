/*
 * Registers the potion actor, its two enums and its script-facing members for reflection, and
 * keeps the recipe name that SetName stores and GetName returns.
 */
#include "Brewhollow/Potion_cpp.h"

IMPLEMENT_ENUM(RColor, "/Script/Brewhollow", TEXT("RC_UNDEF"), TEXT("RC_RED"), TEXT("RC_GREEN"), TEXT("RC_BLUE"),
               TEXT("RC_MAX"))
IMPLEMENT_ENUM(RBottleShape, "/Script/Brewhollow", TEXT("RB_UNDEF"), TEXT("RB_Shape1"), TEXT("RB_Shape2"),
               TEXT("RB_Shape3"), TEXT("RB_Shape4"), TEXT("RB_MAX"))

IMPLEMENT_CLASS(APotion_cpp, "/Script/Brewhollow")
void APotion_cpp::RegisterClass(TClassBuilder<APotion_cpp>& Class)
{
    // PotionName is not registered as a property, so these registrations offer it to scripts
    // through the two functions alone.
    Class.Property(TEXT("MeshArray"), &APotion_cpp::MeshArray, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("TextureArray"), &APotion_cpp::TextureArray, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Function(TEXT("GetName"), &APotion_cpp::GetName, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Final)
        .Function(TEXT("SetName"), &APotion_cpp::SetName, FUNC_BlueprintCallable | FUNC_Final, {TEXT("Name")});
}

APotion_cpp::APotion_cpp() : AStaticMeshActor(FObjectInitializer::Get()) { PrimaryActorTick.bCanEverTick = true; }

FString APotion_cpp::GetName() const { return PotionName; }

// Name is only read, although the reference would allow writing to it.
void APotion_cpp::SetName(FString& Name) { PotionName = Name; }
