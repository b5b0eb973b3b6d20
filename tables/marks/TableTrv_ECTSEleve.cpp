#include "tables/marks/TableTrv_ECTSEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

MK_DEFINIR_CLASSE(TXiECTSEleve_Base, TXiClientServeur<TypeECTSEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiECTSEleve, TXiECTSEleve_Base, nullptr)

TXiECTSEleve_Base::TXiECTSEleve_Base(TXiEleve* AEleves,
                                     TXiRelationPeriodeNotationService* ARelationsPeriodeNotationService)
    : FEleves(AEleves), FRelationsPeriodeNotationService(ARelationsPeriodeNotationService) {
  FIndexEleveRelation = DeclarerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
  FIndexRelation = DeclarerIndex(false, {u"NumeroRelationPeriodeNotationService"});
}

void TXiECTSEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeECTSEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroRelationPeriodeNotationService", FRelationsPeriodeNotationService, false);
}

uint32_t TXiECTSEleve_Base::NumeroECTSEleve(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService) {
  return NumeroDeCle(FIndexEleveRelation, {ANumeroEleve, ANumeroRelationPeriodeNotationService});
}

void TXiECTSEleve_Base::NumerosECTSDeRelationPeriodeNotationService(uint32_t ANumeroRelationPeriodeNotationService,
                                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexRelation, {ANumeroRelationPeriodeNotationService}, ANumeros);
}

TXiECTSEleve::TXiECTSEleve(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeNotationService)
    : TXiECTSEleve_Base(AEleves, ARelationsPeriodeNotationService) {}
