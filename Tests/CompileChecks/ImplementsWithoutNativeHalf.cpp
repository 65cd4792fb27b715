// expect: the native half of an interface must be a base of the class
// module: CoreUObject
#include "CoreUObject/Class.h"

class UDusty : public UInterface
{
    DECLARE_CLASS(UDusty, UInterface)
};
class IDusty
{
public:
    virtual ~IDusty() = default;
};
IMPLEMENT_CLASS(UDusty, "/Script/CompileCheck")
void UDusty::RegisterClass(TClassBuilder<UDusty>& Class) {}

class UShelf : public UObject
{
    DECLARE_CLASS(UShelf, UObject)
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class) { Class.Implements<UDusty, IDusty>(); }
