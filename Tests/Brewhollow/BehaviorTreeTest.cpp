/*
 * Checks the registry's lookups, then drives a controller pass by pass to check set-up, pushing,
 * finishing, removal and the structuring node kinds. Trees come from the shared registry or are
 * built on the spot from leaves whose update results are set by node index and whose calls are
 * recorded. Timing carries most of the expectations: a pass visits the stacks in rising order, so
 * a child pushed above its parent starts in the same pass, but its result is read by the parent
 * one pass later. Global counters show whether instances and kinds are destroyed.
 */
#include "BehaviorTreeTestSupport.h"
#include <typeinfo>

namespace
{
using S = ENodeState;

// ---- the shared registry -----------------------------------------------------------------------

TEST(TreeRegistryTest, TreeNamesAreFoundWhateverTheirCase)
{
    ASSERT_NE(GTreeRegistry, nullptr);
    struct FCase
    {
        const TCHAR* Registered;
        const TCHAR* Spelled;
    };
    const FCase Cases[] = {
        {TEXT("BaseTree"), TEXT("basetree")},
        {TEXT("BaseTree"), TEXT("BASETREE")},
        {TEXT("RandomWalkTree"), TEXT("randomwalktree")},
        {TEXT("RandomWalkTree"), TEXT("RANDOMWALKTREE")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Spelled).ToUTF8());
        // Find gives a pointer to the stored value, itself a pointer here, so both results must be
        // non-null before they are dereferenced below.
        TArray<NodeDef>* const* Exact = GTreeRegistry->Trees.Find(Case.Registered);
        TArray<NodeDef>* const* Found = GTreeRegistry->Trees.Find(Case.Spelled);
        ASSERT_NE(Exact, nullptr);
        ASSERT_NE(Found, nullptr);
        // Compares the definition pointers, so both spellings must reach the very same entry and
        // not an equal copy.
        EXPECT_EQ(*Found, *Exact);
    }
}

TEST(TreeRegistryTest, OtherTreeNamesFindNothing)
{
    // Only case is forgiven: an added blank, a shortened name and the name of a node kind all
    // miss. So does the marker that a controller puts in place of a name it cannot find.
    for (const TCHAR* Name : {TEXT(""), TEXT("Base Tree"), TEXT("BaseTree "), TEXT("RandomWalk"), TEXT("CompositeNode"),
                              TEXT("INVALID TREE NAME")})
    {
        SCOPED_TRACE(FString(Name).ToUTF8());
        EXPECT_EQ(GTreeRegistry->Trees.Find(Name), nullptr);
    }
}

TEST(TreeRegistryTest, CatalogueHoldsTheFiveKindsAndTheTwoTrees)
{
    EXPECT_EQ(GTreeRegistry->NodeTypes.Num(), 5);
    EXPECT_EQ(GTreeRegistry->Trees.Num(), 2);
    struct FKindCase
    {
        const TCHAR* Name;
        bool (*IsKind)(BaseNode*);
    };
    // The exact type is compared through typeid, because a dynamic_cast to CompositeNode would
    // also accept the parallel, sequence and walk kinds derived from it.
    const FKindCase Kinds[] = {
        {TEXT("compositenode"), [](BaseNode* K) { return typeid(*K) == typeid(CompositeNode); }},
        {TEXT("ParallelNode"), [](BaseNode* K) { return typeid(*K) == typeid(ParallelNode); }},
        {TEXT("SequenceNode"), [](BaseNode* K) { return typeid(*K) == typeid(SequenceNode); }},
        {TEXT("DelayNode"), [](BaseNode* K) { return typeid(*K) == typeid(DelayNode); }},
        {TEXT("WalkToRandomFromListNode"), [](BaseNode* K) { return typeid(*K) == typeid(WalkToRandomFromListNode); }},
    };
    for (const FKindCase& Kind : Kinds)
    {
        SCOPED_TRACE(FString(Kind.Name).ToUTF8());
        BaseNode* const* Found = GTreeRegistry->NodeTypes.Find(Kind.Name);
        ASSERT_NE(Found, nullptr);
        EXPECT_TRUE(Kind.IsKind(*Found));
    }
    // Every entry of the built-in trees names a registered kind.
    for (const auto& Tree : GTreeRegistry->Trees)
        for (const NodeDef& Def : *Tree.second)
            EXPECT_NE(GTreeRegistry->NodeTypes.Find(Def.KindName), nullptr) << Def.KindName.ToUTF8();
}

