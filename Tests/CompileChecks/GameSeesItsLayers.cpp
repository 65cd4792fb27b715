// expect: compiles
// module: Brewhollow
// The game includes every engine layer it links, and its own headers.
#include "Brewhollow/Cauldron.h"
#include "Core/String.h"
#include "CoreUObject/Class.h"
#include "Framework/Actor.h"
#include "Json/Json.h"
