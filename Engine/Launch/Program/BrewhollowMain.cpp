/*
 * Hands the command line to GuardedMain and returns its status.
 */
#include "Launch/EngineLoop.h"

int main(int ArgC, char* ArgV[]) { return GuardedMain(ArgC, ArgV); }