TEST(TreeRegistryTest, WithoutTheCatalogueTheRegistryIsEmpty)
{
    TreeRegistry Empty(false);
    EXPECT_EQ(Empty.NodeTypes.Num(), 0);
    EXPECT_EQ(Empty.Trees.Num(), 0);
    EXPECT_EQ(Empty.Trees.Find(TEXT("BaseTree")), nullptr);
}

// ---- set-up --------------------------------------------------------------------------------------

class AIControllerTest : public FTreeFixture
{
};

TEST_F(AIControllerTest, ANameThatFindsNoTreeBecomesInvalidAndNothingRuns)
{
    for (const TCHAR* Name : {TEXT(""), TEXT("NoSuchTree"), TEXT("RandomWalkTree2"), TEXT(" BaseTree")})
    {
        SCOPED_TRACE(FString(Name).ToUTF8());
        Run(Name, GTreeRegistry);
        EXPECT_EQ(Controller->Behavior_Tree_Name.GetStdString(), u"INVALID TREE NAME");
        EXPECT_EQ(Controller->TreeDef, nullptr);
        // Full level ticks are included, so stepping has to cope with a null TreeDef and an empty
        // stack.
        for (ELevelTick TickType : {LEVELTICK_All, LEVELTICK_TimeOnly, LEVELTICK_ViewportsOnly, LEVELTICK_PauseTick})
            Tick(3, 1.0f, TickType);
        // Set-up leaves one stack even without a tree, and StackNodes shows an empty stack as -1.
        EXPECT_EQ(StackNodes(), std::vector<int32>{-1});
        EXPECT_EQ(Controller->NodeStacks.Num(), 1);
        EXPECT_TRUE(Controller->NodeStacks[0].IsEmpty());
    }
}

TEST_F(AIControllerTest, SetUpPlacesTheRootAlonePersistentAndPending)
{
    Run(TEXT("randomwalktree"), GTreeRegistry);
    // A name that finds its tree is kept as written.
    EXPECT_EQ(Controller->Behavior_Tree_Name.GetStdString(), u"randomwalktree");
    EXPECT_EQ(Controller->TreeDef, *GTreeRegistry->Trees.Find(TEXT("RandomWalkTree")));
    EXPECT_EQ(StackNodes(), std::vector<int32>{0});
    ASSERT_EQ(Controller->NodeStacks[0].Num(), 1);
    // The kind sits on a stack parallel to the one that holds the instance, and is the registry's
    // own object.
    EXPECT_EQ(Controller->NodeStacks[0][0], *GTreeRegistry->NodeTypes.Find(TEXT("SequenceNode")));
    const NodeInstance* Root = Top(0);
    EXPECT_TRUE(Root->Persistent);
    EXPECT_EQ(Root->State, S::Pending);
    EXPECT_EQ(Root->Owner, Controller);
    EXPECT_TRUE(Root->ChildStates.IsEmpty());
    EXPECT_TRUE(Root->ChildStacks.IsEmpty());
    // Set-up happens once.
    Controller->Behavior_Tree_Name = TEXT("BaseTree");
    Controller->SetUpTree();
    EXPECT_EQ(Controller->TreeDef, *GTreeRegistry->Trees.Find(TEXT("RandomWalkTree")));
    EXPECT_EQ(StackNodes(), std::vector<int32>{0});
}

