/*
 * Interns name text in one process-wide table and hands out two indices for it, one for display
 * and one for comparison. Making an FName adds its spelling when new, then reads the comparison
 * index stored for it; FindExisting looks in the comparison map alone and adds nothing. Entries
 * are never removed, so an index stays valid for the whole run.
 */
#include "Core/Text.h"
#include <deque>
#include <unordered_map>
#include <vector>

namespace
{
struct FIgnoreCaseHash
{
    size_t operator()(std::u16string_view S) const { return HashIgnoreCase(S); }
};
struct FIgnoreCaseEqual
{
    bool operator()(std::u16string_view A, std::u16string_view B) const { return FString::EqualsIgnoreCase(A, B); }
};

// Spellings never move or go away, so the maps can key on views of them.
class FNameTable
{
public:
    static FNameTable& Get()
    {
        // Never destroyed: objects that outlive every other static still read their names.
        static FNameTable& Table = *new FNameTable;
        return Table;
    }

    // The display index of a spelling, adding it when new.
    uint32 Intern(std::u16string_view Text)
    {
        if (const auto It = BySpelling.find(Text); It != BySpelling.end())
            return It->second;
        const uint32 Index = uint32(Spellings.size());
        Spellings.emplace_back(Text);
        // The maps must view the stored copy, as Text belongs to the caller. A deque leaves its
        // elements in place when it grows at the end.
        const std::u16string_view Stored = Spellings.back().View();
        const auto [First, bNew] = ByComparison.emplace(Stored, Index);
        // emplace keeps an entry that already matches: with Foo stored at 2, a new FOO gets
        // display index 3 but comparison index 2.
        ComparisonOf.push_back(bNew ? Index : First->second);
        BySpelling.emplace(Stored, Index);
        return Index;
    }
    bool FindComparison(std::u16string_view Text, uint32& OutIndex) const
    {
        const auto It = ByComparison.find(Text);
        if (It == ByComparison.end())
            return false;
        OutIndex = It->second;
        return true;
    }
    uint32 ComparisonIndexOf(uint32 DisplayIndex) const { return ComparisonOf[DisplayIndex]; }
    const FString& Spelling(uint32 DisplayIndex) const { return Spellings[DisplayIndex]; }

private:
    FNameTable()
    {
        // A default FName holds index 0 and so reads as empty, and IsNone accepts 0 and 1, so
        // these two come first.
        Intern(u"");
        Intern(u"None");
    }
    std::deque<FString> Spellings;
    std::vector<uint32> ComparisonOf;
    std::unordered_map<std::u16string_view, uint32> BySpelling;
    std::unordered_map<std::u16string_view, uint32, FIgnoreCaseHash, FIgnoreCaseEqual> ByComparison;
};
}

FName::FName(std::u16string_view In)
{
    FNameTable& Table = FNameTable::Get();
    DisplayIndex = Table.Intern(In);
    ComparisonIndex = Table.ComparisonIndexOf(DisplayIndex);
}

bool FName::FindExisting(std::u16string_view Text, FName& Out)
{
    uint32 Index = 0;
    if (!FNameTable::Get().FindComparison(Text, Index))
        return false;
    // A comparison index is also the display index of its first spelling.
    Out.ComparisonIndex = Index;
    Out.DisplayIndex = Index;
    return true;
}

const FString& FName::GetPlainString() const { return FNameTable::Get().Spelling(DisplayIndex); }
