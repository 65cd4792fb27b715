// expect: only an interface class registers interface events
// module: CoreUObject
#include "CoreUObject/Class.h"

class IDusty
{
public:
    virtual ~IDusty() = default;
    virtual void Dusted_Implementation() {}
};

class UShelf : public UObject, public IDusty
{
    DECLARE_CLASS(UShelf, UObject)
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class)
{
    Class.InterfaceNativeEvent(TEXT("Dusted"), &IDusty::Dusted_Implementation, FUNC_None);
}
