#include "tables/administrative-import/TableTrv_SalleGEP.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiSalleGEP_Base, TXiClientServeur<TypeSalleGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiSalleGEP, TXiSalleGEP_Base, nullptr)

TXiSalleGEP_Base::TXiSalleGEP_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiSalleGEP::TXiSalleGEP() = default;

uint32_t TXiSalleGEP::NumeroSalleGEPDeNom(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }
