#include "tables/structure/TableTrv_Pays.h"

MK_DEFINIR_CLASSE(TXiPays_Base, TXiClientServeur<TypePays>, nullptr)
MK_DEFINIR_CLASSE(TXiPays, TXiPays_Base, nullptr)

TXiPays_Base::TXiPays_Base() = default;

TXiPays::TXiPays() {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexCode = DeclarerIndex(false, {u"Code"});
  FIndexNationalite = DeclarerIndex(true, {u"Nationalite"});
}
