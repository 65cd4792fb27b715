// Script classes: [Class] headers with their parents, interfaces and defaults, components of
// actor classes, event bodies and what they may hold, each error with its file and line; and
// bodies run through the console with $self and the event's parameters replaced.
#include "LaunchFixture.h"
#include "LaunchProbes.h"
#include <gmock/gmock.h>

namespace
{
// Every row runs the same way: its text goes through LoadScripts, and one string comes back,
// either the error or a description of all script classes now registered. A row therefore states
// success and failure in the same Expect column, and a class that should have been refused shows
// up as its description.
class ScriptClassReader : public FLaunchFixture, public testing::TestWithParam<FReaderRow>
{
protected:
    // A row's text holds one file, or two separated by a line "---": A.script, then B.script.
    std::string Load(const char* Text)
    {
        const std::string All = Text;
        // Only the first separator counts, and the search does not check that it starts a line, so
        // a row whose text has some other line ending in three dashes would be cut there.
        const size_t Split = All.find("---\n");
        TArray<FScriptSource> Sources;
        // Without a separator Split is npos, and substr(0, npos) takes the whole text, so a
        // single-file row needs no case of its own.
        Sources.Add({TEXT("Content/Blueprints/A.script"), FString::FromUTF8(All.substr(0, Split))});
        if (Split != std::string::npos)
            Sources.Add({TEXT("Content/Blueprints/B.script"), FString::FromUTF8(All.substr(Split + 4))});
        // Both files go in with one call, because a class may name a parent from the other file:
        // in ParentInAnotherFile BP_B in A.script derives from BP_A in B.script.
        const std::string Error = LoadScripts(Sources);
        return Error.empty() ? DescribeScriptClasses() : Error;
    }

