// expect: DECLARE_CLASS must name a base class of the class as its superclass
// module: CoreUObject
#include "CoreUObject/Class.h"

class UShelf : public UObject
{
    DECLARE_CLASS(UShelf, UInterface)
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class) {}
