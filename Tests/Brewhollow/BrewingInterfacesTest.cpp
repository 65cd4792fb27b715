/*
 * Checks the brewing classes as scripts and content see them: registered members and enums, stored
 * identities, the routing of interface events, and starting values. The reflection tests turn
 * registered data into text and compare it with hand-written tables, so a change to a registered
 * member must be matched there. The raise tests go through the static Execute_ functions and tell
 * by results, counters and logs whether a script body, a native body or no body ran. Script
 * classes get their bodies and defaults before an object of them is created.
 */
#include "Brewhollow/Cauldron.h"
#include "Brewhollow/IngredType.h"
#include "Brewhollow/Ingred_ID.h"
#include "Brewhollow/Pestle.h"
#include "Brewhollow/PlayerInteract_IFace.h"
#include "Brewhollow/Potion_cpp.h"
#include "Brewhollow/SmashableComp.h"
#include "Brewhollow/StirringInterface.h"
#include "Brewhollow/Stirring_Base.h"
#include "BrewingTestSupport.h"
#include <algorithm>

namespace
{
// A plain object that implements the stirring interface natively and declares no TaskComplete
// of its own, so a raise reaches the interface's event and from there its native body.
class UBrewTestTaskSink : public UObject, public IStirringInterface
{
    DECLARE_CLASS(UBrewTestTaskSink, UObject)
public:
    UBrewTestTaskSink() : UObject(FObjectInitializer::Get()) {}
    int32 TaskComplete_Implementation() override
    {
        ++NativeCalls;
        // 42 differs from the 0 of a raise that runs no body and from the 7 of the script body
        // used below, so the result alone shows who answered.
        return 42;
    }
    // Counted per object, so the call made on the plain sink does not show up on the scripted one.
    int32 NativeCalls = 0;
};
IMPLEMENT_CLASS(UBrewTestTaskSink, "/Script/BrewhollowTests")
void UBrewTestTaskSink::RegisterClass(TClassBuilder<UBrewTestTaskSink>& Class)
{
    // Names both the reflected interface and its C++ type; the raise test expects a non-null
    // native interface address from this registration.
    Class.Implements<UStirringInterface, IStirringInterface>();
}

// A cauldron whose native body can be seen running.
class UBrewTestCauldron : public UCauldron
{
    DECLARE_CLASS(UBrewTestCauldron, UCauldron)
public:
    int32 TaskComplete_Implementation() override
    {
        ++NativeCalls;
        // No test expects 99. If a raise reached this body, both the result check (0 or 5) and the
        // counter check would fail.
        return 99;
    }
    int32 NativeCalls = 0;
};
// Registers no members of its own, so the interface and the TaskComplete event that a raise finds
// here are the ones inherited from UCauldron.
IMPLEMENT_CLASS(UBrewTestCauldron, "/Script/BrewhollowTests")
void UBrewTestCauldron::RegisterClass(TClassBuilder<UBrewTestCauldron>& Class) {}

// ---- the reflected face ------------------------------------------------------------------------

// A function as the script side sees it: its flags, result, name and parameters.
std::string Describe(const UFunction& F)
{
    // The words are added in a fixed order: callable, pure, const, final, static, event. The
    // expected strings must follow it, as in "callable pure const final: FString GetName()".
    std::string Out = F.HasAnyFunctionFlags(FUNC_BlueprintCallable) ? "callable" : "hidden";
    if (F.HasAnyFunctionFlags(FUNC_BlueprintPure)) Out += " pure";
    if (F.HasAnyFunctionFlags(FUNC_Const)) Out += " const";
    if (F.HasAnyFunctionFlags(FUNC_Final)) Out += " final";
    if (F.HasAnyFunctionFlags(FUNC_Static)) Out += " static";
    // A native function is marked as such only when it is also an event. The word tells an event
    // with a C++ body to fall back on from one that only a script can fill.
    if (F.HasAnyFunctionFlags(FUNC_Event)) Out += F.Native ? " native-event" : " event";
    const FProperty* Return = F.GetReturnProperty();
    // A function without a return property reads as "void".
    Out += ": " + (Return ? U8(Return->Type->GetTypeName()) : std::string("void")) + " " + U8(F.GetName()) + "(";
    bool bFirst = true;
    for (const FProperty& P : F.Params)
    {
        // The return value sits among the parameters too. It has been printed in front of the name
        // already, so it is left out of the list.
        if (P.HasAnyPropertyFlags(CPF_ReturnParm))
            continue;
        Out += (bFirst ? "" : ", ") + U8(P.Type->GetTypeName()) + " " + U8(P.GetName());
        // Parameter marks follow the name: the potion's SetName shows "FString Name out", while a
        // colour passed by constant reference shows "FLinearColor new_color const&".
        if (P.HasAnyPropertyFlags(CPF_OutParm)) Out += " out";
        if (P.HasAnyPropertyFlags(CPF_ConstParm | CPF_ReferenceParm)) Out += " const&";
        // Cleared only after a parameter has been printed, so a skipped return value does not
        // leave a stray comma at the front.
        bFirst = false;
    }
    return Out + ")";
}

// One row of expectations for a class. The lists hold only what the class itself registers, not
// what it inherits, and they are compared in order, so a missing, extra or moved entry fails the
// test.
struct FClassFace
{
    // A function rather than a class pointer: the class is fetched when the loop reaches the row,
    // not while the table is being built.
    UClass* (*Class)();
    const char* Parent;
    std::vector<const char*> Interfaces;
    std::vector<std::pair<const char*, uint64>> Properties;  // name, flags
    std::vector<const char*> Functions;
};

TEST(BrewingReflection, ClassesShowTheScriptFaceTheContentRelies)
{
    // Flags are compared for equality, not tested bit by bit, so a property that gains or loses a
    // single flag fails.
    const uint64 VisibleScriptRW = CPF_VisibleAnywhere | CPF_BlueprintReadWrite;
    const uint64 EditScriptRW = CPF_EditAnywhere | CPF_BlueprintReadWrite;
    // TaskComplete is a plain event on UCauldron but a native event on UPestle and on the
    // interface. The raise tests further down depend on that difference, so the entries must not
    // be made alike for tidiness.
    const std::vector<FClassFace> Faces = {
        {&APotion_cpp::StaticClass, "StaticMeshActor", {},
         {{"MeshArray", EditScriptRW}, {"TextureArray", EditScriptRW}},
         {"callable pure const final: FString GetName()", "callable final: void SetName(FString Name out)"}},
        {&UIngred_ID::StaticClass, "ActorComponent", {},
         {{"MortarAndPestle", CPF_EditDefaultsOnly}, {"Mashable", VisibleScriptRW}, {"Sliceable", VisibleScriptRW}},
         {"callable final: FLinearColor GetColor()", "callable pure const final: bool GetMortarPestle()",
          "callable pure const final: FString GetName()",
          "callable final: void SetColor(FLinearColor new_color const&)",
          "callable final: void SetName(FString new_name)"}},
        {&UCauldron::StaticClass, "ActorComponent", {"StirringInterface"},
         {{"PotionSubclass", CPF_EditDefaultsOnly}},
         {"callable: void AddToCauldron(FString Ingred)", "callable: void ClearCauldron()",
          "callable: Actor* CreatePotion(FVector SpawnPos const&)", "callable: TArray<FString> GetInCauldron()",
          "callable: int32 GetNumInCauldron()",
          "callable: Actor* SpawnPotionByName(FString name, FVector SpawnPos const&)",
          "callable event: void Trashsplosion()", "callable event: int32 TaskComplete()"}},
        {&UStirring_Base::StaticClass, "ActorComponent", {},
         {{"Collider", CPF_EditDefaultsOnly}},
         {"callable final: void ResetProgress()", "callable final: void SetActiveState(bool IsActive)",
          "callable final: void SetTarget(Actor* target)"}},
        {&UPestle::StaticClass, "ActorComponent", {"StirringInterface", "PlayerInteract_IFace"},
         {{"PowderSubclass", CPF_EditDefaultsOnly}},
         {"callable final: bool AddToPestle(Ingred_ID* Ingred)",
          "callable native-event: bool BeginInteract(ECtrlrState state, SceneComponent* interacting_with)",
          "callable native-event: int32 TaskComplete()"}},
        {&USmashableComp::StaticClass, "ActorComponent", {},
         {{"NumSmashes", VisibleScriptRW}, {"Smashed", VisibleScriptRW}},
         {"callable final: void SetOriginalScale(FVector scale)"}},
        {&UStirringInterface::StaticClass, "Interface", {}, {}, {"callable native-event: int32 TaskComplete()"}},
        {&UPlayerInteract_IFace::StaticClass, "Interface", {}, {},
         {"callable event: bool BeginInteract(ECtrlrState state, SceneComponent* interacting_with)",
          "callable event: bool EndInteract(ECtrlrState state, SceneComponent* interacting_with)"}},
    };
    for (const FClassFace& Face : Faces)
    {
        UClass* Class = Face.Class();
        // The same checks run for every row; the trace adds the class name to a failure message.
        SCOPED_TRACE(U8(Class->GetName()));
        EXPECT_EQ(U8(Class->GetPackage()), "/Script/Brewhollow");
        EXPECT_EQ(U8(Class->GetConfigName()), "Engine");
        EXPECT_EQ(U8(Class->GetSuperClass()->GetName()), Face.Parent);

        std::vector<std::string> Interfaces;
        for (const FImplementedInterface& I : Class->GetInterfaces())
        {
            Interfaces.push_back(U8(I.Class->GetName()));
            // A native implementer has a cast to its C++ interface. An interface added to a script
            // class yields no native address, as the script-only test below shows.
            EXPECT_NE(I.NativeCast, nullptr);
        }
        // The expected names are turned into std::string first, because comparing const char*
        // values would compare addresses instead of text.
        EXPECT_EQ(Interfaces, std::vector<std::string>(Face.Interfaces.begin(), Face.Interfaces.end()));

        std::vector<std::pair<std::string, uint64>> Properties;
        for (const FProperty& P : Class->GetOwnProperties())
            Properties.emplace_back(U8(P.GetName()), P.Flags);
        // The extra parentheses are needed: without them the comma between the template arguments
        // would split the macro's arguments.
        EXPECT_EQ(Properties, (std::vector<std::pair<std::string, uint64>>(Face.Properties.begin(), Face.Properties.end())));

        std::vector<std::string> Functions;
        for (const auto& F : Class->GetOwnFunctions())
            Functions.push_back(Describe(*F));
        EXPECT_EQ(Functions, std::vector<std::string>(Face.Functions.begin(), Face.Functions.end()));
    }

    // Each flag is tested by a call of its own, since one call with the flags combined would pass
    // as soon as any of them was set.
    for (UClass* Interface : {UStirringInterface::StaticClass(), UPlayerInteract_IFace::StaticClass()})
        EXPECT_TRUE(Interface->HasAnyClassFlags(CLASS_Interface) && Interface->HasAnyClassFlags(CLASS_Abstract) &&
                    Interface->HasAnyClassFlags(CLASS_MinimalAPI));

    // Class references name the classes the content may choose from.
    auto TypeOf = [](UClass* Class, const TCHAR* Property) {
        // The property must exist, because the lookup result is dereferenced at once.
        return U8(Class->FindPropertyByName(Property)->Type->GetTypeName());
    };
    // Class names in these strings lack the C++ prefix: APotion_cpp reads as Potion_cpp. The
    // element class matters because it limits what the content can pick.
    EXPECT_EQ(TypeOf(APotion_cpp::StaticClass(), TEXT("MeshArray")), "TArray<StaticMesh*>");
    EXPECT_EQ(TypeOf(APotion_cpp::StaticClass(), TEXT("TextureArray")), "TArray<Texture*>");
    EXPECT_EQ(TypeOf(UCauldron::StaticClass(), TEXT("PotionSubclass")), "TSubclassOf<Potion_cpp>");
    EXPECT_EQ(TypeOf(UPestle::StaticClass(), TEXT("PowderSubclass")), "TSubclassOf<StaticMeshActor>");
    EXPECT_EQ(TypeOf(UStirring_Base::StaticClass(), TEXT("Collider")), "TSubclassOf<SphereComponent>");
    EXPECT_EQ(TypeOf(USmashableComp::StaticClass(), TEXT("NumSmashes")), "int32");
}

TEST(BrewingReflection, GameEnumsAsRegistered)
{
    struct FEnumCase
    {
        UEnum* Enum;
        std::vector<std::string> Names;  // values are the positions
    };
    // The order of the names is part of the expectation, since a name's position must equal its
    // value. For EIngredType, IT_INVALID is 0, IT_METAL 6, MAX_TYPES 7 and EIngredType_MAX 8.
    const std::vector<FEnumCase> Cases = {
        {StaticEnum<EIngredType>(),
         {"EIngredType::IT_INVALID", "EIngredType::IT_LIQUID", "EIngredType::IT_PLANT", "EIngredType::IT_ROCKS",
          "EIngredType::IT_POWDER", "EIngredType::IT_ORGAN", "EIngredType::IT_METAL", "EIngredType::MAX_TYPES",
          "EIngredType::EIngredType_MAX"}},
        {StaticEnum<RColor>(), {"RColor::RC_UNDEF", "RColor::RC_RED", "RColor::RC_GREEN", "RColor::RC_BLUE", "RColor::RC_MAX"}},
        {StaticEnum<RBottleShape>(),
         {"RBottleShape::RB_UNDEF", "RBottleShape::RB_Shape1", "RBottleShape::RB_Shape2", "RBottleShape::RB_Shape3",
          "RBottleShape::RB_Shape4", "RBottleShape::RB_MAX"}},
        {StaticEnum<CauldronStatus>(),
         {"CauldronStatus::CS_EMPTY", "CauldronStatus::CS_POTION_READY", "CauldronStatus::CS_IN_PROGRESS",
          "CauldronStatus::CS_BAD_POTION", "CauldronStatus::CS_MAX"}},
        {StaticEnum<ECtrlrState>(), {"ECtrlrState::CS_HAND", "ECtrlrState::CS_WAND", "ECtrlrState::CS_MAX"}},
    };
    // Collects the names of the enums in the table for the check of the whole package at the end.
    std::vector<std::string> Expected;
    for (const FEnumCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Enum->GetName()));
        Expected.push_back(U8(Case.Enum->GetName()));
        EXPECT_EQ(U8(Case.Enum->Package), "/Script/Brewhollow");
        std::vector<std::string> Names;
        for (int32 I = 0; I < Case.Enum->NumEnums(); ++I)
        {
            Names.push_back(U8(Case.Enum->GetNameByIndex(I)));
            // Values must run from 0 without gaps; inserting an entry in the middle would shift
            // those after it and fail here or in the name comparison.
            EXPECT_EQ(Case.Enum->GetValueByIndex(I), I);
        }
        EXPECT_EQ(Names, Case.Names);
    }
    // The C++ values agree with the registered ones.
    EXPECT_EQ(int(RColor::RC_MAX), 4);
    // RB_UNDEF takes 0 and the four shapes take 1 to 4, which leaves 5 for RB_MAX.
    EXPECT_EQ(int(RBottleShape::RB_MAX), 5);
    EXPECT_EQ(int(CauldronStatus::CS_BAD_POTION), 3);
    EXPECT_EQ(int(ECtrlrState::CS_WAND), 1);
    EXPECT_EQ(int(ECtrlrState::CS_MAX), 2);

    // Works in the other direction from the table: an enum registered in the package without a row
    // above makes the lists differ.
    std::vector<std::string> InPackage;
    for (UEnum* Enum : FClassRegistry::GetEnumsInPackage(TEXT("/Script/Brewhollow")))
        InPackage.push_back(U8(Enum->GetName()));
    // Both lists are sorted, so the order of registration does not matter.
    std::sort(InPackage.begin(), InPackage.end());
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(InPackage, Expected);
}

