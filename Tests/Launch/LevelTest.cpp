// Levels: the [Level] section, actors with their classes, transforms and values, components
// made or edited with their attachments, and each error with its file and line.
#include "LaunchFixture.h"
#include "LaunchProbes.h"
#include "Launch/LevelLoader.h"

namespace
{
// GoogleTest builds a new fixture for each row, so a level is always loaded into a fresh world,
// and the names taken by one row's actors are free again in the next. FLaunchFixture's destructor
// deletes the world before the default objects go.
class LevelReader : public FLaunchFixture, public testing::TestWithParam<FReaderRow>
{
protected:
    // The level's game mode and player, then every actor; or the error line.
    std::string LoadLevel(const char* Text)
    {
        // Starts with nothing found; the rows without a [Level] section rely on both pointers
        // staying null. PlayerPawn points at an actor of World, so it is read here while the world
        // still stands.
        FLevelLoader::FResult Result;
        FString Error;
        // The text comes straight from the row and no disk is touched. The path is there to begin
        // the error lines: "Content/Maps/Test.level:3: ...". When loading fails the world is not
        // described, so the rows say nothing about which actors were placed before the error.
        if (!FLevelLoader::LoadText(World, FString::FromUTF8(Text), TEXT("Content/Maps/Test.level"), Result, Error))
            return Utf8(Error);
        std::string Out;
        // This part ends in its own blank, ready for the actors that follow. A row with a game
        // mode and no actors would have to expect that trailing blank.
        if (Result.GameModeClass)
            Out += "mode=" + Utf8(Result.GameModeClass->GetName()) + " ";
        // The player is found by name after the actors are placed, so [Level] may name a pawn that
        // comes later: in PlayerFurtherDown the pawn Hero is the second actor. The name must
        // belong to a pawn; a plain Actor called Box gives the same error as a missing one.
        if (Result.PlayerPawn)
            Out += "player=" + Utf8(Result.PlayerPawn->GetName()) + " ";
        // Kept apart from Out so that an empty string still means "first actor" when a mode or
        // player has already been written.
        std::string Actors;
        // The order is the world's own, which the rows expect to be file order: B placed before A
        // prints as "B:Actor; A:ProbeActor". The player's pawn is listed here again with the
        // others.
        for (const AActor* Actor : World->GetActors())
            Actors += (Actors.empty() ? "" : "; ") + DescribeActor(Actor);
        return Actors.empty() ? Out : Out + Actors;
    }
};

const FReaderRow Rows[] = {
    {"Empty", "# nothing placed\n", ""},
    {"GameModeAndPlayer", "[Level]\nGameMode=GameMode\nPlayer=Hero\n[Actor Hero]\nClass=Pawn\n",
     "mode=GameMode player=Hero Hero:Pawn"},
    {"PlayerFurtherDown", "[Level]\nPlayer=Hero\n[Actor Box]\nClass=StaticMeshActor\n[Actor Hero]\nClass=Pawn\n",
     "player=Hero Box:StaticMeshActor{StaticMeshComponent0:StaticMeshComponent}; Hero:Pawn"},
    {"TwoLevelSections", "[Level]\n[Level]\n", "Content/Maps/Test.level:2: a level has one [Level] section"},
    {"NamedLevel", "[Level Brewery]\n", "Content/Maps/Test.level:1: [Level] takes no name"},
    {"UnknownLevelKey", "[Level]\nGameMode=GameMode\nMusic=Loud\n",
     "Content/Maps/Test.level:3: unknown key 'Music' in [Level] (GameMode, Player)"},
    {"NotAGameMode", "[Level]\nGameMode=Actor\n", "Content/Maps/Test.level:2: 'Actor' is not a game mode class"},
    {"UnknownGameMode", "[Level]\nGameMode=BP_Nowhere\n", "Content/Maps/Test.level:2: 'BP_Nowhere' is not a game mode class"},
    {"PlayerNotPlaced", "[Level]\nPlayer=Ghost\n", "Content/Maps/Test.level:2: no pawn named 'Ghost' in the level"},
    {"PlayerNotAPawn", "[Level]\nPlayer=Box\n[Actor Box]\nClass=Actor\n", "Content/Maps/Test.level:2: no pawn named 'Box' in the level"},
    {"UnknownSection", "[Actor A]\nClass=Actor\n[Light L]\n", "Content/Maps/Test.level:3: unknown section [Light] (Level, Actor or Component)"},
    // Actors.
    {"ActorsInFileOrder", "[Actor B]\nClass=Actor\n[Actor A]\nClass=ProbeActor\n", "B:Actor; A:ProbeActor"},
    {"ActorWithoutName", "[Actor]\nClass=Actor\n",
     "Content/Maps/Test.level:1: an actor needs a name of letters, digits and underscores: [Actor Name]"},
    {"ActorNameWithDot", "[Actor A.B]\nClass=Actor\n",
     "Content/Maps/Test.level:1: an actor needs a name of letters, digits and underscores: [Actor Name]"},
    {"DuplicateActor", "[Actor A]\nClass=Actor\n\n[Actor A]\nClass=Pawn\n", "Content/Maps/Test.level:4: an actor named A is already placed"},
    {"NameTakenByAGeneratedName", "[Actor None]\nClass=Actor\n[Actor Actor_0]\nClass=Actor\n",
     "Content/Maps/Test.level:3: cannot spawn Actor_0 (an object of that name exists)"},
    {"ActorWithoutClass", "[Actor A]\nLocation=(X=1,Y=2,Z=3)\n", "Content/Maps/Test.level:1: the actor needs Class=<actor class>"},
    {"UnknownClass", "[Actor A]\n\nClass=Dragon\n", "Content/Maps/Test.level:3: no class named 'Dragon'"},
    {"ComponentClassAsActor", "[Actor A]\nClass=SceneComponent\n", "Content/Maps/Test.level:2: SceneComponent is not an actor class that can be placed"},
    {"AbstractActor", "[Actor A]\nClass=ProbeAbstract\n", "Content/Maps/Test.level:2: ProbeAbstract is not an actor class that can be placed"},
    {"GameModePlaced", "[Actor A]\nClass=GameMode\n",
     "Content/Maps/Test.level:2: GameMode is made at play start; name a game mode under [Level] GameMode="},
    {"ControllerPlaced", "[Actor A]\nClass=PlayerController\n",
     "Content/Maps/Test.level:2: PlayerController is made at play start; name a game mode under [Level] GameMode="},
    {"Transform", "[Actor A]\nClass=StaticMeshActor\nLocation=(X=1, Y=2, Z=3)\nRotation=(Pitch=0,Yaw=90,Roll=0)\n",
     "A:StaticMeshActor@(X=1.0,Y=2.0,Z=3.0){StaticMeshComponent0:StaticMeshComponent}"},
    {"BadLocation", "[Actor A]\nClass=StaticMeshActor\nLocation=(X=1,Y=2\n",
     "Content/Maps/Test.level:3: bad Location: expected FVector, got '(X=1,Y=2'"},
    {"BadRotation", "[Actor A]\nClass=StaticMeshActor\nRotation=90\n",
     "Content/Maps/Test.level:3: bad Rotation: expected 3 values"},
    {"BadScale", "[Actor A]\nClass=StaticMeshActor\nScale=big\n", "Content/Maps/Test.level:3: bad Scale: expected 3 values"},
    {"PlacedWithoutRoot", "[Actor A]\nClass=Actor\nLocation=(X=1,Y=0,Z=0)\n",
     "Content/Maps/Test.level:1: A has no scene component to place; give it one"},
    {"PlacedByANewRoot", "[Actor A]\nClass=Actor\nLocation=(X=1,Y=0,Z=0)\n[Component A.Root]\nClass=SceneComponent\n",
     "A:Actor@(X=1.0,Y=0.0,Z=0.0){Root:SceneComponent}"},
    {"ActorValue", "[Actor A]\nClass=ProbeActor\nCount=4\nLabel=\"a b\"\n", "A:ProbeActor"},
    {"ActorNoSuchProperty", "[Actor A]\nClass=ProbeActor\nColour=Red\n", "Content/Maps/Test.level:3: ProbeActor has no property 'Colour'"},
    {"ActorDefaultsOnly", "[Actor A]\nClass=ProbeActor\nLimit=3\n",
     "Content/Maps/Test.level:3: property 'Limit' of ProbeActor can be set on class defaults only, not on an instance"},
    {"ActorVisibleOnly", "[Actor A]\nClass=ProbeActor\nSeen=3\n",
     "Content/Maps/Test.level:3: property 'Seen' of ProbeActor is visible only, not editable"},
    {"ActorNotEditable", "[Actor A]\nClass=ProbeActor\nHidden=3\n", "Content/Maps/Test.level:3: property 'Hidden' of ProbeActor is not editable"},
    {"ActorBadValue", "[Actor A]\nClass=ProbeActor\nCount=many\n", "Content/Maps/Test.level:3: bad value for Count (int32): expected int32, got 'many'"},
    // Components.
    {"NewComponents",
     "[Actor Sign]\nClass=Actor\n[Component Sign.Post]\nClass=SceneComponent\n[Component Sign.Label]\nClass=TextRenderComponent\n"
     "AttachTo=Post\nText=\"Brewhollow Apothecary\"\n[Component Sign.Lamp]\nClass=ProbeComponent\n",
     "Sign:Actor{Post:SceneComponent, Label:TextRenderComponent<Post, Lamp:ProbeComponent<Post}"},
    {"ComponentAttachedToOneFurtherDown",
     "[Actor Sign]\nClass=Actor\n[Component Sign.Root]\nClass=SceneComponent\n[Component Sign.Label]\nClass=TextRenderComponent\n"
     "AttachTo=Post\n[Component Sign.Post]\nClass=SceneComponent\n",
     "Sign:Actor{Root:SceneComponent, Label:TextRenderComponent<Post, Post:SceneComponent<Root}"},
    {"EditedComponent", "[Actor Box]\nClass=StaticMeshActor\n[Component Box.StaticMeshComponent0]\nRelativeLocation=(X=0,Y=0,Z=5)\n",
     "Box:StaticMeshActor@(X=0.0,Y=0.0,Z=5.0){StaticMeshComponent0:StaticMeshComponent}"},
    {"ComponentWithoutActor", "[Component Sign]\nClass=SceneComponent\n", "Content/Maps/Test.level:1: name a component as [Component Actor.Name]"},
    {"ComponentOfActorFurtherDown", "[Component Sign.Post]\nClass=SceneComponent\n[Actor Sign]\nClass=Actor\n",
     "Content/Maps/Test.level:1: no actor named Sign above this component"},
    {"ComponentWithoutName", "[Actor Sign]\nClass=Actor\n[Component Sign.]\nClass=SceneComponent\n",
     "Content/Maps/Test.level:3: a component needs a name of letters, digits and underscores"},
    {"ComponentNameWithDot", "[Actor Sign]\nClass=Actor\n[Component Sign.Post.Top]\nClass=SceneComponent\n",
     "Content/Maps/Test.level:3: a component needs a name of letters, digits and underscores"},
    {"UnknownComponentClass", "[Actor Sign]\nClass=Actor\n[Component Sign.Post]\nAttachTo=Root\nClass=Lamp\n",
     "Content/Maps/Test.level:5: 'Lamp' is not a component class that can be made"},
    {"ActorAsComponent", "[Actor Sign]\nClass=Actor\n[Component Sign.Post]\nClass=Actor\n",
     "Content/Maps/Test.level:4: 'Actor' is not a component class that can be made"},
    {"AbstractComponent", "[Actor Sign]\nClass=Actor\n[Component Sign.Move]\nClass=MovementComponent\n",
     "Content/Maps/Test.level:4: 'MovementComponent' is not a component class that can be made"},
    {"ComponentNameTaken", "[Actor Box]\nClass=StaticMeshActor\n[Component Box.StaticMeshComponent0]\nClass=SceneComponent\n",
     "Content/Maps/Test.level:3: the actor already has a component named 'StaticMeshComponent0'"},
    {"ComponentMadeTwice", "[Actor Sign]\nClass=Actor\n[Component Sign.Post]\nClass=SceneComponent\n[Component Sign.Post]\nClass=SceneComponent\n",
     "Content/Maps/Test.level:5: the actor already has a component named 'Post'"},
    {"EditOfMissingComponent", "[Actor Box]\nClass=StaticMeshActor\n[Component Box.Mesh]\nRelativeLocation=(X=0,Y=0,Z=5)\n",
     "Content/Maps/Test.level:3: StaticMeshActor has no component named 'Mesh' (give Class= to add one)"},
    {"AttachToMissing", "[Actor Sign]\nClass=Actor\n[Component Sign.Label]\nClass=TextRenderComponent\nAttachTo=Post\n",
     "Content/Maps/Test.level:5: no scene component named 'Post' to attach to"},
    {"AttachToNonScene", "[Actor Sign]\nClass=Actor\n[Component Sign.Move]\nClass=CharacterMovementComponent\n"
                         "[Component Sign.Label]\nClass=TextRenderComponent\nAttachTo=Move\n",
     "Content/Maps/Test.level:7: no scene component named 'Move' to attach to"},
    {"NonSceneAttached", "[Actor Sign]\nClass=Actor\n[Component Sign.Post]\nClass=SceneComponent\n"
                         "[Component Sign.Move]\nClass=CharacterMovementComponent\nAttachTo=Post\n",
     "Content/Maps/Test.level:7: 'Move' is not a scene component and cannot be attached"},
    {"AttachmentLoop", "[Actor Sign]\nClass=Actor\n[Component Sign.A]\nClass=SceneComponent\nAttachTo=B\n"
                       "[Component Sign.B]\nClass=SceneComponent\nAttachTo=A\n",
     "Content/Maps/Test.level:8: attaching 'B' to 'A' would make a loop"},
    {"AttachedToItself", "[Actor Sign]\nClass=Actor\n[Component Sign.A]\nClass=SceneComponent\nAttachTo=A\n",
     "Content/Maps/Test.level:5: attaching 'A' to 'A' would make a loop"},
    {"RootAttachedUnderItsChild", "[Actor Box]\nClass=StaticMeshActor\n[Component Box.Cap]\nClass=SceneComponent\n[Component Box.StaticMeshComponent0]\nAttachTo=Cap\n",
     "Content/Maps/Test.level:6: attaching 'StaticMeshComponent0' to 'Cap' would make a loop"},
    {"ComponentValue", "[Actor Sign]\nClass=Actor\n[Component Sign.Lamp]\nClass=ProbeComponent\nSize=2.5\n", "Sign:Actor{Lamp:ProbeComponent}"},
    {"ComponentNoSuchProperty", "[Actor Sign]\nClass=Actor\n[Component Sign.Lamp]\nClass=ProbeComponent\nColour=Red\n",
     "Content/Maps/Test.level:5: ProbeComponent has no property 'Colour'"},
    {"ComponentDefaultsOnly", "[Actor Sign]\nClass=Actor\n[Component Sign.Lamp]\nClass=ProbeComponent\nGrade=2\n",
     "Content/Maps/Test.level:5: property 'Grade' of ProbeComponent can be set on class defaults only, not on an instance"},
    {"ComponentBadValue", "[Actor Sign]\nClass=Actor\n[Component Sign.Lamp]\nClass=ProbeComponent\nSize=wide\n",
     "Content/Maps/Test.level:5: bad value for Size (float): expected a number, got 'wide'"},
    {"EditedComponentBadValue", "[Actor Box]\nClass=StaticMeshActor\n[Component Box.StaticMeshComponent0]\nStaticMesh=/Game/Nowhere.Nowhere\n",
     "Content/Maps/Test.level:4: bad value for StaticMesh (StaticMesh*): no StaticMesh named '/Game/Nowhere.Nowhere'"},
};

// ActorValue and ComponentValue show only that the values are accepted, because DescribeActor
// prints no properties besides the location. LevelLoading below checks that such values reach the
// objects. Locations do show: moving the root component of Box by Z=5 moves the actor, so
// EditedComponent expects "@(X=0.0,Y=0.0,Z=5.0)".
TEST_P(LevelReader, PlacesOrNamesTheLine) { EXPECT_EQ(LoadLevel(GetParam().Text), GetParam().Expect); }

// The row names become test names, so a new row needs a name not yet used in this table, made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, LevelReader, testing::ValuesIn(Rows), RowName);

// Values are read once every actor stands, so they may name an actor further down; and a bad
// file is named as it stands on disk.
class LevelLoading : public FLaunchFixture, public testing::Test {};

// Checks the objects themselves and not their description: an int, a quoted string, a float and a
// vector, on an actor and on a component added to it.
TEST_F(LevelLoading, ValuesSetWhatTheyName)
{
    FLevelLoader::FResult Result;
    FString Error;
    // An ASSERT and not an EXPECT, as the lines below index the actor list and would read past its
    // end if nothing had been placed. The reader's error line is added to the failure message.
    ASSERT_TRUE(FLevelLoader::LoadText(World,
                                       TEXT("[Actor A]\nClass=ProbeActor\nCount=4\nLabel=\"Moon Dew\"\n"
                                            "[Component A.Lamp]\nClass=ProbeComponent\nSize=2.5\nRelativeLocation=(X=0,Y=0,Z=7)\n"),
                                       TEXT("Content/Maps/Test.level"), Result, Error))
        << Utf8(Error);
    // The text places a single actor, so it stands at index 0. Cast gives null for another class,
    // and the assert after it stops the test before A is used.
    auto* A = Cast<AProbeActor>(World->GetActors()[0]);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->Count, 4);
    // The quotes in the file only mark where the value begins and ends; they are not stored, and
    // the blank between the words is kept.
    EXPECT_EQ(Utf8(A->Label), "Moon Dew");
    // A ProbeActor has no components of its own, so Lamp, the first scene component added, becomes
    // the root. Reaching it through the root checks that as well as its class.
    auto* Lamp = Cast<UProbeComponent>(A->GetRootComponent());
    ASSERT_NE(Lamp, nullptr);
    // An exact comparison is right here, since 2.5 has an exact binary form; a value such as 2.6
    // would need the f suffix to match the stored float.
    EXPECT_EQ(Lamp->Size, 2.5f);
    // The actor section gives no Location. Its place comes from the root alone, whose
    // RelativeLocation of (0,0,7) is the actor's world location because the root hangs under
    // nothing.
    EXPECT_EQ(A->K2_GetActorLocation(), FVector(0, 0, 7));
}

TEST_F(LevelLoading, AMissingFileIsNamed)
{
    FLevelLoader::FResult Result;
    FString Error;
    // The first path is where the file is looked for, the second what the error shows. The rows
    // above go through LoadText, so this is the one test here that takes the route through the
    // disk.
    EXPECT_FALSE(FLevelLoader::Load(World, TEXT("/nonexistent/Test.level"), TEXT("Content/Maps/Test.level"), Result, Error));
    // The message has no line number, unlike the errors in the table, since the failure comes
    // before any line is read.
    EXPECT_EQ(Utf8(Error), "Content/Maps/Test.level: cannot be read");
}
}
