#pragma once
// Components that content gives an actor: new ones of a class, or edits of one it already has.
// Levels and script classes read their [Component] sections and check them with the same rules.
#include "Launch/PropertyText.h"

class AActor;
struct FContentFile;
struct FContentSection;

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

// The components an actor has, or will have once the specs before it are built: each with its
// class and the component it is attached to, and which one is the root.
struct FKnownComponent
{
    FString Name;
    UClass* Class = nullptr;
    FString Parent;
};

struct FKnownComponents
{
    TArray<FKnownComponent> Components;
    FString Root;
};

// The components an actor has now.
FKnownComponents KnownComponentsOf(const AActor* Actor);

// Reads a [Component] section for the component Name: Class= (a component class that can be
// made), AttachTo= and property values. False with one error line naming the file and line.
bool ReadComponentSection(const FContentFile& File, const FContentSection& Section, const FString& Name,
                          FComponentSpec& Out, FString& OutError);

// Checks specs against the components the actor has (Known), before anything is made: a new
// component takes a name not taken, an edit names one that exists, every value is one content
// may set and reads, and only a scene component attaches, to a scene component, without a
// loop. Known becomes what BuildComponents will make of it. Owner ("the actor", "the class")
// and ClassName word the errors.
bool CheckComponents(const FContentFile& File, FKnownComponents& Known, const TArray<FComponentSpec>& Wanted,
                     const TCHAR* Owner, const FString& ClassName, EContentEdit Edit, FString& OutError);

// Makes the new components, attaches them (to AttachTo, or else to the actor's root), then
// sets every value, in that order. False with the reason and the line it concerns.
bool BuildComponents(AActor* Actor, const TArray<FComponentSpec>& Wanted, EContentEdit Edit, int32& OutLine, FString& OutError);
