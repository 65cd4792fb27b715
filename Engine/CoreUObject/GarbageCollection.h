#pragma once
// The collector's part in references between objects: when objects are freed, the reflected
// references that other objects still hold to them become None.
#include "CoreUObject/Object.h"

// Called once for a batch of objects about to be freed, before they are: every object property
// and every element of an array of object references, on every live object, that names one of
// them becomes None (an array keeps its length). One pass over the live objects, whatever the
// size of the batch. What the game holds natively, outside reflection, it holds through
// TWeakObjectPtr instead.
void ClearReferencesToObjects(const TArray<UObject*>& Doomed);
