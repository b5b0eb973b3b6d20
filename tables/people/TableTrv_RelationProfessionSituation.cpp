#include "tables/people/TableTrv_RelationProfessionSituation.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CLASSE(TXiRelationProfessionSituation_Base, TXiClientServeur<TypeRelationProfessionSituation>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base, nullptr)

TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base(TXiProfession* AProfessions,
                                                                         TXiSituation* ASituations)
    : FProfessions(AProfessions), FSituations(ASituations) {
  FIndexProfessionSituation = DeclarerIndex(true, {u"NumeroProfession", u"NumeroSituation"});
  FIndexSituationProfession = DeclarerIndex(false, {u"NumeroSituation", u"NumeroProfession"});
}

void TXiRelationProfessionSituation_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfessionSituation>::DeclarerReferences();
  DeclarerReference(u"NumeroProfession", FProfessions, false);
  DeclarerReference(u"NumeroSituation", FSituations, false);
}

TypeListeCardinal TXiRelationProfessionSituation_Base::GetRelationsDeProfession(uint32_t ANumeroProfession) {
  return ListeNumerosDeCle(FIndexProfessionSituation, {ANumeroProfession});
}

TypeListeCardinal TXiRelationProfessionSituation_Base::GetRelationsDeSituation(uint32_t ANumeroSituation) {
  return ListeNumerosDeCle(FIndexSituationProfession, {ANumeroSituation});
}

TXiRelationProfessionSituation::TXiRelationProfessionSituation(TXiProfession* AProfessions, TXiSituation* ASituations)
    : TXiRelationProfessionSituation_Base(AProfessions, ASituations) {}
