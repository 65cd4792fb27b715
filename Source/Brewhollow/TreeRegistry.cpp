/*
 * Fills the registry with the node kinds and the trees that refer to them by name, and decides
 * where the records of running nodes get their memory. The constructor adds kinds and definitions
 * as heap objects that the destructor frees. Instance memory comes from the owning controller when
 * there is one, and the delete operators ask that controller first before turning to the heap.
 */
#include "Brewhollow/TreeRegistry.h"
#include "Brewhollow/AI_Controller.h"
#include "Brewhollow/TreeNodes.h"

void* NodeInstance::operator new(std::size_t Size, UAI_Controller* InOwner)
{
    return InOwner ? InOwner->AllocateInstanceMemory(Size) : ::operator new(Size);
}

void NodeInstance::operator delete(NodeInstance* Instance, std::destroying_delete_t)
{
    // Read first, because the record's fields are gone once its destructor has run.
    UAI_Controller* const InOwner = Instance->Owner;
    // A destroying delete receives a live object and must end it itself; the virtual call covers
    // derived records too.
    Instance->~NodeInstance();
    if (!InOwner || !InOwner->ReleaseInstanceMemory(Instance))
        ::operator delete(Instance);
}

void NodeInstance::operator delete(void* Block, UAI_Controller* InOwner)
{
    if (!InOwner || !InOwner->ReleaseInstanceMemory(Block))
        ::operator delete(Block);
}

NodeInstance* BaseNode::CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent) { return nullptr; }
ENodeState BaseNode::Start(NodeInstance* Instance) { return ENodeState::Pending; }
ENodeState BaseNode::Update(float DeltaTime, NodeInstance* Instance) { return ENodeState::Pending; }
// DelayNode has no Finish of its own and relies on this one.
ENodeState BaseNode::Finish(NodeInstance* Instance) { return ENodeState::Pending; }

namespace
{
NodeDef Entry(const TCHAR* KindName, int32 Parent, std::initializer_list<int32> Children = {})
{
    NodeDef Def;
    Def.KindName = KindName;
    Def.Parent = Parent;
    int32 Slot = 0;
    // Needs at most four children, the size of Def.Children. Unfilled slots keep the -1 that ends
    // the list: {1, 2} becomes {1, 2, -1, -1}.
    for (int32 Child : Children)
        Def.Children[Slot++] = Child;
    return Def;
}
}

TreeRegistry::TreeRegistry(bool bWithCatalogue)
{
    if (!bWithCatalogue)
        return;
    // The tree entries below find their kinds through these keys, so a renamed key needs the same
    // change there.
    NodeTypes.Add(TEXT("CompositeNode"), new CompositeNode);
    NodeTypes.Add(TEXT("ParallelNode"), new ParallelNode);
    NodeTypes.Add(TEXT("SequenceNode"), new SequenceNode);
    NodeTypes.Add(TEXT("DelayNode"), new DelayNode);
    NodeTypes.Add(TEXT("WalkToRandomFromListNode"), new WalkToRandomFromListNode);

    // Every node starts its children in the first frame and, with no leaf that ends, runs on.
    Trees.Add(TEXT("BaseTree"), new TArray<NodeDef>{
                                    Entry(TEXT("CompositeNode"), -1, {1, 2, 3, 4}),
                                    Entry(TEXT("CompositeNode"), 0),
                                    Entry(TEXT("CompositeNode"), 0, {5}),
                                    Entry(TEXT("CompositeNode"), 0, {6, 7}),
                                    Entry(TEXT("CompositeNode"), 0, {8}),
                                    Entry(TEXT("CompositeNode"), 2),
                                    Entry(TEXT("CompositeNode"), 3),
                                    Entry(TEXT("CompositeNode"), 3),
                                    Entry(TEXT("CompositeNode"), 4),
                                });
    // Waits, walks to a random point and turns to face the room, over and over.
    Trees.Add(TEXT("RandomWalkTree"), new TArray<NodeDef>{
                                          Entry(TEXT("SequenceNode"), -1, {1, 2}),
                                          Entry(TEXT("DelayNode"), 0),
                                          Entry(TEXT("WalkToRandomFromListNode"), 0),
                                      });
}

TreeRegistry::~TreeRegistry()
{
    // Controllers keep plain pointers to these kinds and definitions, so a registry has to outlive
    // the controllers that use it.
    for (auto& Kind : NodeTypes)
        delete Kind.second;
    for (auto& Tree : Trees)
        delete Tree.second;
}

TreeRegistry* GTreeRegistry = new TreeRegistry();
