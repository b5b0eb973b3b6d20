#pragma once
// The process's command line, as main received it: the program's path first,
// then the arguments. Read from /proc/self/cmdline until main (or a test)
// hands the list over with DefinirArgumentsProcessus.
#include <vector>

#include "platform/Texte.h"

const std::vector<Chaine>& ArgumentsProcessus();
void DefinirArgumentsProcessus(std::vector<Chaine> AArguments);
// main's own arguments, UTF-8.
void DefinirArgumentsProcessus(int argc, char** argv);
