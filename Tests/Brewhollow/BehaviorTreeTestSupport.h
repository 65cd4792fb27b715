#pragma once
// Helpers for the behaviour-tree tests: a leaf kind whose results the test chooses and whose
// calls it records, instances that count themselves, and a fixture that runs a test tree on a
// controller through a registry of its own.
#include "Brewhollow/AI_Controller.h"
#include "Brewhollow/TreeNodes.h"
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(ENodeState State, std::ostream* Out)
{
    static const char* const Names[] = {"(0)", "Pending", "Running", "Succeeded", "Failed", "Consumed"};
    const int32 Value = int32(State);
    *Out << (Value >= 0 && Value <= 5 ? Names[Value] : "(out of range)");
}

// Instances of the test kinds alive right now, and test kinds destroyed so far.
inline int32 GLiveTestInstances = 0;
inline int32 GDestroyedTestKinds = 0;

struct FCountedInstance : NodeInstance
{
    FCountedInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent)
        : NodeInstance(Owner, NodeIndex, Persistent)
    {
        ++GLiveTestInstances;
    }
    ~FCountedInstance() override { --GLiveTestInstances; }
};

// A leaf: Start gives Running; Update gives the result chosen for the node's index (Running
// until one is chosen); Finish gives Pending. Every call is recorded as "Start 3", "Update 3"...
class FTestLeaf : public BaseNode
{
public:
    ~FTestLeaf() override { ++GDestroyedTestKinds; }

    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override
    {
        return new FCountedInstance(Owner, NodeIndex, Persistent);
    }
    ENodeState Start(NodeInstance* Instance) override
    {
        Record("Start", Instance);
        return ENodeState::Running;
    }
    ENodeState Update(float DeltaTime, NodeInstance* Instance) override
    {
        Record("Update", Instance);
        const auto Chosen = UpdateResults.find(Instance->NodeIndex);
        return Chosen == UpdateResults.end() ? ENodeState::Running : Chosen->second;
    }
    ENodeState Finish(NodeInstance* Instance) override
    {
        Record("Finish", Instance);
        return ENodeState::Pending;
    }

    int32 Count(const std::string& Call) const
    {
        int32 N = 0;
        for (const std::string& Made : Calls)
            N += Made == Call;
        return N;
    }

    std::map<int32, ENodeState> UpdateResults;
    std::vector<std::string> Calls;

private:
    void Record(const char* Operation, const NodeInstance* Instance)
    {
        Calls.push_back(std::string(Operation) + " " + std::to_string(Instance->NodeIndex));
    }
};

// A composite whose instances count themselves.
class FCountedComposite : public CompositeNode
{
public:
    ~FCountedComposite() override { ++GDestroyedTestKinds; }
    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override
    {
        return new FCountedInstance(Owner, NodeIndex, Persistent);
    }
};

// One tree entry; the parent is not read at run time, so it is left out.
inline NodeDef Node(const TCHAR* KindName, const std::vector<int32>& Children = {})
{
    NodeDef Def;
    Def.KindName = KindName;
    int32 Slot = 0;
    for (int32 Child : Children)
        Def.Children[Slot++] = Child;
    return Def;
}

// The instance on top of a controller's stack, or null.
inline NodeInstance* TopOf(const UAI_Controller* Controller, int32 Stack)
{
    if (!Controller->InstanceStacks.IsValidIndex(Stack) || Controller->InstanceStacks[Stack].IsEmpty())
        return nullptr;
    return Controller->InstanceStacks[Stack].Last();
}

// The node index on top of each stack of a controller; -1 for an empty stack.
inline std::vector<int32> StackNodesOf(const UAI_Controller* Controller)
{
    std::vector<int32> Nodes;
    for (const auto& Stack : Controller->InstanceStacks)
        Nodes.push_back(Stack.IsEmpty() ? -1 : int32(Stack.Last()->NodeIndex));
    return Nodes;
}

class FTreeFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        GLiveTestInstances = 0;
        GDestroyedTestKinds = 0;
        Registry.NodeTypes.Add(TEXT("CompositeNode"), new CompositeNode);
        Registry.NodeTypes.Add(TEXT("ParallelNode"), new ParallelNode);
        Registry.NodeTypes.Add(TEXT("SequenceNode"), new SequenceNode);
        Registry.NodeTypes.Add(TEXT("CountedComposite"), new FCountedComposite);
        Leaf = new FTestLeaf;
        Registry.NodeTypes.Add(TEXT("Leaf"), Leaf);
    }

    void TearDown() override
    {
        delete Controller;
        Controller = nullptr;
    }

    // A controller of this fixture's registry that has set up Tree and not yet ticked.
    UAI_Controller* Run(std::initializer_list<NodeDef> Tree)
    {
        Registry.Trees.Add(TEXT("TestTree") + FString::FromInt(Registry.Trees.Num()), new TArray<NodeDef>(Tree));
        return Run(TEXT("TestTree") + FString::FromInt(Registry.Trees.Num() - 1), &Registry);
    }

    // A controller of InRegistry that has set up the tree TreeName and not yet ticked.
    UAI_Controller* Run(const FString& TreeName, TreeRegistry* InRegistry)
    {
        delete Controller;
        Controller = NewObject<UAI_Controller>();
        Controller->Registry = InRegistry;
        Controller->Behavior_Tree_Name = TreeName;
        Controller->SetUpTree();
        return Controller;
    }

    void Tick(int32 Frames = 1, float DeltaTime = 1.0f, ELevelTick TickType = LEVELTICK_All)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
            Controller->TickComponent(DeltaTime, TickType, &Controller->PrimaryComponentTick);
    }

    NodeInstance* Top(int32 Stack) const { return TopOf(Controller, Stack); }
    std::vector<int32> StackNodes() const { return StackNodesOf(Controller); }

    // The stacks that the instance on top of Stack links, in link order.
    std::vector<int32> Links(int32 Stack) const
    {
        std::vector<int32> Stacks;
        if (const NodeInstance* Instance = Top(Stack))
            for (int32 Linked : Instance->ChildStacks)
                Stacks.push_back(Linked);
        return Stacks;
    }

    // Whether every link of the instance on top of Stack leads to the State of the instance on
    // top of the linked stack.
    bool LinksAreLive(int32 Stack) const
    {
        const NodeInstance* Instance = Top(Stack);
        if (!Instance || Instance->ChildStates.Num() != Instance->ChildStacks.Num())
            return false;
        for (int32 Link = 0; Link < Instance->ChildStacks.Num(); ++Link)
        {
            const NodeInstance* Child = Top(Instance->ChildStacks[Link]);
            if (!Child || &Child->State != Instance->ChildStates[Link])
                return false;
        }
        return true;
    }

    ENodeState StateOf(int32 Stack) const { return Top(Stack) ? Top(Stack)->State : ENodeState(0); }

    TreeRegistry Registry{false};
    FTestLeaf* Leaf = nullptr;
    UAI_Controller* Controller = nullptr;
};
