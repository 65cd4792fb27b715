#pragma once
// Classes the content-reader tests place and derive from: one of each editing rule, an event
// with parameters and a result, a scene component, a class that is no actor, an abstract actor.
#include "Framework/Actor.h"

class AProbeActor : public AActor
{
    DECLARE_CLASS(AProbeActor, AActor)
public:
    AProbeActor();
    int32 Nudge() { return 1; }
    int32 Count = 0;   // editable anywhere
    int32 Limit = 0;   // on class defaults only
    int32 Seen = 0;    // visible only
    int32 Hidden = 0;  // not editable
    FString Label;
};

class UProbeComponent : public USceneComponent
{
    DECLARE_CLASS(UProbeComponent, USceneComponent)
public:
    using USceneComponent::USceneComponent;
    float Size = 0.0f;  // editable anywhere
    int32 Grade = 0;    // on class defaults only
};

class UProbeThing : public UObject
{
    DECLARE_CLASS(UProbeThing, UObject)
public:
    using UObject::UObject;
};

class AProbeAbstract : public AActor
{
    DECLARE_CLASS(AProbeAbstract, AActor)
public:
    AProbeAbstract();
};
