#include "Brewhollow/NameRules.h"
#include <vector>

namespace
{
// A long list is sorted by its names lowered once, not lowered again at every comparison.
// The comparisons answer as the names' own would, so the sort moves the names just the same.
constexpr int32 FoldFirstFrom = 16;

struct FFoldedName
{
    const TCHAR* Folded;
    uint32 Length;
    int32 Index;
};
}

void SortNamesIgnoringCase(TArray<FString>& Names)
{
    if (Names.Num() < FoldFirstFrom)
    {
        Names.Sort(FStringLessIgnoreCase());
        return;
    }
    size_t Units = 0;
    for (const FString& Name : Names)
        Units += size_t(Name.Len());
    std::vector<TCHAR> Pool(Units);
    std::vector<FFoldedName> Order;
    Order.reserve(size_t(Names.Num()));
    TCHAR* Next = Pool.data();
    for (int32 Index = 0; Index < Names.Num(); ++Index)
    {
        FString::FoldCase(Names[Index].View(), Next);
        Order.push_back({Next, uint32(Names[Index].Len()), Index});
        Next += Names[Index].Len();
    }
    std::sort(Order.begin(), Order.end(), [](const FFoldedName& A, const FFoldedName& B) {
        return FString::CompareFolded({A.Folded, A.Length}, {B.Folded, B.Length}) < 0;
    });
    TArray<FString> Sorted;
    Sorted.Reserve(Names.Num());
    for (const FFoldedName& Name : Order)
        Sorted.Add(std::move(Names[Name.Index]));
    Names = std::move(Sorted);
}
