#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

MK_DEFINIR_CLASSE(TXiRelationGroupeEleveGEP_Base, TXiClientServeur<TypeRelationGroupeEleveGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base, nullptr)

TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiGroupeGEP* AGroupesGEP)
    : FElevesGEP(AElevesGEP), FGroupesGEP(AGroupesGEP) {
  FIndexEleveGroupe = DeclarerIndex(true, {u"NumeroEleveGEP", u"NumeroGroupeGEP"});
  FIndexGroupeEleve = DeclarerIndex(false, {u"NumeroGroupeGEP", u"NumeroEleveGEP"});
}

void TXiRelationGroupeEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationGroupeEleveGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, false);
  DeclarerReference(u"NumeroGroupeGEP", FGroupesGEP, false);
}

TXiRelationGroupeEleveGEP::TXiRelationGroupeEleveGEP(TXiEleveGEP* AElevesGEP, TXiGroupeGEP* AGroupesGEP)
    : TXiRelationGroupeEleveGEP_Base(AElevesGEP, AGroupesGEP) {}

TypeListeCardinal TXiRelationGroupeEleveGEP::NumerosRelationsDEleveGEP(uint32_t ANumeroEleveGEP) {
  return ListeNumerosDeCle(FIndexEleveGroupe, {ANumeroEleveGEP});
}

TypeListeCardinal TXiRelationGroupeEleveGEP::NumerosRelationsDeGroupeGEP(uint32_t ANumeroGroupeGEP) {
  return ListeNumerosDeCle(FIndexGroupeEleve, {ANumeroGroupeGEP});
}
