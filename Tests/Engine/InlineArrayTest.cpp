// Arrays that keep their first elements inside themselves behave as heap arrays do, before and
// after they outgrow that room, with elements that own memory and with arrays inside arrays.
#include "Core/Array.h"
#include "Core/String.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using FSmall = TArray<std::string, TInlineAllocator<2>>;

// Copies the elements into a plain vector, so that expected values can be written as ordinary
// lists and compared by gtest.
std::vector<std::string> Items(const FSmall& Array) { return {Array.begin(), Array.end()}; }

// Holds its first elements in its own bytes, and only those.
bool HoldsInline(const FSmall& Array)
{
    // Compares addresses as bytes against the half-open range the array object itself occupies;
    // heap storage lies outside it.
    const char* Self = reinterpret_cast<const char*>(&Array);
    const char* Data = reinterpret_cast<const char*>(Array.GetData());
    return Data >= Self && Data < Self + sizeof(Array);
}

TEST(InlineArrayTest, EditsGiveTheSameElementsAsAHeapArrayOnEitherSideOfTheInlineRoom)
{
    struct FCase
    {
        const char* Name;
        void (*Edit)(FSmall&);
        std::vector<std::string> Expected;
        // Where the elements must be after the whole edit, which the count alone does not tell:
        // {"a", "d"} would fit inline but stays on the heap after RemoveAt.
        bool bInline;
    };
    // The self-referring rows pass an element, or the array, that lives in the very storage being
    // outgrown, so it has to be read before that storage goes. The last two rows differ only in
    // Reset, which keeps the heap block, and Empty, which gives it up.
    const FCase Cases[] = {
        {"two adds stay inline", [](FSmall& A) { A.Add("a"); A.Add("b"); }, {"a", "b"}, true},
        {"a third moves out", [](FSmall& A) { A.Add("a"); A.Add("b"); A.Add("c"); }, {"a", "b", "c"}, false},
        {"insert at the front", [](FSmall& A) { A.Add("b"); A.Add("c"); A.Insert("a", 0); }, {"a", "b", "c"}, false},
        {"insert inline", [](FSmall& A) { A.Add("b"); A.Insert("a", 0); }, {"a", "b"}, true},
        {"an element added to itself as it grows", [](FSmall& A) { A.Add("a"); A.Add("b"); A.Add(A[0]); }, {"a", "b", "a"}, false},
        {"appended to itself", [](FSmall& A) { A.Add("a"); A.Add("b"); A.Append(A); }, {"a", "b", "a", "b"}, false},
        {"remove in the middle", [](FSmall& A) { A = {"a", "b", "c", "d"}; A.RemoveAt(1, 2); }, {"a", "d"}, false},
        {"pop and set the count", [](FSmall& A) { A = {"a", "b", "c"}; A.Pop(); A.SetNum(3); }, {"a", "b", ""}, false},
        {"reset keeps the heap room", [](FSmall& A) { A = {"a", "b", "c"}; A.Reset(); A.Add("d"); }, {"d"}, false},
        {"empty goes back inside", [](FSmall& A) { A = {"a", "b", "c"}; A.Empty(); A.Add("d"); }, {"d"}, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FSmall Array;
        Case.Edit(Array);
        EXPECT_EQ(Items(Array), Case.Expected);
        EXPECT_EQ(HoldsInline(Array), Case.bInline);
    }
}

TEST(InlineArrayTest, CopiesAndMovesLeaveBothSidesWhole)
{
    // The contents cover an empty array, one inline element that owns memory, and five elements on
    // the heap.
    for (const std::vector<std::string>& Content :
         {std::vector<std::string>{}, {"a long string that owns heap memory"}, {"a", "b", "c", "d", "e"}})
    {
        SCOPED_TRACE(Content.size());
        FSmall Source;
        for (const std::string& Item : Content)
            Source.Add(Item);
        FSmall Copy(Source);
        EXPECT_EQ(Items(Copy), Content);
        EXPECT_EQ(Items(Source), Content);
        EXPECT_TRUE(Copy == Source);

        FSmall Moved(std::move(Copy));
        EXPECT_EQ(Items(Moved), Content);
        // The moved-from array is used on purpose: it must be empty, back on its inline room and
        // able to take new elements.
        EXPECT_TRUE(Copy.IsEmpty());
        EXPECT_TRUE(HoldsInline(Copy));
        Copy.Add("reused");
        EXPECT_EQ(Items(Copy), std::vector<std::string>{"reused"});

        // Three elements put the target on the heap first, so the move assignment has a block of
        // its own to replace.
        FSmall Assigned = {"x", "y", "z"};
        Assigned = std::move(Moved);
        EXPECT_EQ(Items(Assigned), Content);
        Assigned = Source;
        EXPECT_EQ(Items(Assigned), Content);
    }
}

TEST(InlineArrayTest, ArraysInsideAnArrayKeepTheirElementsWhenTheOuterGrows)
{
    // The outer array outgrows its room at the third Emplace, when inner arrays hold elements both
    // inline and on the heap. Inner counts run 1, 2, 3, 1, 2, 3, so stack 4 holds "40" and "41".
    TArray<TArray<FString, TInlineAllocator<1>>, TInlineAllocator<2>> Stacks;
    for (int32 Stack = 0; Stack < 6; ++Stack)
    {
        Stacks.Emplace();
        for (int32 Item = 0; Item <= Stack % 3; ++Item)
            Stacks.Last().Add(FString::FromInt(Stack * 10 + Item));
    }
    ASSERT_EQ(Stacks.Num(), 6);
    for (int32 Stack = 0; Stack < 6; ++Stack)
    {
        ASSERT_EQ(Stacks[Stack].Num(), Stack % 3 + 1) << Stack;
        for (int32 Item = 0; Item < Stacks[Stack].Num(); ++Item)
            EXPECT_EQ(Stacks[Stack][Item], FString::FromInt(Stack * 10 + Item));
    }
    // Removing the front shifts the others down: the old stack 1, with "10" and "11", is now at
    // index 0.
    Stacks.RemoveAt(0);
    EXPECT_EQ(Stacks[0].Last(), TEXT("11"));
}
}
