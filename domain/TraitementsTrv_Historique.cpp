#include "domain/TraitementsTrv_Historique.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/Type_OptionOperationTableau.h"
#include "tables/marks/TableTrv_Historique.h"

namespace TraitementsTrv_Historique {

namespace {

TXiHistorique* TableHistorique() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiHistorique() : nullptr;
}

template <class TOperation>
bool Appeler(const Chaine& ANomAppel, TOperation&& AOperation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Historique::ServiceHistorique,
                               ANomAppel, std::forward<TOperation>(AOperation));
}

}  // namespace

bool CreerSurModele(const TypeHistorique& AHistorique) {
  uint32_t numeroCree = 0;
  // The service may write into the record it is given: the caller's stays.
  TypeHistorique historique = AHistorique;
  if (!Appeler(u"TraitementsTrv_Historique.CreerSurModele",
               [&](IServiceHistorique& S) { S.CreerSurModele(historique, numeroCree); }))
    return false;
  TXiHistorique* historiques = TableHistorique();
  if (historiques == nullptr || numeroCree == 0 || !historiques->ArticleExiste(numeroCree)) return false;
  return historiques->GestionCourant()->Acceder(numeroCree);
}

bool Modifier(uint32_t ANumeroHistorique, const TypeHistorique& AHistorique) {
  TypeHistorique historique = AHistorique;
  return Appeler(u"TraitementsTrv_Historique.Modifier",
                 [&](IServiceHistorique& S) { S.Modifier(ANumeroHistorique, historique); });
}

bool ModifierCourant(const TypeHistorique& AHistorique) {
  const uint32_t numero = OutilsCurseur::NumeroCourant(TableHistorique());
  return numero != 0 && Modifier(numero, AHistorique);
}

bool ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) {
  return Appeler(u"TraitementsTrv_Historique.ModifierIdentPere",
                 [&](IServiceHistorique& S) { S.ModifierIdentPere(ANumeroHistorique, AIdentPere); });
}

bool ModifierIdentPereCourant(uint32_t AIdentPere) {
  const uint32_t numero = OutilsCurseur::NumeroCourant(TableHistorique());
  return numero != 0 && ModifierIdentPere(numero, AIdentPere);
}

bool SupprimerTableau(TOpenArray<uint32_t> ANumeros, int32_t ADernierePosition) {
  if (ADernierePosition < 0) return true;
  const int32_t nombre = std::min<int32_t>(ADernierePosition + 1, ANumeros.Length());
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < nombre; ++i) numeros.push_back(ANumeros[i]);
  return Appeler(u"TraitementsTrv_Historique.SupprimerTableau", [&](IServiceHistorique& S) {
    return S.SupprimerTableau(TOpenArray<uint32_t>(numeros), OOT_ContinuerSiErreur);
  });
}

}  // namespace TraitementsTrv_Historique
