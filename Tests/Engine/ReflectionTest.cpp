/*
 * Checks class, function, enum and property reflection on a small set of types registered here.
 * The macros declare the types, and RegisterClass passes names, member pointers and flags to a
 * class builder. The tests then reach those members by name, calling functions through a parameter
 * frame and ProcessEvent, and moving property values to and from text. One test also derives a
 * class at run time to show that its body and default take the place of the native ones.
 */
#include "CoreUObject/Class.h"
#include <gtest/gtest.h>

// A small reflected world of the layer's own, independent of the game.
enum class ETestMood : uint8 { TM_Calm, TM_Angry, TM_MAX };
// Has no maximum entry of its own, unlike ETestMood; the enum test depends on that difference.
enum class ETestShape : uint8 { Round, Square };
DECLARE_ENUM(ETestMood)
DECLARE_ENUM(ETestShape)
IMPLEMENT_ENUM(ETestMood, "/Script/EngineTest", TEXT("TM_Calm"), TEXT("TM_Angry"), TEXT("TM_MAX"))
IMPLEMENT_ENUM(ETestShape, "/Script/EngineTest", TEXT("Round"), TEXT("Square"))

class UTestReport : public UInterface
{
    DECLARE_CLASS(UTestReport, UInterface)
};
// Holds the C++ virtual, while UTestReport carries the reflected side of the same interface.
class ITestReport
{
public:
    virtual ~ITestReport() = default;
    virtual int32 Report_Implementation() = 0;
};
IMPLEMENT_CLASS(UTestReport, "/Script/EngineTest")
void UTestReport::RegisterClass(TClassBuilder<UTestReport>& Class)
{
    // The event is looked up as "Report" but bound to the pure virtual, so a native call lands in
    // the implementing class's override.
    Class.InterfaceNativeEvent(TEXT("Report"), &ITestReport::Report_Implementation, FUNC_BlueprintCallable);
}

// ITestReport is a second base, so its address need not be the object's own. That is why
// Implements names both the reflected and the C++ interface type.
class UTestThing : public UObject, public ITestReport
{
    DECLARE_CLASS(UTestThing, UObject)
public:
    int32 Count = 3;
    FString Label;
    TArray<FString> Tags;
    ETestMood Mood = ETestMood::TM_Calm;
    FVector Where;
    UTestThing* Friend = nullptr;
    TSubclassOf<UTestThing> Kind;
    int32 Secret = 0;

    // Only X counts, truncated toward zero.
    int32 Add(int32 A, const FVector& B) { return A + int32(B.X); }
    // Label has to take the incoming text before Name is overwritten. The call thus shows a value
    // travelling both into and out of the frame.
    void Rename(FString& Name) { Label = Name; Name = TEXT("renamed"); }
    FString GetLabel() const { return Label; }
    static int32 Twice(int32 X) { return 2 * X; }
    int32 Report_Implementation() override { return 42; }
};
IMPLEMENT_CLASS(UTestThing, "/Script/EngineTest")
void UTestThing::RegisterClass(TClassBuilder<UTestThing>& Class)
{
    // Parameter names are listed in the order of the C++ parameters. Poked has no member pointer,
    // so its signature comes from the template argument.
    Class.Config(TEXT("Game"))
        .Implements<UTestReport, ITestReport>()
        .Property(TEXT("Count"), &UTestThing::Count, CPF_EditAnywhere | CPF_BlueprintReadWrite)
        .Property(TEXT("Label"), &UTestThing::Label, CPF_VisibleAnywhere | CPF_BlueprintReadOnlyAccess)
        .Property(TEXT("Tags"), &UTestThing::Tags, CPF_EditAnywhere)
        .Property(TEXT("Mood"), &UTestThing::Mood, CPF_EditAnywhere)
        .Property(TEXT("Where"), &UTestThing::Where, CPF_EditAnywhere)
        .Property(TEXT("Friend"), &UTestThing::Friend, CPF_EditAnywhere)
        .Property(TEXT("Kind"), &UTestThing::Kind, CPF_EditDefaultsOnly)
        .Function(TEXT("Add"), &UTestThing::Add, FUNC_BlueprintCallable, {TEXT("A"), TEXT("B")})
        .Function(TEXT("Rename"), &UTestThing::Rename, FUNC_BlueprintCallable | FUNC_Final, {TEXT("Name")})
        .Function(TEXT("GetLabel"), &UTestThing::GetLabel, FUNC_BlueprintCallable | FUNC_BlueprintPure)
        .Function(TEXT("Twice"), &UTestThing::Twice, FUNC_BlueprintCallable, {TEXT("X")})
        .ImplementableEvent<void(int32)>(TEXT("Poked"), FUNC_BlueprintCallable, {TEXT("Times")});
}

