/*
 * Connects libedit's readline interface to the console: the constructor installs CompleteWord,
 * which asks the console for candidates while ReadLine waits for a line. The callbacks carry no
 * context, so console and candidates sit in globals and only one editor at a time can be active.
 */
#include "Launch/LineEditor.h"
#include "Launch/CommandText.h"
#include "Launch/Console.h"
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>
#include <string>
#include <vector>

namespace
{
const FConsole* GConsole = nullptr;
std::vector<std::string> GCandidates;

char* NextCandidate(const char*, int State)
{
    static size_t Index = 0;
    if (State == 0)
        Index = 0;
    // The library frees each returned string, so it needs a malloc'd copy; null ends the list.
    return Index < GCandidates.size() ? strdup(GCandidates[Index++].c_str()) : nullptr;
}

char** CompleteWord(const char* Text, int Start, int)
{
    // Stops the library from falling back to file names when there are no candidates.
    rl_attempted_completion_over = 1;
    GCandidates.clear();
    if (!GConsole)
        return nullptr;
    const FString Before = FString::FromUTF8(std::string(rl_line_buffer, size_t(Start)));
    TArray<FString> WordsBefore;
    FString Ignored;
    if (!FCommandText::Split(Before, WordsBefore, Ignored))
        return nullptr;
    for (const FString& Candidate : GConsole->Complete(WordsBefore, FString::FromUTF8(Text)))
        GCandidates.push_back(Candidate.ToUTF8());
    return GCandidates.empty() ? nullptr : rl_completion_matches(Text, NextCandidate);
}
}

FLineEditor::FLineEditor(const FConsole& InConsole) : Console(InConsole)
{
    GConsole = &Console;
    rl_readline_name = "brewhollow";
    using_history();
    rl_attempted_completion_function = CompleteWord;
}

FLineEditor::~FLineEditor()
{
    rl_attempted_completion_function = nullptr;
    GConsole = nullptr;
}

bool FLineEditor::ReadLine(const char* Prompt, FString& OutLine)
{
    char* Raw = readline(Prompt);
    if (!Raw)
        return false;
    OutLine = FString::FromUTF8(Raw);
    if (Raw[0] != '\0')
        add_history(Raw);
    // readline allocates the line and leaves freeing it to the caller.
    std::free(Raw);
    return true;
}
