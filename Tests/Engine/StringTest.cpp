#include "Core/String.h"
#include <gtest/gtest.h>

TEST(String, EqualityIgnoresCase)
{
    EXPECT_TRUE(FString(TEXT("Stir")) == FString(TEXT("sTIR")));
    EXPECT_FALSE(FString(TEXT("Stir")).Equals(FString(TEXT("sTIR"))));
}