// ---- potion and ingredient identity ------------------------------------------------------------

class BrewingIdentityTest : public FBrewingFixture
{
};

TEST_F(BrewingIdentityTest, PotionKeepsTheNameItWasLastGivenAsGiven)
{
    auto* Potion = Cast<APotion_cpp>(Spawn(APotion_cpp::StaticClass()));
    ASSERT_NE(Potion, nullptr);
    EXPECT_TRUE(Potion->PrimaryActorTick.bCanEverTick);
    ASSERT_NE(Potion->GetStaticMeshComponent(), nullptr);
    // The potion's GetName hides the one of UObject, so this reads the given name, which is empty
    // after spawning. The cast to UObject at the end of the test reaches the object name instead.
    EXPECT_EQ(U8(Potion->GetName()), "");

    // SetName is registered with an out parameter, hence a named variable and the later check that
    // the caller's string came back unchanged.
    FString First = TEXT("Witch's Brew. No 5 & Co");
    Potion->SetName(First);
    EXPECT_EQ(U8(Potion->GetName()), "Witch's Brew. No 5 & Co");
    EXPECT_EQ(U8(First), "Witch's Brew. No 5 & Co");

    // From a script graph, through the reflected functions.
    UFunction* SetName = Potion->FindFunction(TEXT("SetName"));
    // The frame is laid out for one function, so each call needs its own. Arguments go in by
    // position before ProcessEvent, and a return value is read from the same frame afterwards.
    FParamFrame SetFrame(SetName);
    SetFrame.Param<FString>(0) = TEXT("mOOn tea");
    Potion->ProcessEvent(SetName, SetFrame.Data());
    UFunction* GetName = Potion->FindFunction(TEXT("GetName"));
    FParamFrame GetFrame(GetName);
    Potion->ProcessEvent(GetName, GetFrame.Data());
    EXPECT_EQ(U8(GetFrame.ReturnValue<FString>()), "mOOn tea");
    // The engine still knows the actor by its object name.
    EXPECT_NE(U8(static_cast<UObject*>(Potion)->GetName()), "mOOn tea");
}

