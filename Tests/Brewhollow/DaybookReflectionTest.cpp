// The pawn, the day timers, the shutter and the recipe book as scripts and the editor see them.
#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/DayNightSys.h"
#include "Brewhollow/GameCharacter.h"
#include "Brewhollow/MainShutter.h"
#include "Brewhollow/SpellBook.h"
#include "Brewhollow/TALLYHOPGameMode.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct FPropertyRow
{
    // Names are UTF-16 because they are compared with the engine string's GetStdString(), which
    // holds char16_t.
    const char16_t* Name;
    const char16_t* Type;
    // The whole set, compared for equality: a flag too many on the property fails just as a
    // missing one does.
    uint64 Flags;
};

// A return value is listed here as well, as a parameter named ReturnValue.
struct FParamRow
{
    const char16_t* Name;
    const char16_t* Type;
    uint64 Flags;
};

struct FFunctionRow
{
    const char16_t* Name;
    uint32 Flags;  // exactly, FUNC_Public included
    std::vector<FParamRow> Params;
};

// What one class itself registers, in order. Inherited members are left out, so a class that adds
// nothing has two empty lists even when its parent has many.
struct FClassRow
{
    UClass* Class;
    const char16_t* Name;
    UClass* Super;
    const char16_t* Config;
    std::vector<FPropertyRow> Properties;
    std::vector<FFunctionRow> Functions;
};

constexpr uint64 EditAndScript = CPF_EditAnywhere | CPF_BlueprintReadWrite;
// Without CPF_BlueprintReadWrite: the editor can set such a property, but scripts have no access
// to it.
constexpr uint64 PrivateEdit = CPF_EditAnywhere | CPF_NativeAccessSpecifierPrivate;
const uint32 Callable = FUNC_BlueprintCallable | FUNC_Native | FUNC_Public;
// FUNC_Native is absent, so the test also expects the function to have no native body bound; the
// script supplies it.
const uint32 ScriptEvent = FUNC_BlueprintCallable | FUNC_Event | FUNC_BlueprintEvent | FUNC_Public;
// A return value carries CPF_OutParm next to CPF_ReturnParm, and the exact comparison needs both.
constexpr uint64 ReturnParm = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
constexpr uint64 ConstRefParm = CPF_Parm | CPF_ConstParm | CPF_ReferenceParm;

// Shared by the placed timer and the game mode, which must register the same five functions in the
// same order. A function added to just one of them needs a list of its own.
std::vector<FFunctionRow> DayFunctions()
{
    return {
        {u"BeginDay", Callable, {}},
        {u"EndDay", Callable, {}},
        {u"GetPercentageLeft", Callable, {{u"ReturnValue", u"float", ReturnParm}}},
        {u"PauseDay", Callable, {}},
        {u"ResumeDay", Callable, {}},
    };
}

// Built on each call, so the StaticClass() calls run inside a test and not during static
// initialisation.
std::vector<FClassRow> Rows()
{
    std::vector<FFunctionRow> BookFunctions = {
        {u"TurnPageRight", Callable, {}},
        {u"TurnPageLeft", Callable, {}},
        {u"GoToPage", Callable, {{u"PageNumber", u"int32", CPF_Parm}}},
        {u"GoToRecipe", Callable, {{u"RecipeName", u"FString", CPF_Parm}}},
        {u"GoToLetter", Callable, {{u"letter", u"FString", CPF_Parm}}},
        {u"GetCurrentRecipeName", Callable, {{u"ReturnValue", u"FString", ReturnParm}}},
        {u"GetPageNumber", Callable, {{u"ReturnValue", u"int32", ReturnParm}}},
        {u"UnlockRecipe", Callable, {{u"RecipeName", u"FString", CPF_Parm}}},
        {u"SetPageText", ScriptEvent, {}},
    };
    // back() is SetPageText, which has to stay the last entry above; a function added after it
    // would receive these seven text parameters instead.
    for (const char16_t* Text : {u"ItemNameText", u"DescriptionText", u"FlavorText", u"DifficultyText", u"IngName1Text",
                                 u"IngName2Text", u"IngName3Text"})
        BookFunctions.back().Params.push_back({Text, u"FText", ConstRefParm});

    // The order of properties and functions in each row is the order of registration, as the test
    // compares them by index. DayIsOver is listed for the placed timer but not for the game mode,
    // where it is native only.
    return {
        {ADayNightSys::StaticClass(), u"DayNightSys", AActor::StaticClass(), u"Engine",
         {{u"DayTimeMinutes", u"int32", EditAndScript},
          {u"DayTimeSeconds", u"int32", EditAndScript},
          {u"InDayTime", u"bool", EditAndScript},
          {u"DayIsOver", u"bool", EditAndScript}},
         DayFunctions()},
        {AMyProjectGameMode::StaticClass(), u"MyProjectGameMode", AGameMode::StaticClass(), u"Game",
         {{u"DayTimeMinutes", u"int32", EditAndScript},
          {u"DayTimeSeconds", u"int32", EditAndScript},
          {u"InDayTime", u"bool", EditAndScript}},
         DayFunctions()},
        {ATALLYHOPGameMode::StaticClass(), u"TALLYHOPGameMode", AMyProjectGameMode::StaticClass(), u"Game", {}, {}},
        {AMainShutter::StaticClass(), u"MainShutter", AStaticMeshActor::StaticClass(), u"Engine", {}, {}},
        {ASpellBook::StaticClass(), u"SpellBook", AStaticMeshActor::StaticClass(), u"Engine",
         {{u"SpriteMaterial", u"MaterialInterface*", PrivateEdit},
          {u"PotionMaterial", u"MaterialInterface*", PrivateEdit},
          {u"BottleSprites", u"TArray<Texture*>", PrivateEdit},
          {u"IngredientSprites", u"TArray<Texture*>", PrivateEdit}},
         BookFunctions},
        {AGameCharacter::StaticClass(), u"GameCharacter", APawn::StaticClass(), u"Game",
         {{u"SpellBook", u"TSubclassOf<SpellBook>", CPF_EditDefaultsOnly | CPF_NativeAccessSpecifierPrivate}},
         {}},
    };
}

