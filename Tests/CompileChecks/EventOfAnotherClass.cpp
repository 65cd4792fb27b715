// expect: a registered event must be a member of the class or of one of its bases
// module: CoreUObject
#include "CoreUObject/Class.h"

class UShelf : public UObject
{
    DECLARE_CLASS(UShelf, UObject)
public:
    void Dusted() {}
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class) {}

class UCellar : public UObject
{
    DECLARE_CLASS(UCellar, UObject)
};
IMPLEMENT_CLASS(UCellar, "/Script/CompileCheck")
void UCellar::RegisterClass(TClassBuilder<UCellar>& Class) { Class.NativeEvent(TEXT("Dusted"), &UShelf::Dusted, FUNC_None); }
