/*
 * Checks what the engine's reflection system knows about the game's data types: a game mode, a
 * game state and an ingredient enum. Each test looks its type up by name in the class registry,
 * compares the result with the native type object, and then goes through the registered
 * properties, functions or entries. No level is started and no data is loaded, so the tests depend
 * on registration alone and on no order among themselves.
 */
#include "Brewhollow/BrewhollowGameMode.h"
#include "Brewhollow/BrewhollowGameState.h"
#include "Brewhollow/IngredType.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
const TCHAR* const GamePackage = TEXT("/Script/Brewhollow");

// Scans the package's class list for the very same class object, so a lookup by name that succeeds
// is not enough: the class must also be listed under the game's package.
bool InGamePackage(UClass* Class)
{
    for (UClass* Registered : FClassRegistry::GetClassesInPackage(GamePackage))
        if (Registered == Class)
            return true;
    return false;
}

TEST(GameDataReflectionTest, GameModeIsRegisteredWithAnEditableDataFileName)
{
    UClass* Class = FClassRegistry::FindClass(TEXT("BrewhollowGameMode"));
    // Both routes must give one object; a second registration under the same name would differ by
    // pointer.
    ASSERT_EQ(Class, ABrewhollowGameMode::StaticClass());
    EXPECT_TRUE(InGamePackage(Class));
    EXPECT_EQ(Class->GetPathName().GetStdString(), u"/Script/Brewhollow.BrewhollowGameMode");
    EXPECT_EQ(Class->GetSuperClass(), AGameMode::StaticClass());
    EXPECT_TRUE(Class->IsNative());
    EXPECT_EQ(Class->GetConfigName().GetStdString(), u"Game");

    // Must hold before element 0 is read on the next line.
    ASSERT_EQ(Class->GetOwnProperties().Num(), 1);
    const FProperty& JsonFile = Class->GetOwnProperties()[0];
    EXPECT_EQ(JsonFile.GetName().GetStdString(), u"JsonFile");
    EXPECT_EQ(JsonFile.Type->GetTypeName().GetStdString(), u"FString");
    // Editable anywhere in the editor, and invisible to scripts.
    EXPECT_EQ(JsonFile.Flags, CPF_EditAnywhere);
    EXPECT_EQ(Class->GetOwnFunctions().Num(), 0);
}

TEST(GameDataReflectionTest, GameStateOffersThreePureConstQueries)
{
    UClass* Class = FClassRegistry::FindClass(TEXT("BrewhollowGameState"));
    ASSERT_EQ(Class, ABrewhollowGameState::StaticClass());
    EXPECT_TRUE(InGamePackage(Class));
    EXPECT_EQ(Class->GetSuperClass(), AGameState::StaticClass());
    EXPECT_EQ(Class->GetOwnProperties().Num(), 0);

    struct FParam
    {
        // Names and types are char16_t because they are compared with GetStdString results, while
        // the function name is a TCHAR string because it is passed to the lookup.
        const char16_t* Name;
        const char16_t* Type;
    };
    struct FCase
    {
        const TCHAR* Function;
        std::vector<FParam> Params;  // the return value last
    };
    const FCase Cases[] = {
        {TEXT("GetRecipeDifficulty"), {{u"RecipeName", u"FString"}, {u"ReturnValue", u"int32"}}},
        {TEXT("GetRecipeNames"), {{u"ReturnValue", u"TArray<FString>"}}},
        {TEXT("IsUnlocked"), {{u"RecipeName", u"FString"}, {u"ReturnValue", u"bool"}}},
    };
    // The loop only proves that the three listed functions exist; this count catches a fourth.
    EXPECT_EQ(Class->GetOwnFunctions().Num(), 3);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Function).ToUTF8());
        UFunction* Function = Class->FindFunctionByName(Case.Function);
        ASSERT_NE(Function, nullptr);
        EXPECT_EQ(Function->GetOwnerClass(), Class);
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable));
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure));
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Const));
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Native));
        // The mask is tested as a whole, so the result is false only when none of the three flags
        // is set.
        EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_Static | FUNC_Event | FUNC_BlueprintEvent));
        // Guards the indexing below. The return value counts as a parameter, so GetRecipeNames,
        // which takes no arguments, still has one entry.
        ASSERT_EQ(Function->Params.Num(), int32(Case.Params.size()));
        for (int32 I = 0; I < Function->Params.Num(); ++I)
        {
            EXPECT_EQ(Function->Params[I].GetName().GetStdString(), Case.Params[size_t(I)].Name);
            EXPECT_EQ(Function->Params[I].Type->GetTypeName().GetStdString(), Case.Params[size_t(I)].Type);
        }
        ASSERT_NE(Function->GetReturnProperty(), nullptr);
        // Compares addresses: the return property must be the last element of Params itself, not
        // an equal copy.
        EXPECT_EQ(Function->GetReturnProperty(), &Function->Params.Last());
    }
    // Initialisation is native only.
    EXPECT_EQ(Class->FindFunctionByName(TEXT("InitializeInventory")), nullptr);
    EXPECT_EQ(Class->FindFunctionByName(TEXT("LoadJsonData")), nullptr);
    EXPECT_EQ(Class->FindFunctionByName(TEXT("GetInventory")), nullptr);
}

TEST(GameDataReflectionTest, IngredientTypesAreAQualifiedEnumWithAGeneratedMax)
{
    UEnum* Enum = FClassRegistry::FindEnum(TEXT("EIngredType"));
    ASSERT_NE(Enum, nullptr);
    EXPECT_EQ(Enum, StaticEnum<EIngredType>());
    EXPECT_EQ(Enum->Package.GetStdString(), u"/Script/Brewhollow");
    bool bListed = false;
    for (UEnum* Registered : FClassRegistry::GetEnumsInPackage(GamePackage))
        bListed |= Registered == Enum;
    EXPECT_TRUE(bListed);

    // Listed in value order, with index and value the same from 0 to 8. MAX_TYPES is a declared
    // entry with value 7, and the generated EIngredType_MAX follows at one above the highest, 7 +
    // 1 = 8.
    const char16_t* const Names[] = {
        u"EIngredType::IT_INVALID", u"EIngredType::IT_LIQUID", u"EIngredType::IT_PLANT",
        u"EIngredType::IT_ROCKS",   u"EIngredType::IT_POWDER", u"EIngredType::IT_ORGAN",
        u"EIngredType::IT_METAL",   u"EIngredType::MAX_TYPES", u"EIngredType::EIngredType_MAX",
    };
    ASSERT_EQ(Enum->NumEnums(), 9);
    for (int32 I = 0; I < 9; ++I)
    {
        EXPECT_EQ(Enum->GetNameByIndex(I).GetStdString(), Names[I]);
        EXPECT_EQ(Enum->GetValueByIndex(I), I);
    }
    // Lookup by string takes the short name as well as the one qualified with the enum's name.
    EXPECT_EQ(Enum->GetValueByNameString(TEXT("IT_PLANT")), int64(EIngredType::IT_PLANT));
    EXPECT_EQ(Enum->GetValueByNameString(TEXT("EIngredType::MAX_TYPES")), int64(EIngredType::MAX_TYPES));
    // Checked at compile time: the enum fits in one byte, and MAX_TYPES equals the number of
    // entries before it, IT_INVALID at 0 to IT_METAL at 6.
    static_assert(sizeof(EIngredType) == 1 && int(EIngredType::MAX_TYPES) == 7);
}
}
