#pragma once
// Small engine types shared by actors and worlds: tick settings, spawn parameters and their enums.
#include "Core/CoreTypes.h"

enum ELevelTick : uint8 { LEVELTICK_TimeOnly = 0, LEVELTICK_ViewportsOnly = 1, LEVELTICK_All = 2, LEVELTICK_PauseTick = 3 };

enum EInputEvent : uint8 { IE_Pressed = 0, IE_Released = 1 };

// Per-object tick settings; only whether the hook may ever run matters here.
struct FTickFunction
{
    bool bCanEverTick = false;
    bool bStartWithTickEnabled = true;
};
struct FActorTickFunction : FTickFunction {};
struct FActorComponentTickFunction : FTickFunction {};

// What a swept move hit; nothing collides in this layer, so it stays empty.
struct FHitResult
{
    bool bBlockingHit = false;
};

enum ESpawnActorCollisionHandlingMethod : uint8 { Undefined, AlwaysSpawn };

struct FActorSpawnParameters
{
    class UObject* Template = nullptr;
    class AActor* Owner = nullptr;
    class APawn* Instigator = nullptr;
    // Empty: the world makes a unique name from the class.
    const char16_t* Name = nullptr;
};

enum ELoadFlags : uint32 { LOAD_None = 0 };
