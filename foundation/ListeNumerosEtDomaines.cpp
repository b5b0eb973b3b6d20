#include "foundation/ListeNumerosEtDomaines.h"

void TypeListeNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
  if (FNbItems >= FItems.Length()) FItems.SetLength(FNbItems <= 29 ? FNbItems + 10 : FNbItems + 100);
  FItems.Modifiable()[FNbItems] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
  ++FNbItems;
}

TypeNumerosEtDomaines TypeListeNumerosEtDomaines::VersTableau() {
  FItems.SetLength(FNbItems);
  return FItems;
}

void TypeListeNumerosEtDomaines::Liberer() {
  FItems = TypeNumerosEtDomaines();
  FNbItems = 0;
}
