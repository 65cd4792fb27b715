#include "Brewhollow/TreeNodes.h"
#include "Brewhollow/AI_Controller.h"
#include "Framework/Actor.h"
#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int32 NumChildSlots = 4;
constexpr float DelaySeconds = 5.0f;
// On the square: within about 3.16 units the NPC counts as arrived.
constexpr float ArrivalDistanceSquared = 10.0f;
const FVector FacingPoint(0.0f, -40.0f, 217.0f);

const NodeDef& DefinitionOf(const NodeInstance* Instance) { return (*Instance->Owner->TreeDef)[Instance->NodeIndex]; }

bool HasEnded(ENodeState State) { return State == ENodeState::Succeeded || State == ENodeState::Failed; }

AActor* NPCOf(const NodeInstance* Instance) { return Instance->Owner ? Instance->Owner->GetOwner() : nullptr; }

// The movement that carries the NPC: its first character movement component.
UCharacterMovementComponent* MovementOf(AActor* NPC)
{
    return Cast<UCharacterMovementComponent>(NPC->GetComponentByClass(UCharacterMovementComponent::StaticClass()));
}
}

// ---- CompositeNode ---------------------------------------------------------------------------

NodeInstance* CompositeNode::CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent)
{
    return new (Owner) NodeInstance(Owner, NodeIndex, Persistent);
}

ENodeState CompositeNode::Start(NodeInstance* Instance)
{
    const NodeDef& Def = DefinitionOf(Instance);
    for (int32 Slot = 0; Slot < NumChildSlots && Def.Children[Slot] != -1; ++Slot)
        Instance->Owner->PushNode(Def.Children[Slot], Instance);
    return ENodeState::Running;
}

ENodeState CompositeNode::Update(float DeltaTime, NodeInstance* Instance)
{
    for (const ENodeState* ChildState : Instance->ChildStates)
        if (HasEnded(*ChildState))
            return *ChildState;
    return ENodeState::Running;
}

ENodeState CompositeNode::Finish(NodeInstance* Instance)
{
    Instance->Owner->RemoveChildren(Instance);
    return ENodeState::Pending;
}

// ---- ParallelNode ----------------------------------------------------------------------------

NodeInstance* ParallelNode::CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent)
{
    return new (Owner) NodeInstance(Owner, NodeIndex, Persistent);
}

ENodeState ParallelNode::Update(float DeltaTime, NodeInstance* Instance)
{
    bool bAnyFailed = false;
    bool bAnyRunning = false;
    for (ENodeState* ChildState : Instance->ChildStates)
        switch (*ChildState)
        {
        case ENodeState::Succeeded:
            *ChildState = ENodeState::Consumed;
            break;
        case ENodeState::Failed:
            bAnyFailed = true;
            break;
        case ENodeState::Pending:
        case ENodeState::Running:
            bAnyRunning = true;
            break;
        case ENodeState::Consumed:
            break;
        }
    // One failed child fails the whole at once, whatever its siblings are doing: waiting for them
    // would leave a link to a child that the tick finishes on its own turn.
    if (bAnyFailed)
    {
        Instance->Owner->RemoveChildren(Instance);
        return ENodeState::Failed;
    }
    if (bAnyRunning)
        return ENodeState::Running;
    Instance->Owner->RemoveChildren(Instance);
    return ENodeState::Succeeded;
}

ENodeState ParallelNode::Finish(NodeInstance* Instance) { return ENodeState::Pending; }

// ---- SequenceNode ----------------------------------------------------------------------------

NodeInstance* SequenceNode::CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent)
{
    return new (Owner) SequenceNodeInstance(Owner, NodeIndex, Persistent);
}

ENodeState SequenceNode::Start(NodeInstance* Instance)
{
    auto* Sequence = static_cast<SequenceNodeInstance*>(Instance);
    Sequence->CurrentChild = 0;
    const int32 First = DefinitionOf(Instance).Children[0];
    // Nothing to run is a sequence that is already done.
    if (First == -1)
        return ENodeState::Succeeded;
    Instance->Owner->PushNode(First, Instance);
    return ENodeState::Running;
}

