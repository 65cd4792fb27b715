#pragma once
// The behaviour-tree catalogue shared by every NPC: node kinds and tree definitions by name,
// and the records a running tree is made of. One registry is made at static initialisation
// and only read afterwards.
#include "Core/Array.h"
#include "Core/Map.h"
#include "Core/String.h"
#include <new>

class UAI_Controller;

// The numbers are fixed: 0 is deliberately unused.
enum class ENodeState : int32
{
    Pending = 1,    // created, or restarted after Finish; started next
    Running = 2,    // updated every frame
    Succeeded = 3,  // finished next, unless the parent consumes it first
    Failed = 4,     // finished next
    // Its parent has taken its result, or it is done while its parent still links it; left
    // alone until the parent removes it.
    Consumed = 5,
};

// One entry of a tree definition; its position in the definition is its node index.
struct NodeDef
{
    FString KindName;
    // Informational only: the tree is walked through Children.
    int32 Parent = -1;
    // Child node indices in slot order; the first -1 ends the list.
    int32 Children[4] = {-1, -1, -1, -1};
};

// One tree entry in one run. Kinds derive their own records from this and add fields after it.
struct NodeInstance
{
    NodeInstance(UAI_Controller* InOwner, int32 InNodeIndex, bool InPersistent)
        : Owner(InOwner), NodeIndex(uint16(InNodeIndex)), Persistent(InPersistent)
    {
    }
    // Virtual so that destroying through this record frees a kind's own fields too.
    virtual ~NodeInstance() = default;
    NodeInstance(const NodeInstance&) = delete;
    NodeInstance& operator=(const NodeInstance&) = delete;

    // Made in the memory of the controller that runs it while that has room, so that a tick
    // reads the controller's own block rather than one block per instance; otherwise, and
    // without a controller, on the heap. Deleting gives the memory back where it came from.
    static void* operator new(std::size_t Size, UAI_Controller* InOwner);
    static void* operator new(std::size_t Size) { return ::operator new(Size); }
    static void operator delete(NodeInstance* Instance, std::destroying_delete_t);
    // For a constructor that throws.
    static void operator delete(void* Block, UAI_Controller* InOwner);
    static void operator delete(void* Block) { ::operator delete(Block); }

    // The States of the children this instance started and still links, in start order. A node
    // has four child slots, so the links usually fit inside the instance.
    TArray<ENodeState*, TInlineAllocator<4>> ChildStates;
    // For each linked child, the controller stack that holds it.
    TArray<int32, TInlineAllocator<4>> ChildStacks;
    UAI_Controller* Owner = nullptr;
    uint16 NodeIndex = 0;
    // Only a tree's root: it is never destroyed by the tick or by RemoveChildren.
    bool Persistent = false;
    ENodeState State = ENodeState::Pending;
};

// A node kind: one stateless object per kind, shared by every controller. All run data lives
// in the instances it creates.
class BaseNode
{
public:
    virtual ~BaseNode() = default;
    virtual NodeInstance* CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent);
    virtual ENodeState Start(NodeInstance* Instance);
    virtual ENodeState Update(float DeltaTime, NodeInstance* Instance);
    virtual ENodeState Finish(NodeInstance* Instance);
};

class TreeRegistry
{
public:
    // With the built-in kinds and trees, or empty.
    explicit TreeRegistry(bool bWithCatalogue = true);
    // Frees the kinds and definitions it holds. The shared registry is never destroyed.
    ~TreeRegistry();
    TreeRegistry(const TreeRegistry&) = delete;
    TreeRegistry& operator=(const TreeRegistry&) = delete;

    // Both keyed without regard to case; the registry owns the kinds and the definitions.
    TMap<FString, BaseNode*> NodeTypes;
    TMap<FString, TArray<NodeDef>*> Trees;
};

// The registry every controller takes when it is constructed.
extern TreeRegistry* GTreeRegistry;
