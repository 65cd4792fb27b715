#pragma once
// Levels (Content/Maps/<Name>.level):
//   [Level]                   GameMode=<class>   Player=<name of the pawn the player possesses>
//   [Actor <Name>]            Class=<actor class>, Location=, Rotation=, Scale=, and the actor's
//                             own property values (placed-instance editing rules)
//   [Component <Actor>.<Name>] Class=<component class> (leave it out to edit a component the
//                             actor already has), AttachTo=<component>, property values
// Actors are spawned in file order; every actor and component exists before any value is
// read, so values may refer to actors further down.
#include "Core/String.h"

class UWorld;
class UClass;
class APawn;
struct FContentFile;

struct FLevelLoader
{
    struct FResult
    {
        UClass* GameModeClass = nullptr;  // null: the level names none
        APawn* PlayerPawn = nullptr;
    };
    static bool Place(UWorld* World, const FContentFile& File, FResult& Out, FString& OutError);
    // Places the level's actors in World (before play starts). False with one error line
    // naming the file and line.
    static bool Load(UWorld* World, const FString& FullPath, const FString& DisplayPath, FResult& Out, FString& OutError);
    // The same from a level's text.
    static bool LoadText(UWorld* World, const FString& Text, const FString& DisplayPath, FResult& Out, FString& OutError);
};
