// expect: Brewhollow/Cauldron.h
// module: Launch
// The console reaches the game through reflection only.
#include "Brewhollow/Cauldron.h"
