#include "tables/marks/TableTrv_RelationEleveService.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

MK_DEFINIR_CLASSE(TXiRelationEleveService_Base, TXiClientServeur<TypeRelationEleveService>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveService, TXiRelationEleveService_Base, nullptr)

TXiRelationEleveService_Base::TXiRelationEleveService_Base(TXiEleve* AEleves,
                                                           TXiRelationPeriodeNotationService* ARelationsPeriodeService)
    : FEleves(AEleves), FRelationsPeriodeService(ARelationsPeriodeService) {
  FIndexEleveRelation = DeclarerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
  FIndexRelationEleve = DeclarerIndex(false, {u"NumeroRelationPeriodeNotationService", u"NumeroEleve"});
}

void TXiRelationEleveService_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveService>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroRelationPeriodeNotationService", FRelationsPeriodeService, false);
}

TXiRelationEleveService::TXiRelationEleveService(TXiEleve* AEleves,
                                                 TXiRelationPeriodeNotationService* ARelationsPeriodeService)
    : TXiRelationEleveService_Base(AEleves, ARelationsPeriodeService) {}

TypeListeCardinal TXiRelationEleveService::NumerosRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveRelation, {ANumeroEleve});
}

TypeListeCardinal TXiRelationEleveService::NumerosRelationsDeRelationPeriodeNotationService(uint32_t ANumeroRelation) {
  return ListeNumerosDeCle(FIndexRelationEleve, {ANumeroRelation});
}
