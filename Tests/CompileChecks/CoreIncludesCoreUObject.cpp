// expect: CoreUObject/Object.h
// module: Core
// Core stands alone.
#include "CoreUObject/Object.h"