TEST_F(BrewingIdentityTest, IngredientIdentityStoresWhatItIsGiven)
{
    AActor* Root = Spawn(AActor::StaticClass());
    UIngred_ID* Id = AddComponent<UIngred_ID>(Root);
    EXPECT_EQ(U8(Id->GetName()), "");
    EXPECT_EQ(Id->GetColor(), FLinearColor(0, 0, 0, 0));
    EXPECT_FALSE(Id->GetMortarPestle());
    EXPECT_FALSE(Id->Mashable || Id->Sliceable);
    EXPECT_TRUE(Id->PrimaryComponentTick.bCanEverTick);

    // Four different values show up a swapped channel, and each is an exact binary fraction, so
    // comparing for equality is reliable.
    Id->SetColor(FLinearColor(0.25f, 0.5f, 0.75f, 0.125f));
    Id->SetName(TEXT("Mandrake_Root"));
    EXPECT_EQ(Id->GetColor(), FLinearColor(0.25f, 0.5f, 0.75f, 0.125f));
    EXPECT_EQ(U8(Id->GetName()), "Mandrake_Root");

    // A script caller receives a copy of the colour.
    UFunction* GetColor = Id->FindFunction(TEXT("GetColor"));
    FParamFrame Frame(GetColor);
    Id->ProcessEvent(GetColor, Frame.Data());
    EXPECT_EQ(Frame.ReturnValue<FLinearColor>(), FLinearColor(0.25f, 0.5f, 0.75f, 0.125f));

    // An empty string replaces the old name like any other; it is not taken as "no change".
    Id->SetName(FString());
    EXPECT_EQ(U8(Id->GetName()), "");

    // MortarAndPestle is a class default set in the content.
    UClass* Mortar = FClassRegistry::CreateScriptClass(TEXT("BP_MortarIngredient"), UIngred_ID::StaticClass());
    // Set before the component is created, because a new object takes its starting values from its
    // class's defaults. The native class keeps false, as checked above.
    Mortar->SetScriptDefault(TEXT("MortarAndPestle"), TEXT("True"));
    EXPECT_TRUE(AddComponent<UIngred_ID>(Root, Mortar)->GetMortarPestle());
}

