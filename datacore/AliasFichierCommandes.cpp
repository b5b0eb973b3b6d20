#include "datacore/AliasFichierCommandes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Chaines.h"

namespace {

std::vector<std::pair<TClass, Chaine>>& Alias() {
  static std::vector<std::pair<TClass, Chaine>> alias;
  return alias;
}

}  // namespace

namespace AliasFichierCommandes {

void DeclarerAlias(TClass AClasse, const Chaine& AAlias) {
  auto& alias = Alias();
  std::erase_if(alias, [&](const auto& AEntree) { return AEntree.first == AClasse || SameText(AEntree.second, AAlias); });
  alias.emplace_back(AClasse, AAlias);
}

bool AliasDeClasse(TClass AClasse, Chaine& AAlias) {
  for (const auto& [classe, nom] : Alias())
    if (classe == AClasse) {
      AAlias = nom;
      return true;
    }
  return false;
}

TClass ClasseDeAlias(ChaineVue AAlias) {
  for (const auto& [classe, nom] : Alias())
    if (SameText(nom, AAlias)) return classe;
  return nullptr;
}

}  // namespace AliasFichierCommandes
