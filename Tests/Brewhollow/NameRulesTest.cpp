#include "Brewhollow/NameRules.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// However the sort goes about it, long lists come out exactly as sorting by the shared
// comparison puts them, names alike but for case included (they keep no fixed order, but the
// same one either way).
TEST(NameRulesTest, ListsOfEveryLengthSortAsTheSharedComparisonSortsThem)
{
    const char* const Stems[] = {"Moon Dew", "moon dew", "MOON DEW", "", "Ash", "ash_s", "Zest", "\xC3\x84ther",
                                 "_x", "Moon Dewdrop", "moon", "[1]", "{1}", "Stir"};
    uint32 State = 5;
    for (const int32 Count : {0, 1, 3, 15, 16, 17, 64, 500})
    {
        SCOPED_TRACE(Count);
        TArray<FString> Names;
        for (int32 I = 0; I < Count; ++I)
        {
            State = State * 1664525u + 1013904223u;
            Names.Add(FString::FromUTF8(Stems[(State >> 8) % std::size(Stems)]));
        }
        TArray<FString> Expected = Names;
        Expected.Sort(FStringLessIgnoreCase());
        SortNamesIgnoringCase(Names);
        ASSERT_EQ(Names.Num(), Expected.Num());
        for (int32 I = 0; I < Names.Num(); ++I)
            EXPECT_EQ(Names[I].GetStdString(), Expected[I].GetStdString()) << I;
    }
}
}