TEST(Reflection, ClassNamesPackagesAndFlags)
{
    UClass* C = UTestThing::StaticClass();
    // The reflected name drops the leading U.
    EXPECT_EQ(C->GetName(), FString(TEXT("TestThing")));
    EXPECT_EQ(C->GetSuperClass(), UObject::StaticClass());
    // Lookup by name ignores case.
    EXPECT_EQ(FClassRegistry::FindClass(TEXT("testthing")), C);
    EXPECT_TRUE(UTestReport::StaticClass()->HasAnyClassFlags(CLASS_Interface));
    EXPECT_EQ(C->GetConfigName(), FString(TEXT("Game")));
    // Counts UTestReport and UTestThing; the two enums share the package but are not classes.
    // Registering another class under this package changes the number.
    EXPECT_EQ(FClassRegistry::GetClassesInPackage(TEXT("/Script/EngineTest")).Num(), 2);
}

TEST(Reflection, CallsThroughAParameterFrame)
{
    UTestThing* T = NewObject<UTestThing>();
    UFunction* Add = T->FindFunction(TEXT("Add"));
    ASSERT_NE(Add, nullptr);
    FParamFrame Frame(Add);
    // Slots are numbered by parameter position, and the type given must match the declared one
    // without its reference. Here 5 + int32(2.0) gives 7.
    Frame.Param<int32>(0) = 5;
    Frame.Param<FVector>(1) = FVector(2, 0, 0);
    T->ProcessEvent(Add, Frame.Data());
    EXPECT_EQ(Frame.ReturnValue<int32>(), 7);
    EXPECT_TRUE(Add->Params[1].HasAnyPropertyFlags(CPF_ConstParm | CPF_ReferenceParm));

    UFunction* Rename = T->FindFunction(TEXT("Rename"));
    const FProperty& Name = Rename->Params[0];
    // A plain reference is marked as an output and carries neither the const nor the reference
    // flag.
    EXPECT_TRUE(Name.HasAnyPropertyFlags(CPF_OutParm));
    EXPECT_FALSE(Name.HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ConstParm));
    FParamFrame RenameFrame(Rename);
    RenameFrame.Param<FString>(0) = TEXT("Bob");
    T->ProcessEvent(Rename, RenameFrame.Data());
    EXPECT_EQ(T->Label, FString(TEXT("Bob")));
    // The new text comes back in the frame's own slot, so the frame must outlive the call.
    EXPECT_EQ(RenameFrame.Param<FString>(0), FString(TEXT("renamed")));

    EXPECT_TRUE(T->FindFunction(TEXT("GetLabel"))->HasAnyFunctionFlags(FUNC_Const));
    EXPECT_TRUE(T->FindFunction(TEXT("Twice"))->HasAnyFunctionFlags(FUNC_Static));
    delete T;
}

