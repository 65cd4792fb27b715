#pragma once
// A world before play for the content readers, a console to run script bodies, and the text
// forms the tables compare: an error line, or a short description of what was made.
//
// A row of a table is a small text and the one line it must give:
//   {"DuplicateActor", "[Actor A]\nClass=Actor\n[Actor A]\nClass=Actor\n",
//    "Content/Maps/Test.level:3: an actor named A is already placed"}
#include "Framework/Assets.h"
#include "Framework/World.h"
#include "Launch/Console.h"
#include "Launch/EngineLoop.h"
#include "Launch/ScriptClasses.h"
#include <gtest/gtest.h>
#include <string>

struct FReaderRow
{
    const char* Name;
    const char* Text;
    const char* Expect;
};

inline void PrintTo(const FReaderRow& Row, std::ostream* Os) { *Os << Row.Name; }
inline std::string RowName(const testing::TestParamInfo<FReaderRow>& Info) { return Info.param.Name; }

inline std::string Utf8(const FString& Text) { return Text.ToUTF8(); }

class FLaunchFixture
{
protected:
    FLaunchFixture() { World = UWorld::CreateWorld(); }

    ~FLaunchFixture()
    {
        delete World;
        FClassRegistry::DestroyScriptClasses();
        Scripts.Reset();
        FAssetRegistry::DestroyAllAssets();
        FClassRegistry::DestroyDefaultObjects();
    }

    // "" when the sources load, else their error line.
    std::string LoadScripts(const TArray<FScriptSource>& Sources)
    {
        FString Error;
        return Scripts.LoadSources(Sources, Console, Error) ? std::string() : Utf8(Error);
    }
    std::string LoadScript(const char* Text) { return LoadScripts({{TEXT("Content/Blueprints/A.script"), FString::FromUTF8(Text)}}); }

    FEngineLoop Loop;
    FConsole Console{Loop};
    FScriptClasses Scripts;
    UWorld* World = nullptr;
};

// "Name:Class" with the location when it is not the origin, then each component with its
// class and what it is attached to: "Sign:Actor{Post:SceneComponent, Label:TextRenderComponent<Post}".
inline std::string DescribeActor(const AActor* Actor)
{
    FString Out = Actor->GetName() + TEXT(":") + Actor->GetClass()->GetName();
    const FVector Location = Actor->K2_GetActorLocation();
    if (!(Location == FVector()))
        Out += TEXT("@") + TPropertyTypeOf<FVector>::Get().ExportText(&Location);
    if (!Actor->GetComponents().IsEmpty())
    {
        Out += TEXT("{");
        for (int32 I = 0; I < Actor->GetComponents().Num(); ++I)
        {
            const UActorComponent* C = Actor->GetComponents()[I];
            Out += (I ? TEXT(", ") : TEXT("")) + C->GetName() + TEXT(":") + C->GetClass()->GetName();
            if (auto* Scene = Cast<USceneComponent>(C); Scene && Scene->GetAttachParent())
                Out += TEXT("<") + Scene->GetAttachParent()->GetName();
        }
        Out += TEXT("}");
    }
    return Utf8(Out);
}