TEST_F(AIControllerTest, OnlyAFullLevelTickStepsTheStacks)
{
    Run({Node(TEXT("CompositeNode"), {1}), Node(TEXT("Leaf"))});
    for (ELevelTick TickType : {LEVELTICK_TimeOnly, LEVELTICK_ViewportsOnly, LEVELTICK_PauseTick})
        Tick(2, 1.0f, TickType);
    // Six ticks of the other types have not even started the root.
    EXPECT_EQ(StateOf(0), S::Pending);
    EXPECT_EQ(Controller->CurrentStack, 0);

    Tick(2);
    // After a full pass CurrentStack equals the number of stacks visited, here the root's and its
    // child's.
    EXPECT_EQ(Controller->CurrentStack, 2);
    const std::vector<std::string> CallsSoFar = Leaf->Calls;
    for (ELevelTick TickType : {LEVELTICK_TimeOnly, LEVELTICK_ViewportsOnly, LEVELTICK_PauseTick})
    {
        // A pass over two stacks would leave 2, so 7 survives only if the tick does not touch
        // CurrentStack at all.
        Controller->CurrentStack = 7;
        Tick(1, 1.0f, TickType);
        EXPECT_EQ(Controller->CurrentStack, 7);
    }
    EXPECT_EQ(Leaf->Calls, CallsSoFar);
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1}));
}

// ---- the built-in trees on a bare controller -------------------------------------------------------

TEST_F(AIControllerTest, BaseTreeStartsAllNineNodesInOnePassAndRunsOn)
{
    Run(TEXT("BaseTree"), GTreeRegistry);
    Tick();
    // The root pushes nodes 1 to 4 onto stacks 1 to 4. When the same pass gets to them, node 2
    // pushes 5, node 3 pushes 6 and 7, and node 4 pushes 8, so stack numbers and node numbers
    // coincide in this tree.
    EXPECT_EQ(Controller->CurrentStack, 9);
    // The first round looks at the tree right after the starting pass, the second after 500 more
    // passes.
    for (int32 Frame = 0; Frame < 2; ++Frame)
    {
        SCOPED_TRACE(Frame);
        EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (int32 Stack = 0; Stack < 9; ++Stack)
        {
            EXPECT_EQ(Controller->InstanceStacks[Stack].Num(), 1);
            EXPECT_EQ(StateOf(Stack), S::Running) << Stack;
            EXPECT_EQ(Top(Stack)->Persistent, Stack == 0);
            EXPECT_TRUE(LinksAreLive(Stack)) << Stack;
        }
        EXPECT_EQ(Links(0), (std::vector<int32>{1, 2, 3, 4}));
        EXPECT_EQ(Links(2), std::vector<int32>{5});
        EXPECT_EQ(Links(3), (std::vector<int32>{6, 7}));
        EXPECT_EQ(Links(4), std::vector<int32>{8});
        for (int32 Childless : {1, 5, 6, 7, 8})
            EXPECT_TRUE(Links(Childless).empty()) << Childless;
        // Composites without children never end, so neither does the tree.
        Tick(500, 1.0f / 60);
    }
}

TEST_F(AIControllerTest, RemoveChildrenTearsDownTheWholeSubtreeAndKeepsTheParent)
{
    Run(TEXT("BaseTree"), GTreeRegistry);
    Tick();
    // Without links nothing changes.
    Controller->RemoveChildren(Top(1));
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Node 3 links stacks 6 and 7, so just those two are emptied.
    Controller->RemoveChildren(Top(3));
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2, 3, 4, 5, -1, -1, 8}));
    EXPECT_TRUE(Links(3).empty());
    EXPECT_EQ(StateOf(3), S::Running);

    // Nodes 5 and 8 are grandchildren of the root, so their stacks empty only if removal goes down
    // through each child's own links.
    Controller->RemoveChildren(Top(0));
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Links(0).empty());
    EXPECT_EQ(StateOf(0), S::Running);
    // The emptied stacks stay, free for the next push.
    EXPECT_EQ(Controller->NodeStacks.Num(), 9);
    // Stack 1 is now the lowest empty one, so node 2 lands there and stack and node numbers no
    // longer coincide.
    ENodeState* Pushed = Controller->PushNode(2, Top(0));
    ASSERT_NE(Pushed, nullptr);
    // The returned address is that of the new instance's State, which is also what the parent
    // keeps in ChildStates.
    EXPECT_EQ(Pushed, &Top(1)->State);
    EXPECT_EQ(Links(0), std::vector<int32>{1});
}

// ---- pushes, finishes and links --------------------------------------------------------------------

