#pragma once
// Runs one behaviour tree for the actor that owns it. Running instances sit on stacks, one per
// branch that runs at the same time; every full level tick steps the top of each stack.
#include "Brewhollow/TreeRegistry.h"
#include "Framework/ActorComponent.h"

class UAI_Controller : public UActorComponent
{
    DECLARE_CLASS(UAI_Controller, UActorComponent)
public:
    explicit UAI_Controller(const FObjectInitializer& ObjectInitializer);
    // Destroys every instance, the root included; kinds and definitions belong to the registry.
    ~UAI_Controller() override;

    // Deliberately does not run the base tick: controllers raise no "ReceiveTick".
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Looks the tree up and places its root, once; later calls do nothing. The first full tick
    // runs it, because the configured tree name is only applied after construction.
    void SetUpTree();

    // Creates a non-persistent instance of node NodeIndex on the first empty stack (a new one
    // when none is empty) and links it to Parent when given. The result is the instance's State,
    // or null when the node cannot be made (no such node or kind).
    ENodeState* PushNode(int32 NodeIndex, NodeInstance* Parent);
    // Destroys everything that runs below Parent (persistent instances excepted) and drops the
    // links to the stacks it emptied. Parent itself and its own stack stay as they are.
    void RemoveChildren(NodeInstance* Parent);

    FString Behavior_Tree_Name;
    // The registry's definition, read only; null until a tree is found.
    const TArray<NodeDef>* TreeDef = nullptr;
    TreeRegistry* Registry = nullptr;
    // Parallel stacks: the kind of each instance beside it. Stacks are never removed, so a
    // stack index stays valid; an emptied stack is reused by a later push. A stack holds one
    // instance, and a tree a handful of stacks: they sit inside the controller.
    TArray<TArray<BaseNode*, TInlineAllocator<1>>, TInlineAllocator<4>> NodeStacks;
    TArray<TArray<NodeInstance*, TInlineAllocator<1>>, TInlineAllocator<4>> InstanceStacks;
    // The stack being stepped; after a pass, the number of stacks.
    int32 CurrentStack = 0;

    // Memory for one of this controller's instances: a free slot of the controller's own when
    // the instance fits one, else the heap. Release gives a slot back; false for other memory.
    void* AllocateInstanceMemory(std::size_t Size);
    bool ReleaseInstanceMemory(void* Block);

private:
    // The kind of node NodeIndex of the tree, or null.
    BaseNode* FindKind(int32 NodeIndex) const;
    // Whether some instance still links Instance as its child.
    bool IsLinkedChild(const NodeInstance* Instance) const;

    bool bTreeSetUp = false;
    // Room for the instances a small tree runs at once (the random walk's sequence, delay and
    // walk), beside the stacks that hold them.
    static constexpr int32 NumInstanceSlots = 3;
    static constexpr std::size_t InstanceSlotSize = 192;
    struct alignas(16) FInstanceSlot
    {
        unsigned char Bytes[InstanceSlotSize];
    };
    uint8 FreeInstanceSlots = (1u << NumInstanceSlots) - 1;
    FInstanceSlot InstanceSlots[NumInstanceSlots];
};
