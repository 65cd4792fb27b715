#include "Brewhollow/AI_Controller.h"
#include <bit>
#include <sanitizer/asan_interface.h>

IMPLEMENT_CLASS(UAI_Controller, "/Script/Brewhollow")
void UAI_Controller::RegisterClass(TClassBuilder<UAI_Controller>& Class)
{
    Class.Property(TEXT("Behavior_Tree_Name"), &UAI_Controller::Behavior_Tree_Name, CPF_EditAnywhere);
}

UAI_Controller::UAI_Controller(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer), Registry(GTreeRegistry)
{
    PrimaryComponentTick.bCanEverTick = true;
    // Stack 0 always exists: it is where the root goes.
    NodeStacks.Emplace();
    InstanceStacks.Emplace();
    CurrentStack = 0;
    // Under AddressSanitizer a free slot reads as freed memory, as a freed instance on the heap would.
    ASAN_POISON_MEMORY_REGION(InstanceSlots, sizeof(InstanceSlots));
}

UAI_Controller::~UAI_Controller()
{
    for (int32 Stack = InstanceStacks.Num() - 1; Stack >= 0; --Stack)
        while (!InstanceStacks[Stack].IsEmpty())
        {
            NodeStacks[Stack].Pop();
            delete InstanceStacks[Stack].Pop();
        }
    ASAN_UNPOISON_MEMORY_REGION(InstanceSlots, sizeof(InstanceSlots));
}

void UAI_Controller::SetUpTree()
{
    if (bTreeSetUp)
        return;
    bTreeSetUp = true;
    TArray<NodeDef>* const* Tree =
        Registry && !Behavior_Tree_Name.IsEmpty() ? Registry->Trees.Find(Behavior_Tree_Name) : nullptr;
    if (!Tree || !*Tree)
    {
        Behavior_Tree_Name = TEXT("INVALID TREE NAME");
        return;
    }
    TreeDef = *Tree;
    BaseNode* Kind = FindKind(0);
    if (NodeInstance* Root = Kind ? Kind->CreateInstance(this, 0, true) : nullptr)
    {
        NodeStacks[0].Add(Kind);
        InstanceStacks[0].Add(Root);
    }
}

ENodeState* UAI_Controller::PushNode(int32 NodeIndex, NodeInstance* Parent)
{
    BaseNode* Kind = FindKind(NodeIndex);
    NodeInstance* Instance = Kind ? Kind->CreateInstance(this, NodeIndex, false) : nullptr;
    if (!Instance)
        return nullptr;

    int32 Stack = 0;
    while (Stack < NodeStacks.Num() && !NodeStacks[Stack].IsEmpty())
        ++Stack;
    if (Stack == NodeStacks.Num())
    {
        NodeStacks.Emplace();
        InstanceStacks.Emplace();
    }
    if (Parent)
    {
        Parent->ChildStacks.Add(Stack);
        Parent->ChildStates.Add(&Instance->State);
    }
    NodeStacks[Stack].Add(Kind);
    InstanceStacks[Stack].Add(Instance);
    return &Instance->State;
}

void UAI_Controller::RemoveChildren(NodeInstance* Parent)
{
    // Grandchildren first, so that every instance is torn down before the one that started it.
    for (int32 Link = 0; Link < Parent->ChildStacks.Num(); ++Link)
    {
        const int32 Stack = Parent->ChildStacks[Link];
        if (!InstanceStacks[Stack].IsEmpty())
            RemoveChildren(InstanceStacks[Stack].Last());
    }
    for (int32 Link = 0; Link < Parent->ChildStacks.Num(); ++Link)
    {
        const int32 Stack = Parent->ChildStacks[Link];
        while (!InstanceStacks[Stack].IsEmpty() && !InstanceStacks[Stack].Last()->Persistent)
        {
            NodeStacks[Stack].Pop();
            delete InstanceStacks[Stack].Pop();
        }
    }
    // Links to stacks that still hold an instance (a persistent one) stay.
    for (int32 Link = Parent->ChildStacks.Num() - 1; Link >= 0; --Link)
        if (InstanceStacks[Parent->ChildStacks[Link]].IsEmpty())
        {
            Parent->ChildStacks.RemoveAt(Link);
            Parent->ChildStates.RemoveAt(Link);
        }
}

