#include "tables/internships/TableTrv_Metier.h"

MK_DEFINIR_CLASSE(TXiMetier_Base, TXiClientServeur<TypeMetier>, nullptr)
MK_DEFINIR_CLASSE(TXiMetier, TXiMetier_Base, nullptr)

TXiMetier_Base::TXiMetier_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiMetier::TXiMetier() = default;
