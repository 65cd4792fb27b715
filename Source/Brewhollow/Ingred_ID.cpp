/*
 * Exposes an ingredient's identity to script graphs. The preparation flags are registered as
 * properties, whereas Name and Color are not and are reached by scripts through the get and set
 * functions.
 */
#include "Brewhollow/Ingred_ID.h"

IMPLEMENT_CLASS(UIngred_ID, "/Script/Brewhollow")
void UIngred_ID::RegisterClass(TClassBuilder<UIngred_ID>& Class)
{
    // Editable on class defaults only and without a setter, unlike the two flags below, which
    // graphs may write.
    Class.Property(TEXT("MortarAndPestle"), &UIngred_ID::MortarAndPestle, CPF_EditDefaultsOnly)
        .Property(TEXT("Mashable"), &UIngred_ID::Mashable, CPF_VisibleAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("Sliceable"), &UIngred_ID::Sliceable, CPF_VisibleAnywhere | CPF_BlueprintReadWrite)
        .Function(TEXT("GetColor"), &UIngred_ID::GetColor, FUNC_BlueprintCallable | FUNC_Final)
        .Function(TEXT("GetMortarPestle"), &UIngred_ID::GetMortarPestle, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Final)
        .Function(TEXT("GetName"), &UIngred_ID::GetName, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Final)
        .Function(TEXT("SetColor"), &UIngred_ID::SetColor, FUNC_BlueprintCallable | FUNC_Final, {TEXT("new_color")})
        .Function(TEXT("SetName"), &UIngred_ID::SetName, FUNC_BlueprintCallable | FUNC_Final, {TEXT("new_name")});
}

UIngred_ID::UIngred_ID() : UActorComponent(FObjectInitializer::Get()) { PrimaryComponentTick.bCanEverTick = true; }

// Returns a reference to the member, so a caller holding it sees later SetColor calls and must not
// outlive the component.
const FLinearColor& UIngred_ID::GetColor() { return Color; }

bool UIngred_ID::GetMortarPestle() const { return MortarAndPestle; }

FString UIngred_ID::GetName() const { return Name; }

void UIngred_ID::SetColor(const FLinearColor& new_color) { Color = new_color; }

// The parameter is already the function's own copy, so its buffer is moved into Name instead of
// copied again.
void UIngred_ID::SetName(FString new_name) { Name = std::move(new_name); }