// ---- raising the interface events --------------------------------------------------------------

class BrewingRaiseTest : public FBrewingFixture
{
};

TEST_F(BrewingRaiseTest, TaskCompleteOnANativeImplementerRunsItsNativeBody)
{
    auto* Sink = NewObject<UBrewTestTaskSink>(World);
    EXPECT_NE(Sink->GetNativeInterfaceAddress(UStirringInterface::StaticClass()), nullptr);
    // The sink declares no event of its own, so the lookup ends at the interface's native event,
    // which calls the C++ body.
    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Sink), 42);
    EXPECT_EQ(Sink->NativeCalls, 1);

    // A script body on a subclass takes the native body's place.
    UClass* Scripted = FClassRegistry::CreateScriptClass(TEXT("BP_TaskSink"), UBrewTestTaskSink::StaticClass());
    std::vector<FRaiseRecord> Log;
    // The last argument is the body's result as text; "7" comes back from the raise as the integer
    // 7. The log must outlive the raises that write to it.
    RecordEvent(Scripted, TEXT("TaskComplete"), Log, TEXT("7"));
    auto* ScriptedSink = NewObject<UBrewTestTaskSink>(World, Scripted);
    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(ScriptedSink), 7);
    EXPECT_EQ(Log.size(), 1u);
    // Zero shows that the script body ran instead of the native one, not in addition to it.
    EXPECT_EQ(ScriptedSink->NativeCalls, 0);

    // The pestle's own TaskComplete is its native event: it becomes ready and answers 0.
    AActor* Bench = Spawn(AActor::StaticClass());
    UPestle* Pestle = AddComponent<UPestle>(Bench);
    // 0 is also what a raise without any body gives, so the result proves nothing here;
    // PowderReady is what shows that the native body ran.
    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Pestle), 0);
    EXPECT_TRUE(Pestle->PowderReady);
}