TEST(Reflection, InterfaceNativeEventAndScriptBodies)
{
    UTestThing* T = NewObject<UTestThing>();
    // UTestThing registers no "Report" itself; the function is found through the interface it
    // implements.
    UFunction* Report = T->FindFunction(TEXT("Report"));
    ASSERT_NE(Report, nullptr);
    FParamFrame Frame(Report);
    T->ProcessEvent(Report, Frame.Data());
    EXPECT_EQ(Frame.ReturnValue<int32>(), 42);
    EXPECT_NE(T->GetNativeInterfaceAddress(UTestReport::StaticClass()), nullptr);

    UClass* Script = FClassRegistry::CreateScriptClass(TEXT("BP_TestThing"), UTestThing::StaticClass());
    ASSERT_NE(Script, nullptr);
    // The body receives raw parameter memory, so it locates the return slot through the function's
    // return property.
    Script->SetScriptBody(TEXT("Report"), [](UObject*, UFunction* F, void* P) {
        *static_cast<int32*>(F->GetReturnProperty()->ContainerPtrToValuePtr(P)) = 7;
    });
    // The default is given as text and replaces the in-class 3 for objects built from this class.
    Script->SetScriptDefault(TEXT("Count"), TEXT("11"));
    // The template argument sets only the C++ pointer type; the class passed in decides what is
    // built.
    auto* S = NewObject<UTestThing>(nullptr, Script);
    EXPECT_EQ(S->Count, 11);
    // Uses the UFunction found on the native object, yet S answers 7 and not 42: the object's
    // class selects the body.
    FParamFrame Frame2(Report);
    S->ProcessEvent(Report, Frame2.Data());
    EXPECT_EQ(Frame2.ReturnValue<int32>(), 7);
    // S is an instance of the script class, so it has to go before that class is destroyed.
    delete S;
    delete T;
    FClassRegistry::DestroyScriptClasses();
}

TEST(Reflection, EnumsGetAGeneratedMaximumOnlyWithoutOne)
{
    EXPECT_EQ(StaticEnum<ETestMood>()->NumEnums(), 3);
    // Two declared entries plus the generated maximum, which lands at index 2.
    EXPECT_EQ(StaticEnum<ETestShape>()->NumEnums(), 3);
    EXPECT_EQ(StaticEnum<ETestShape>()->GetNameByIndex(2), FString(TEXT("ETestShape::ETestShape_MAX")));
    EXPECT_EQ(StaticEnum<ETestMood>()->GetNameByIndex(1), FString(TEXT("ETestMood::TM_Angry")));
}

TEST(Reflection, TextImportExport)
{
    UTestThing* T = NewObject<UTestThing>();
    // Imports into T and exports from the same memory, so each value stays in T afterwards.
    auto Roundtrip = [&](const TCHAR* Prop, const TCHAR* In, const TCHAR* Expected) {
        const FProperty* P = UTestThing::StaticClass()->FindPropertyByName(FName(Prop));
        FString Error;
        EXPECT_TRUE(P->ImportText(In, P->ContainerPtrToValuePtr(T), Error)) << Error.ToUTF8();
        EXPECT_EQ(P->ExportText(P->ContainerPtrToValuePtr(T)).ToUTF8(), FString(Expected).ToUTF8());
    };
    Roundtrip(TEXT("Count"), TEXT("-12"), TEXT("-12"));
    // Quotes keep b,c as one element. Export quotes every element and drops the space after the
    // comma.
    Roundtrip(TEXT("Tags"), TEXT("(a, \"b,c\")"), TEXT("(\"a\",\"b,c\")"));
    Roundtrip(TEXT("Mood"), TEXT("ETestMood::TM_Angry"), TEXT("TM_Angry"));
    // Import takes the components in any order; export writes X, Y, Z.
    Roundtrip(TEXT("Where"), TEXT("(Z=3,X=1,Y=2.5)"), TEXT("(X=1.0,Y=2.5,Z=3.0)"));
    Roundtrip(TEXT("Kind"), TEXT("TestThing"), TEXT("TestThing"));
    Roundtrip(TEXT("Friend"), TEXT("None"), TEXT("None"));
    const FProperty* Count = UTestThing::StaticClass()->FindPropertyByName(TEXT("Count"));
    FString Error;
    // The whole text has to parse. A rejected import leaves the -12 from the first round trip
    // untouched.
    EXPECT_FALSE(Count->ImportText(TEXT("12abc"), Count->ContainerPtrToValuePtr(T), Error));
    EXPECT_EQ(T->Count, -12);
    delete T;
}
