// expect: Json/Json.h
// module: Framework
// The framework does not read JSON; only the modules that link Json include it.
#include "Json/Json.h"
