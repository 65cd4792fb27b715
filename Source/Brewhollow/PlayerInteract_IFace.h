#pragma once
// How the player's controller tells an object that a hand or wand interaction begins or ends.
#include "CoreUObject/Class.h"

class USceneComponent;

// The controller's state when an interaction is raised; passed on unchanged.
enum class ECtrlrState : uint8
{
    CS_HAND,
    CS_WAND,
    CS_MAX,
};
DECLARE_ENUM(ECtrlrState)

class UPlayerInteract_IFace : public UInterface
{
    DECLARE_CLASS(UPlayerInteract_IFace, UInterface)
};

class IPlayerInteract_IFace
{
public:
    virtual ~IPlayerInteract_IFace() = default;

    // Raise the event of that name on O through the function its class finds first (a script
    // body, or an event the class declares itself); false when there is none.
    static bool Execute_BeginInteract(UObject* O, ECtrlrState state, USceneComponent* interacting_with);
    static bool Execute_EndInteract(UObject* O, ECtrlrState state, USceneComponent* interacting_with);
};
