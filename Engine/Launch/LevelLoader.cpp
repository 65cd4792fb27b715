/*
 * Turns a parsed level file into live actors in a world. Load and LoadText obtain the FContentFile
 * and pass it to Place, whose FLevelReader walks the sections once and then walks the actors it
 * has placed twice. The walks share the Placed array, which ties each actor to its section and
 * component specs, and PlacedByName, which indexes that array. The [Level] section is only checked
 * and remembered at first and is evaluated last, since Player= may name an actor further down. The
 * first failing step writes one error and ends the reading; actors spawned by then stay in the
 * world.
 */
#include "Launch/LevelLoader.h"
#include "Framework/World.h"
#include "Launch/ComponentSpec.h"
#include "Launch/ContentFile.h"

namespace
{
// Section points into the FContentFile being read, so the file must stay alive and unchanged until
// Read returns. Components gathers the specs of the actor's [Component] sections until every actor
// exists.
struct FPlacedActor
{
    const FContentSection* Section = nullptr;
    AActor* Actor = nullptr;
    TArray<FComponentSpec> Components;
};

// One level being placed: every actor is spawned first, then the components, then the values.
class FLevelReader
{
public:
    FLevelReader(UWorld* InWorld, const FContentFile& InFile, FString& InError) : World(InWorld), File(InFile), Error(InError) {}

    bool Read(FLevelLoader::FResult& Out)
    {
        for (const FContentSection& Section : File.Sections)
        {
            const bool bOk = Section.Kind == TEXT("Level")       ? ReadLevelSection(Section)
                             : Section.Kind == TEXT("Actor")     ? SpawnActor(Section)
                             : Section.Kind == TEXT("Component") ? ReadComponent(Section)
                                                                 : Fail(Section.Line, TEXT("unknown section [") + Section.Kind +
                                                                                          TEXT("] (Level, Actor or Component)"));
            if (!bOk)
                return false;
        }
        for (FPlacedActor& P : Placed)
            if (!BuildActorComponents(P))
                return false;
        // Runs only after every actor has its components, so a root that came from a [Component]
        // section is there for SetActorValues to place.
        for (FPlacedActor& P : Placed)
            if (!SetActorValues(P))
                return false;
        return ReadGameModeAndPlayer(Out);
    }

private:
    // Returns false in every case, so that callers can record the error and leave in one
    // statement; the conditional in Read and the || in BuildActorComponents rely on it.
    bool Fail(int32 Line, const FString& Message)
    {
        Error = File.ErrorAt(Line, Message);
        return false;
    }

    // The pointer goes into Placed and holds only until the next Add, which may move the entries;
    // the map therefore keeps indexes.
    FPlacedActor* FindPlaced(const FString& Name)
    {
        const int32* Index = PlacedByName.Find(Name);
        return Index ? &Placed[*Index] : nullptr;
    }

    bool ReadLevelSection(const FContentSection& Section)
    {
        if (LevelSection)
            return Fail(Section.Line, TEXT("a level has one [Level] section"));
        if (!Section.Name.IsEmpty())
            return Fail(Section.Line, TEXT("[Level] takes no name"));
        // Keeps the section for ReadGameModeAndPlayer and doubles as the mark that a [Level] has
        // been seen. Only the keys are checked here, since the values may name actors not spawned
        // yet.
        LevelSection = &Section;
        for (const FContentEntry& E : Section.Entries)
            if (E.Key != TEXT("GameMode") && E.Key != TEXT("Player"))
                return Fail(E.Line, TEXT("unknown key '") + E.Key + TEXT("' in [Level] (GameMode, Player)"));
        return true;
    }

