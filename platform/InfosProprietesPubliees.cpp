#include "platform/InfosProprietesPubliees.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace {

struct TProprietesClasse {
  const TInfoProprietePubliee* Proprietes;
  int32_t Nombre;
};

// Never freed: declarations are constant tables that stay valid until exit.
struct TRegistreProprietes {
  std::mutex Verrou;
  std::unordered_map<TClass, TProprietesClasse> Classes;
};

TRegistreProprietes& Registre() {
  static TRegistreProprietes* registre = new TRegistreProprietes;
  return *registre;
}

}  // namespace

void DeclarerInfosProprietesPubliees(TClass AClasse, const TInfoProprietePubliee* AProprietes, int32_t ANombre) {
  TRegistreProprietes& registre = Registre();
  const std::lock_guard<std::mutex> verrou(registre.Verrou);
  registre.Classes.emplace(AClasse, TProprietesClasse{AProprietes, ANombre});
}

bool InfosProprietesPublieesDeclarees(TClass AClasse) {
  TRegistreProprietes& registre = Registre();
  const std::lock_guard<std::mutex> verrou(registre.Verrou);
  return registre.Classes.contains(AClasse);
}

std::vector<const TInfoProprietePubliee*> InfosProprietesPubliees(TClass AClasse) {
  std::vector<TClass> lignee;
  for (TClass classe = AClasse; classe != nullptr; classe = classe->Parent) lignee.push_back(classe);
  std::reverse(lignee.begin(), lignee.end());
  TRegistreProprietes& registre = Registre();
  const std::lock_guard<std::mutex> verrou(registre.Verrou);
  std::vector<const TInfoProprietePubliee*> proprietes;
  for (TClass classe : lignee) {
    const auto it = registre.Classes.find(classe);
    if (it == registre.Classes.end()) continue;
    for (int32_t i = 0; i < it->second.Nombre; ++i) proprietes.push_back(&it->second.Proprietes[i]);
  }
  return proprietes;
}
