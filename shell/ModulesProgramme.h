#pragma once
// The program's modules and the language modules loaded as data.
//
// A module here is a folder of resources (platform/FluxRessource.h:
// <folder>/<TYPE>/<NAME>), known by a handle. Loading a folder "as data"
// gives its handle and counts one more reference; each release counts one
// less and the handle is forgotten at zero. The program itself is the first
// module of the list: its resources are the folder "ressources" of the
// program's folder. Each module of the list has a resource-module slot, the
// language module its texts come from (the module itself while none is
// attached). Any thread may read; the list changes on the main thread.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

using HMODULE = uint32_t;

struct TModuleProgramme {
  HMODULE Instance = 0;
  // The language module attached to this module; Instance when none.
  HMODULE ResInstance = 0;
  // The module's folder, as given when it was registered.
  Chaine NomFichier;
};

namespace ModulesProgramme {

// 0 when the folder does not exist.
HMODULE ChargerModuleCommeDonnees(const Chaine& AChemin);
// False for an unknown handle.
bool LibererModule(HMODULE AModule);
// The folder of a handle; empty when unknown.
Chaine DossierDuModule(HMODULE AModule);
// The references counted on a handle (0 when unknown).
int32_t ReferencesDuModule(HMODULE AModule);

// The program itself, registered on first use.
HMODULE HInstance();
// Registers a further module of the program (a package) on its folder; it
// comes first in the list.
HMODULE EnregistrerModule(const Chaine& ADossier);
// A copy of the list, last registered first.
std::vector<TModuleProgramme> ListeModules();
// Gives a module of the list its language module; false when AModule is not
// in the list.
bool DefinirModuleRessources(HMODULE AModule, HMODULE AResInstance);

// Forgets every module (the program's folder may have changed): exit and tests.
void Reinitialiser();

}  // namespace ModulesProgramme
