#include "foundation/ArrayOfNumero.h"

MK_DEFINIR_ARRAY(TArrayOfNumero, TArrayOfCardinal)

TArrayOfNumero::TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
  SetDoublonsAutorises(ADoublonsAutorises);
  SetToujoursTrie(AToujoursTrie);
}

void DeclarerArrayOfNumero() { TArrayOfNumero::GetMetaInfoClasse(); }
