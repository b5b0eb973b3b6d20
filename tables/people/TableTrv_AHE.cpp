#include "tables/people/TableTrv_AHE.h"

MK_DEFINIR_CLASSE(TXiAHE_Base, TXiClientServeur<TypeAHE>, nullptr)
MK_DEFINIR_CLASSE(TXiAHE, TXiAHE_Base, nullptr)

TXiAHE_Base::TXiAHE_Base() {
  FIndexCodeLibelle = DeclarerIndex(true, {u"Code", u"Libelle"});
  FIndexLibelleGenre = DeclarerIndex(false, {u"Libelle", u"Genre"});
}

TXiAHE::TXiAHE() = default;