TEST_F(AIControllerTest, PushNodeTakesTheLowestEmptyStackThenAppendsOne)
{
    Run({Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
    NodeInstance* Holder = nullptr;
    // Stack 0 holds the root, so push number n lands on stack n + 1.
    for (int32 Push = 0; Push < 5; ++Push)
    {
        // Stacks 2 and 4 hold children of the instance on stack 1.
        ENodeState* State = Controller->PushNode(1, Push == 1 || Push == 3 ? Holder : nullptr);
        ASSERT_NE(State, nullptr);
        EXPECT_EQ(State, &Top(Push + 1)->State);
        if (Push == 0)
            Holder = Top(1);
    }
    EXPECT_EQ(Links(1), (std::vector<int32>{2, 4}));
    EXPECT_TRUE(LinksAreLive(1));
    // Leaves gaps at stacks 2 and 4 between stacks still in use, which the next pushes have to
    // find.
    Controller->RemoveChildren(Holder);
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, -1, 1, -1, 1}));
    EXPECT_TRUE(Links(1).empty());

    // The first two pushes fill the gaps; with stacks 0 to 5 then all taken, the third has to
    // append stack 6.
    for (int32 Expected : {2, 4, 6})
    {
        ENodeState* State = Controller->PushNode(1, nullptr);
        ASSERT_NE(Top(Expected), nullptr);
        EXPECT_EQ(State, &Top(Expected)->State);
        EXPECT_FALSE(Top(Expected)->Persistent);
        EXPECT_EQ(Top(Expected)->State, S::Pending);
    }
    // Seven and not nine: the two refilled stacks were reused.
    EXPECT_EQ(Controller->NodeStacks.Num(), 7);
    for (int32 Stack = 0; Stack < 7; ++Stack)
        EXPECT_EQ(Controller->NodeStacks[Stack].Num(), Controller->InstanceStacks[Stack].Num());
}

TEST_F(AIControllerTest, PushNodeOfANodeThatCannotBeMadePushesNothing)
{
    Run({Node(TEXT("Leaf")), Node(TEXT("NoSuchKind"))});
    // Index 1 names an unregistered kind, while 2 and -1 lie outside the two entries. 70000 does
    // too, and it would also wrap to 4464 in the 16-bit NodeIndex, so the range has to be checked
    // on the full number.
    for (int32 NodeIndex : {1, 2, -1, 70000})
    {
        SCOPED_TRACE(NodeIndex);
        EXPECT_EQ(Controller->PushNode(NodeIndex, Top(0)), nullptr);
        EXPECT_EQ(StackNodes(), std::vector<int32>{0});
        EXPECT_TRUE(Links(0).empty());
    }
}

TEST_F(AIControllerTest, AfterFinishTheRootStartsAgainAndAnUnlinkedInstanceIsDestroyed)
{
    Run({Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
    // Pushed without a parent, so no instance links it, and unlike the root it is not persistent.
    Controller->PushNode(1, nullptr);
    Leaf->UpdateResults = {{0, S::Succeeded}, {1, S::Succeeded}};
    Tick(2);  // both started, then both succeed
    EXPECT_EQ(StateOf(0), S::Succeeded);
    EXPECT_EQ(StateOf(1), S::Succeeded);
    EXPECT_EQ(GLiveTestInstances, 2);

    // This third pass finishes both. The root goes back to Pending on its stack, while the other
    // instance is destroyed and its stack emptied.
    Tick();
    EXPECT_EQ(Leaf->Count("Finish 0"), 1);
    EXPECT_EQ(Leaf->Count("Finish 1"), 1);
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1}));
    EXPECT_EQ(StateOf(0), S::Pending);
    EXPECT_EQ(GLiveTestInstances, 1);

    Tick();
    EXPECT_EQ(Leaf->Count("Start 0"), 2);
    EXPECT_EQ(StateOf(0), S::Running);
}

