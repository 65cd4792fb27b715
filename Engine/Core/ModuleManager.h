#pragma once
// Modules register themselves by name during static initialisation; the launcher starts them
// before the engine initialises and shuts them down at exit.
#include "Core/Array.h"
#include "Core/Text.h"
#include <memory>

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void ShutdownModule() {}
    virtual bool IsGameModule() const { return false; }
};

// A module with no start-up or shut-down code of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};

class FModuleManager
{
public:
    using FInitializeModuleFunc = IModuleInterface* (*)();

    static FModuleManager& Get();

    // Called from static initialisers. A name registered twice keeps its first registration.
    void RegisterStaticModule(const FName& ModuleName, FInitializeModuleFunc Initialize, bool bPrimaryGameModule);

    // Makes and starts the module; an already loaded module is returned as it is. Null when
    // no module of that name is registered.
    IModuleInterface* LoadModule(const FName& ModuleName);
    bool IsModuleLoaded(const FName& ModuleName) const;
    // Registered names in registration order.
    TArray<FName> GetModuleNames() const;
    // The primary game module's name, or None when no game module registered one.
    FName GetPrimaryGameModuleName() const { return PrimaryGameModule; }
    // Shuts down every loaded module, last loaded first.
    void UnloadModulesAtShutdown();

private:
    struct FModuleInfo
    {
        FName Name;
        FInitializeModuleFunc Initialize = nullptr;
        std::unique_ptr<IModuleInterface> Module;
        int32 LoadOrder = INDEX_NONE;
    };
    FModuleInfo* Find(const FName& ModuleName);
    const FModuleInfo* Find(const FName& ModuleName) const;

    TArray<std::unique_ptr<FModuleInfo>> Modules;
    FName PrimaryGameModule;
    int32 NextLoadOrder = 0;
};

struct FStaticModuleRegistrant
{
    FStaticModuleRegistrant(const TCHAR* ModuleName, FModuleManager::FInitializeModuleFunc Initialize, bool bPrimaryGameModule)
    {
        FModuleManager::Get().RegisterStaticModule(FName(ModuleName), Initialize, bPrimaryGameModule);
    }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                               \
    static const FStaticModuleRegistrant ModuleRegistrant_##ModuleName(                             \
        TEXT(#ModuleName), []() -> IModuleInterface* { return new ModuleImplClass(); }, false);

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The game module that the program runs; GameName names the game (the project it belongs to).
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                        \
    static const FStaticModuleRegistrant ModuleRegistrant_##ModuleName(                             \
        TEXT(#ModuleName), []() -> IModuleInterface* { return new ModuleImplClass(); }, true);
