/*
 * Declares the two interaction events to reflection and raises them by name on any object. Both
 * Execute functions share one helper, which finds the function, fills a parameter frame, runs the
 * event and reads the answer back from that frame.
 */
#include "Brewhollow/PlayerInteract_IFace.h"
#include "Framework/SceneComponent.h"

IMPLEMENT_ENUM(ECtrlrState, "/Script/Brewhollow", TEXT("CS_HAND"), TEXT("CS_WAND"), TEXT("CS_MAX"))

IMPLEMENT_CLASS(UPlayerInteract_IFace, "/Script/Brewhollow")
void UPlayerInteract_IFace::RegisterClass(TClassBuilder<UPlayerInteract_IFace>& Class)
{
    Class.Flags(CLASS_Abstract | CLASS_MinimalAPI)
        .ImplementableEvent<bool(ECtrlrState, USceneComponent*)>(TEXT("BeginInteract"), FUNC_BlueprintCallable,
                                                                 {TEXT("state"), TEXT("interacting_with")})
        .ImplementableEvent<bool(ECtrlrState, USceneComponent*)>(TEXT("EndInteract"), FUNC_BlueprintCallable,
                                                                 {TEXT("state"), TEXT("interacting_with")});
}

namespace
{
// A null object and an object without the event both answer false, so callers need not check
// first.
bool RaiseInteraction(UObject* O, const TCHAR* EventName, ECtrlrState State, USceneComponent* InteractingWith)
{
    UFunction* Function = O ? O->FindFunction(EventName) : nullptr;
    if (!Function)
        return false;
    FParamFrame Frame(Function);
    // Index and type must match the order declared in RegisterClass: state is 0, the component 1.
    Frame.Param<ECtrlrState>(0) = State;
    Frame.Param<USceneComponent*>(1) = InteractingWith;
    // Set beforehand so that an event which writes no result reads as false.
    Frame.ReturnValue<bool>() = false;
    O->ProcessEvent(Function, Frame.Data());
    return Frame.ReturnValue<bool>();
}
}

bool IPlayerInteract_IFace::Execute_BeginInteract(UObject* O, ECtrlrState state, USceneComponent* interacting_with)
{
    return RaiseInteraction(O, TEXT("BeginInteract"), state, interacting_with);
}

bool IPlayerInteract_IFace::Execute_EndInteract(UObject* O, ECtrlrState state, USceneComponent* interacting_with)
{
    return RaiseInteraction(O, TEXT("EndInteract"), state, interacting_with);
}
