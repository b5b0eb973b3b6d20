#include "domain/VlmRappels.h"

namespace VlmRappels {

TypeFonctionParcours ArreterAuPremier() {
  return [] { return true; };
}

TypeFonctionParcours Compter(int32_t& ACompteur) {
  return [&ACompteur] {
    ++ACompteur;
    return false;
  };
}

}  // namespace VlmRappels