TEST(DaybookReflectionTest, ClassesAreRegisteredAsScriptsAndTheEditorSeeThem)
{
    const TArray<UClass*> Package = FClassRegistry::GetClassesInPackage(TEXT("/Script/Brewhollow"));
    for (const FClassRow& Row : Rows())
    {
        SCOPED_TRACE(FString(Row.Name).ToUTF8());
        UClass* Class = FClassRegistry::FindClass(FString(Row.Name));
        // Stops the test when the name is unknown or leads to another class, since the checks
        // below would otherwise read through a null pointer.
        ASSERT_EQ(Class, Row.Class);
        EXPECT_TRUE(Package.Contains(Class));
        EXPECT_EQ(Class->GetPathName().GetStdString(), std::u16string(u"/Script/Brewhollow.") + Row.Name);
        EXPECT_EQ(Class->GetSuperClass(), Row.Super);
        EXPECT_TRUE(Class->IsNative());
        EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface));
        EXPECT_EQ(Class->GetConfigName().GetStdString(), Row.Config);

        const TArray<FProperty>& Properties = Class->GetOwnProperties();
        // The counts must agree before the loop, which indexes the expected rows by the position
        // of the registered property. The function and parameter lists are guarded in the same
        // way.
        ASSERT_EQ(Properties.Num(), int32(Row.Properties.size()));
        for (int32 I = 0; I < Properties.Num(); ++I)
        {
            const FPropertyRow& Expected = Row.Properties[size_t(I)];
            SCOPED_TRACE(FString(Expected.Name).ToUTF8());
            EXPECT_EQ(Properties[I].GetName().GetStdString(), Expected.Name);
            EXPECT_EQ(Properties[I].Type->GetTypeName().GetStdString(), Expected.Type);
            EXPECT_EQ(Properties[I].Flags, Expected.Flags);
        }

        const auto& Functions = Class->GetOwnFunctions();
        ASSERT_EQ(Functions.Num(), int32(Row.Functions.size()));
        for (int32 I = 0; I < Functions.Num(); ++I)
        {
            const FFunctionRow& Expected = Row.Functions[size_t(I)];
            SCOPED_TRACE(FString(Expected.Name).ToUTF8());
            const UFunction& Function = *Functions[I];
            EXPECT_EQ(Function.GetName().GetStdString(), Expected.Name);
            EXPECT_EQ(Function.FunctionFlags, Expected.Flags);
            // The flag and the bound function pointer are separate facts: a function marked native
            // without a body, or the reverse, fails here.
            EXPECT_EQ(bool(Function.Native), (Expected.Flags & FUNC_Native) != 0);
            ASSERT_EQ(Function.Params.Num(), int32(Expected.Params.size()));
            for (int32 P = 0; P < Function.Params.Num(); ++P)
            {
                EXPECT_EQ(Function.Params[P].GetName().GetStdString(), Expected.Params[size_t(P)].Name);
                EXPECT_EQ(Function.Params[P].Type->GetTypeName().GetStdString(), Expected.Params[size_t(P)].Type);
                EXPECT_EQ(Function.Params[P].Flags, Expected.Params[size_t(P)].Flags);
            }
        }
    }
}