TEST_F(BrewingRaiseTest, TaskCompleteOnACauldronRunsItsOwnEventNeverItsNativeBody)
{
    AActor* Pot = Spawn(AActor::StaticClass());
    auto* Plain = AddComponent<UBrewTestCauldron>(Pot);
    // Native implementer, yet the raise stops at the cauldron's own event, which has no body.
    EXPECT_NE(Plain->GetNativeInterfaceAddress(UStirringInterface::StaticClass()), nullptr);
    // The result stays 0 because nothing writes it; the native body would have given 99. Making
    // the cauldron's event a native one would change this answer.
    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Plain), 0);
    EXPECT_EQ(Plain->NativeCalls, 0);

    UClass* Scripted = FClassRegistry::CreateScriptClass(TEXT("BP_TaskCauldron"), UBrewTestCauldron::StaticClass());
    std::vector<FRaiseRecord> Log;
    RecordEvent(Scripted, TEXT("TaskComplete"), Log, TEXT("5"));
    auto* WithBody = AddComponent<UBrewTestCauldron>(Pot, Scripted);
    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(WithBody), 5);
    // Stops the test if the log is empty, since the next line reads its first entry.
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Self, WithBody);
    EXPECT_EQ(WithBody->NativeCalls, 0);

    // The game's own cauldron answers 0 natively, for whoever asks it directly.
    EXPECT_EQ(AddComponent<UCauldron>(Pot)->TaskComplete_Implementation(), 0);
}