ENodeState SequenceNode::Update(float DeltaTime, NodeInstance* Instance)
{
    auto* Sequence = static_cast<SequenceNodeInstance*>(Instance);
    // Finished children stay linked (consumed), so the running one sits at its slot's position;
    // a child that could not be made leaves no link there.
    if (!Sequence->ChildStates.IsValidIndex(Sequence->CurrentChild))
        return ENodeState::Failed;
    ENodeState* ChildState = Sequence->ChildStates[Sequence->CurrentChild];
    switch (*ChildState)
    {
    case ENodeState::Succeeded:
    {
        const NodeDef& Def = DefinitionOf(Instance);
        ++Sequence->CurrentChild;
        if (Sequence->CurrentChild >= NumChildSlots || Def.Children[Sequence->CurrentChild] == -1)
        {
            Instance->Owner->RemoveChildren(Instance);
            return ENodeState::Succeeded;
        }
        *ChildState = ENodeState::Consumed;
        Instance->Owner->PushNode(Def.Children[Sequence->CurrentChild], Instance);
        return ENodeState::Running;
    }
    case ENodeState::Failed:
        // The children are removed when the controller finishes the sequence.
        return ENodeState::Failed;
    default:
        return ENodeState::Running;
    }
}

ENodeState SequenceNode::Finish(NodeInstance* Instance) { return ENodeState::Pending; }

// ---- DelayNode -------------------------------------------------------------------------------

NodeInstance* DelayNode::CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent)
{
    auto* Delay = new (Owner) DelayNodeInstance(Owner, NodeIndex, Persistent);
    Delay->TimeLeft = DelaySeconds;
    return Delay;
}

// The frame of the start does not count towards the delay.
ENodeState DelayNode::Start(NodeInstance* Instance) { return ENodeState::Running; }

ENodeState DelayNode::Update(float DeltaTime, NodeInstance* Instance)
{
    auto* Delay = static_cast<DelayNodeInstance*>(Instance);
    Delay->TimeLeft -= DeltaTime;
    return Delay->TimeLeft > 0 ? ENodeState::Running : ENodeState::Succeeded;
}

// ---- WalkToRandomFromListNode ----------------------------------------------------------------

NodeInstance* WalkToRandomFromListNode::CreateInstance(UAI_Controller* Owner, int32 NodeIndex, bool Persistent)
{
    auto* Walk = new (Owner) WalkToRandomFromListNodeInstance(Owner, NodeIndex, Persistent);
    Walk->Points = {
        FVector(1160, -42, 24), FVector(234, -42, 104), FVector(-44, 216, 85),
        FVector(45, 1246, 25),  FVector(-934, 376, 85),
    };
    // Drawn once per instance, that is each time the walk is started as a child.
    Walk->TargetIndex = ChooseTargetIndex(std::rand(), Walk->Points.Num());
    return Walk;
}

int32 WalkToRandomFromListNode::ChooseTargetIndex(int32 RandomValue, int32 NumPoints)
{
    const double Fraction = double(RandomValue) / double(RAND_MAX);
    return std::min(int32(Fraction * NumPoints), NumPoints - 1);
}

ENodeState WalkToRandomFromListNode::Start(NodeInstance* Instance)
{
    auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(Instance);
    AActor* NPC = NPCOf(Instance);
    UCharacterMovementComponent* Movement = NPC ? MovementOf(NPC) : nullptr;
    // Nothing can carry the NPC there: the walk is over rather than waiting for an arrival
    // that never comes.
    if (!Movement)
        return ENodeState::Succeeded;
    const FVector Offset = Walk->Points[Walk->TargetIndex] - NPC->K2_GetActorLocation();
    const bool bArrived = Offset.SizeSquared() < ArrivalDistanceSquared;
    // Neither normalised nor scaled: the speed equals the distance. The walk sets it once and
    // takes it away on arrival, so an NPC already at its spot stands.
    Movement->Velocity = bArrived ? FVector::ZeroVector : Offset;
    return bArrived ? ENodeState::Succeeded : ENodeState::Running;
}

ENodeState WalkToRandomFromListNode::Update(float DeltaTime, NodeInstance* Instance)
{
    auto* Walk = static_cast<WalkToRandomFromListNodeInstance*>(Instance);
    AActor* NPC = NPCOf(Instance);
    if (!NPC)
        return ENodeState::Succeeded;
    const FVector Location = NPC->K2_GetActorLocation();
    if (FVector::DistSquared(Walk->Points[Walk->TargetIndex], Location) >= ArrivalDistanceSquared)
        return ENodeState::Running;
    // Arrived: the NPC stands there instead of walking on past its spot.
    if (UCharacterMovementComponent* Movement = MovementOf(NPC))
        Movement->Velocity = FVector::ZeroVector;
    NPC->K2_SetActorRotation((FacingPoint - Location).Rotation(), false);
    return ENodeState::Succeeded;
}

ENodeState WalkToRandomFromListNode::Finish(NodeInstance* Instance) { return ENodeState::Pending; }