TEST(DaybookReflectionTest, NativeOnlyMembersStayHiddenFromScripts)
{
    // Names mixes fields and methods, so each one is looked up both as a property and as a
    // function, and must be neither.
    struct FHidden
    {
        UClass* Class;
        std::vector<const char16_t*> Names;
    };
    // A member that is exposed later has to leave this list and gain an entry in Rows, or one of
    // the two tests fails.
    const FHidden Cases[] = {
        {ADayNightSys::StaticClass(), {u"DayLengthSeconds", u"ElapsedDayTime", u"DayPaused", u"Tick"}},
        {AMyProjectGameMode::StaticClass(), {u"DayIsOver", u"DayLengthSeconds", u"ElapsedDayTime", u"DayPaused"}},
        {ATALLYHOPGameMode::StaticClass(), {u"DayIsOver", u"InitGameState"}},
        {AMainShutter::StaticClass(), {u"ToggleShutter"}},
        {ASpellBook::StaticClass(),
         {u"RefreshPage", u"RecipeNames", u"Inventory", u"NumRecipes", u"CurrentPage", u"ItemImageMaterial",
          u"IngImageMaterials"}},
        {AGameCharacter::StaticClass(),
         {u"SpawnedSpellBook", u"Shutter", u"OnMenu", u"OnEndDay", u"OnTurnPageLeft", u"OnTurnPageRight", u"SetShutter"}},
    };
    for (const FHidden& Case : Cases)
        for (const char16_t* Name : Case.Names)
        {
            SCOPED_TRACE(Case.Class->GetName().ToUTF8() + "." + FString(Name).ToUTF8());
            EXPECT_EQ(Case.Class->FindPropertyByName(FName(Name)), nullptr);
            EXPECT_EQ(Case.Class->FindFunctionByName(FName(Name)), nullptr);
        }

    // The data-loading game mode answers the day functions through its parent.
    UFunction* BeginDay = ATALLYHOPGameMode::StaticClass()->FindFunctionByName(TEXT("BeginDay"));
    ASSERT_NE(BeginDay, nullptr);
    // The owner is the parent, so the function was found by inheritance and not registered a
    // second time on the child.
    EXPECT_EQ(BeginDay->GetOwnerClass(), AMyProjectGameMode::StaticClass());
}

TEST(DaybookReflectionTest, ClassDefaultsCarryTheConstructorsSettings)
{
    // The default object shows what the constructor alone sets, before any level or play start has
    // touched it.
    auto* Timer = static_cast<ADayNightSys*>(ADayNightSys::StaticClass()->GetDefaultObject());
    EXPECT_TRUE(Timer->PrimaryActorTick.bCanEverTick);
    EXPECT_EQ(Timer->DayTimeMinutes, 0);
    EXPECT_EQ(Timer->DayTimeSeconds, 0);
    // The placed timer starts with no finished day, unlike the game mode, which settles on one at
    // play start.
    EXPECT_FALSE(Timer->InDayTime || Timer->DayIsOver || Timer->DayPaused);

    auto* Mode = static_cast<ATALLYHOPGameMode*>(ATALLYHOPGameMode::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Mode->DayTimeMinutes, 0);
    EXPECT_EQ(Mode->DayTimeSeconds, 20);
    // The length already matches the settings, 0 * 60 + 20, although no BeginDay has run.
    EXPECT_EQ(Mode->DayLengthSeconds, 20.0f);
    EXPECT_EQ(Mode->GameStateClass.Get(), ABrewhollowGameState::StaticClass());
    auto* PlainMode = static_cast<AMyProjectGameMode*>(AMyProjectGameMode::StaticClass()->GetDefaultObject());
    // The parent keeps the engine's game state; choosing the one that loads data is the child's
    // doing.
    EXPECT_EQ(PlainMode->GameStateClass.Get(), AGameState::StaticClass());
    EXPECT_TRUE(PlainMode->PrimaryActorTick.bCanEverTick);

    for (UClass* Class : {AMainShutter::StaticClass(), ASpellBook::StaticClass(), AGameCharacter::StaticClass()})
    {
        SCOPED_TRACE(Class->GetName().ToUTF8());
        EXPECT_TRUE(static_cast<AActor*>(Class->GetDefaultObject())->PrimaryActorTick.bCanEverTick);
    }
    auto* Book = static_cast<ASpellBook*>(ASpellBook::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Book->NumRecipes, 0);
    EXPECT_EQ(Book->ItemImageMaterial, nullptr);
    auto* Pawn = static_cast<AGameCharacter*>(AGameCharacter::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Pawn->SpawnedSpellBook.Get(), nullptr);
    const FProperty* SpellBook = AGameCharacter::StaticClass()->FindPropertyByName(TEXT("SpellBook"));
    // The property is private, so it is read through its reflected text form, where an unset class
    // reads None.
    EXPECT_EQ(SpellBook->ExportText(SpellBook->ContainerPtrToValuePtr(Pawn)).GetStdString(), u"None");
    // Has to come last: Timer, Mode, PlainMode, Book and Pawn all point at default objects, which
    // this call destroys.
    FClassRegistry::DestroyDefaultObjects();
}
}
