#include "tables/administrative-import/TableTrv_DisciplineGEP.h"

MK_DEFINIR_CLASSE(TXiDisciplineGEP_Base, TXiClientServeur<TypeDisciplineGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiDisciplineGEP, TXiDisciplineGEP_Base, nullptr)

TXiDisciplineGEP_Base::TXiDisciplineGEP_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiDisciplineGEP::TXiDisciplineGEP() = default;
