#include "domain/NumerosCoursAnnulation.h"

#include <map>

#include "foundation/BaseCourante.h"

namespace NumerosCoursAnnulation {

namespace {

std::map<int32_t, TypeListeCardinal>& ListesParBase() {
  static std::map<int32_t, TypeListeCardinal> listes;
  return listes;
}

}  // namespace

TypeListeCardinal& NumerosDeBase(int32_t ANumeroBase) { return ListesParBase()[ANumeroBase]; }

TypeListeCardinal& NumerosDeBaseCourante() { return NumerosDeBase(Stockage::BaseCourante); }

void ViderNumerosDeBase(int32_t ANumeroBase) { ListesParBase().erase(ANumeroBase); }

}  // namespace NumerosCoursAnnulation
