#include "tables/school-life/TableTrv_ActeMedical.h"

MK_DEFINIR_CLASSE(TXiActeMedical_Base, TXiClientServeur<TypeActeMedical>, nullptr)
MK_DEFINIR_CLASSE(TXiActeMedical, TXiActeMedical_Base, nullptr)

TXiActeMedical_Base::TXiActeMedical_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiActeMedical::TXiActeMedical() = default;
