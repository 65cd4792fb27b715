// expect: compiles
// module: CoreUObject
// The pattern every refused snippet here breaks in one place: it must compile, so that a
// refusal is known to come from the mistake and not from the set-up.
#include "CoreUObject/Class.h"

class UShelf : public UObject
{
    DECLARE_CLASS(UShelf, UObject)
public:
    int32 Jars = 0;
    int32 CountJars() const { return Jars; }
};
IMPLEMENT_CLASS(UShelf, "/Script/CompileCheck")
void UShelf::RegisterClass(TClassBuilder<UShelf>& Class)
{
    Class.Property(TEXT("Jars"), &UShelf::Jars, CPF_Edit).Function(TEXT("CountJars"), &UShelf::CountJars, FUNC_None);
}

class UPantry : public UShelf
{
    DECLARE_CLASS(UPantry, UShelf)
public:
    int32 Sacks = 0;
};
IMPLEMENT_CLASS(UPantry, "/Script/CompileCheck")
void UPantry::RegisterClass(TClassBuilder<UPantry>& Class)
{
    Class.Property(TEXT("Jars"), &UShelf::Jars, CPF_Edit).Function(TEXT("CountJars"), &UShelf::CountJars, FUNC_None);
}
