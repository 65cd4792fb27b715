#pragma once
// Components that content gives an actor: new ones of a class, or edits of one it already has.
#include "Launch/PropertyText.h"

class AActor;

struct FContentValue
{
    FString Property;
    FString Text;
    int32 Line = 0;
};

struct FComponentSpec
{
    FString Name;
    int32 Line = 0;
    // Null: the actor already has a component of that name (from its class), edited here.
    UClass* Class = nullptr;
    FString AttachTo;
    int32 AttachLine = 0;
    TArray<FContentValue> Values;
};

// Makes the new components, attaches them (to AttachTo, or else to the actor's root), then
// sets every value, in that order. False with the reason and the line it concerns.
bool BuildComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, EContentEdit Edit, int32& OutLine, FString& OutError);