    // Each script class as "BP_A<Parent +Interface [Default=Value] on:Event" with "ticks" when
    // the script makes a still actor tick and, for an actor class, the components of one
    // spawned: "{Glass:StaticMeshComponent}".
    std::string DescribeScriptClasses()
    {
        std::string Out;
        // The expected texts depend on the registry's order. A parent comes before its child even
        // when written below it, as in ParentIsAScriptClass, while the unrelated BP_Kettle and
        // BP_Brew appear as the script has them.
        for (UClass* Class : FClassRegistry::GetAllClasses())
        {
            // Native classes share the registry with the script classes; without this skip each of
            // them would land in every expected text.
            if (Class->IsNative())
                continue;
            Out += (Out.empty() ? "" : "; ") + Utf8(Class->GetName() + TEXT("<") + Class->GetSuperClass()->GetName());
            // Only interfaces marked as implemented by script are printed, in the order the class
            // holds them, which the Interfaces row expects to be the order of the Interfaces=
            // list.
            for (const FImplementedInterface& I : Class->GetInterfaces())
                if (I.bImplementedByScript)
                    Out += " +" + Utf8(I.Class->GetName());
            // The value is printed as the text the class keeps, not as a parsed value, which is
            // why the Defaults row expects the quotes in [Label="Moon Dew"].
            for (const auto& Default : Class->GetScriptDefaults())
                Out += " [" + Utf8(Default.Key.ToString() + TEXT("=") + Default.Value) + "]";
            // A function is listed only when a script body is found for it from this class, so
            // events without a body stay out. In SameEventInParentAndChild both classes have their
            // own Weigh, and each shows it once.
            for (UFunction* F : Class->GetAllFunctions())
                if (Class->FindScriptBody(F->GetFName()))
                    Out += " on:" + Utf8(F->GetName());
            // Classes such as those derived from ProbeThing cannot be spawned into the world, so
            // their description ends with the events.
            if (Class->IsChildOf(AActor::StaticClass()))
            {
                // Components are read from a spawned actor rather than from the class, so the text
                // shows what an instance really gets, with inherited components and script
                // additions merged and attached.
                AActor* Actor = World->SpawnActor(Class);
                // The default object of the native class gives the tick setting from before any
                // script took part.
                const auto* Native = Cast<AActor>(Class->GetNativeClass()->GetDefaultObject());
                // The word appears only when the setting differs from the native one: a body for
                // ReceiveTick turns ticking on for BP_A in the Events row, while a class whose
                // native parent ticks already would print nothing.
                if (Actor->PrimaryActorTick.bCanEverTick && !Native->PrimaryActorTick.bCanEverTick)
                    Out += " ticks";
                const std::string Whole = DescribeActor(Actor);
                // Only the part of DescribeActor's text from the first brace on is kept, since the
                // class is named already. An actor whose text has no brace adds nothing, as in
                // "BP_A<ProbeActor on:Weigh".
                const size_t Brace = Whole.find('{');
                if (Brace != std::string::npos)
                    Out += Whole.substr(Brace);
            }
        }
        return Out;
    }
};

const FReaderRow Rows[] = {
    // Classes.
    {"Defaults", "[Class BP_A]\nParent=ProbeActor\nCount=4\nLimit=2\nLabel=\"Moon Dew\"\n",
     "BP_A<ProbeActor [Count=4] [Limit=2] [Label=\"Moon Dew\"]"},
    {"ParentIsAScriptClass", "[Class BP_B]\nParent=BP_A\nCount=5\n[Class BP_A]\nParent=ProbeActor\n", "BP_A<ProbeActor; BP_B<BP_A [Count=5]"},
    {"ParentInAnotherFile", "[Class BP_B]\nParent=BP_A\n---\n[Class BP_A]\nParent=ProbeThing\n", "BP_A<ProbeThing; BP_B<BP_A"},
    {"Interfaces", "[Class BP_A]\nParent=Actor\nInterfaces=StirringInterface, PlayerInteract_IFace\n",
     "BP_A<Actor +StirringInterface +PlayerInteract_IFace"},
    {"UnknownSection", "[Class BP_A]\nParent=Actor\n[Function Go]\n", "Content/Blueprints/A.script:3: unknown section [Function] (Class, Component or Event)"},
    {"ComponentBeforeClass", "# lamp\n[Component Glass]\nClass=StaticMeshComponent\n[Class BP_A]\nParent=Actor\n",
     "Content/Blueprints/A.script:2: [Component] before any [Class] section"},
    {"EventBeforeClass", "[Event ReceiveTick]\nprint x\n", "Content/Blueprints/A.script:1: [Event] before any [Class] section"},
    {"ClassWithoutName", "[Class]\nParent=Actor\n", "Content/Blueprints/A.script:1: a class needs a name of letters, digits and underscores: [Class BP_Name]"},
    {"ClassNameWithBlank", "[Class BP A]\nParent=Actor\n",
     "Content/Blueprints/A.script:1: a class needs a name of letters, digits and underscores: [Class BP_Name]"},
    {"ClassDefinedTwice", "[Class BP_A]\nParent=Actor\n\n[Class BP_A]\nParent=Pawn\n", "Content/Blueprints/A.script:4: the script class BP_A is defined twice"},
    {"ClassDefinedInTwoFiles", "[Class BP_A]\nParent=Actor\n---\n# again\n[Class BP_A]\nParent=Actor\n",
     "Content/Blueprints/B.script:2: the script class BP_A is defined twice"},
    {"NativeClassName", "[Class Pawn]\nParent=Actor\n", "Content/Blueprints/A.script:1: a class named Pawn already exists"},
    {"ClassWithoutParent", "[Class BP_A]\nCount=1\n", "Content/Blueprints/A.script:1: the class needs Parent=<class>"},
    {"UnknownParent", "[Class BP_A]\n\nParent=BP_Nowhere\n", "Content/Blueprints/A.script:3: unknown parent class 'BP_Nowhere'"},
    {"ParentLoop", "[Class BP_A]\nParent=BP_B\n[Class BP_B]\nParent=BP_A\n", "Content/Blueprints/A.script:2: script classes derive from each other in a loop"},
    {"InterfaceAsParent", "[Class BP_A]\nParent=StirringInterface\n",
     "Content/Blueprints/A.script:2: StirringInterface is an interface; list it under Interfaces="},
    {"UnknownInterface", "[Class BP_A]\nParent=Actor\nInterfaces=StirringInterface, Glowing\n",
     "Content/Blueprints/A.script:3: 'Glowing' is not an interface class"},
    {"ClassAsInterface", "[Class BP_A]\nParent=Actor\nInterfaces=Pawn\n", "Content/Blueprints/A.script:3: 'Pawn' is not an interface class"},
    {"EmptyInterfaceInList", "[Class BP_A]\nParent=Actor\nInterfaces=StirringInterface,\n", "Content/Blueprints/A.script:3: '' is not an interface class"},
    {"DefaultNoSuchProperty", "[Class BP_A]\nParent=ProbeActor\nColour=Red\n", "Content/Blueprints/A.script:3: BP_A has no property 'Colour'"},
    {"DefaultVisibleOnly", "[Class BP_A]\nParent=ProbeActor\nSeen=1\n", "Content/Blueprints/A.script:3: property 'Seen' of BP_A is visible only, not editable"},
    {"DefaultNotEditable", "[Class BP_A]\nParent=ProbeActor\nHidden=1\n", "Content/Blueprints/A.script:3: property 'Hidden' of BP_A is not editable"},
    {"DefaultBadValue", "[Class BP_A]\nParent=ProbeActor\nCount=lots\n",
     "Content/Blueprints/A.script:3: bad value for Count (int32): expected int32, got 'lots'"},
    {"DefaultNamesAScriptClass", "[Class BP_Kettle]\nParent=Cauldron\nPotionSubclass=BP_Brew\n[Class BP_Brew]\nParent=Potion_cpp\n",
     "BP_Kettle<Cauldron [PotionSubclass=BP_Brew]; BP_Brew<Potion_cpp{StaticMeshComponent0:StaticMeshComponent}"},
    // Components.
    {"Components",
     "[Class BP_Lamp]\nParent=Actor\n[Component Glass]\nClass=StaticMeshComponent\n[Component Flame]\nClass=TextRenderComponent\n"
     "AttachTo=Glass\nText=\"lit\"\n[Component Wick]\nClass=ProbeComponent\nGrade=2\n",
     "BP_Lamp<Actor{Glass:StaticMeshComponent, Flame:TextRenderComponent<Glass, Wick:ProbeComponent<Glass}"},
    {"InheritedComponentEdited", "[Class BP_Box]\nParent=StaticMeshActor\n[Component StaticMeshComponent0]\nRelativeLocation=(X=0,Y=0,Z=5)\n",
     "BP_Box<StaticMeshActor{StaticMeshComponent0:StaticMeshComponent}"},
    {"ParentScriptComponentEdited",
     "[Class BP_Lamp]\nParent=Actor\n[Component Flame]\nClass=TextRenderComponent\n[Class BP_Red]\nParent=BP_Lamp\n[Component Flame]\nText=\"red\"\n",
     "BP_Lamp<Actor{Flame:TextRenderComponent}; BP_Red<BP_Lamp{Flame:TextRenderComponent}"},
    {"ParentDefinedFurtherDownHasItsComponents",
     "[Class BP_Red]\nParent=BP_Lamp\n[Component Flame]\nText=\"red\"\n[Component Halo]\nClass=SceneComponent\nAttachTo=Flame\n"
     "[Class BP_Lamp]\nParent=Actor\n[Component Flame]\nClass=TextRenderComponent\n",
     "BP_Lamp<Actor{Flame:TextRenderComponent}; BP_Red<BP_Lamp{Flame:TextRenderComponent, Halo:SceneComponent<Flame}"},
    {"ComponentsOnNonActor", "[Class BP_A]\nParent=ProbeThing\n[Component Glass]\nClass=StaticMeshComponent\n",
     "Content/Blueprints/A.script:3: BP_A is not an actor class and has no components"},
    {"ComponentWithoutName", "[Class BP_A]\nParent=Actor\n[Component]\nClass=StaticMeshComponent\n",
     "Content/Blueprints/A.script:3: a component needs a name of letters, digits and underscores"},
    {"UnknownComponentClass", "[Class BP_A]\nParent=Actor\n[Component Glass]\nClass=Glass\n",
     "Content/Blueprints/A.script:4: 'Glass' is not a component class that can be made"},
    {"AbstractComponentClass", "[Class BP_A]\nParent=Actor\n[Component Move]\nClass=MovementComponent\n",
     "Content/Blueprints/A.script:4: 'MovementComponent' is not a component class that can be made"},
    {"ComponentNameTakenByNativeClass", "[Class BP_A]\nParent=StaticMeshActor\n[Component StaticMeshComponent0]\nClass=SceneComponent\n",
     "Content/Blueprints/A.script:3: the class already has a component named 'StaticMeshComponent0'"},
    {"ComponentNameTakenByParentScript",
     "[Class BP_Lamp]\nParent=Actor\n[Component Flame]\nClass=TextRenderComponent\n[Class BP_Red]\nParent=BP_Lamp\n[Component Flame]\nClass=SceneComponent\n",
     "Content/Blueprints/A.script:7: the class already has a component named 'Flame'"},
    {"ComponentMadeTwice", "[Class BP_A]\nParent=Actor\n[Component Glass]\nClass=SceneComponent\n[Component Glass]\nClass=SceneComponent\n",
     "Content/Blueprints/A.script:5: the class already has a component named 'Glass'"},
    {"EditOfMissingComponent", "[Class BP_A]\nParent=StaticMeshActor\n[Component Mesh]\nRelativeLocation=(X=0,Y=0,Z=5)\n",
     "Content/Blueprints/A.script:3: BP_A has no component named 'Mesh' (give Class= to add one)"},
    {"AttachToMissing", "[Class BP_A]\nParent=Actor\n[Component Flame]\nClass=TextRenderComponent\nAttachTo=Glass\n",
     "Content/Blueprints/A.script:5: no scene component named 'Glass' to attach to"},
    {"AttachToNonScene", "[Class BP_A]\nParent=Actor\n[Component Move]\nClass=CharacterMovementComponent\n[Component Flame]\nClass=TextRenderComponent\nAttachTo=Move\n",
     "Content/Blueprints/A.script:7: no scene component named 'Move' to attach to"},
    {"NonSceneAttached", "[Class BP_A]\nParent=Actor\n[Component Glass]\nClass=SceneComponent\n[Component Move]\nClass=CharacterMovementComponent\nAttachTo=Glass\n",
     "Content/Blueprints/A.script:7: 'Move' is not a scene component and cannot be attached"},
    {"AttachmentLoop", "[Class BP_A]\nParent=Actor\n[Component A]\nClass=SceneComponent\nAttachTo=B\n[Component B]\nClass=SceneComponent\nAttachTo=A\n",
     "Content/Blueprints/A.script:8: attaching 'B' to 'A' would make a loop"},
    {"AttachedToItself", "[Class BP_A]\nParent=Actor\n[Component A]\nClass=SceneComponent\nAttachTo=A\n",
     "Content/Blueprints/A.script:5: attaching 'A' to 'A' would make a loop"},
    {"RootAttachedUnderItsChild", "[Class BP_A]\nParent=Actor\n[Component A]\nClass=SceneComponent\n[Component B]\nClass=SceneComponent\n[Component A]\nAttachTo=B\n",
     "Content/Blueprints/A.script:8: attaching 'A' to 'B' would make a loop"},
    {"InheritedRootAttachedUnderANewChild", "[Class BP_A]\nParent=StaticMeshActor\n[Component Cap]\nClass=SceneComponent\n[Component StaticMeshComponent0]\nAttachTo=Cap\n",
     "Content/Blueprints/A.script:6: attaching 'StaticMeshComponent0' to 'Cap' would make a loop"},
    {"ReattachedWithoutALoop", "[Class BP_A]\nParent=Actor\n[Component A]\nClass=SceneComponent\n[Component B]\nClass=SceneComponent\n[Component C]\nClass=SceneComponent\nAttachTo=B\n[Component B]\nAttachTo=A\n",
     "BP_A<Actor{A:SceneComponent, B:SceneComponent<A, C:SceneComponent<B}"},
    {"ComponentNoSuchProperty", "[Class BP_A]\nParent=Actor\n[Component Wick]\nClass=ProbeComponent\nColour=Red\n",
     "Content/Blueprints/A.script:5: ProbeComponent has no property 'Colour'"},
    {"ComponentBadValue", "[Class BP_A]\nParent=Actor\n[Component Wick]\nClass=ProbeComponent\nSize=wide\n",
     "Content/Blueprints/A.script:5: bad value for Size (float): expected a number, got 'wide'"},
    // Events.
    {"Events", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nprint $Word $Times\nreturn $Times\n[Event ReceiveTick]\nprint tick\n",
     "BP_A<ProbeActor on:Weigh on:ReceiveTick ticks"},
    {"InterfaceEvent", "[Class BP_A]\nParent=Actor\nInterfaces=StirringInterface\n[Event TaskComplete]\nreturn 3\n",
     "BP_A<Actor +StirringInterface on:TaskComplete"},
    {"EventOfNonActor", "[Class BP_A]\nParent=ProbeThing\n[Event Ping]\nprint pong\n", "BP_A<ProbeThing on:Ping"},
    {"NoSuchEvent", "[Class BP_A]\nParent=ProbeActor\n[Event Explode]\nprint boom\n", "Content/Blueprints/A.script:3: BP_A has no event 'Explode'"},
    {"InterfaceEventNotImplemented", "[Class BP_A]\nParent=Actor\n[Event TaskComplete]\nreturn 3\n",
     "Content/Blueprints/A.script:3: BP_A has no event 'TaskComplete'"},
    {"FunctionGivenABody", "[Class BP_A]\nParent=ProbeActor\n[Event Nudge]\nprint x\n",
     "Content/Blueprints/A.script:3: Nudge is a function, not an event a script can implement"},
    {"EventBodyTwice", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nreturn 1\n\n[Event Weigh]\nreturn 2\n",
     "Content/Blueprints/A.script:6: the event Weigh has a body already"},
    {"SameEventInParentAndChild", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nreturn 1\n[Class BP_B]\nParent=BP_A\n[Event Weigh]\nreturn 2\n",
     "BP_A<ProbeActor on:Weigh; BP_B<BP_A on:Weigh"},
    {"BodyBadWords", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nprint fine\nprint \"open\n", "Content/Blueprints/A.script:5: unterminated quote"},
    {"BodyUnknownCommand", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nshout $Word\n", "Content/Blueprints/A.script:4: unknown command 'shout'"},
    {"BodyPlayerOnlyCommand", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\ntick 1\n", "Content/Blueprints/A.script:4: tick cannot run inside a script body"},
    {"BodyUnknownParameter", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nprint $Word\nprint $Weight\n",
     "Content/Blueprints/A.script:5: no parameter named $Weight in Weigh"},
    {"BodyResultIsNoParameter", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nprint $ReturnValue\n",
     "Content/Blueprints/A.script:4: no parameter named $ReturnValue in Weigh"},
    {"ReturnTwoValues", "[Class BP_A]\nParent=ProbeActor\n[Event Weigh]\nreturn 1 2\n",
     "Content/Blueprints/A.script:4: return takes one value (quote it if it has blanks)"},
    {"ReturnFromEventWithoutResult", "[Class BP_A]\nParent=ProbeThing\n[Event Ping]\nreturn 1\n", "Content/Blueprints/A.script:4: Ping has no result to return"},
    {"BareReturn", "[Class BP_A]\nParent=ProbeThing\n[Event Ping]\nprint a\nreturn\n", "BP_A<ProbeThing on:Ping"},
    {"CommentsInBody", "[Class BP_A]\nParent=ProbeThing\n[Event Ping]\n# nothing\nprint a # trailing\n", "BP_A<ProbeThing on:Ping"},
};

// The whole string is compared, so the wording, the file and the line must all match. Blank lines
// and comments count as lines: in ClassDefinedTwice the blank third line puts the second header at
// 4. A fault in a value is reported at its key, a missing Parent= at the class header.
TEST_P(ScriptClassReader, DefinesOrNamesTheLine) { EXPECT_EQ(Load(GetParam().Text), GetParam().Expect); }

// Row names become part of the test names, so they must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ScriptClassReader, testing::ValuesIn(Rows), RowName);

// Bodies run through the console: $self, the parameters and $$ in their text form, the result
// from return, and what a body prints.
struct FBodyRow
{
    // Serves as the test's name, and the test also compares it with "BadResult" to choose what to
    // expect on stderr.
    const char* Name;
    // The lines placed under [Event Weigh]; several are separated by line breaks, and the last one
    // is added by the test.
    const char* Body;
    const char* Word;
    int32 Times;
    // The exact stdout of the body, with one line break for each print that ran.
    const char* Printed;
    // Stays 0 when the body returns nothing or its return fails.
    int32 Result;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FBodyRow. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const FBodyRow& Row, std::ostream* Os) { *Os << Row.Name; }

// In Dollars "$$Word" gives "$Word" because a doubled dollar stands for one and is not read as a
// parameter, and the single dollar before a blank is left alone. In ResultEndsTheBody the print
// after return never runs, so only "before" is expected.
const FBodyRow BodyRows[] = {
    {"Parameters", "print $Word x$Times", "Moon Dew", 3, "Moon Dew x3\n", 0},
    {"Self", "print $self", "", 0, "Scale\n", 0},
    {"ParameterNamesIgnoreCase", "print $word $TIMES", "a", 2, "a 2\n", 0},
    {"Dollars", "print $$Word $ costs $$5", "a", 1, "$Word $ costs $5\n", 0},
    {"WithinAQuotedWord", "print \"[$Word]\"", "two words", 1, "[two words]\n", 0},
    {"Result", "return $Times", "", 7, "", 7},
    {"ResultEndsTheBody", "print before\nreturn 4\nprint after", "", 0, "before\n", 4},
    {"BadResult", "return $Word", "heavy", 0, "", 0},
};

// A fixture of its own is needed because TestWithParam ties a suite to one row type.
class ScriptBody : public FLaunchFixture, public testing::TestWithParam<FBodyRow> {};

TEST_P(ScriptBody, RunsWithItsParameters)
{
    const FBodyRow& Row = GetParam();
    const std::string Text = std::string("[Class BP_Scale]\nParent=ProbeActor\n[Event Weigh]\n") + Row.Body + "\n";
    // BadResult must load without an error too: "return $Word" cannot be judged until the call
    // supplies the word.
    ASSERT_EQ(LoadScript(Text.c_str()), "");
    FActorSpawnParameters Params;
    // The name is fixed because the Self row expects $self to print it.
    Params.Name = TEXT("Scale");
    AActor* Actor = World->SpawnActor(FClassRegistry::FindClass(TEXT("BP_Scale")), nullptr, nullptr, Params);
    ASSERT_NE(Actor, nullptr);
    UFunction* Weigh = Actor->FindFunction(FName(TEXT("Weigh")));
    FParamFrame Frame(Weigh);
    // Parameters are set by position and type, so these two lines must follow the signature of
    // Weigh: first the string $Word, then the int32 $Times.
    Frame.Param<FString>(0) = FString::FromUTF8(Row.Word);
    Frame.Param<int32>(1) = Row.Times;
    // Both streams are captured just around the call, so output from loading and spawning stays
    // out. GoogleTest allows one capture per stream at a time, and fetching the text ends it.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The call reads its parameters from the frame and leaves the result in it, where ReturnValue
    // picks it up below.
    Actor->ProcessEvent(Weigh, Frame.Data());
    const std::string Errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Row.Printed);
    EXPECT_EQ(Frame.ReturnValue<int32>(), Row.Result);
    // "heavy" is no int32, so this row expects a message naming file, line, class and event, while
    // the result stays 0. Every other row must leave stderr empty, so a stray warning fails it.
    if (std::string(Row.Name) == "BadResult")
        EXPECT_THAT(Errors, testing::HasSubstr("A.script:4 (BP_Scale.Weigh): return: bad result (int32)"));
    else
        EXPECT_EQ(Errors, "");
}

// The names come straight from the rows and follow the same rule as above: unique, with no blanks
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, ScriptBody, testing::ValuesIn(BodyRows),
                         [](const testing::TestParamInfo<FBodyRow>& Info) { return std::string(Info.param.Name); });
}
