// Reflection as the game and content use it: classes, properties and functions with their flags,
// enums, interface events and their lookup, the native-implementation test, object iteration and
// the text form of every property type.
#include "Framework/Assets.h"
#include "Framework/World.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using testing::ElementsAre;

// No maximum entry is declared, so the enum test expects a third name, EProbeMood::EProbeMood_MAX,
// with value 2 after PM_Calm (0) and PM_Cross (1).
enum class EProbeMood : uint8 { PM_Calm, PM_Cross };
// The last entry already ends in _MAX, so nothing may be added to it: the enum test expects
// exactly three names and a maximum value of 2.
enum class EProbeLevel : uint8 { PL_Low, PL_High, PL_MAX };
// The smallest case: one entry without a prefix, which gives two names once the maximum is
// generated, EProbeSingle::Only (0) and EProbeSingle::EProbeSingle_MAX (1).
enum class EProbeSingle : uint8 { Only };
DECLARE_ENUM(EProbeMood)
DECLARE_ENUM(EProbeLevel)
DECLARE_ENUM(EProbeSingle)
IMPLEMENT_ENUM(EProbeMood, "/Script/EngineRulesTest", TEXT("PM_Calm"), TEXT("PM_Cross"))
IMPLEMENT_ENUM(EProbeLevel, "/Script/EngineRulesTest", TEXT("PL_Low"), TEXT("PL_High"), TEXT("PL_MAX"))
IMPLEMENT_ENUM(EProbeSingle, "/Script/EngineRulesTest", TEXT("Only"))

// ---- interfaces ------------------------------------------------------------------------------

class UProbeSignal : public UInterface
{
    DECLARE_CLASS(UProbeSignal, UInterface)
};
// The C++ half of the interface. UProbeSignal carries the reflected events, while implementers
// derive from this class, so raising "Signal" on a native implementer ends in a virtual call to
// its override.
class IProbeSignal
{
public:
    virtual ~IProbeSignal() = default;
    // Pure virtual, so each class that derives from IProbeSignal must supply a body before objects
    // of it can be made. The bodies below return different numbers, which lets a test tell from
    // the result which one ran.
    virtual int32 Signal_Implementation() = 0;
};
IMPLEMENT_CLASS(UProbeSignal, "/Script/EngineRulesTest")
void UProbeSignal::RegisterClass(TClassBuilder<UProbeSignal>& Class)
{
    // CLASS_Interface is not named here, yet the class test expects it on the finished class
    // beside these two. "Signal" is bound to a native body; "Ping" has only a signature, taken
    // from the template argument, and so needs its parameter name given separately.
    Class.Flags(CLASS_Abstract | CLASS_MinimalAPI)
        .InterfaceNativeEvent(TEXT("Signal"), &IProbeSignal::Signal_Implementation, FUNC_BlueprintCallable)
        .ImplementableEvent<bool(int32)>(TEXT("Ping"), FUNC_BlueprintCallable, {TEXT("Times")});
}

// Exists to collide: its event has the same name and return type as UProbeSharedParent's function,
// so that a class reaching both shows which one the lookup prefers.
class UProbeRival : public UInterface
{
    DECLARE_CLASS(UProbeRival, UInterface)
};
class IProbeRival
{
public:
    // There is no method for "Shared" on the C++ side. The event has no native body, and raising
    // it leaves the return slot as it was.
    virtual ~IProbeRival() = default;
};
IMPLEMENT_CLASS(UProbeRival, "/Script/EngineRulesTest")
void UProbeRival::RegisterClass(TClassBuilder<UProbeRival>& Class)
{
    // Declared as an implementable event, without a function pointer. The lookup test depends on
    // this: 0 from an untouched slot means this event was found, 10 means the parent's function
    // was.
    Class.ImplementableEvent<int32()>(TEXT("Shared"), FUNC_BlueprintCallable);
}

// Implements the signal natively and also declares its own event under the same name.
class UProbeSignalOwn : public UObject, public IProbeSignal
{
    DECLARE_CLASS(UProbeSignalOwn, UObject)
public:
    using UObject::UObject;
    // The result 1 marks the class's own function. If lookup went to the interface first, raising
    // "Signal" would give the 2 of Signal_Implementation instead.
    int32 OwnSignal() { return 1; }
    // Needed because the interface method is pure virtual, but not the body that "Signal" is
    // expected to reach on this class.
    int32 Signal_Implementation() override { return 2; }
};
IMPLEMENT_CLASS(UProbeSignalOwn, "/Script/EngineRulesTest")
void UProbeSignalOwn::RegisterClass(TClassBuilder<UProbeSignalOwn>& Class)
{
    // The class lists the interface and then registers a function under the event's name. It is
    // the one function registered here, and the lookup test fetches it as GetOwnFunctions()[0], so
    // registering another before it would make that test compare the wrong function.
    Class.Implements<UProbeSignal, IProbeSignal>().NativeEvent(TEXT("Signal"), &UProbeSignalOwn::OwnSignal, FUNC_BlueprintCallable);
}

// Implements the signal natively and nothing else.
class UProbeSignalPlain : public UObject, public IProbeSignal
{
    DECLARE_CLASS(UProbeSignalPlain, UObject)
public:
    using UObject::UObject;
    // Reached through the interface's event, since this class registers no function named "Signal"
    // itself. The value 3 is also what derived classes give until a script body replaces it.
    int32 Signal_Implementation() override { return 3; }
};
IMPLEMENT_CLASS(UProbeSignalPlain, "/Script/EngineRulesTest")
void UProbeSignalPlain::RegisterClass(TClassBuilder<UProbeSignalPlain>& Class) { Class.Implements<UProbeSignal, IProbeSignal>(); }

// Adds nothing of its own, so that the interface, its native address and the event must all be
// found through the parent class.
class UProbeSignalHeir : public UProbeSignalPlain
{
    DECLARE_CLASS(UProbeSignalHeir, UProbeSignalPlain)
public:
    using UProbeSignalPlain::UProbeSignalPlain;
};
IMPLEMENT_CLASS(UProbeSignalHeir, "/Script/EngineRulesTest")
void UProbeSignalHeir::RegisterClass(TClassBuilder<UProbeSignalHeir>& Class) {}

// Supplies an ordinary function, not an event, under the name that UProbeRival uses for its event.
class UProbeSharedParent : public UObject
{
    DECLARE_CLASS(UProbeSharedParent, UObject)
public:
    using UObject::UObject;
    // Any value other than 0 would do: the rival event leaves its slot at 0, so 10 can come only
    // from this body.
    int32 Shared() { return 10; }
};
IMPLEMENT_CLASS(UProbeSharedParent, "/Script/EngineRulesTest")
void UProbeSharedParent::RegisterClass(TClassBuilder<UProbeSharedParent>& Class)
{
    Class.Function(TEXT("Shared"), &UProbeSharedParent::Shared, FUNC_BlueprintCallable);
}

// Lists an interface whose event has the name of a parent's function.
class UProbeSharedChild : public UProbeSharedParent, public IProbeRival
{
    DECLARE_CLASS(UProbeSharedChild, UProbeSharedParent)
public:
    using UProbeSharedParent::UProbeSharedParent;
};
IMPLEMENT_CLASS(UProbeSharedChild, "/Script/EngineRulesTest")
void UProbeSharedChild::RegisterClass(TClassBuilder<UProbeSharedChild>& Class) { Class.Implements<UProbeRival, IProbeRival>(); }

// A class with no functions, properties or interfaces. It is the negative case for lookups and the
// base for script classes that get the interface purely from script, and it is also the class that
// a TSubclassOf<UProbeRecord> must refuse.
class UProbeBare : public UObject
{
    DECLARE_CLASS(UProbeBare, UObject)
public:
    using UObject::UObject;
};
IMPLEMENT_CLASS(UProbeBare, "/Script/EngineRulesTest")
void UProbeBare::RegisterClass(TClassBuilder<UProbeBare>& Class) {}

// ---- a class with a property of every type -----------------------------------------------------

class UProbeRecord : public UObject
{
    DECLARE_CLASS(UProbeRecord, UObject)
public:
    using UObject::UObject;
    // Each registered field below has an entry in RegisterClass under the same name, and the text
    // tests reach it through that name. The initial values matter too: a new record has Count 0
    // and a null Target, which later tests compare against.
    bool bFlag = false;
    uint8 Small = 0;
    int32 Count = 0;
    float Ratio = 0;
    double Precise = 0;
    FString Label;
    FName Tag;
    FText Caption;
    FVector Where;
    FRotator Facing;
    FLinearColor Tint;
    EProbeMood Mood = EProbeMood::PM_Calm;
    UObject* Target = nullptr;
    UStaticMesh* Mesh = nullptr;
    // Restricted to UProbeRecord and classes derived from it. "ProbeRecordChild" and
    // "BP_ProbeKind" are accepted as text, while "ProbeBare" names a real class but is refused.
    TSubclassOf<UProbeRecord> Kind;
    TArray<FString> Names;
    TArray<int32> Numbers;
    TArray<FVector> Points;
    TArray<EProbeMood> Moods;
    TArray<UProbeRecord*> Links;
    TArray<TSubclassOf<UProbeRecord>> Kinds;
    // Deliberately left out of RegisterClass: the property test expects a lookup of "Pokes" to
    // give null. It counts calls of Poke, so a test can see that a function without parameters or
    // result really ran.
    int32 Pokes = 0;