    bool SpawnActor(const FContentSection& Section)
    {
        if (!IsContentIdentifier(Section.Name))
            return Fail(Section.Line, TEXT("an actor needs a name of letters, digits and underscores: [Actor Name]"));
        if (FindPlaced(Section.Name))
            return Fail(Section.Line, TEXT("an actor named ") + Section.Name + TEXT(" is already placed"));
        const FContentEntry* ClassEntry = Section.Find(TEXT("Class"));
        if (!ClassEntry)
            return Fail(Section.Line, TEXT("the actor needs Class=<actor class>"));
        UClass* Class = FClassRegistry::FindClass(ClassEntry->Value);
        if (!Class)
            return Fail(ClassEntry->Line, TEXT("no class named '") + ClassEntry->Value + TEXT("'"));
        if (!Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
            return Fail(ClassEntry->Line, Class->GetName() + TEXT(" is not an actor class that can be placed"));
        if (Class->IsChildOf(AGameMode::StaticClass()) || Class->IsChildOf(AGameState::StaticClass()) ||
            Class->IsChildOf(AController::StaticClass()))
            return Fail(ClassEntry->Line, Class->GetName() + TEXT(" is made at play start; name a game mode under [Level] GameMode="));
        FActorSpawnParameters Params;
        Params.Name = *Section.Name;
        AActor* Actor = World->SpawnActor(Class, nullptr, nullptr, Params);
        if (!Actor)
            return Fail(Section.Line, TEXT("cannot spawn ") + Section.Name + TEXT(" (an object of that name exists)"));
        FPlacedActor Entry;
        Entry.Section = &Section;
        Entry.Actor = Actor;
        // Add returns the index of the new entry, which becomes the map's value: the third actor
        // of a level is stored under its name with 2.
        PlacedByName.Add(Section.Name, Placed.Add(std::move(Entry)));
        return true;
    }

    // [Component Actor.Name]
    bool ReadComponent(const FContentSection& Section)
    {
        int32 Dot = INDEX_NONE;
        // For [Component Door.Light] the dot is at 4, so Left(4) gives the actor Door and Mid(5)
        // the component Light.
        if (!Section.Name.FindChar(u'.', Dot))
            return Fail(Section.Line, TEXT("name a component as [Component Actor.Name]"));
        const FString ActorName = Section.Name.Left(Dot);
        FPlacedActor* Owner = FindPlaced(ActorName);
        if (!Owner)
            return Fail(Section.Line, TEXT("no actor named ") + ActorName + TEXT(" above this component"));
        FComponentSpec Want;
        if (!ReadComponentSection(File, Section, Section.Name.Mid(Dot + 1), Want, Error))
            return false;
        Owner->Components.Add(std::move(Want));
        return true;
    }

    bool BuildActorComponents(FPlacedActor& P)
    {
        // Starts from the components the actor was spawned with, so a spec can edit one of those
        // or add a new one. The whole list is checked before BuildComponents runs.
        FKnownComponents Known = KnownComponentsOf(P.Actor);
        if (!CheckComponents(File, Known, P.Components, TEXT("the actor"), P.Actor->GetClass()->GetName(), EContentEdit::Instance, Error))
            return false;
        int32 Line = 0;
        FString Reason;
        return BuildComponents(P.Actor, P.Components, EContentEdit::Instance, Line, Reason) || Fail(Line, Reason);
    }

    // The actor's own values, and Location, Rotation and Scale of its root.
    bool SetActorValues(FPlacedActor& P)
    {
        // The present transform is the starting point, so a section that gives only Rotation=
        // writes the location and scale back as they were read.
        FVector Location = P.Actor->K2_GetActorLocation();
        FRotator Rotation = P.Actor->K2_GetActorRotation();
        FVector Scale = P.Actor->GetActorScale3D();
        bool bPlace = false;
        for (const FContentEntry& E : P.Section->Entries)
        {
            FString Reason;
            if (E.Key == TEXT("Class"))
                continue;
            // These three are handled ahead of the property lookup and only collected here; the
            // root gets them after the loop, once all the other values are in.
            if (E.Key == TEXT("Location") || E.Key == TEXT("Rotation") || E.Key == TEXT("Scale"))
            {
                const bool bOk = E.Key == TEXT("Location") ? TPropertyTypeOf<FVector>::Get().ImportText(E.Value, &Location, Reason)
                                 : E.Key == TEXT("Rotation") ? TPropertyTypeOf<FRotator>::Get().ImportText(E.Value, &Rotation, Reason)
                                                             : TPropertyTypeOf<FVector>::Get().ImportText(E.Value, &Scale, Reason);
                if (!bOk)
                    return Fail(E.Line, TEXT("bad ") + E.Key + TEXT(": ") + Reason);
                bPlace = true;
                continue;
            }
            const FProperty* Prop = FPropertyText::FindEditable(P.Actor->GetClass(), E.Key, EContentEdit::Instance, Reason);
            if (!Prop || !FPropertyText::Import(*Prop, P.Actor, E.Value, Reason))
                return Fail(E.Line, Reason);
        }
        // The root is demanded only when there is something to set on it, so an actor without
        // placement keys may lack one.
        if (!bPlace)
            return true;
        USceneComponent* Root = P.Actor->GetRootComponent();
        if (!Root)
            return Fail(P.Section->Line, P.Section->Name + TEXT(" has no scene component to place; give it one"));
        Root->SetWorldLocation(Location);
        Root->SetWorldRotation(Rotation);
        Root->SetWorldScale3D(Scale);
        return true;
    }

    bool ReadGameModeAndPlayer(FLevelLoader::FResult& Out)
    {
        if (!LevelSection)
            return true;
        if (const FContentEntry* E = LevelSection->Find(TEXT("GameMode")))
        {
            Out.GameModeClass = FClassRegistry::FindClass(E->Value);
            if (!Out.GameModeClass || !Out.GameModeClass->IsChildOf(AGameMode::StaticClass()) ||
                Out.GameModeClass->HasAnyClassFlags(CLASS_Abstract))
                return Fail(E->Line, TEXT("'") + E->Value + TEXT("' is not a game mode class"));
        }
        if (const FContentEntry* E = LevelSection->Find(TEXT("Player")))
        {
            FPlacedActor* Pawn = FindPlaced(E->Value);
            // A placed actor that is not a pawn casts to null and ends in the same error as a name
            // that was never placed.
            Out.PlayerPawn = Pawn ? Cast<APawn>(Pawn->Actor) : nullptr;
            if (!Out.PlayerPawn)
                return Fail(E->Line, TEXT("no pawn named '") + E->Value + TEXT("' in the level"));
        }
        return true;
    }

    UWorld* World;
    const FContentFile& File;
    FString& Error;
    const FContentSection* LevelSection = nullptr;
    TArray<FPlacedActor> Placed;
    // Placed by the name its section gives (ignoring case), so a large level finds each at once.
    TMap<FString, int32> PlacedByName;
};
}

bool FLevelLoader::Place(UWorld* World, const FContentFile& File, FResult& Out, FString& OutError)
{
    return FLevelReader(World, File, OutError).Read(Out);
}

bool FLevelLoader::Load(UWorld* World, const FString& FullPath, const FString& DisplayPath, FResult& Out, FString& OutError)
{
    // The parsed file can be local: the result holds only a class and an actor pointer, nothing
    // that points into it.
    FContentFile File;
    return FContentFile::Load(FullPath, DisplayPath, {}, File, OutError) && Place(World, File, Out, OutError);
}

bool FLevelLoader::LoadText(UWorld* World, const FString& Text, const FString& DisplayPath, FResult& Out, FString& OutError)
{
    FContentFile File;
    return FContentFile::Parse(Text, DisplayPath, {}, File, OutError) && Place(World, File, Out, OutError);
}
