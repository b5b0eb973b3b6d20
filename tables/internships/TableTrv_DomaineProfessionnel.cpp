#include "tables/internships/TableTrv_DomaineProfessionnel.h"

MK_DEFINIR_CLASSE(TXiDomaineProfessionnel_Base, TXiClientServeur<TypeDomaineProfessionnel>, nullptr)
MK_DEFINIR_CLASSE(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base, nullptr)

TXiDomaineProfessionnel_Base::TXiDomaineProfessionnel_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiDomaineProfessionnel::TXiDomaineProfessionnel() = default;
