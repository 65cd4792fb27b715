// expect: Framework/Actor.h
// module: CoreUObject
// A lower engine layer never includes a higher one.
#include "Framework/Actor.h"