void UAI_Controller::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    if (TickType != LEVELTICK_All)
        return;
    // Set up on the first full tick rather than at construction: the configured tree name is
    // only applied once the constructor has returned, and play start stays the engine's own.
    SetUpTree();

    // Kinds push and remove instances while they run, so the lists are read afresh after every
    // call; only the instance itself is kept across one. Stacks appended during the pass are
    // stepped in the same pass.
    for (CurrentStack = 0; CurrentStack < InstanceStacks.Num(); ++CurrentStack)
    {
        if (InstanceStacks[CurrentStack].IsEmpty())
            continue;
        NodeInstance* Instance = InstanceStacks[CurrentStack].Last();
        BaseNode* Kind = NodeStacks[CurrentStack].Last();
        switch (Instance->State)
        {
        case ENodeState::Pending:
            Instance->State = Kind->Start(Instance);
            break;
        case ENodeState::Running:
            Instance->State = Kind->Update(DeltaTime, Instance);
            break;
        case ENodeState::Succeeded:
        case ENodeState::Failed:
        {
            Instance->State = Kind->Finish(Instance);
            RemoveChildren(Instance);
            if (Instance->Persistent)
                break;
            // A parent that still links this instance reads that link, and follows it when it
            // removes its children. Freed now, the link would dangle and the emptied stack could
            // go to another push, whose instance the parent would then tear down. So a linked
            // instance waits on its stack, left alone, until its parent removes it.
            if (IsLinkedChild(Instance))
            {
                Instance->State = ENodeState::Consumed;
                break;
            }
            auto& Instances = InstanceStacks[CurrentStack];
            const int32 Position = Instances.Find(Instance);
            if (Position != INDEX_NONE)
            {
                Instances.RemoveAt(Position);
                NodeStacks[CurrentStack].RemoveAt(Position);
            }
            delete Instance;
            break;
        }
        case ENodeState::Consumed:
            break;
        }
    }
}

BaseNode* UAI_Controller::FindKind(int32 NodeIndex) const
{
    if (!TreeDef || !Registry || !TreeDef->IsValidIndex(NodeIndex))
        return nullptr;
    BaseNode* const* Kind = Registry->NodeTypes.Find((*TreeDef)[NodeIndex].KindName);
    return Kind ? *Kind : nullptr;
}

bool UAI_Controller::IsLinkedChild(const NodeInstance* Instance) const
{
    for (const auto& Instances : InstanceStacks)
        for (const NodeInstance* Other : Instances)
            for (const ENodeState* ChildState : Other->ChildStates)
                if (ChildState == &Instance->State)
                    return true;
    return false;
}

void* UAI_Controller::AllocateInstanceMemory(std::size_t Size)
{
    if (Size > InstanceSlotSize || FreeInstanceSlots == 0)
        return ::operator new(Size);
    const int32 Slot = std::countr_zero(FreeInstanceSlots);
    FreeInstanceSlots &= uint8(~(1u << Slot));
    ASAN_UNPOISON_MEMORY_REGION(InstanceSlots[Slot].Bytes, InstanceSlotSize);
    return InstanceSlots[Slot].Bytes;
}

bool UAI_Controller::ReleaseInstanceMemory(void* Block)
{
    for (int32 Slot = 0; Slot < NumInstanceSlots; ++Slot)
        if (Block == InstanceSlots[Slot].Bytes)
        {
            FreeInstanceSlots |= uint8(1u << Slot);
            ASAN_POISON_MEMORY_REGION(InstanceSlots[Slot].Bytes, InstanceSlotSize);
            return true;
        }
    return false;
}
