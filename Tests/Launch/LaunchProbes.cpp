/*
 * Registers the probe classes with the reflection system, so that content text can name them and
 * their properties. The strings given here are the names a level file must use, and the flags
 * decide what it may set: LevelTest expects Limit to be refused as defaults only, Seen as visible
 * only and Hidden as not editable. Changing a name or flag therefore changes those expected lines.
 */
#include "LaunchProbes.h"

IMPLEMENT_CLASS(AProbeActor, "/Script/LaunchTest")
void AProbeActor::RegisterClass(TClassBuilder<AProbeActor>& Class)
{
    Class.Property(TEXT("Count"), &AProbeActor::Count, CPF_EditAnywhere)
        .Property(TEXT("Limit"), &AProbeActor::Limit, CPF_EditDefaultsOnly)
        .Property(TEXT("Seen"), &AProbeActor::Seen, CPF_VisibleAnywhere)
        .Property(TEXT("Hidden"), &AProbeActor::Hidden, CPF_BlueprintReadWrite)
        .Property(TEXT("Label"), &AProbeActor::Label, CPF_EditAnywhere)
        .Function(TEXT("Nudge"), &AProbeActor::Nudge, FUNC_BlueprintCallable)
        .ImplementableEvent<int32(const FString&, int32)>(TEXT("Weigh"), FUNC_BlueprintCallable, {TEXT("Word"), TEXT("Times")});
}

// Passes the current initializer on by hand, since this constructor takes none itself.
AProbeActor::AProbeActor() : AActor(FObjectInitializer::Get()) {}

IMPLEMENT_CLASS(UProbeComponent, "/Script/LaunchTest")
void UProbeComponent::RegisterClass(TClassBuilder<UProbeComponent>& Class)
{
    Class.Property(TEXT("Size"), &UProbeComponent::Size, CPF_EditAnywhere)
        .Property(TEXT("Grade"), &UProbeComponent::Grade, CPF_EditDefaultsOnly);
}

IMPLEMENT_CLASS(UProbeThing, "/Script/LaunchTest")
void UProbeThing::RegisterClass(TClassBuilder<UProbeThing>& Class)
{
    Class.ImplementableEvent<void()>(TEXT("Ping"), FUNC_BlueprintCallable);
}

// The abstract flag is what makes the level reader refuse [Actor A] with Class=ProbeAbstract.
IMPLEMENT_CLASS(AProbeAbstract, "/Script/LaunchTest")
void AProbeAbstract::RegisterClass(TClassBuilder<AProbeAbstract>& Class) { Class.Flags(CLASS_Abstract); }

AProbeAbstract::AProbeAbstract() : AActor(FObjectInitializer::Get()) {}
