/*
 * Keeps one process-wide list of named modules and runs their lifecycle. Registration only stores
 * a factory; LoadModule calls it on first demand, numbers the instance and starts it, and the
 * shutdown walk uses those numbers to stop modules in reverse.
 */
#include "Core/ModuleManager.h"

FModuleManager& FModuleManager::Get()
{
    // Made on first use, so static initialisers can register in any order.
    static FModuleManager Manager;
    return Manager;
}

FModuleManager::FModuleInfo* FModuleManager::Find(const FName& ModuleName)
{
    for (auto& Info : Modules)
        if (Info->Name == ModuleName)
            return Info.get();
    return nullptr;
}

const FModuleManager::FModuleInfo* FModuleManager::Find(const FName& ModuleName) const
{
    return const_cast<FModuleManager*>(this)->Find(ModuleName);
}

void FModuleManager::RegisterStaticModule(const FName& ModuleName, FInitializeModuleFunc Initialize, bool bPrimaryGameModule)
{
    if (Find(ModuleName))
        return;
    auto Info = std::make_unique<FModuleInfo>();
    Info->Name = ModuleName;
    Info->Initialize = Initialize;
    Modules.Add(std::move(Info));
    // The first primary registration wins; a later one is still listed as a module.
    if (bPrimaryGameModule && PrimaryGameModule.IsNone())
        PrimaryGameModule = ModuleName;
}

IModuleInterface* FModuleManager::LoadModule(const FName& ModuleName)
{
    FModuleInfo* Info = Find(ModuleName);
    if (!Info)
        return nullptr;
    if (!Info->Module)
    {
        // The instance and its number are stored before StartupModule runs, so a nested request
        // for the same module returns it instead of making another.
        Info->Module.reset(Info->Initialize());
        Info->LoadOrder = NextLoadOrder++;
        Info->Module->StartupModule();
    }
    return Info->Module.get();
}

bool FModuleManager::IsModuleLoaded(const FName& ModuleName) const
{
    const FModuleInfo* Info = Find(ModuleName);
    return Info && Info->Module;
}

TArray<FName> FModuleManager::GetModuleNames() const
{
    TArray<FName> Names;
    for (const auto& Info : Modules)
        Names.Add(Info->Name);
    return Names;
}

void FModuleManager::UnloadModulesAtShutdown()
{
    for (int32 Order = NextLoadOrder - 1; Order >= 0; --Order)
        for (auto& Info : Modules)
            if (Info->Module && Info->LoadOrder == Order)
            {
                Info->Module->ShutdownModule();
                Info->Module.reset();
                Info->LoadOrder = INDEX_NONE;
            }
    // Numbers restart at 0; the factories stay registered, so modules can be loaded again.
    NextLoadOrder = 0;
}
