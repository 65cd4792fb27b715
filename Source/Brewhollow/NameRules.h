#pragma once
// The one order the game uses for lists of ingredient and recipe names: without regard to
// case, by lowered UTF-16 units, a prefix first (so the empty name leads). Names that differ
// only in case keep no fixed order among themselves.
#include "Core/Array.h"
#include "Core/String.h"

void SortNamesIgnoringCase(TArray<FString>& Names);
