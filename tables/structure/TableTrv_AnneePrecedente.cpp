#include "tables/structure/TableTrv_AnneePrecedente.h"

MK_DEFINIR_CLASSE(TXiAnneePrecedente_Base, TXiClientServeur<TypeAnneePrecedente>, nullptr)
MK_DEFINIR_CLASSE(TXiAnneePrecedente, TXiAnneePrecedente_Base, nullptr)

TXiAnneePrecedente_Base::TXiAnneePrecedente_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

void TXiAnneePrecedente_Base::NumerosParLibelle(TCardinalDynArray& ANumeros) {
  const int32_t nombre = FIndexLibelle->NbArticles();
  ANumeros.SetLength(nombre);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t rang = 1; rang <= nombre; ++rang) numeros[rang - 1] = FIndexLibelle->NumeroDeRang(rang);
}

TXiAnneePrecedente::TXiAnneePrecedente() = default;
