#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

MK_DEFINIR_CLASSE(TXiRelationMatiereMEFGEP_Base, TXiClientServeur<TypeRelationMatiereMEFGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base, nullptr)

TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP* AMatieres, TXiMEFGEP* AMEF)
    : FMatieres(AMatieres), FMEF(AMEF) {
  FIndexMatiereMEFModalite = DeclarerIndex(true, {u"NumeroMatiereGEP", u"NumeroMEFGEP", u"ModaliteDElection"});
  FIndexMEF = DeclarerIndex(false, {u"NumeroMEFGEP"});
}

void TXiRelationMatiereMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMatiereMEFGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiereGEP", FMatieres, false);
  DeclarerReference(u"NumeroMEFGEP", FMEF, false);
}

TXiRelationMatiereMEFGEP::TXiRelationMatiereMEFGEP(TXiMatiereGEP* AMatieres, TXiMEFGEP* AMEF)
    : TXiRelationMatiereMEFGEP_Base(AMatieres, AMEF) {}

TypeListeCardinal TXiRelationMatiereMEFGEP::NumerosRelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP) {
  return ListeNumerosDeCle(FIndexMatiereMEFModalite, {ANumeroMatiereGEP});
}

TypeListeCardinal TXiRelationMatiereMEFGEP::NumerosRelationsDeMEFGEP(uint32_t ANumeroMEFGEP) {
  return ListeNumerosDeCle(FIndexMEF, {ANumeroMEFGEP});
}
