#pragma once
// The commands of the neural network and of past matches (network_commands.cpp), appended to
// the command table of commands.cpp.
#include "cli/commands.h"

#include <vector>

std::vector<CommandDef> NetworkCommands();
