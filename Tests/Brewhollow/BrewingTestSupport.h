#pragma once
// Helpers for the brewing-station tests: a level fixture that also forgets the powder mesh the
// pestle keeps for the process (the fixture destroys every asset at the end of a test), and
// small ways to place components and record script events.
#include "Brewhollow/Pestle.h"
#include "GameFixture.h"
#include <string>

inline std::string U8(const FString& Text) { return Text.ToUTF8(); }

inline std::vector<std::string> U8(const TArray<FString>& Names)
{
    std::vector<std::string> Out;
    for (const FString& Name : Names)
        Out.push_back(Name.ToUTF8());
    return Out;
}

class FBrewingFixture : public FGameFixture
{
protected:
    void SetUp() override
    {
        FGameFixture::SetUp();
        UPestle::ResetPowderMeshForTests();
    }

    void TearDown() override
    {
        FGameFixture::TearDown();
        UPestle::ResetPowderMeshForTests();
    }

    // Spawns an actor of Class in the level's world.
    AActor* Spawn(UClass* Class, const FVector& Location = FVector(), const FRotator& Rotation = FRotator())
    {
        return World->SpawnActor(Class, &Location, &Rotation);
    }

    // Places a component of Class (T's own class when null) on Actor, as the content does.
    template <typename T>
    T* AddComponent(AActor* Actor, UClass* Class = nullptr)
    {
        T* Component = NewObject<T>(Actor, Class ? Class : T::StaticClass());
        Actor->AddOwnedComponent(Component);
        return Component;
    }

    // Begins play with no game mode, hence no inventory.
    void BeginPlayWithoutData() { World->BeginPlay(nullptr); }
};

// What a script body saw each time its event was raised.
struct FRaiseRecord
{
    UObject* Self = nullptr;
    TArray<FString> Args;  // parameters in their text form
};

// Gives Class a body for EventName that records every raise into Log and answers with the
// text form of Result in the return slot, when the event has one.
inline void RecordEvent(UClass* Class, const TCHAR* EventName, std::vector<FRaiseRecord>& Log, FString Result = FString())
{
    Class->SetScriptBody(EventName, [&Log, Result](UObject* Self, UFunction* Function, void* Parms) {
        FRaiseRecord Record;
        Record.Self = Self;
        for (const FProperty& Param : Function->Params)
            if (!Param.HasAnyPropertyFlags(CPF_ReturnParm))
                Record.Args.Add(Param.ExportText(Param.ContainerPtrToValuePtr(Parms)));
        if (const FProperty* Return = Function->GetReturnProperty(); Return && !Result.IsEmpty())
        {
            FString Error;
            Return->ImportText(Result, Return->ContainerPtrToValuePtr(Parms), Error);
        }
        Log.push_back(std::move(Record));
    });
}
