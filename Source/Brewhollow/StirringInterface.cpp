/*
 * Registers TaskComplete so that script can override it and call it, and raises it on an object by
 * trying the reflected function first and the native interface second.
 */
#include "Brewhollow/StirringInterface.h"

IMPLEMENT_CLASS(UStirringInterface, "/Script/Brewhollow")
void UStirringInterface::RegisterClass(TClassBuilder<UStirringInterface>& Class)
{
    Class.Flags(CLASS_Abstract | CLASS_MinimalAPI)
        .InterfaceNativeEvent(TEXT("TaskComplete"), &IStirringInterface::TaskComplete_Implementation, FUNC_BlueprintCallable);
}

int32 IStirringInterface::Execute_TaskComplete(UObject* O)
{
    if (!O)
        return 0;
    if (UFunction* Function = O->FindFunction(TEXT("TaskComplete")))
    {
        FParamFrame Frame(Function);
        // Set before the call, so a body that leaves the result alone reads as 0.
        Frame.ReturnValue<int32>() = 0;
        O->ProcessEvent(Function, Frame.Data());
        return Frame.ReturnValue<int32>();
    }
    if (auto* Native = static_cast<IStirringInterface*>(O->GetNativeInterfaceAddress(UStirringInterface::StaticClass())))
        return Native->TaskComplete_Implementation();
    return 0;
}
