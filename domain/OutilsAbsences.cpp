#include "domain/OutilsAbsences.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "platform/Exceptions.h"

namespace OutilsAbsences {

TBaseXiTrv& BaseCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) throw Exception(u"Aucune base courante");
  return *base;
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
