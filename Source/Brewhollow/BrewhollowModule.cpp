/*
 * Registers the game's primary module, using the engine's default module implementation.
 */
#include "Core/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Brewhollow, "Brewhollow")
