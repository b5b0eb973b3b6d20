#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

MK_DEFINIR_CLASSE(TXiRelationMatiereEleveGEP_Base, TXiClientServeur<TypeRelationMatiereEleveGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP_Base, nullptr)

TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base(TXiEleveGEP* AElevesGEP,
                                                                 TXiMatiereGEP* AMatieresGEP)
    : FElevesGEP(AElevesGEP), FMatieresGEP(AMatieresGEP) {
  FIndexEleveRangMatiere = DeclarerIndex(true, {u"NumeroEleveGEP", u"Rang", u"NumeroMatiereGEP"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiereGEP"});
}

void TXiRelationMatiereEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMatiereEleveGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, false);
  DeclarerReference(u"NumeroMatiereGEP", FMatieresGEP, false);
}

TXiRelationMatiereEleveGEP::TXiRelationMatiereEleveGEP(TXiEleveGEP* AElevesGEP, TXiMatiereGEP* AMatieresGEP)
    : TXiRelationMatiereEleveGEP_Base(AElevesGEP, AMatieresGEP) {}

TypeListeCardinal TXiRelationMatiereEleveGEP::NumerosRelationsDEleveGEP(uint32_t ANumeroEleveGEP) {
  return ListeNumerosDeCle(FIndexEleveRangMatiere, {ANumeroEleveGEP});
}

TypeListeCardinal TXiRelationMatiereEleveGEP::NumerosRelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP) {
  return ListeNumerosDeCle(FIndexMatiere, {ANumeroMatiereGEP});
}
