#include "shell/ModulesProgramme.h"

#include <map>
#include <mutex>

#include "foundation/DisqueVolumeInformations.h"
#include "platform/CheminsSysteme.h"
#include "platform/InfosFichiers.h"

namespace ModulesProgramme {
namespace {

struct TModuleCharge {
  Chaine Dossier;
  int32_t References = 0;
};

struct TEtat {
  std::mutex Verrou;
  HMODULE Prochain = 1;
  std::map<HMODULE, TModuleCharge> Charges;
  std::vector<TModuleProgramme> Liste;  // last registered first
  bool ProgrammeEnregistre = false;
};

TEtat& Etat() {
  static TEtat* etat = new TEtat;  // kept for the program's life: any thread may look up texts until the end
  return *etat;
}

bool EstDossier(const Chaine& AChemin) {
  TInfosEntree infos;
  return LireInfosEntree(AChemin, infos) && infos.EstRepertoire;
}

HMODULE NouveauHandle(TEtat& AEtat, const Chaine& ADossier) {
  const HMODULE handle = AEtat.Prochain++;
  AEtat.Charges[handle] = TModuleCharge{ADossier, 1};
  return handle;
}

void EnregistrerProgramme(TEtat& AEtat) {
  if (AEtat.ProgrammeEnregistre) return;
  AEtat.ProgrammeEnregistre = true;
  const Chaine dossier = DisqueVolumeInformations::RepertoireApplication() + u"ressources";
  const HMODULE handle = NouveauHandle(AEtat, dossier);
  AEtat.Liste.push_back(TModuleProgramme{handle, handle, dossier});
}

}  // namespace

HMODULE ChargerModuleCommeDonnees(const Chaine& AChemin) {
  const Chaine dossier = AvecBarresObliques(AChemin);
  if (dossier.empty() || !EstDossier(dossier)) return 0;
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  for (auto& [handle, module] : etat.Charges) {
    if (module.Dossier == dossier) {
      ++module.References;
      return handle;
    }
  }
  return NouveauHandle(etat, dossier);
}

bool LibererModule(HMODULE AModule) {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  const auto it = etat.Charges.find(AModule);
  if (it == etat.Charges.end()) return false;
  if (--it->second.References == 0) etat.Charges.erase(it);
  return true;
}

Chaine DossierDuModule(HMODULE AModule) {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  EnregistrerProgramme(etat);
  const auto it = etat.Charges.find(AModule);
  return it == etat.Charges.end() ? Chaine() : it->second.Dossier;
}

int32_t ReferencesDuModule(HMODULE AModule) {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  const auto it = etat.Charges.find(AModule);
  return it == etat.Charges.end() ? 0 : it->second.References;
}

HMODULE HInstance() {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  EnregistrerProgramme(etat);
  return etat.Liste.back().Instance;
}

HMODULE EnregistrerModule(const Chaine& ADossier) {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  EnregistrerProgramme(etat);
  const Chaine dossier = AvecBarresObliques(ADossier);
  const HMODULE handle = NouveauHandle(etat, dossier);
  etat.Liste.insert(etat.Liste.begin(), TModuleProgramme{handle, handle, dossier});
  return handle;
}

std::vector<TModuleProgramme> ListeModules() {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  EnregistrerProgramme(etat);
  return etat.Liste;
}

bool DefinirModuleRessources(HMODULE AModule, HMODULE AResInstance) {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  for (auto& module : etat.Liste) {
    if (module.Instance == AModule) {
      module.ResInstance = AResInstance;
      return true;
    }
  }
  return false;
}

void Reinitialiser() {
  TEtat& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  etat.Charges.clear();
  etat.Liste.clear();
  etat.ProgrammeEnregistre = false;
}

}  // namespace ModulesProgramme