TEST_F(BrewingRaiseTest, AScriptOnlyImplementerFailsTheNativeTestButAnswersARaise)
{
    UClass* ScriptOnly = FClassRegistry::CreateScriptClass(TEXT("BP_ScriptStirTarget"), AActor::StaticClass());
    ScriptOnly->AddScriptInterface(UStirringInterface::StaticClass());
    ScriptOnly->AddScriptInterface(UPlayerInteract_IFace::StaticClass());
    std::vector<FRaiseRecord> Tasks;
    std::vector<FRaiseRecord> Interactions;
    RecordEvent(ScriptOnly, TEXT("TaskComplete"), Tasks, TEXT("3"));
    RecordEvent(ScriptOnly, TEXT("BeginInteract"), Interactions, TEXT("True"));
    AActor* Target = Spawn(ScriptOnly);

    // The two kinds of test disagree on such an object: ImplementsInterface says yes, the native
    // address is null. Code that looks only for the native address would pass over it, although a
    // raise works.
    EXPECT_TRUE(Target->ImplementsInterface(UStirringInterface::StaticClass()));
    EXPECT_EQ(Target->GetNativeInterfaceAddress(UStirringInterface::StaticClass()), nullptr);
    EXPECT_EQ(Target->GetNativeInterfaceAddress(UPlayerInteract_IFace::StaticClass()), nullptr);

    EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Target), 3);
    EXPECT_EQ(Tasks.size(), 1u);
    EXPECT_TRUE(IPlayerInteract_IFace::Execute_BeginInteract(Target, ECtrlrState::CS_WAND, nullptr));
    ASSERT_EQ(Interactions.size(), 1u);
    // Arguments are logged as text: an enum value by its short name, and a null object as "None".
    EXPECT_EQ(U8(Interactions[0].Args[0]), "CS_WAND");
    EXPECT_EQ(U8(Interactions[0].Args[1]), "None");
}

