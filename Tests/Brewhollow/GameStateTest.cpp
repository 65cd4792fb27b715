#include "Brewhollow/InventorySys.h"
#include "GameFixture.h"

namespace
{
class GameStateTest : public FGameFixture
{
};

TEST_F(GameStateTest, PlayStartLoadsTheDataFileIntoANewInventory)
{
    ASSERT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
    StartLevel(R"({"Recipes":[{"Name":"Tea","Difficulty":4}]})");
    FInventorySys* Inventory = ABrewhollowGameState::GetInventory();
    ASSERT_NE(Inventory, nullptr);
    EXPECT_EQ(Inventory->GetRecipeDifficulty(TEXT("tea")), 4);
    ASSERT_NE(GetGameState(), nullptr);
    EXPECT_EQ(GetGameState()->JsonFileName.GetStdString(), u"Data.json");
    EndLevel();
    EXPECT_EQ(ABrewhollowGameState::GetInventory(), nullptr);
}
}