TEST_F(AIControllerTest, ARootThatEndsHasItsSubtreeRemovedAndStartsAgain)
{
    Run({Node(TEXT("CompositeNode"), {1, 2}), Node(TEXT("Leaf")), Node(TEXT("CountedComposite"), {3}),
         Node(TEXT("Leaf"))});
    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2, 3}));
    // The root is a plain CompositeNode and is not counted; the three are the two leaves and the
    // CountedComposite.
    EXPECT_EQ(GLiveTestInstances, 3);
    // Set by hand, so that the root ends while everything below it is still running.
    Top(0)->State = S::Succeeded;

    // The root is on the lowest stack, so its Finish removes the subtree before the pass gets to
    // the stacks above.
    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1, -1}));
    EXPECT_EQ(StateOf(0), S::Pending);
    EXPECT_TRUE(Links(0).empty());
    EXPECT_EQ(GLiveTestInstances, 0);
    // Nothing below the root was finished: its subtree was torn down.
    EXPECT_EQ(Leaf->Count("Finish 1") + Leaf->Count("Finish 3"), 0);

    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2, 3}));
    EXPECT_EQ(StateOf(0), S::Running);
    EXPECT_EQ(Leaf->Count("Start 1"), 2);
}

TEST_F(AIControllerTest, AFailedInstanceLosesItsSubtreeAtOnceAndStaysUntilItsParentRemovesIt)
{
    // Root, a composite under it, and a leaf under that which fails.
    Run({Node(TEXT("CompositeNode"), {1}), Node(TEXT("CountedComposite"), {2}), Node(TEXT("Leaf"))});
    Tick();
    Leaf->UpdateResults[2] = S::Failed;
    Tick(2);  // the leaf fails, then the composite above it
    EXPECT_EQ(StateOf(1), S::Failed);
    // The pass that made the composite fail went on to finish the leaf. The composite still links
    // it, so it is kept as Consumed instead of being destroyed.
    EXPECT_EQ(StateOf(2), S::Consumed);
    EXPECT_EQ(Leaf->Count("Finish 2"), 1);

    Tick();
    // The failure has reached the root; the failed composite was finished: its leaf is gone, and
    // it waits on its stack for the root, which still links it.
    EXPECT_EQ(StateOf(0), S::Failed);
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, -1}));
    EXPECT_EQ(StateOf(1), S::Consumed);
    EXPECT_TRUE(Links(1).empty());
    EXPECT_EQ(Links(0), std::vector<int32>{1});
    EXPECT_TRUE(LinksAreLive(0));
    // The failed composite is the one left: its leaf is destroyed and the root is not counted.
    EXPECT_EQ(GLiveTestInstances, 1);

    // Now the root is finished, and removing its children frees stack 1.
    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1}));
    EXPECT_EQ(StateOf(0), S::Pending);
    EXPECT_TRUE(Links(0).empty());
    EXPECT_EQ(GLiveTestInstances, 0);
}

TEST_F(AIControllerTest, AFailedInstanceThatNoOneLinksIsDestroyedWithItsSubtree)
{
    Run({Node(TEXT("Leaf")), Node(TEXT("CountedComposite"), {2}), Node(TEXT("Leaf"))});
    // Node 1 has no parent here, so there is no link that could keep it on its stack once it has
    // failed.
    Controller->PushNode(1, nullptr);
    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2}));
    Leaf->UpdateResults[2] = S::Failed;
    // The leaf fails in the first of these passes and the composite reads that in the second.
    Tick(2);
    EXPECT_EQ(StateOf(1), S::Failed);

    Tick();
    // Compare the linked case above: here the finishing pass empties the composite's own stack as
    // well as its leaf's.
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1}));
    EXPECT_EQ(GLiveTestInstances, 1);  // the root alone
}

TEST_F(AIControllerTest, AFinishedChildKeepsItsStackUntilItsParentRemovesIt)
{
    // The parent ends with the child and removes it a pass later. Until then the child's stack
    // must not go to another push: the parent's removal would take that instance instead.
    Run({Node(TEXT("CompositeNode"), {1}), Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
    Tick();
    Leaf->UpdateResults[1] = S::Succeeded;
    // The leaf succeeds in the first pass. In the second the root reads the result and succeeds,
    // and then the leaf is finished.
    Tick(2);
    EXPECT_EQ(StateOf(0), S::Succeeded);
    EXPECT_EQ(Leaf->Count("Finish 1"), 1);
    EXPECT_EQ(StateOf(1), S::Consumed);
    EXPECT_TRUE(LinksAreLive(0));

    // Stack 1 is still occupied by the consumed child, so this push has to append stack 2.
    ENodeState* Other = Controller->PushNode(2, nullptr);
    ASSERT_NE(Top(2), nullptr);
    EXPECT_EQ(Other, &Top(2)->State);

    // The root's Finish removes what stack 1 holds, and the unrelated instance on stack 2 starts
    // in the same pass.
    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, 2}));
    EXPECT_EQ(StateOf(2), S::Running);
    EXPECT_EQ(Leaf->Count("Start 2"), 1);
    EXPECT_EQ(GLiveTestInstances, 1);
}