    // Covers the parameter kinds in one signature: a plain value, const references going in,
    // non-const references coming out, and a return value. With Amount 4, Prefix "Brew" and
    // Where.X 9 it sets OutName to "Brew4" and OutList to {4, 9}, and returns true.
    bool Mix(int32 Amount, const FString& Prefix, FString& OutName, TArray<int32>& OutList, const FVector& Where) const
    {
        OutName = Prefix + FString::FromInt(Amount);
        // The cast drops the fraction of X, so the list shows that the vector arrived as well as
        // the integer.
        OutList = {Amount, int32(Where.X)};
        return Amount > 0;
    }
    // Registered twice, as "Poke" and as "Quiet", to give the same body different flags. A call
    // through either name raises the same counter.
    void Poke() { ++Pokes; }
    // Has no object to work on, so its registration must yield FUNC_Static. Through the frame, 21
    // goes in and 42 comes back.
    static int32 Twice(int32 X) { return 2 * X; }
    FString Describe() const { return Label; }
    // The native body behind the "Score" event. It gives 5 on the native class, and a script body
    // set on a derived class takes its place and gives 8.
    int32 Score_Implementation() { return 5; }
    // Lets a test read the private field back by ordinary C++ after writing it through reflection,
    // so that the two ways are checked against each other.
    int32 GetHidden() const { return Hidden; }

private:
    // Private, yet its address can be registered because RegisterClass is a member of this class.
    // The access is recorded as a property flag rather than preventing reflection from reaching
    // it.
    int32 Hidden = 0;
};
IMPLEMENT_CLASS(UProbeRecord, "/Script/EngineRulesTest")
void UProbeRecord::RegisterClass(TClassBuilder<UProbeRecord>& Class)
{
    // "Game" is passed on to derived classes: both UProbeRecordChild and a script class made from
    // this one are expected to report it. Parameter names are matched to the signature by
    // position, so the list for Mix must follow its C++ order, and the return value is not listed.
    // Constness, staticness and out parameters are not stated here either; the flag test expects
    // them to follow from the function's type.
    Class.Config(TEXT("Game"))
        .Property(TEXT("bFlag"), &UProbeRecord::bFlag, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("Small"), &UProbeRecord::Small, CPF_EditDefaultsOnly)
        .Property(TEXT("Count"), &UProbeRecord::Count, CPF_VisibleAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("Hidden"), &UProbeRecord::Hidden, CPF_EditAnywhere | CPF_NativeAccessSpecifierPrivate)
        .Property(TEXT("Ratio"), &UProbeRecord::Ratio, CPF_EditAnywhere)
        .Property(TEXT("Precise"), &UProbeRecord::Precise, CPF_EditAnywhere)
        .Property(TEXT("Label"), &UProbeRecord::Label, CPF_EditAnywhere)
        .Property(TEXT("Tag"), &UProbeRecord::Tag, CPF_EditAnywhere)
        .Property(TEXT("Caption"), &UProbeRecord::Caption, CPF_EditAnywhere)
        .Property(TEXT("Where"), &UProbeRecord::Where, CPF_EditAnywhere)
        .Property(TEXT("Facing"), &UProbeRecord::Facing, CPF_EditAnywhere)
        .Property(TEXT("Tint"), &UProbeRecord::Tint, CPF_EditAnywhere)
        .Property(TEXT("Mood"), &UProbeRecord::Mood, CPF_EditAnywhere)
        .Property(TEXT("Target"), &UProbeRecord::Target, CPF_EditAnywhere)
        .Property(TEXT("Mesh"), &UProbeRecord::Mesh, CPF_EditAnywhere)
        .Property(TEXT("Kind"), &UProbeRecord::Kind, CPF_EditDefaultsOnly | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("Names"), &UProbeRecord::Names, CPF_EditAnywhere)
        .Property(TEXT("Numbers"), &UProbeRecord::Numbers, CPF_EditAnywhere)
        .Property(TEXT("Points"), &UProbeRecord::Points, CPF_EditAnywhere)
        .Property(TEXT("Moods"), &UProbeRecord::Moods, CPF_EditAnywhere)
        .Property(TEXT("Links"), &UProbeRecord::Links, CPF_EditAnywhere)
        .Property(TEXT("Kinds"), &UProbeRecord::Kinds, CPF_EditAnywhere)
        .Function(TEXT("Mix"), &UProbeRecord::Mix, FUNC_BlueprintCallable,
                  {TEXT("Amount"), TEXT("Prefix"), TEXT("OutName"), TEXT("OutList"), TEXT("Where")})
        .Function(TEXT("Poke"), &UProbeRecord::Poke, FUNC_BlueprintCallable | FUNC_Final)
        .Function(TEXT("Twice"), &UProbeRecord::Twice, FUNC_BlueprintCallable | FUNC_BlueprintPure, {TEXT("X")})
        .Function(TEXT("Describe"), &UProbeRecord::Describe, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("Quiet"), &UProbeRecord::Poke, FUNC_None)
        .NativeEvent(TEXT("Score"), &UProbeRecord::Score_Implementation, FUNC_BlueprintCallable)
        .ImplementableEvent<void(float, const FString&)>(TEXT("Noticed"), FUNC_BlueprintCallable, {TEXT("Delay"), TEXT("Why")});
}

// Registers nothing, so every property and function found on it is inherited. Its own property
// list is expected to be empty while its full list is as long as the parent's.
class UProbeRecordChild : public UProbeRecord
{
    DECLARE_CLASS(UProbeRecordChild, UProbeRecord)
public:
    using UProbeRecord::UProbeRecord;
};
IMPLEMENT_CLASS(UProbeRecordChild, "/Script/EngineRulesTest")
void UProbeRecordChild::RegisterClass(TClassBuilder<UProbeRecordChild>& Class) {}