TEST_F(BrewingRaiseTest, RaisesOnObjectsWithoutTheEventGiveZeroOrFalse)
{
    AActor* Plain = Spawn(AActor::StaticClass());
    UIngred_ID* Id = AddComponent<UIngred_ID>(Plain);
    // The casts give the braced list a single element type; with an AActor* beside a UIngred_ID*
    // the loop would not compile.
    for (UObject* Object : {static_cast<UObject*>(Plain), static_cast<UObject*>(Id)})
    {
        // A raise needs no interface check beforehand: when the object has no such event, the
        // result is simply zero or false.
        EXPECT_EQ(IStirringInterface::Execute_TaskComplete(Object), 0);
        EXPECT_FALSE(IPlayerInteract_IFace::Execute_BeginInteract(Object, ECtrlrState::CS_HAND, nullptr));
        EXPECT_FALSE(IPlayerInteract_IFace::Execute_EndInteract(Object, ECtrlrState::CS_HAND, nullptr));
    }
    // The cauldron declares TaskComplete but not the interaction events.
    UCauldron* Cauldron = AddComponent<UCauldron>(Plain);
    EXPECT_FALSE(IPlayerInteract_IFace::Execute_BeginInteract(Cauldron, ECtrlrState::CS_HAND, nullptr));
}

