#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiModaliteGEP_Base, TXiClientServeur<TypeModaliteGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiModaliteGEP, TXiModaliteGEP_Base, nullptr)

TXiModaliteGEP_Base::TXiModaliteGEP_Base() { FIndexCode = DeclarerIndex(true, {u"Code"}); }

uint32_t TXiModaliteGEP_Base::GetNumeroModaliteGEP(const Chaine& ACode) { return NumeroDeCle(FIndexCode, {ACode}); }

TXiModaliteGEP::TXiModaliteGEP() = default;
