// expect: DECLARE_CLASS must name the class's nearest reflected base as its superclass
// module: CoreUObject
#include "CoreUObject/Class.h"

class UShelf : public UObject
{
    DECLARE_CLASS(UShelf, UObject)
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class) {}

class UPantry : public UShelf
{
    DECLARE_CLASS(UPantry, UObject)
};
IMPLEMENT_CLASS(UPantry, "/Script/CompileCheck")
void UPantry::RegisterClass(TClassBuilder<UPantry>& Class) {}
