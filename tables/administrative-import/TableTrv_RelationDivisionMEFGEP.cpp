#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"

MK_DEFINIR_CLASSE(TXiRelationDivisionMEFGEP_Base, TXiClientServeur<TypeRelationDivisionMEFGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base, nullptr)

TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF)
    : FDivisions(ADivisions), FMEF(AMEF) {
  FIndexDivisionMEF = DeclarerIndex(true, {u"NumeroDivision", u"NumeroMEF"});
  FIndexMEFDivision = DeclarerIndex(false, {u"NumeroMEF", u"NumeroDivision"});
}

void TXiRelationDivisionMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDivisionMEFGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroDivision", FDivisions, false);
  DeclarerReference(u"NumeroMEF", FMEF, false);
}

TXiRelationDivisionMEFGEP::TXiRelationDivisionMEFGEP(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF)
    : TXiRelationDivisionMEFGEP_Base(ADivisions, AMEF) {}

TypeListeCardinal TXiRelationDivisionMEFGEP::NumerosRelationsDeDivision(uint32_t ANumeroDivision) {
  return ListeNumerosDeCle(FIndexDivisionMEF, {ANumeroDivision});
}

TypeListeCardinal TXiRelationDivisionMEFGEP::NumerosRelationsDeMEF(uint32_t ANumeroMEF) {
  return ListeNumerosDeCle(FIndexMEFDivision, {ANumeroMEF});
}
