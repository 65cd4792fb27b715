#pragma once
// The built-in node kinds: three that structure a tree (composite, parallel, sequence) and two
// leaves that act (a delay, and a walk that steers the NPC).
#include "Brewhollow/TreeRegistry.h"
#include "Core/Math.h"

// Starts all its children and ends with the first of them that ends.
class CompositeNode : public BaseNode
{
public:
    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override;
    ENodeState Start(NodeInstance* Instance) override;
    ENodeState Update(float DeltaTime, NodeInstance* Instance) override;
    ENodeState Finish(NodeInstance* Instance) override;
};

// Starts all its children and succeeds once every one has succeeded; fails as soon as one fails.
class ParallelNode : public CompositeNode
{
public:
    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override;
    ENodeState Update(float DeltaTime, NodeInstance* Instance) override;
    ENodeState Finish(NodeInstance* Instance) override;
};

struct SequenceNodeInstance : NodeInstance
{
    using NodeInstance::NodeInstance;
    // The slot (0 to 3) whose child is running; its link sits at the same position.
    uint8 CurrentChild = 0;
};

// Runs its children one after another and fails with the first that fails.
class SequenceNode : public CompositeNode
{
public:
    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override;
    ENodeState Start(NodeInstance* Instance) override;
    ENodeState Update(float DeltaTime, NodeInstance* Instance) override;
    ENodeState Finish(NodeInstance* Instance) override;
};

struct DelayNodeInstance : NodeInstance
{
    using NodeInstance::NodeInstance;
    float TimeLeft = 5.0f;
};

// Waits five seconds of frame time.
class DelayNode : public BaseNode
{
public:
    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override;
    ENodeState Start(NodeInstance* Instance) override;
    ENodeState Update(float DeltaTime, NodeInstance* Instance) override;
};

struct WalkToRandomFromListNodeInstance : NodeInstance
{
    using NodeInstance::NodeInstance;
    TArray<FVector, TInlineAllocator<5>> Points;
    int32 TargetIndex = 0;
};

// Sends the NPC towards one of five fixed points, then turns it to face a fixed point. It has no
// children and uses none of its base's behaviour.
class WalkToRandomFromListNode : public CompositeNode
{
public:
    NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) override;
    ENodeState Start(NodeInstance* Instance) override;
    ENodeState Update(float DeltaTime, NodeInstance* Instance) override;
    ENodeState Finish(NodeInstance* Instance) override;

    // The point that a draw of rand() picks among NumPoints: RAND_MAX gives the last one.
    static int32 ChooseTargetIndex(int32 RandomValue, int32 NumPoints);
};