TEST_F(AIControllerTest, DestroyingTheControllerDestroysEveryInstanceAndNoKind)
{
    Run({Node(TEXT("CountedComposite"), {1, 2}), Node(TEXT("Leaf")), Node(TEXT("CountedComposite"), {3}),
         Node(TEXT("Leaf"))});
    Tick();
    Leaf->UpdateResults[3] = S::Succeeded;
    // Node 3 has now succeeded but is not finished yet, so the controller is destroyed with both
    // running and ended instances on its stacks.
    Tick();
    // The root is a CountedComposite this time, so all four instances count.
    EXPECT_EQ(GLiveTestInstances, 4);

    delete Controller;
    // Cleared so that the pointer to the deleted controller is not used again.
    Controller = nullptr;
    EXPECT_EQ(GLiveTestInstances, 0);
    // The kinds belong to the registry, so a controller must leave them alone when it goes.
    EXPECT_EQ(GDestroyedTestKinds, 0);
    // The kinds and the definition serve the next controller.
    Run(TEXT("TestTree0"), &Registry);
    Tick();
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2, 3}));
}

// ---- CompositeNode -------------------------------------------------------------------------------

TEST_F(AIControllerTest, CompositeStartsItsChildrenUpToTheFirstEmptySlot)
{
    // The -1 in slot 1 ends the list, so the 7 in slot 2 is never reached.
    Run({Node(TEXT("CompositeNode"), {5, -1, 7, -1}), Node(TEXT("Leaf")), Node(TEXT("Leaf")), Node(TEXT("Leaf")),
         Node(TEXT("Leaf")), Node(TEXT("Leaf")), Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
    Tick(3);
    // Node 5 takes stack 1, the next one after the root's, whatever its node index.
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 5}));
    EXPECT_EQ(Links(0), std::vector<int32>{1});
    EXPECT_EQ(Leaf->Count("Start 7"), 0);
    EXPECT_EQ(StateOf(0), S::Running);
}

TEST_F(AIControllerTest, CompositeEndsWithAnyChildThatEnds)
{
    for (ENodeState Result : {S::Succeeded, S::Failed})
    {
        SCOPED_TRACE(testing::PrintToString(Result));
        Run({Node(TEXT("CompositeNode"), {1, 2}), Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
        // Emptied for each result, so that the counts below cover this round alone.
        Leaf->Calls.clear();
        Leaf->UpdateResults = {{2, Result}};
        Tick(2);  // started, then the second child ends while the first runs
        // The root looked at its children before the pass got to the second one, so it has not
        // seen the result yet.
        EXPECT_EQ(StateOf(0), S::Running);
        Tick();
        EXPECT_EQ(StateOf(0), Result);
        // A composite does not stop its other children when it ends; they run until its Finish
        // removes them in the next pass.
        EXPECT_EQ(StateOf(1), S::Running);

        Tick();
        EXPECT_EQ(StateOf(0), S::Pending);
        EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1}));
        EXPECT_TRUE(Links(0).empty());
        EXPECT_EQ(GLiveTestInstances, 0);
        // The first child was removed while running, and removal does not call Finish.
        EXPECT_EQ(Leaf->Count("Finish 1"), 0);
    }
}

// ---- ParallelNode --------------------------------------------------------------------------------

