// A class table with a repeated member name or a parameter-name list that does not match the
// function stops the program at start-up with a message naming the class and the member. The
// broken classes here are registered by hand inside each death test, never at static
// initialisation, so that only the child process of the test dies.
#include "CoreUObject/Class.h"
#include <functional>
#include <gtest/gtest.h>

namespace
{
class UProbeLedger : public UObject
{
    DECLARE_CLASS(UProbeLedger, UObject)
public:
    using UObject::UObject;
    int32 Count = 0;
    float Weight = 0;
    void Tally(int32 Amount, float Scale) {}
    int32 Total() const { return Count; }

    // Each test puts its own table here before registering the class.
    static std::function<void(TClassBuilder<UProbeLedger>&)> Table;
};
std::function<void(TClassBuilder<UProbeLedger>&)> UProbeLedger::Table;
}

void UProbeLedger::RegisterClass(TClassBuilder<UProbeLedger>& Class) { Table(Class); }

namespace
{
struct FRefusalCase
{
    const char* What;
    std::function<void(TClassBuilder<UProbeLedger>&)> Table;
    // The message: the class and the member it names.
    const char* Message;
};

void Register() { FClassRegistry::RegisterNative<UProbeLedger>(TEXT("/Script/EngineRefusalTest")); }

TEST(ReflectionRefusalTest, BrokenTablesStopStartUpNamingClassAndMember)
{
    using B = TClassBuilder<UProbeLedger>;
    const FRefusalCase Cases[] = {
        {"a property twice",
         [](B& C) { C.Property(TEXT("Count"), &UProbeLedger::Count, CPF_Edit).Property(TEXT("Count"), &UProbeLedger::Weight, CPF_Edit); },
         "Fatal: class ProbeLedger registers the property Count under a name it already registered"},
        {"a function twice",
         [](B& C) { C.Function(TEXT("Total"), &UProbeLedger::Total, FUNC_None).Function(TEXT("Total"), &UProbeLedger::Total, FUNC_None); },
         "Fatal: class ProbeLedger registers the function Total under a name it already registered"},
        {"a function under a property's name",
         [](B& C) { C.Property(TEXT("Count"), &UProbeLedger::Count, CPF_Edit).Function(TEXT("Count"), &UProbeLedger::Total, FUNC_None); },
         "Fatal: class ProbeLedger registers the function Count under a name it already registered"},
        {"an event under a function's name",
         [](B& C) { C.Function(TEXT("Total"), &UProbeLedger::Total, FUNC_None).ImplementableEvent<void()>(TEXT("Total"), FUNC_None); },
         "Fatal: class ProbeLedger registers the function Total under a name it already registered"},
        {"too few parameter names",
         [](B& C) { C.Function(TEXT("Tally"), &UProbeLedger::Tally, FUNC_None, {TEXT("Amount")}); },
         "Fatal: class ProbeLedger gives the function Tally 1 parameter name\\(s\\) for 2 parameter\\(s\\)"},
        {"no parameter names",
         [](B& C) { C.Function(TEXT("Tally"), &UProbeLedger::Tally, FUNC_None); },
         "Fatal: class ProbeLedger gives the function Tally 0 parameter name\\(s\\) for 2 parameter\\(s\\)"},
        {"a name for the return value",
         [](B& C) { C.Function(TEXT("Total"), &UProbeLedger::Total, FUNC_None, {TEXT("ReturnValue")}); },
         "Fatal: class ProbeLedger gives the function Total 1 parameter name\\(s\\) for 0 parameter\\(s\\)"},
        {"an event with too many names",
         [](B& C) { C.ImplementableEvent<void(float)>(TEXT("Weighed"), FUNC_None, {TEXT("Weight"), TEXT("Unit")}); },
         "Fatal: class ProbeLedger gives the function Weighed 2 parameter name\\(s\\) for 1 parameter\\(s\\)"},
    };
    for (const FRefusalCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        UProbeLedger::Table = Case.Table;
        EXPECT_DEATH(Register(), Case.Message);
    }
}
}
