#pragma once
// The identity an ingredient actor carries: its name, its colour and how it may be prepared.
// The content sets all of it; the game's own code only reads it.
#include "Framework/ActorComponent.h"

class UIngred_ID : public UActorComponent
{
    DECLARE_CLASS(UIngred_ID, UActorComponent)
public:
    UIngred_ID();

    bool MortarAndPestle = false;
    bool Mashable = false;
    bool Sliceable = false;

    // Not const: script graphs call it as a step of their flow, not as a pure read.
    const FLinearColor& GetColor();
    bool GetMortarPestle() const;
    // The ingredient's name; hides UObject::GetName, as the scripts know the ingredient by it.
    FString GetName() const;
    void SetColor(const FLinearColor& new_color);
    void SetName(FString new_name);

    FString Name;
    FLinearColor Color;
};
