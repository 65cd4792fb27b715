#pragma once
// Line editing, history and completion for the interactive console, through libedit.
#include "Core/String.h"

class FConsole;

class FLineEditor
{
public:
    explicit FLineEditor(const FConsole& Console);
    ~FLineEditor();
    // False at the end of input (Ctrl-D).
    bool ReadLine(const char* Prompt, FString& OutLine);

private:
    const FConsole& Console;
};
