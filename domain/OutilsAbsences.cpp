#include "domain/OutilsAbsences.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Substituts.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"

#include <algorithm>

namespace OutilsAbsences {

TBaseXiTrv& BaseCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) throw Exception(u"Aucune base courante");
  return *base;
}

uint32_t PlacesParJour(TBaseXiTrv& ABase) {
  return std::max<uint32_t>(1, ABase.ParametresGrille()->GetPlacesParJour());
}

bool CoursModifieDansSemaine(TBaseXiTrv& ABase, uint32_t ACours, uint32_t ASemaine) {
  TypeDomaine semaine;
  semaine.Inclure(uint8_t(std::min<uint32_t>(ASemaine, 255)));
  return ABase.RequetesSubstituts()->CoursModifieDansDomaine(ACours, semaine, cCausesModifToutes);
}

Chaine LibelleFinDePlace(TBaseXiTrv& ABase, uint32_t APlace) {
  const uint32_t p = PlacesParJour(ABase);
  if (APlace % p == p - 1) return ABase.ParametresLibelle()->GetLibelleHoraire(p);
  return ABase.ParametresLibelle()->GetLibelleHoraire((APlace + 1) % p);
}

bool PourChaque(TXiCourant* ATable, TOpenArray<uint32_t> ANumeros, const std::function<bool()>& ARoutine) {
  TGardeCurseur garde(ATable);
  bool resultat = false;
  for (uint32_t numero : ANumeros) {
    if (!ATable->GestionCourant()->Acceder(numero)) continue;
    resultat = ARoutine();
    if (resultat) break;
  }
  return resultat;
}

}  // namespace OutilsAbsences
