#include "tables/marks/TableTrv_RelationEleveElementPilier.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_DEFINIR_CLASSE(TXiRelationEleveElementPilier_Base, TXiClientServeur<TypeRelationEleveElementPilier>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveElementPilier, TXiRelationEleveElementPilier_Base, nullptr)

TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base(
    TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
    TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers)
    : FElements(AElements),
      FEleves(AEleves),
      FNiveauxDAcquisition(ANiveauxDAcquisition),
      FRelationsElevesPiliers(ARelationsElevesPiliers) {
  FIndexEleveElementRelation =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroElementPilier", u"NumeroRelationElevePilier"});
  FIndexRelationElementEleve =
      DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroElementPilier", u"NumeroEleve"});
  FIndexElement = DeclarerIndex(false, {u"NumeroElementPilier"});
  FIndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEleveElementPilier_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveElementPilier>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroElementPilier", FElements, false);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsElevesPiliers, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveauxDAcquisition, true);
}

TXiRelationEleveElementPilier::TXiRelationEleveElementPilier(
    TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
    TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers)
    : TXiRelationEleveElementPilier_Base(AElements, AEleves, ANiveauxDAcquisition, ARelationsElevesPiliers) {}

uint32_t TXiRelationEleveElementPilier::NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroElement,
                                                      uint32_t ANumeroRelationElevePilier) {
  return NumeroDeCle(FIndexEleveElementRelation, {ANumeroEleve, ANumeroElement, ANumeroRelationElevePilier});
}

TypeListeCardinal TXiRelationEleveElementPilier::NumerosRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveElementRelation, {ANumeroEleve});
}

TypeListeCardinal TXiRelationEleveElementPilier::NumerosRelationsDElement(uint32_t ANumeroElement) {
  return ListeNumerosDeCle(FIndexElement, {ANumeroElement});
}

TypeListeCardinal TXiRelationEleveElementPilier::NumerosRelationsDeRelationPilier(
    uint32_t ANumeroRelationElevePilier) {
  return ListeNumerosDeCle(FIndexRelationElementEleve, {ANumeroRelationElevePilier});
}

TypeListeCardinal TXiRelationEleveElementPilier::NumerosRelationsDeNiveauDAcquisition(
    uint32_t ANumeroNiveauDAcquisition) {
  return ListeNumerosDeCle(FIndexNiveauDAcquisition, {ANumeroNiveauDAcquisition});
}
