#pragma once
// The program's registry: the file "registre/registre.mkreg" under the data
// root (TDirectory::RacineDonnees), in the form of platform/format-registre.md.
// Every registry class of the program reads and writes through it.
#include "platform/Registre.h"

TMagasinRegistre MagasinRegistreProgramme();
