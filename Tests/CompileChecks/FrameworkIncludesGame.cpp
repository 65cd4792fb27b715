// expect: Brewhollow/Cauldron.h
// module: Framework
// The engine never includes the game.
#include "Brewhollow/Cauldron.h"
