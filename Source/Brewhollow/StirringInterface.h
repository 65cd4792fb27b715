#pragma once
// How a finished preparation task is reported: the stirring task raises TaskComplete on its
// target, and whoever brews or grinds answers it.
#include "CoreUObject/Class.h"

class UStirringInterface : public UInterface
{
    DECLARE_CLASS(UStirringInterface, UInterface)
};

class IStirringInterface
{
public:
    virtual ~IStirringInterface() = default;

    // Every class that implements the interface natively says what a finished task means to it.
    virtual int32 TaskComplete_Implementation() = 0;

    // Raises TaskComplete on O: a function of that name on O's class (a script body, or an
    // event the class declares itself) is preferred; failing that, O's native implementation
    // answers; otherwise the result is 0.
    static int32 Execute_TaskComplete(UObject* O);
};
