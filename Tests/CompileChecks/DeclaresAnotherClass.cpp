// expect: DECLARE_CLASS must name the class it is in
// module: CoreUObject
#include "CoreUObject/Class.h"

class UShelf : public UObject
{
    DECLARE_CLASS(UShelf, UObject)
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class) {}

// The parent's declaration copied without renaming.
class UPantry : public UShelf
{
    DECLARE_CLASS(UShelf, UObject)
};
IMPLEMENT_CLASS(UPantry, "/Script/CompileCheck")