// Holds a record made in its constructor, so that its class default holds one too.
class UProbeRecordBox : public UObject
{
    DECLARE_CLASS(UProbeRecordBox, UObject)
public:
    explicit UProbeRecordBox(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
    {
        // The subobject's name becomes part of its path, so a box named "Box" holds "Box.Inner".
        // As the constructor also runs for the class default object, a second record exists that
        // belongs to a template and must stay out of object listings.
        Inner = CreateDefaultSubobject<UProbeRecord>(TEXT("Inner"));
    }
    // Not entered in the fixture's Made list: tests add only the box, and TearDown deletes only
    // what that list holds.
    UProbeRecord* Inner = nullptr;
};
IMPLEMENT_CLASS(UProbeRecordBox, "/Script/EngineRulesTest")
void UProbeRecordBox::RegisterClass(TClassBuilder<UProbeRecordBox>& Class) {}

namespace
{
// Turns text into std::string, which GoogleTest can compare and print in a failure message. String
// literals and TCHAR pointers work as well, since they convert to FString on the call.
std::string U8(const FString& S) { return S.ToUTF8(); }

// Owns the objects a test makes through Make and undoes the script classes and assets a test
// registers. Those registries are global, so names such as "BP_ProbeRecord" would otherwise still
// be taken in the next test.
class Reflection2 : public testing::Test
{
protected:
    void TearDown() override
    {
        // Deletes the newest object first, so one made later goes before the ones it may point to.
        for (int32 I = Made.Num() - 1; I >= 0; --I)
            delete Made[I];
        // Must come after the objects are deleted, because some of them are instances of script
        // classes and would otherwise outlive their class. Assets go last, after the records whose
        // Mesh may point to them.
        FClassRegistry::DestroyScriptClasses();
        FAssetRegistry::DestroyAllAssets();
    }
    // T is the C++ type of the returned pointer and Class the reflected class to construct. With a
    // null Class the object is of T's own class; Make<UProbeRecord>(Script) makes a script
    // instance seen as its native base. Class must therefore be T or derived from it. The fixture
    // keeps ownership.
    template <typename T>
    T* Make(UClass* Class = nullptr, const TCHAR* Name = nullptr)
    {
        T* Obj = NewObject<T>(nullptr, Class, Name ? FName(Name) : FName());
        Made.Add(Obj);
        return Obj;
    }
    // For a test that deletes an object itself. Without it, TearDown would delete the same pointer
    // a second time.
    void Forget(UObject* Obj) { Made.Remove(Obj); }
    TArray<UObject*> Made;
};

// ---- classes, properties, functions ------------------------------------------------------------

TEST_F(Reflection2, ClassesAreFoundByNameWithTheirPackageParentAndConfig)
{
    struct FCase
    {
        const TCHAR* Name;
        UClass* Class;
        UClass* Parent;
        const TCHAR* Package;
        const TCHAR* Config;
    };
    // Registered names lack the C++ prefix letter: UProbeRecord is "ProbeRecord" and AActor is
    // "Actor". The second row is in lower case to show that case does not matter. It also shows
    // config inheritance: the child names no config and has its parent's "Game", whereas AGameMode
    // has "Game" although AActor has "Engine".
    const FCase Cases[] = {
        {TEXT("ProbeRecord"), UProbeRecord::StaticClass(), UObject::StaticClass(), TEXT("/Script/EngineRulesTest"), TEXT("Game")},
        {TEXT("proberecordchild"), UProbeRecordChild::StaticClass(), UProbeRecord::StaticClass(), TEXT("/Script/EngineRulesTest"), TEXT("Game")},
        {TEXT("ProbeSignal"), UProbeSignal::StaticClass(), UInterface::StaticClass(), TEXT("/Script/EngineRulesTest"), TEXT("Engine")},
        {TEXT("Actor"), AActor::StaticClass(), UObject::StaticClass(), TEXT("/Script/Engine"), TEXT("Engine")},
        {TEXT("GameMode"), AGameMode::StaticClass(), AActor::StaticClass(), TEXT("/Script/Engine"), TEXT("Game")},
        {TEXT("Object"), UObject::StaticClass(), nullptr, TEXT("/Script/CoreUObject"), TEXT("Engine")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FClassRegistry::FindClass(Case.Name), Case.Class) << U8(Case.Name);
        EXPECT_EQ(Case.Class->GetSuperClass(), Case.Parent) << U8(Case.Name);
        EXPECT_TRUE(Case.Class->GetPackage().Equals(Case.Package)) << U8(Case.Name);
        EXPECT_TRUE(Case.Class->GetConfigName().Equals(Case.Config)) << U8(Case.Name);
        EXPECT_TRUE(FClassRegistry::GetClassesInPackage(Case.Package).Contains(Case.Class)) << U8(Case.Name);
    }
    // The C++ spelling with its prefix is not a registered name, so it finds nothing.
    EXPECT_EQ(FClassRegistry::FindClass(TEXT("UProbeRecord")), nullptr);
    EXPECT_TRUE(UProbeSignal::StaticClass()->HasAnyClassFlags(CLASS_Interface));
    EXPECT_TRUE(UProbeSignal::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
    EXPECT_TRUE(UProbeSignal::StaticClass()->HasAnyClassFlags(CLASS_MinimalAPI));
    // The flags are tested together, so this one check fails if either of them is set.
    EXPECT_FALSE(UProbeRecord::StaticClass()->HasAnyClassFlags(CLASS_Interface | CLASS_Abstract));
    // Interfaces and abstract classes make no objects.
    EXPECT_EQ(StaticConstructObject(UProbeSignal::StaticClass()), nullptr);
    // An abstract class that is not an interface, so this covers the other reason for refusing
    // construction.
    EXPECT_EQ(StaticConstructObject(UMeshComponent::StaticClass()), nullptr);
    // A script class takes its parent's config and cannot reuse a taken name.
    UClass* Script = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeRecord"), UProbeRecord::StaticClass());
    // Stops the test here on null, because the following lines dereference the pointer.
    ASSERT_NE(Script, nullptr);
    EXPECT_TRUE(Script->GetConfigName().Equals(TEXT("Game")));
    EXPECT_FALSE(Script->IsNative());
    // For a script class this gives the native class beneath it, here its direct parent, while
    // IsNative is false for the script class itself.
    EXPECT_EQ(Script->GetNativeClass(), UProbeRecord::StaticClass());
    // Differs from the first name only in case, and still counts as taken. The next call shows
    // that names of native classes are protected as well, and the last that an interface cannot be
    // the parent of a script class.
    EXPECT_EQ(FClassRegistry::CreateScriptClass(TEXT("bp_proberecord"), UProbeRecord::StaticClass()), nullptr);
    EXPECT_EQ(FClassRegistry::CreateScriptClass(TEXT("ProbeRecord"), UProbeRecord::StaticClass()), nullptr);
    EXPECT_EQ(FClassRegistry::CreateScriptClass(TEXT("BP_Signal"), UProbeSignal::StaticClass()), nullptr);
}

TEST_F(Reflection2, PropertiesCarryTheirSpecifierFlagsAndTypes)
{
    struct FCase
    {
        const TCHAR* Name;
        uint64 Flags;
        const char* Type;
    };
    // The registered specifiers expand to several flags each. CPF_EditDefaultsOnly becomes
    // CPF_Edit with CPF_DisableEditOnInstance, CPF_VisibleAnywhere becomes CPF_Edit with
    // CPF_EditConst, and CPF_BlueprintReadOnlyAccess becomes CPF_BlueprintVisible with
    // CPF_BlueprintReadOnly. So "Count", registered with the last two, must show four flags. The
    // comparison is exact, and an extra flag fails too.
    const FCase Cases[] = {
        {TEXT("bFlag"), CPF_Edit | CPF_BlueprintVisible, "bool"},
        {TEXT("Small"), CPF_Edit | CPF_DisableEditOnInstance, "uint8"},
        {TEXT("Count"), CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "int32"},
        {TEXT("Hidden"), CPF_Edit | CPF_NativeAccessSpecifierPrivate, "int32"},
        {TEXT("Ratio"), CPF_Edit, "float"},
        {TEXT("Precise"), CPF_Edit, "double"},
        {TEXT("Label"), CPF_Edit, "FString"},
        {TEXT("Tag"), CPF_Edit, "FName"},
        {TEXT("Caption"), CPF_Edit, "FText"},
        {TEXT("Where"), CPF_Edit, "FVector"},
        {TEXT("Facing"), CPF_Edit, "FRotator"},
        {TEXT("Tint"), CPF_Edit, "FLinearColor"},
        {TEXT("Mood"), CPF_Edit, "EProbeMood"},
        {TEXT("Target"), CPF_Edit, "Object*"},
        {TEXT("Mesh"), CPF_Edit, "StaticMesh*"},
        {TEXT("Kind"), CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly,
         "TSubclassOf<ProbeRecord>"},
        {TEXT("Names"), CPF_Edit, "TArray<FString>"},
        {TEXT("Moods"), CPF_Edit, "TArray<EProbeMood>"},
        {TEXT("Links"), CPF_Edit, "TArray<ProbeRecord*>"},
        {TEXT("Kinds"), CPF_Edit, "TArray<TSubclassOf<ProbeRecord>>"},
    };
    // Lookups start at the derived class although every property belongs to its parent, so each
    // row also tests inheritance.
    UClass* Child = UProbeRecordChild::StaticClass();
    for (const FCase& Case : Cases)
    {
        // Found by name on the class and on classes derived from it, ignoring case.
        const FProperty* P = Child->FindPropertyByName(FName(FString(Case.Name).ToLower()));
        ASSERT_NE(P, nullptr) << U8(Case.Name);
        // Compares addresses, not contents: the derived class must hand out the parent's own
        // property rather than a copy.
        EXPECT_EQ(P, UProbeRecord::StaticClass()->FindPropertyByName(Case.Name));
        EXPECT_EQ(P->Flags, Case.Flags) << U8(Case.Name);
        EXPECT_EQ(U8(P->Type->GetTypeName()), Case.Type) << U8(Case.Name);
    }
    EXPECT_EQ(Child->FindPropertyByName(TEXT("Pokes")), nullptr);
    EXPECT_TRUE(Child->GetOwnProperties().IsEmpty());
    EXPECT_EQ(Child->GetAllProperties().Num(), UProbeRecord::StaticClass()->GetOwnProperties().Num());

    // A private member is still reached through its property.
    auto* R = Make<UProbeRecord>();
    // The property turns the object's address into the address of the field. The result is
    // untyped, so the cast must match the field's type exactly, here int32.
    const FProperty* Hidden = R->GetClass()->FindPropertyByName(TEXT("Hidden"));
    *static_cast<int32*>(Hidden->ContainerPtrToValuePtr(R)) = 17;
    EXPECT_EQ(R->GetHidden(), 17);
}

TEST_F(Reflection2, FunctionsCarryTheirFlagsAndParametersTheirDirections)
{
    // Only the flags in this mask are compared. A function may carry others without failing the
    // test, but a wrong or missing one among these shows.
    const uint32 Shown = FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Final | FUNC_Static |
                             FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_HasOutParms;
    struct FCase
    {
        const TCHAR* Name;
        uint32 Flags;
        bool bNativeBody;
    };
    // Several expected flags do not appear in RegisterClass and must come from the signature:
    // FUNC_Const for Mix and Describe, FUNC_Static for Twice. FUNC_HasOutParms belongs to Mix
    // because of its two non-const references; Twice and Describe return a value but must not have
    // it. "Noticed" is an event without FUNC_Native, as nothing was bound to it.
    const FCase Cases[] = {
        {TEXT("Mix"), FUNC_BlueprintCallable | FUNC_Const | FUNC_Native | FUNC_HasOutParms, true},
        {TEXT("Poke"), FUNC_BlueprintCallable | FUNC_Final | FUNC_Native, true},
        {TEXT("Twice"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Static | FUNC_Native, true},
        {TEXT("Describe"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Native, true},
        {TEXT("Quiet"), FUNC_Native, true},
        {TEXT("Score"), FUNC_BlueprintCallable | FUNC_Native | FUNC_Event | FUNC_BlueprintEvent, true},
        {TEXT("Noticed"), FUNC_BlueprintCallable | FUNC_Event | FUNC_BlueprintEvent, false},
    };
    for (const FCase& Case : Cases)
    {
        UFunction* F = UProbeRecordChild::StaticClass()->FindFunctionByName(Case.Name);
        ASSERT_NE(F, nullptr) << U8(Case.Name);
        EXPECT_EQ(F->GetOwnerClass(), UProbeRecord::StaticClass());
        EXPECT_EQ(F->FunctionFlags & Shown, Case.Flags) << U8(Case.Name);
        // The native body is a callable that may be empty, so its conversion to bool tells whether
        // one was bound. For "Noticed" it must be empty.
        EXPECT_EQ(bool(F->Native), Case.bNativeBody) << U8(Case.Name);
    }

    // Lists name and flags of each parameter in frame order. The name must be that of a registered
    // function, since the lookup's result is dereferenced directly.
    auto ParamsOf = [](const TCHAR* Function) {
        std::vector<std::pair<std::string, uint64>> Out;
        for (const FProperty& P : UProbeRecord::StaticClass()->FindFunctionByName(Function)->Params)
            Out.emplace_back(U8(P.GetName()), P.Flags);
        return Out;
    };
    using FParams = std::vector<std::pair<std::string, uint64>>;
    // The return value is an ordinary last entry named "ReturnValue", told apart by CPF_ReturnParm
    // and also marked as an out parameter. A const reference counts as input with
    // CPF_ReferenceParm, while a non-const reference counts as output without that flag.
    EXPECT_EQ(ParamsOf(TEXT("Mix")), (FParams{{"Amount", CPF_Parm},
                                              {"Prefix", CPF_Parm | CPF_ConstParm | CPF_ReferenceParm},
                                              {"OutName", CPF_Parm | CPF_OutParm},
                                              {"OutList", CPF_Parm | CPF_OutParm},
                                              {"Where", CPF_Parm | CPF_ConstParm | CPF_ReferenceParm},
                                              {"ReturnValue", CPF_Parm | CPF_OutParm | CPF_ReturnParm}}));
    EXPECT_EQ(ParamsOf(TEXT("Noticed")),
              (FParams{{"Delay", CPF_Parm}, {"Why", CPF_Parm | CPF_ConstParm | CPF_ReferenceParm}}));
    EXPECT_EQ(ParamsOf(TEXT("Poke")), FParams{});
    // A void function has no entry for a result, so callers must expect null here.
    EXPECT_EQ(UProbeRecord::StaticClass()->FindFunctionByName(TEXT("Poke"))->GetReturnProperty(), nullptr);

    // Out parameters come back through the frame.
    auto* R = Make<UProbeRecord>();
    UFunction* Mix = R->FindFunction(TEXT("Mix"));
    // The frame provides storage for all parameters and the result of this one function. Param is
    // indexed in registration order, so for Mix 0 is Amount, 1 Prefix, 2 OutName, 3 OutList and 4
    // Where. The type given to Param must be that of the slot.
    FParamFrame Frame(Mix);
    Frame.Param<int32>(0) = 4;
    Frame.Param<FString>(1) = TEXT("Brew");
    // Slots 2 and 3 are skipped on purpose: they are outputs, and the call fills them.
    Frame.Param<FVector>(4) = FVector(9, 0, 0);
    R->ProcessEvent(Mix, Frame.Data());
    EXPECT_TRUE(Frame.ReturnValue<bool>());
    EXPECT_EQ(U8(Frame.Param<FString>(2)), "Brew4");
    EXPECT_EQ(Frame.Param<TArray<int32>>(3), (TArray<int32>{4, 9}));
    // A static function runs without touching the object.
    UFunction* Twice = R->FindFunction(TEXT("Twice"));
    FParamFrame TwiceFrame(Twice);
    TwiceFrame.Param<int32>(0) = 21;
    R->ProcessEvent(Twice, TwiceFrame.Data());
    EXPECT_EQ(TwiceFrame.ReturnValue<int32>(), 42);
    // No frame for a function without parameters, and a default one for a function that has some.
    R->ProcessEvent(R->FindFunction(TEXT("Poke")), nullptr);
    R->ProcessEvent(R->FindFunction(TEXT("Noticed")), nullptr);
    // One call through "Poke" gives exactly 1. "Noticed" has no body here, so raising it with a
    // null frame must neither crash nor change anything.
    EXPECT_EQ(R->Pokes, 1);
    EXPECT_EQ(R->FindFunction(TEXT("NoSuchFunction")), nullptr);
}

TEST_F(Reflection2, EveryFunctionsFrameHoldsItsParametersAlignedAndApartWithDefaultValues)
{
    // Every registered function, the engine's and the game's: small frames and large ones.
    int32 Checked = 0;
    for (UClass* Class : FClassRegistry::GetAllClasses())
        for (const auto& F : Class->GetOwnFunctions())
        {
            FParamFrame Frame(F.get());
            // Addresses are handled as integers so that the remainder by the alignment can be
            // taken and the distances compared.
            const uintptr_t Base = reinterpret_cast<uintptr_t>(Frame.Data());
            EXPECT_EQ(Base % uintptr_t(F->ParmsAlign), 0u) << U8(Class->GetName()) << "." << U8(F->GetName());
            // End is the first byte past the parameters seen so far. Each parameter must start
            // there or later, which rules out overlap but allows padding. For Twice, X takes four
            // bytes, so ReturnValue must lie at least four bytes after it, and its own end must
            // still be within ParmsSize.
            uintptr_t End = Base;
            for (const FProperty& P : F->Params)
            {
                const uintptr_t At = reinterpret_cast<uintptr_t>(P.ContainerPtrToValuePtr(Frame.Data()));
                EXPECT_EQ(At % uintptr_t(P.Type->Align), 0u) << U8(F->GetName()) << "." << U8(P.GetName());
                EXPECT_GE(At, End) << U8(F->GetName()) << "." << U8(P.GetName());
                End = At + uintptr_t(P.Type->Size);
                EXPECT_LE(End, Base + uintptr_t(F->ParmsSize)) << U8(F->GetName()) << "." << U8(P.GetName());
            }
            ++Checked;
        }
    // If no functions were registered, the loops would pass without testing anything, and this
    // check would catch it.
    EXPECT_GT(Checked, 0);

    // Values start as their type's default, whichever storage the frame uses.
    for (const TCHAR* Name : {TEXT("Twice"), TEXT("Mix")})
    {
        // Nothing is written to the frame before it is read, so the text below shows what its
        // construction left in each slot, the return value included.
        FParamFrame Frame(UProbeRecord::StaticClass()->FindFunctionByName(Name));
        for (const FProperty& P : Frame.GetFunction()->Params)
        {
            const FString Text = P.ExportText(P.ContainerPtrToValuePtr(Frame.Data()));
            // One accepted text per kind of default found in these two functions: "0" for
            // integers, "False" for the bool result, empty text for strings, "()" for the array
            // and three zeros for the vector.
            EXPECT_TRUE(Text == TEXT("0") || Text == TEXT("False") || Text.IsEmpty() || Text == TEXT("()") ||
                        Text == TEXT("(X=0.0,Y=0.0,Z=0.0)"))
                << U8(Name) << "." << U8(P.GetName()) << " = " << U8(Text);
        }
    }
}

TEST_F(Reflection2, ScriptBodiesReplaceNativeBodiesAndEventsWithoutBodiesDoNothing)
{
    // Two script classes in a row, with the bodies set only on the first. The second has to
    // inherit them, which the third case below verifies.
    UClass* Script = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeScored"), UProbeRecord::StaticClass());
    UClass* Grandchild = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeScoredChild"), Script);
    std::vector<std::string> Heard;
    // A script body receives the raw frame. It finds the place for its result through the return
    // property, so it needs no knowledge of the frame's layout.
    Script->SetScriptBody(TEXT("Score"), [](UObject*, UFunction* F, void* Parms) {
        *static_cast<int32*>(F->GetReturnProperty()->ContainerPtrToValuePtr(Parms)) = 8;
    });
    Script->SetScriptBody(TEXT("Noticed"), [&](UObject*, UFunction* F, void* Parms) {
        const float Delay = *static_cast<float*>(F->Params[0].ContainerPtrToValuePtr(Parms));
        const FString& Why = *static_cast<FString*>(F->Params[1].ContainerPtrToValuePtr(Parms));
        Heard.push_back(U8(Why) + "@" + std::to_string(int(Delay * 10)));
    });
    // Defaults are given as text and set at different levels: Count on the parent, Label on the
    // grandchild. An object of the grandchild must show both.
    Script->SetScriptDefault(TEXT("Count"), TEXT("6"));
    Grandchild->SetScriptDefault(TEXT("Label"), TEXT("young"));

    struct FCase
    {
        UClass* Class;
        int32 Score;
        size_t Heard;
    };
    // Heard is shared by the three rounds, so the expected counts add up and the order of the
    // cases matters. The native class has no body for "Noticed" and leaves it at 0, the script
    // class brings it to 1, and the grandchild, through the inherited body, to 2.
    for (const FCase& Case : {FCase{UProbeRecord::StaticClass(), 5, 0}, FCase{Script, 8, 1}, FCase{Grandchild, 8, 2}})
    {
        auto* R = Make<UProbeRecord>(Case.Class);
        UFunction* Score = R->FindFunctionChecked(TEXT("Score"));
        FParamFrame ScoreFrame(Score);
        R->ProcessEvent(Score, ScoreFrame.Data());
        EXPECT_EQ(ScoreFrame.ReturnValue<int32>(), Case.Score) << U8(Case.Class->GetName());

        UFunction* Noticed = R->FindFunction(TEXT("Noticed"));
        FParamFrame NoticedFrame(Noticed);
        // The body multiplies the delay by ten and cuts it to an integer, so 1.5 with "smoke" is
        // recorded as "smoke@15". That proves both arguments arrived in their own slots.
        NoticedFrame.Param<float>(0) = 1.5f;
        NoticedFrame.Param<FString>(1) = TEXT("smoke");
        R->ProcessEvent(Noticed, NoticedFrame.Data());
        EXPECT_EQ(Heard.size(), Case.Heard) << U8(Case.Class->GetName());
    }
    EXPECT_EQ(Heard.back(), "smoke@15");
    // Defaults of every script class on the way apply, parents first.
    auto* Young = Make<UProbeRecord>(Grandchild);
    EXPECT_EQ(Young->Count, 6);
    EXPECT_EQ(U8(Young->Label), "young");
    // Defaults set on the script class must not leak into its native parent: a plain record still
    // starts with Count 0.
    EXPECT_EQ(Make<UProbeRecord>()->Count, 0);
}

// ---- enums ---------------------------------------------------------------------------------------

TEST_F(Reflection2, EnumsHaveQualifiedNamesAndAGeneratedMaximumOnlyWhenMissing)
{
    struct FCase
    {
        UEnum* Enum;
        const char* Name;
        std::vector<std::string> Names;
    };
    // Expected names are fully qualified and in order of value, with the position in the list
    // being the value. A generated maximum is the enum's name followed by _MAX and counts as an
    // ordinary entry, so NumEnums includes it.
    const FCase Cases[] = {
        {StaticEnum<EProbeMood>(), "EProbeMood", {"EProbeMood::PM_Calm", "EProbeMood::PM_Cross", "EProbeMood::EProbeMood_MAX"}},
        {StaticEnum<EProbeLevel>(), "EProbeLevel", {"EProbeLevel::PL_Low", "EProbeLevel::PL_High", "EProbeLevel::PL_MAX"}},
        {StaticEnum<EProbeSingle>(), "EProbeSingle", {"EProbeSingle::Only", "EProbeSingle::EProbeSingle_MAX"}},
    };
    for (const FCase& Case : Cases)
    {
        ASSERT_NE(Case.Enum, nullptr);
        EXPECT_EQ(U8(Case.Enum->GetName()), Case.Name);
        EXPECT_EQ(FClassRegistry::FindEnum(FString::FromUTF8(Case.Name)), Case.Enum);
        EXPECT_TRUE(FClassRegistry::GetEnumsInPackage(TEXT("/Script/EngineRulesTest")).Contains(Case.Enum));
        // A fatal check, because the loop uses the same index for the enum and for the expected
        // list.
        ASSERT_EQ(Case.Enum->NumEnums(), int32(Case.Names.size())) << Case.Name;
        for (int32 I = 0; I < Case.Enum->NumEnums(); ++I)
        {
            EXPECT_EQ(U8(Case.Enum->GetNameByIndex(I)), Case.Names[size_t(I)]);
            EXPECT_EQ(Case.Enum->GetValueByIndex(I), I);
            EXPECT_EQ(U8(Case.Enum->GetNameStringByValue(I)), Case.Names[size_t(I)]);
            // Cuts the qualifier off: in "EProbeMood::PM_Calm" the colons start at position 10, so
            // the short name starts at 12 and is "PM_Calm". Looking up a value must work with both
            // forms.
            const std::string Short = Case.Names[size_t(I)].substr(Case.Names[size_t(I)].find("::") + 2);
            EXPECT_EQ(U8(Case.Enum->GetShortNameByValue(I)), Short);
            EXPECT_EQ(Case.Enum->GetValueByNameString(FString::FromUTF8(Short)), I);
            EXPECT_EQ(Case.Enum->GetValueByNameString(FString::FromUTF8(Case.Names[size_t(I)])), I);
        }
        // The maximum entry is itself counted, so this is the last index: 2 for the three names of
        // EProbeMood and 1 for the two of EProbeSingle.
        EXPECT_EQ(Case.Enum->GetMaxEnumValue(), int64(Case.Names.size()) - 1);
    }
    // An unknown name gives INDEX_NONE, as does a name qualified with another enum. In the other
    // direction, index 3 is just past EProbeMood's last entry (2), and it and the unused value 7
    // give empty text.
    EXPECT_EQ(StaticEnum<EProbeMood>()->GetValueByNameString(TEXT("PM_Sad")), INDEX_NONE);
    EXPECT_EQ(StaticEnum<EProbeMood>()->GetValueByNameString(TEXT("EProbeLevel::PL_Low")), INDEX_NONE);
    EXPECT_EQ(StaticEnum<EProbeMood>()->GetNameByIndex(3), FString());
    EXPECT_EQ(StaticEnum<EProbeMood>()->GetNameStringByValue(7), FString());
}

// ---- interface events -------------------------------------------------------------------------------

TEST_F(Reflection2, InterfaceEventsAreLookedUpOwnThenInterfacesThenParents)
{
    UFunction* InterfaceSignal = UProbeSignal::StaticClass()->FindFunctionByName(TEXT("Signal"));
    // Taken from the class's own list instead of by name, so that the expected function does not
    // come from the lookup under test.
    UFunction* OwnSignal = UProbeSignalOwn::StaticClass()->GetOwnFunctions()[0].get();
    UFunction* RivalShared = UProbeRival::StaticClass()->FindFunctionByName(TEXT("Shared"));
    UFunction* ParentShared = UProbeSharedParent::StaticClass()->FindFunctionByName(TEXT("Shared"));
    ASSERT_NE(InterfaceSignal, nullptr);
    ASSERT_NE(RivalShared, nullptr);
    ASSERT_NE(ParentShared, nullptr);
    // Two separate functions must exist under the one name; if they were the same, the pointer
    // comparisons below could not show which was preferred.
    ASSERT_NE(InterfaceSignal, OwnSignal);
    // Has no functions or interfaces of its own. It must arrive at its native parent's "Signal"
    // rather than at the event of the interface which that parent lists.
    UClass* OwnScript = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeSignalOwn"), UProbeSignalOwn::StaticClass());
    struct FCase
    {
        UClass* Class;
        const TCHAR* Event;
        UFunction* Expected;
        int32 Result;  // of raising it with a slot that starts at 0
    };
    // Each row checks the function found and then the effect of raising it. For UProbeSharedChild
    // both are needed to see the rule at work: the rival's event hides the inherited function, and
    // having no body it leaves 0 where the parent's function would have written 10.
    const FCase Cases[] = {
        // A function the class declares under the event's name comes before the interface's.
        {UProbeSignalOwn::StaticClass(), TEXT("Signal"), OwnSignal, 1},
        {OwnScript, TEXT("Signal"), OwnSignal, 1},
        // Without one, the interface's event; its native body is the object's implementation.
        {UProbeSignalPlain::StaticClass(), TEXT("Signal"), InterfaceSignal, 3},
        {UProbeSignalHeir::StaticClass(), TEXT("Signal"), InterfaceSignal, 3},
        // Interfaces the class lists come before its parents' functions.
        {UProbeSharedChild::StaticClass(), TEXT("Shared"), RivalShared, 0},
        {UProbeSharedParent::StaticClass(), TEXT("Shared"), ParentShared, 10},
        {UProbeBare::StaticClass(), TEXT("Signal"), nullptr, 0},
    };
    for (const FCase& Case : Cases)
    {
        auto* Obj = Make<UObject>(Case.Class);
        UFunction* Found = Obj->FindFunction(Case.Event);
        EXPECT_EQ(Found, Case.Expected) << U8(Case.Class->GetName());
        // UProbeBare has nothing called "Signal", and a frame cannot be built without a function,
        // so the row ends with the null lookup.
        if (!Found)
            continue;
        FParamFrame Frame(Found);
        // Set explicitly, so that a result of 0 means the event wrote nothing.
        Frame.ReturnValue<int32>() = 0;
        Obj->ProcessEvent(Found, Frame.Data());
        EXPECT_EQ(Frame.ReturnValue<int32>(), Case.Result) << U8(Case.Class->GetName());
    }
}

TEST_F(Reflection2, OnlyNativeImplementationsPassTheNativeInterfaceTest)
{
    // Implemented only in script: raising the event runs the script body, yet the test fails.
    UClass* ScriptOnly = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeBareSignal"), UProbeBare::StaticClass());
    // Adding the interface makes its events findable on the class; it supplies no C++ object. That
    // is why ImplementsInterface is expected to be true while the native address is null.
    ScriptOnly->AddScriptInterface(UProbeSignal::StaticClass());
    ScriptOnly->SetScriptBody(TEXT("Signal"), [](UObject*, UFunction* F, void* Parms) {
        *static_cast<int32*>(F->GetReturnProperty()->ContainerPtrToValuePtr(Parms)) = 9;
    });
    // A script subclass of a native implementer, with and without a body of its own.
    UClass* PlainScript = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeSignalPlain"), UProbeSignalPlain::StaticClass());
    // This class lists again, in script, an interface that its native parent already implements.
    // The script listing must not hide the native implementation, so the address is still expected
    // and the event still gives 3.
    PlainScript->AddScriptInterface(UProbeSignal::StaticClass());
    UClass* PlainScripted = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeSignalPlainBody"), UProbeSignalPlain::StaticClass());
    // This one does not list the interface itself but only sets a body for the inherited event.
    // The body replaces the native 3 with 4, yet the native address remains, because it depends on
    // the C++ class and not on which body runs.
    PlainScripted->SetScriptBody(TEXT("Signal"), [](UObject*, UFunction* F, void* Parms) {
        *static_cast<int32*>(F->GetReturnProperty()->ContainerPtrToValuePtr(Parms)) = 4;
    });
    // Lists the interface in script but has no body: the event does nothing.
    UClass* ScriptNoBody = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeBareSilent"), UProbeBare::StaticClass());
    ScriptNoBody->AddScriptInterface(UProbeSignal::StaticClass());

    struct FCase
    {
        UClass* Class;
        bool bImplements;
        bool bNative;
        int32 Raised;  // what raising "Signal" gives, from a slot that starts at 0
    };
    // Listing, native implementation and result vary independently here. ScriptOnly and
    // ScriptNoBody differ only in the body (9 against 0), and PlainScript and PlainScripted
    // likewise (3 against 4). UProbeSharedChild implements a different interface and so fails both
    // tests.
    const FCase Cases[] = {
        {ScriptOnly, true, false, 9},
        {ScriptNoBody, true, false, 0},
        {UProbeSignalPlain::StaticClass(), true, true, 3},
        {UProbeSignalHeir::StaticClass(), true, true, 3},
        {PlainScript, true, true, 3},
        {PlainScripted, true, true, 4},
        {UProbeBare::StaticClass(), false, false, 0},
        {UProbeSharedChild::StaticClass(), false, false, 0},
    };
    for (const FCase& Case : Cases)
    {
        auto* Obj = Make<UObject>(Case.Class);
        const std::string Name = U8(Case.Class->GetName());
        EXPECT_EQ(Obj->ImplementsInterface(UProbeSignal::StaticClass()), Case.bImplements) << Name;
        // Returned as void*, so no conversion happens afterwards: it must already point to the
        // IProbeSignal part of the object. With two base classes that part generally does not lie
        // at the object's own address.
        void* Native = Obj->GetNativeInterfaceAddress(UProbeSignal::StaticClass());
        EXPECT_EQ(Native != nullptr, Case.bNative) << Name;
        if (Native)
        {
            // The expected address is worked out by the compiler through the concrete class.
            // Casting Obj down is valid here because each row with a native address is a
            // UProbeSignalPlain or derived from it.
            EXPECT_EQ(static_cast<IProbeSignal*>(Native), static_cast<IProbeSignal*>(static_cast<UProbeSignalPlain*>(Obj)));
        }
        int32 Raised = 0;
        if (UFunction* F = Obj->FindFunction(TEXT("Signal")))
        {
            FParamFrame Frame(F);
            Obj->ProcessEvent(F, Frame.Data());
            Raised = Frame.ReturnValue<int32>();
        }
        EXPECT_EQ(Raised, Case.Raised) << Name;
    }
    // The other interface is not implemented by any of them.
    EXPECT_EQ(Make<UProbeSignalPlain>()->GetNativeInterfaceAddress(UProbeRival::StaticClass()), nullptr);
    // UProbeSharedChild derives from IProbeRival in C++, so it has an address for that interface
    // although its event has no native body.
    EXPECT_NE(Make<UProbeSharedChild>()->GetNativeInterfaceAddress(UProbeRival::StaticClass()), nullptr);
}

// ---- object iteration -----------------------------------------------------------------------------

TEST_F(Reflection2, ObjectIterationLeavesOutClassDefaultsAndTheirSubobjects)
{
    UClass* Script = FClassRegistry::CreateScriptClass(TEXT("BP_ProbeListed"), UProbeRecord::StaticClass());
    // Makes sure the default objects exist before anything is listed. Otherwise their absence from
    // the results would prove nothing.
    for (UClass* Class : {UProbeRecord::StaticClass(), UProbeRecordChild::StaticClass(), UProbeRecordBox::StaticClass(), Script})
        ASSERT_NE(Class->GetDefaultObject(), nullptr);
    auto* BoxDefault = Cast<UProbeRecordBox>(UProbeRecordBox::StaticClass()->GetDefaultObject());
    ASSERT_NE(BoxDefault->Inner, nullptr);
    // The record inside the box's default object is not a class default itself, but it must count
    // as a template through its owner. This is what keeps a second "Inner" out of the listings.
    EXPECT_TRUE(BoxDefault->Inner->IsTemplate());

    // The order of creation is the order the listings are expected in. The box creates its record
    // while it is being constructed, so "Box.Inner" comes between B and C.
    auto* A = Make<UProbeRecord>(nullptr, TEXT("A"));
    auto* B = Make<UProbeRecordChild>(nullptr, TEXT("B"));
    auto* Box = Make<UProbeRecordBox>(nullptr, TEXT("Box"));
    auto* C = Make<UProbeRecord>(Script, TEXT("C"));
    auto* D = Make<UProbeRecord>(nullptr, TEXT("D"));

    // A null entry is written as "null", so it would show up in the comparison instead of crashing
    // the test.
    auto Names = [](const TArray<UObject*>& Objects) {
        std::vector<std::string> Out;
        for (UObject* Obj : Objects)
            Out.push_back(Obj ? U8(Obj->GetPathName()) : "null");
        return Out;
    };
    // Collects through GetObjectsOfClass and returns paths. With bDerived false, only objects of
    // exactly the given class are expected.
    auto Listing = [&](UClass* Class, bool bDerived = true) {
        TArray<UObject*> Out;
        GetObjectsOfClass(Class, Out, bDerived);
        return Names(Out);
    };
    EXPECT_THAT(Listing(UProbeRecord::StaticClass()), ElementsAre("A", "B", "Box.Inner", "C", "D"));
    // B is of the child class and C of the script class, so both drop out. C being absent shows
    // that a script class counts as a class of its own, even though its objects have the C++ type
    // UProbeRecord.
    EXPECT_THAT(Listing(UProbeRecord::StaticClass(), false), ElementsAre("A", "Box.Inner", "D"));
    EXPECT_THAT(Listing(UProbeRecordChild::StaticClass()), ElementsAre("B"));
    EXPECT_THAT(Listing(Script), ElementsAre("C"));
    EXPECT_THAT(Listing(UProbeRecordBox::StaticClass()), ElementsAre("Box"));

    std::vector<std::string> Ranged;
    // The range form must agree with the listing that includes derived classes, in both content
    // and order.
    for (UProbeRecord* Record : TObjectRange<UProbeRecord>())
        Ranged.push_back(U8(Record->GetPathName()));
    EXPECT_THAT(Ranged, ElementsAre("A", "B", "Box.Inner", "C", "D"));

    // Destroyed objects leave the listing; new ones join its end.
    delete B;
    // B was deleted by hand, so it also has to leave the fixture's list.
    Forget(B);
    auto* E = Make<UProbeRecord>(nullptr, TEXT("E"));
    EXPECT_THAT(Listing(UProbeRecord::StaticClass()), ElementsAre("A", "Box.Inner", "C", "D", "E"));
    // Paths are compared without regard to case and reach subobjects. The next two lookups give
    // null for different reasons: default objects are not found by this call, and E exists but is
    // not of the child class.
    EXPECT_EQ(StaticFindObject(UProbeRecord::StaticClass(), TEXT("box.inner")), Box->Inner);
    EXPECT_EQ(StaticFindObject(UProbeRecord::StaticClass(), TEXT("Default__ProbeRecord")), nullptr);
    EXPECT_EQ(StaticFindObject(UProbeRecordChild::StaticClass(), TEXT("E")), nullptr);
    // An empty path names nothing, not a world (whose own path is empty), also when it comes from
    // an object reference's text with nothing between the quotes.
    UWorld* World = UWorld::CreateWorld();
    EXPECT_EQ(StaticFindObject(nullptr, FString()), nullptr);
    EXPECT_EQ(StaticFindObject(UWorld::StaticClass(), FString()), nullptr);
    FString Error;
    const FProperty* Target = UProbeRecord::StaticClass()->FindPropertyByName(TEXT("Target"));
    // The text is well formed but its path is empty. With a world present, a lookup that matched
    // empty paths could find it; the import has to fail and leave Target null.
    EXPECT_FALSE(Target->ImportText(TEXT("Object''"), Target->ContainerPtrToValuePtr(A), Error));
    EXPECT_EQ(A->Target, nullptr);
    // The world was not made through Make, so TearDown does not know of it and the test has to
    // delete it.
    delete World;
    (void)A;
    (void)C;
    (void)D;
    (void)E;
}

// ---- text import and export -----------------------------------------------------------------------

class PropertyText : public Reflection2
{
protected:
    // The names chosen here are the ones the text cases use: "Record" and "Other" as object
    // references, one asset of the right class for Mesh, one texture to be refused there, and a
    // script class for Kind. All of them are removed again by the inherited TearDown.
    void SetUp() override
    {
        Record = Make<UProbeRecord>(nullptr, TEXT("Record"));
        Other = Make<UProbeRecord>(nullptr, TEXT("Other"));
        FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/R/Mesh.Mesh"));
        FAssetRegistry::CreateAsset(UTexture2D::StaticClass(), TEXT("/Game/R/Leaf.Leaf"));
        FClassRegistry::CreateScriptClass(TEXT("BP_ProbeKind"), UProbeRecord::StaticClass());
    }
    const FProperty* Prop(const char* Name) const
    {
        const FProperty* P = UProbeRecord::StaticClass()->FindPropertyByName(FName(FString::FromUTF8(Name)));
        // Records a failure without leaving the function, since the fatal ASSERT form can be used
        // only in functions that return void. The name must be registered, as callers use the
        // result straight away.
        EXPECT_NE(P, nullptr) << Name;
        return P;
    }
    // Reads the text into the field of Record, so a successful call changes state that later cases
    // in the same test see. Returns whether the text was accepted; Error receives the reason if
    // not.
    bool Import(const char* Name, const FString& Text, FString& Error)
    {
        const FProperty* P = Prop(Name);
        return P->ImportText(Text, P->ContainerPtrToValuePtr(Record), Error);
    }
    // Works on the same Record as Import, so that calling the two in turn shows what was really
    // stored and not merely what was accepted.
    std::string Export(const char* Name) const
    {
        const FProperty* P = Prop(Name);
        return U8(P->ExportText(P->ContainerPtrToValuePtr(Record)));
    }
    UProbeRecord* Record = nullptr;
    UProbeRecord* Other = nullptr;
};

TEST_F(PropertyText, EveryTypeReadsItsTextFormAndWritesItBack)
{
    struct FCase
    {
        const char* Property;
        const char16_t* Text;
        const char* Exported;
    };
    // The exported form is the canonical one, so input and output often differ. Numbers and bools
    // may have spaces around them, a whole float gains ".0", vector components may come in any
    // order and case or as a bare list, enum names lose their qualifier, and asset and class
    // references lose their class or package prefix. Outer quotes on a string are removed and its
    // escapes resolved. Empty text is a valid string and means None for an object reference.
    const FCase Cases[] = {
        {"bFlag", u"True", "True"},
        {"bFlag", u"false", "False"},
        {"bFlag", u" yes ", "True"},
        {"bFlag", u"0", "False"},
        {"Small", u"255", "255"},
        {"Small", u"0", "0"},
        {"Count", u"-12", "-12"},
        {"Count", u" 42 ", "42"},
        {"Count", u"2147483647", "2147483647"},
        {"Count", u"-2147483648", "-2147483648"},
        {"Ratio", u"1.5", "1.5"},
        {"Ratio", u"-0.25", "-0.25"},
        {"Ratio", u"3", "3.0"},
        {"Precise", u"2.5", "2.5"},
        {"Label", u"Hello, world", "Hello, world"},
        {"Label", u"\"quoted, \\\"text\\\"\"", "quoted, \"text\""},
        {"Label", u"", ""},
        {"Tag", u"Potion", "Potion"},
        {"Caption", u"Some words", "Some words"},
        {"Where", u"(X=1,Y=2,Z=3)", "(X=1.0,Y=2.0,Z=3.0)"},
        {"Where", u"(z=3, x=-1, y=2.5)", "(X=-1.0,Y=2.5,Z=3.0)"},
        {"Where", u"1,2,3", "(X=1.0,Y=2.0,Z=3.0)"},
        {"Facing", u"(Pitch=10,Yaw=-90,Roll=0.5)", "(Pitch=10.0,Yaw=-90.0,Roll=0.5)"},
        {"Tint", u"(R=1,G=0.5,B=0,A=0.25)", "(R=1.0,G=0.5,B=0.0,A=0.25)"},
        {"Mood", u"PM_Cross", "PM_Cross"},
        {"Mood", u"EProbeMood::PM_Calm", "PM_Calm"},
        {"Mood", u"pm_cross", "PM_Cross"},
        {"Target", u"Record", "Record"},
        {"Target", u"", "None"},
        {"Target", u"None", "None"},
        {"Target", u"Other", "Other"},
        {"Mesh", u"StaticMesh'/Game/R/Mesh.Mesh'", "/Game/R/Mesh.Mesh"},
        {"Mesh", u"/Game/R/Mesh.Mesh", "/Game/R/Mesh.Mesh"},
        {"Kind", u"ProbeRecordChild", "ProbeRecordChild"},
        {"Kind", u"BP_ProbeKind", "BP_ProbeKind"},
        {"Kind", u"/Script/EngineRulesTest.ProbeRecord", "ProbeRecord"},
        {"Kind", u"None", "None"},
        {"Names", u"(a, \"b,c\", \"say \\\"hi\\\"\")", "(\"a\",\"b,c\",\"say \\\"hi\\\"\")"},
        {"Names", u"()", "()"},
        {"Numbers", u"(1, 2,3)", "(1,2,3)"},
        {"Points", u"((X=1,Y=2,Z=3),(X=0,Y=0,Z=1))", "((X=1.0,Y=2.0,Z=3.0),(X=0.0,Y=0.0,Z=1.0))"},
        {"Moods", u"(PM_Cross,EProbeMood::PM_Calm)", "(PM_Cross,PM_Calm)"},
        {"Links", u"(Other,None,Record)", "(Other,None,Record)"},
        {"Kinds", u"(ProbeRecord,BP_ProbeKind)", "(ProbeRecord,BP_ProbeKind)"},
    };
    for (const FCase& Case : Cases)
    {
        FString Error;
        EXPECT_TRUE(Import(Case.Property, Case.Text, Error)) << Case.Property << " " << U8(Case.Text) << ": " << U8(Error);
        // The second import uses this output as its input. The last export must then equal it,
        // which shows that the written form is stable as well as readable.
        const std::string Exported = Export(Case.Property);
        EXPECT_EQ(Exported, Case.Exported) << Case.Property << " " << U8(Case.Text);
        // What is written reads back to the same value.
        EXPECT_TRUE(Import(Case.Property, FString::FromUTF8(Exported), Error)) << Case.Property << " " << Exported;
        EXPECT_EQ(Export(Case.Property), Exported) << Case.Property;
    }
    // The text alone could match by name, so the pointers are checked too. This relies on the last
    // "Target" row being "Other" and on the "Links" row ending in Record.
    EXPECT_EQ(Record->Target, Other);
    EXPECT_EQ(Record->Links.Num(), 3);
    EXPECT_EQ(Record->Links[2], Record);
}

// The quoted form that a caller writes around a bare text before reading it back.
FString QuotedText(const FString& S) { return FPropertyType::QuoteText(S); }

TEST_F(PropertyText, ValuesOfEveryTypeSurviveAWriteAndARead)
{
    // A value beginning with a quote is the hard case: written bare, it would be taken for the
    // quoted form when read, and its own quotes would be lost.
    Record->Label = TEXT("\"Quoted\" at the start");
    Record->Tag = FName(TEXT("\"Tag\""));
    Record->Caption = FText::FromString(TEXT("\"a\", \\ \"b\""));
    // Elements that need protection inside a list: quotes, outer spaces, a backslash, and commas
    // and brackets that would otherwise look like the list's own.
    Record->Names = {TEXT("\"x\""), TEXT(" padded "), TEXT("back\\slash"), TEXT("(a,b)")};
    Record->Ratio = 0.125f;
    Record->Where = FVector(-1.5f, 0, 1e6f);
    for (const char* Name : {"Label", "Tag", "Caption", "Names", "Ratio", "Where"})
    {
        const FProperty* P = Prop(Name);
        FString Text = P->ExportText(P->ContainerPtrToValuePtr(Record));
        // Strings, names and texts export without quotes, so the caller has to add them before the
        // value can be read back. "Names" is an array and quotes its own elements, and numbers and
        // vectors need no quotes.
        const bool bBareText = P->Type->Kind == EPropertyKind::String || P->Type->Kind == EPropertyKind::Name ||
                               P->Type->Kind == EPropertyKind::Text;
        if (bBareText)
            Text = QuotedText(Text);
        FString Error;
        // Reads into the other record, so that the comparison below cannot succeed merely because
        // the old value was still there.
        EXPECT_TRUE(P->ImportText(Text, P->ContainerPtrToValuePtr(Other), Error)) << Name << " " << U8(Text) << ": " << U8(Error);
    }
    EXPECT_EQ(U8(Other->Label), U8(Record->Label));
    EXPECT_EQ(U8(Other->Tag.ToString()), U8(Record->Tag.ToString()));
    EXPECT_EQ(U8(Other->Caption.ToString()), U8(Record->Caption.ToString()));
    ASSERT_EQ(Other->Names.Num(), 4);
    for (int32 I = 0; I < 4; ++I)
        EXPECT_EQ(U8(Other->Names[I]), U8(Record->Names[I]));
    // 0.125 is a power of two and has an exact binary form, so plain equality is sound here.
    EXPECT_EQ(Other->Ratio, 0.125f);
    EXPECT_EQ(Other->Where, Record->Where);
}

TEST_F(PropertyText, BadTextIsRefusedWithAnErrorAndTheValueKept)
{
    struct FCase
    {
        const char* Property;
        const char16_t* Good;
        const char16_t* Bad;
    };
    // Good sets a known value and Bad must leave it alone. Numbers are refused one step past the
    // range (256 for uint8, 2147483648 for int32), and also 1e39, beyond a float's largest value
    // of about 3.4e38, and 1e999, beyond a double's. Vectors need each component exactly once. An
    // enum does not accept its number. In a list a single bad element refuses the whole: "(1,x,3)"
    // must leave "(1,2)" and not a partly read array.
    const FCase Cases[] = {
        {"bFlag", u"True", u"maybe"},
        {"bFlag", u"True", u""},
        {"bFlag", u"True", u"2"},
        {"Small", u"7", u"256"},
        {"Small", u"7", u"-1"},
        {"Small", u"7", u"1.5"},
        {"Count", u"5", u"12abc"},
        {"Count", u"5", u"2147483648"},
        {"Count", u"5", u"-2147483649"},
        {"Count", u"5", u""},
        {"Count", u"5", u"1.0"},
        {"Count", u"5", u"0x10"},
        {"Ratio", u"1.5", u"abc"},
        {"Ratio", u"1.5", u"1.5.2"},
        {"Ratio", u"1.5", u""},
        {"Ratio", u"1.5", u"1e39"},
        {"Ratio", u"1.5", u"nan"},
        {"Ratio", u"1.5", u"inf"},
        {"Precise", u"2.5", u"1e999"},
        {"Label", u"kept", u"\"unterminated"},
        {"Label", u"kept", u"\"a\"b"},
        {"Tag", u"kept", u"\""},
        {"Caption", u"kept", u"\"a"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=1,Y=2)"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=1,Y=2,Z=3,W=4)"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=1,Y=2,Q=3)"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=1,X=2,Y=3)"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=a,Y=2,Z=3)"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(1,2,3"},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=1e39,Y=2,Z=3)"},
        {"Tint", u"(R=1,G=1,B=1,A=1)", u"(R=nan,G=1,B=1,A=1)"},
        {"Where", u"(X=1,Y=2,Z=3)", u""},
        {"Facing", u"(Pitch=1,Yaw=2,Roll=3)", u"(Pitch=1,Yaw=2)"},
        {"Facing", u"(Pitch=1,Yaw=2,Roll=3)", u"(X=1,Y=2,Z=3)"},
        {"Tint", u"(R=1,G=1,B=1,A=1)", u"(R=1,G=1,B=1)"},
        {"Mood", u"PM_Cross", u"PM_Sad"},
        {"Mood", u"PM_Cross", u"EProbeLevel::PL_Low"},
        {"Mood", u"PM_Cross", u"1"},
        {"Target", u"Other", u"NoSuchObject"},
        {"Mesh", u"/Game/R/Mesh.Mesh", u"/Game/R/Missing.Missing"},
        {"Mesh", u"/Game/R/Mesh.Mesh", u"Texture2D'/Game/R/Leaf.Leaf'"},
        {"Kind", u"ProbeRecordChild", u"ProbeBare"},
        {"Kind", u"ProbeRecordChild", u"NoSuchClass"},
        {"Names", u"(a,b)", u"a,b"},
        {"Names", u"(a,b)", u"(\"a)"},
        {"Names", u"(a,b)", u"(a,(b)"},
        {"Numbers", u"(1,2)", u"(1,x,3)"},
        {"Numbers", u"(1,2)", u"(1,,3)"},
        {"Points", u"((X=1,Y=2,Z=3))", u"((X=1,Y=2,Z=3),(X=1))"},
        {"Moods", u"(PM_Cross)", u"(PM_Cross,PM_Sad)"},
        {"Links", u"(Other)", u"(Other,Missing)"},
        {"Kinds", u"(ProbeRecord)", u"(ProbeRecord,ProbeBare)"},
    };
    for (const FCase& Case : Cases)
    {
        FString Error;
        // Fatal, because without the good value in place the comparison afterwards would mean
        // nothing.
        ASSERT_TRUE(Import(Case.Property, Case.Good, Error)) << Case.Property << " " << U8(Case.Good);
        const std::string Before = Export(Case.Property);
        // Clears whatever the good import may have left, so that a message found below comes from
        // the refused text.
        Error.Reset();
        EXPECT_FALSE(Import(Case.Property, Case.Bad, Error)) << Case.Property << " " << U8(Case.Bad);
        EXPECT_FALSE(Error.IsEmpty()) << Case.Property << " " << U8(Case.Bad);
        // Compares the whole exported value, which also reveals a change to just one component or
        // element.
        EXPECT_EQ(Export(Case.Property), Before) << Case.Property << " " << U8(Case.Bad);
    }
}

TEST_F(PropertyText, ANumberFollowedByANulUnitIsRefused)
{
    // Content files may hold any unit; what follows a NUL is still part of the text.
    struct FCase
    {
        const char* Property;
        const char16_t* Good;
        // A view carries its length. A plain pointer would end at the first NUL and hide the very
        // characters under test.
        std::u16string_view Bad;
    };
    using namespace std::string_view_literals;
    // Each number is valid up to the NUL, so a reader that stopped there would accept it:
    // "12\0junk" has seven units but would read as 12. The vector and array rows put the NUL
    // inside a component and an element, where the text is split before the number is read.
    const FCase Cases[] = {
        {"Count", u"5", u"12\0junk"sv},
        {"Small", u"7", u"9\0"sv},
        {"Ratio", u"1.5", u"2.5\0x"sv},
        {"Precise", u"2.5", u"3\0.5"sv},
        {"Where", u"(X=1,Y=2,Z=3)", u"(X=4\0x,Y=5,Z=6)"sv},
        {"Numbers", u"(1,2)", u"(3,4\0)"sv},
    };
    for (const FCase& Case : Cases)
    {
        FString Error;
        ASSERT_TRUE(Import(Case.Property, Case.Good, Error)) << Case.Property;
        const std::string Before = Export(Case.Property);
        // The FString is built from the view, so the units after the NUL reach ImportText. A case
        // that lost them would wrongly be accepted, and the export below would show the new
        // number.
        EXPECT_FALSE(Import(Case.Property, FString(Case.Bad), Error)) << Case.Property;
        EXPECT_EQ(Export(Case.Property), Before) << Case.Property;
    }
}
}