TEST_F(BrewingRaiseTest, InteractionEventsReachThePestleAndItsScriptBodies)
{
    AActor* Bench = Spawn(AActor::StaticClass());
    UPestle* Pestle = AddComponent<UPestle>(Bench);
    // Its native BeginInteract answers true even when it has nothing to do.
    EXPECT_TRUE(IPlayerInteract_IFace::Execute_BeginInteract(Pestle, ECtrlrState::CS_HAND, nullptr));
    // EndInteract has no body of the pestle's own: only a script's would run.
    EXPECT_FALSE(IPlayerInteract_IFace::Execute_EndInteract(Pestle, ECtrlrState::CS_HAND, nullptr));

    UClass* Scripted = FClassRegistry::CreateScriptClass(TEXT("BP_Pestle"), UPestle::StaticClass());
    std::vector<FRaiseRecord> Begins;
    std::vector<FRaiseRecord> Ends;
    RecordEvent(Scripted, TEXT("BeginInteract"), Begins);  // leaves the result slot as it started
    RecordEvent(Scripted, TEXT("EndInteract"), Ends, TEXT("True"));
    UPestle* ScriptedPestle = AddComponent<UPestle>(Bench, Scripted);
    auto* Hand = AddComponent<USceneComponent>(Bench);
    // Gives the native BeginInteract something to act on, so that the flag still being set after
    // the raise is evidence that it did not run.
    ScriptedPestle->PowderReady = true;

    // The native body answered true above, so false can only come from the result slot that the
    // script body left alone.
    EXPECT_FALSE(IPlayerInteract_IFace::Execute_BeginInteract(ScriptedPestle, ECtrlrState::CS_WAND, Hand));
    ASSERT_EQ(Begins.size(), 1u);
    EXPECT_EQ(U8(Begins[0].Args[0]), "CS_WAND");
    // An object argument is logged by its path name, which tells this hand from any other
    // component.
    EXPECT_EQ(U8(Begins[0].Args[1]), U8(Hand->GetPathName()));
    // The script body replaced the native one, so no powder was made.
    EXPECT_TRUE(ScriptedPestle->PowderReady);

    // The plain pestle answered false to the same event; true here comes from the script body.
    EXPECT_TRUE(IPlayerInteract_IFace::Execute_EndInteract(ScriptedPestle, ECtrlrState::CS_HAND, Hand));
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(U8(Ends[0].Args[0]), "CS_HAND");
}
}

// What each component is as constructed, before play start changes anything: whether the
// engine may ever tick it, and the starting values the rules count from.
TEST(BrewingConstruction, TickFlagsAndStartingValues)
{
    const struct
    {
        UClass* Class;
        bool bCanEverTick;
    } Table[] = {
        {UCauldron::StaticClass(), false},
        {UPestle::StaticClass(), false},
        {UStirring_Base::StaticClass(), true},
        {USmashableComp::StaticClass(), true},
        {UIngred_ID::StaticClass(), true},
    };
    for (const auto& Row : Table)
    {
        SCOPED_TRACE(Row.Class->GetName().ToUTF8());
        // The class default object carries what construction set, so no world or spawned actor is
        // needed. The cast is unchecked and holds because every row is a component class.
        EXPECT_EQ(static_cast<UActorComponent*>(Row.Class->GetDefaultObject())->PrimaryComponentTick.bCanEverTick,
                  Row.bCanEverTick);
    }

    const auto* Cauldron = static_cast<UCauldron*>(UCauldron::StaticClass()->GetDefaultObject());
    EXPECT_TRUE(Cauldron->InCauldron.IsEmpty());
    EXPECT_TRUE(Cauldron->CurrentRecipe.IsEmpty());
    // No potion class is chosen natively. The property can be edited only in class defaults, so a
    // content subclass has to supply it.
    EXPECT_EQ(Cauldron->PotionSubclass.GetRaw(), nullptr);

    const auto* Stirring = static_cast<UStirring_Base*>(UStirring_Base::StaticClass()->GetDefaultObject());
    EXPECT_FALSE(Stirring->Active);
    EXPECT_EQ(Stirring->Target, nullptr);
    EXPECT_EQ(Stirring->Progress, 0.0f);
    EXPECT_EQ(Stirring->RequiredDistance, 0.0f);
    EXPECT_EQ(Stirring->LastLocation, FVector::ZeroVector);

    const auto* Smash = static_cast<USmashableComp*>(USmashableComp::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Smash->NumSmashes, 0);
    EXPECT_FALSE(Smash->Smashed);
    EXPECT_EQ(Smash->ResetTimer, 0.0f);
    // Unit scale, not zero like the other starting values: a scale of one leaves a size as it is.
    EXPECT_EQ(Smash->OriginalScale, FVector(1, 1, 1));
}
