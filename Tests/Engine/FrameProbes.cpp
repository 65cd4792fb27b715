/*
 * Records the calls the engine makes on probe objects as text lines in one process-wide list, so a
 * test can drive a world and then check what happened in which order. Probes that carry a label
 * compute it once in their constructor and reuse it down to their "~" line. The BeginPlay and tick
 * overrides run the base version first, then log, then run an optional test hook, so lines a hook
 * causes follow the line of the call it ran in. The list outlives a world, so a test that wants
 * only its own lines must clear it first.
 */
#include "FrameProbes.h"

std::vector<std::string>& FProbeLog::Lines()
{
    // Built on the first call, so a probe can log at any point of start-up. Callers get a
    // reference, which is how Add and Clear change the one shared list.
    static std::vector<std::string> All;
    return All;
}

std::vector<std::string> FProbeLog::Matching(const std::string& Suffix)
{
    std::vector<std::string> Out;
    // The size check must come first: the subtraction is unsigned and would wrap for a line
    // shorter than the suffix. For ".Tick", "A.Tick" is compared from offset 1 and matches, while
    // "A.First.Tick(All)" does not.
    for (const std::string& Line : Lines())
        if (Line.size() >= Suffix.size() && Line.compare(Line.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
            Out.push_back(Line);
    return Out;
}

std::string ProbeLabel(const UObject* Object) { return Object ? Object->GetPathName().ToUTF8() : std::string("None"); }

namespace
{
const char* TickTypeName(ELevelTick Type)
{
    switch (Type)
    {
    case LEVELTICK_TimeOnly: return "TimeOnly";
    case LEVELTICK_ViewportsOnly: return "ViewportsOnly";
    case LEVELTICK_All: return "All";
    case LEVELTICK_PauseTick: return "PauseTick";
    }
    return "?";
}
}

IMPLEMENT_CLASS(UProbeComponent, "/Script/EngineFrameTest")
void UProbeComponent::RegisterClass(TClassBuilder<UProbeComponent>& Class) {}

// The base is constructed before Label, so the path can be asked for here. Keeping the text means
// the destructor need not ask an object being torn down for its path.
UProbeComponent::UProbeComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer), Label(ProbeLabel(this))
{
    PrimaryComponentTick.bCanEverTick = true;
}

UProbeComponent::~UProbeComponent() { FProbeLog::Add("~" + Label); }

void UProbeComponent::BeginPlay()
{
    Super::BeginPlay();
    FProbeLog::Add(Label + ".BeginPlay");
}

void UProbeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    TickTypes.push_back(TickType);
    FProbeLog::Add(Label + ".Tick(" + TickTypeName(TickType) + ")");
    // An empty std::function throws when called, hence the test. The tick type and the line are
    // already stored when the hook runs.
    if (OnTick)
        OnTick(*this);
}

IMPLEMENT_CLASS(UProbeIdleComponent, "/Script/EngineFrameTest")
void UProbeIdleComponent::RegisterClass(TClassBuilder<UProbeIdleComponent>& Class) {}

UProbeIdleComponent::UProbeIdleComponent(const FObjectInitializer& ObjectInitializer) : UProbeComponent(ObjectInitializer)
{
    // The base constructor has just set this to true, so the derived body has to turn it off
    // again.
    PrimaryComponentTick.bCanEverTick = false;
}

IMPLEMENT_CLASS(AProbeActor, "/Script/EngineFrameTest")
void AProbeActor::RegisterClass(TClassBuilder<AProbeActor>& Class) {}

AProbeActor::AProbeActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer), Label(ProbeLabel(this))
{
    PrimaryActorTick.bCanEverTick = true;
}

AProbeActor::~AProbeActor() { FProbeLog::Add("~" + Label); }

void AProbeActor::BeginPlay()
{
    Super::BeginPlay();
    FProbeLog::Add(Label + ".BeginPlay");
    if (OnBeginPlay)
        OnBeginPlay(*this);
}

void AProbeActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    Deltas.push_back(DeltaSeconds);
    FProbeLog::Add(Label + ".Tick");
    if (OnTick)
        OnTick(*this);
}

IMPLEMENT_CLASS(AProbeIdleActor, "/Script/EngineFrameTest")
void AProbeIdleActor::RegisterClass(TClassBuilder<AProbeIdleActor>& Class) {}

AProbeIdleActor::AProbeIdleActor(const FObjectInitializer& ObjectInitializer) : AProbeActor(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = false;
}

IMPLEMENT_CLASS(AProbeCrew, "/Script/EngineFrameTest")
void AProbeCrew::RegisterClass(TClassBuilder<AProbeCrew>& Class) {}

AProbeCrew::AProbeCrew(const FObjectInitializer& ObjectInitializer) : AProbeActor(ObjectInitializer)
{
    First = CreateDefaultSubobject<UProbeComponent>(TEXT("First"));
    // The idle class sits between two ticking ones, so a tick log of the crew shows whether
    // "Second" is passed over.
    Second = CreateDefaultSubobject<UProbeIdleComponent>(TEXT("Second"));
    Third = CreateDefaultSubobject<UProbeComponent>(TEXT("Third"));
}

IMPLEMENT_CLASS(AProbePawn, "/Script/EngineFrameTest")
void AProbePawn::RegisterClass(TClassBuilder<AProbePawn>& Class) {}

AProbePawn::AProbePawn(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer), Label(ProbeLabel(this)) {}

AProbePawn::~AProbePawn() { FProbeLog::Add("~" + Label); }

void AProbePawn::BeginPlay()
{
    Super::BeginPlay();
    FProbeLog::Add(Label + ".BeginPlay");
}

void AProbePawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    FProbeLog::Add(Label + ".SetupPlayerInputComponent");
    // Bound to the press only, so a release writes no line. The component is dereferenced
    // unchecked and must not be null.
    PlayerInputComponent->BindAction(TEXT("Wave"), IE_Pressed, this, &AProbePawn::Wave);
}

void AProbePawn::Wave() { FProbeLog::Add(Label + ".Wave"); }

IMPLEMENT_CLASS(AProbeGameState, "/Script/EngineFrameTest")
void AProbeGameState::RegisterClass(TClassBuilder<AProbeGameState>& Class) {}

AProbeGameState::AProbeGameState(const FObjectInitializer& ObjectInitializer)
    : AGameState(ObjectInitializer), Label(ProbeLabel(this))
{
}

// A fixed text instead of the label, so tests can match it without knowing the object's generated
// name.
AProbeGameState::~AProbeGameState() { FProbeLog::Add("~GameState"); }

void AProbeGameState::BeginPlay()
{
    Super::BeginPlay();
    FProbeLog::Add("GameState.BeginPlay");
}

void AProbeGameState::ReceivedGameModeClass() { FProbeLog::Add("GameState.ReceivedGameModeClass"); }
void AProbeGameState::ReceivedSpectatorClass() { FProbeLog::Add("GameState.ReceivedSpectatorClass"); }

IMPLEMENT_CLASS(AProbeGameMode, "/Script/EngineFrameTest")
void AProbeGameMode::RegisterClass(TClassBuilder<AProbeGameMode>& Class) {}

AProbeGameMode::AProbeGameMode(const FObjectInitializer& ObjectInitializer) : AGameMode(ObjectInitializer)
{
    GameStateClass = AProbeGameState::StaticClass();
}

AProbeGameMode::~AProbeGameMode() { FProbeLog::Add("~GameMode"); }

void AProbeGameMode::InitGameState()
{
    FProbeLog::Add("GameMode.InitGameState");
    // Both values are read before the base call, because that call may change them. With no game
    // state yet, the class is recorded as null.
    GameStateAtInit = GameState;
    GameModeClassBeforeBase = GameState ? GameState->GameModeClass.GetRaw() : nullptr;
    Super::InitGameState();
}

void AProbeGameMode::BeginPlay()
{
    Super::BeginPlay();
    FProbeLog::Add("GameMode.BeginPlay");
}