TEST_F(AIControllerTest, ParallelSucceedsWhenAllHaveSucceededAndFailsWithTheFirstFailure)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Children;
        std::map<int32, ENodeState> Results;
        int32 Ticks;  // until the parallel has seen its children's results
        ENodeState Expected;
        std::vector<int32> StacksAfter;
    };
    // The failed and the running child appear in both orders, because the outcome must not depend
    // on which of them the parallel looks at first. Without children two passes are enough: Start
    // returns Running, and the first Update finds nothing failed and nothing running.
    const FCase Cases[] = {
        {"no children", {}, {}, 2, S::Succeeded, {0}},
        {"all succeed", {1, 2}, {{1, S::Succeeded}, {2, S::Succeeded}}, 3, S::Succeeded, {0, -1, -1}},
        {"one still runs", {1, 2}, {{1, S::Succeeded}}, 3, S::Running, {0, 1, 2}},
        {"running, then failed", {1, 2}, {{2, S::Failed}}, 3, S::Failed, {0, -1, -1}},
        {"failed, then running", {1, 2}, {{1, S::Failed}}, 3, S::Failed, {0, -1, -1}},
        {"succeeded, then failed", {1, 2}, {{1, S::Succeeded}, {2, S::Failed}}, 3, S::Failed, {0, -1, -1}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Run({Node(TEXT("ParallelNode"), Case.Children), Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
        Leaf->Calls.clear();
        Leaf->UpdateResults = Case.Results;
        // Three passes with children: they start, they end, and the parallel reads their results.
        Tick(Case.Ticks);
        EXPECT_EQ(StateOf(0), Case.Expected);
        // A parallel removes its children within the Update that ends it, so the stacks are
        // already empty here, a pass earlier than with a plain composite.
        EXPECT_EQ(StackNodes(), Case.StacksAfter);
        EXPECT_TRUE(LinksAreLive(0));
        // Children whose success was taken are never finished.
        EXPECT_EQ(Leaf->Count("Finish 1") + Leaf->Count("Finish 2"), 0);
    }
}

TEST_F(AIControllerTest, AChildWhoseSuccessWasTakenIsLeftAloneUntilTheParallelEnds)
{
    Run({Node(TEXT("ParallelNode"), {1, 2}), Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
    Leaf->UpdateResults[1] = S::Succeeded;
    // The third pass is the one in which the parallel takes the success and marks the child
    // Consumed.
    Tick(3);
    EXPECT_EQ(StateOf(1), S::Consumed);
    Tick(10);
    EXPECT_EQ(StateOf(0), S::Running);
    EXPECT_EQ(StateOf(1), S::Consumed);
    // Twelve passes have followed the start, yet the child was updated once: a consumed instance
    // is skipped.
    EXPECT_EQ(Leaf->Count("Update 1"), 1);
    EXPECT_EQ(Leaf->Count("Finish 1"), 0);

    Leaf->UpdateResults[2] = S::Succeeded;
    // One pass for the second child to succeed and one for the parallel to read it. The first
    // child's success still counts, although its state is no longer Succeeded.
    Tick(2);
    EXPECT_EQ(StateOf(0), S::Succeeded);
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1}));
    EXPECT_EQ(GLiveTestInstances, 0);
}

// ---- SequenceNode --------------------------------------------------------------------------------

TEST_F(AIControllerTest, SequenceRunsItsChildrenInTurnAndStartsOverWhenDone)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Children;
        // The pass that starts the sequence also starts its first child, and each later child
        // starts in the pass that reads the previous success. That makes 1 + 2n passes for n
        // children: 5 for two, 9 for four, 3 for one and 1 for none.
        int32 TicksToSucceed;
        std::vector<std::string> Starts;
    };
    // Each child takes two passes: its start, then an update that succeeds.
    const FCase Cases[] = {
        {"two slots", {1, 2}, 5, {"Start 1", "Start 2"}},
        {"four slots", {1, 2, 3, 4}, 9, {"Start 1", "Start 2", "Start 3", "Start 4"}},
        {"an empty slot ends it", {1, -1, 2}, 3, {"Start 1"}},
        {"no first child", {-1, 1}, 1, {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Run({Node(TEXT("SequenceNode"), Case.Children), Node(TEXT("Leaf")), Node(TEXT("Leaf")), Node(TEXT("Leaf")),
             Node(TEXT("Leaf"))});
        Leaf->Calls.clear();
        Leaf->UpdateResults = {{1, S::Succeeded}, {2, S::Succeeded}, {3, S::Succeeded}, {4, S::Succeeded}};
        int32 Ticks = 0;
        // The limit keeps a sequence that never succeeds from looping forever; the longest case
        // needs 9 passes.
        while (StateOf(0) != S::Succeeded && Ticks < 20)
        {
            Tick();
            ++Ticks;
            if (StateOf(0) != S::Succeeded)
            {
                EXPECT_EQ(StateOf(0), S::Running) << "tick " << Ticks;
            }
        }
        EXPECT_EQ(Ticks, Case.TicksToSucceed);
        std::vector<std::string> Starts;
        // Keeps the calls that begin with "Start", in order, so the check covers both which
        // children ran and in what order.
        for (const std::string& Call : Leaf->Calls)
            if (Call.rfind("Start", 0) == 0)
                Starts.push_back(Call);
        EXPECT_EQ(Starts, Case.Starts);
        // The Update that reads the last success removes all the children, consumed ones included,
        // before it returns.
        EXPECT_TRUE(Links(0).empty());
        for (int32 Stack = 1; Stack < Controller->InstanceStacks.Num(); ++Stack)
            EXPECT_EQ(Top(Stack), nullptr) << Stack;
        EXPECT_EQ(GLiveTestInstances, 0);

        // Finished, then started again from slot 0.
        Tick(2);
        EXPECT_EQ(static_cast<SequenceNodeInstance*>(Top(0))->CurrentChild, 0);
        // Without a first child the restart succeeds at once and pushes nothing, so there is no
        // leaf call or link to check.
        if (!Case.Starts.empty())
        {
            EXPECT_EQ(Leaf->Calls.back(), "Start 1");
            EXPECT_EQ(Links(0), std::vector<int32>{1});
        }
    }
}

TEST_F(AIControllerTest, SequenceFailsWithTheFirstChildThatFailsAndStartsNoFurther)
{
    Run({Node(TEXT("SequenceNode"), {1, 2, 3}), Node(TEXT("Leaf")), Node(TEXT("Leaf")), Node(TEXT("Leaf"))});
    Leaf->UpdateResults = {{1, S::Succeeded}, {2, S::Failed}, {3, S::Succeeded}};
    // Child 1 starts, then succeeds; the third pass starts child 2, which fails in the fourth. The
    // sequence was visited earlier in that pass and still reads as running.
    Tick(4);
    EXPECT_EQ(StateOf(0), S::Running);
    Tick();
    EXPECT_EQ(StateOf(0), S::Failed);
    // The children stay until the sequence is finished.
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, 1, 2}));
    EXPECT_TRUE(LinksAreLive(0));

    // SequenceNode::Finish itself just returns Pending, so the emptied stacks show that the
    // controller removes the children of a node it finishes.
    Tick();
    EXPECT_EQ(StateOf(0), S::Pending);
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1, -1}));
    EXPECT_EQ(GLiveTestInstances, 0);
    EXPECT_EQ(Leaf->Count("Start 3"), 0);
    // The sequence consumed the first child's success before the pass could finish that child.
    EXPECT_EQ(Leaf->Count("Finish 1"), 0);
}

TEST_F(AIControllerTest, SequenceWhoseChildCannotBeMadeFails)
{
    Run({Node(TEXT("SequenceNode"), {1, 2}), Node(TEXT("Leaf")), Node(TEXT("NoSuchKind"))});
    Leaf->UpdateResults[1] = S::Succeeded;
    // In the third pass the sequence moves on to slot 1 and the push makes nothing, but it still
    // returns Running without looking at the outcome.
    Tick(3);
    EXPECT_EQ(StateOf(0), S::Running);
    // With one link in place, position 1 is not a valid index, and that is how the sequence
    // notices the child is missing.
    Tick();
    EXPECT_EQ(StateOf(0), S::Failed);
    Tick();
    // There are only two stacks, because the failed push did not add one.
    EXPECT_EQ(StackNodes(), (std::vector<int32>{0, -1}));
}
}  // namespace
