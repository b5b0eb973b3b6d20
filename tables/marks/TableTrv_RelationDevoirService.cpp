#include "tables/marks/TableTrv_RelationDevoirService.h"

#include "tables/common/CleIndex.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiRelationDevoirService_Base, TXiClientServeur<TypeRelationDevoirService>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationDevoirService, TXiRelationDevoirService_Base, nullptr)

TXiRelationDevoirService_Base::TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiService* AServices,
                                                             TXiPeriodeNotation* APeriodesNotation)
    : FDevoirs(ADevoirs), FServices(AServices), FPeriodesNotation(APeriodesNotation) {
  FIndexDevoirService = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroService"});
  FIndexServiceDevoir = DeclarerIndex(false, {u"NumeroService", u"NumeroDevoir"});
  FIndexServicePeriodePrincipale = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationPrincipale"});
  FIndexServicePeriodeSecondaire = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationSecondaire"});
  FIndexPeriodePrincipale = DeclarerIndex(false, {u"NumeroPeriodeNotationPrincipale"});
  FIndexPeriodeSecondaire = DeclarerIndex(false, {u"NumeroPeriodeNotationSecondaire"});
}

void TXiRelationDevoirService_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDevoirService>::DeclarerReferences();
  DeclarerReference(u"NumeroDevoir", FDevoirs, false);
  DeclarerReference(u"NumeroPeriodeNotationPrincipale", FPeriodesNotation, false);
  DeclarerReference(u"NumeroPeriodeNotationSecondaire", FPeriodesNotation, true);
  DeclarerReference(u"NumeroService", FServices, false);
}

uint32_t TXiRelationDevoirService_Base::NumeroRelation(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
  return NumeroDeCle(FIndexDevoirService, {ANumeroDevoir, ANumeroService});
}

TypeListeCardinal TXiRelationDevoirService_Base::NumerosRelationsDeService(uint32_t ANumeroService) {
  return ListeNumerosDeCle(FIndexServicePeriodeSecondaire, {ANumeroService});
}

TXiRelationDevoirService::TXiRelationDevoirService(TXiDevoir* ADevoirs, TXiService* AServices,
                                                   TXiPeriodeNotation* APeriodesNotation)
    : TXiRelationDevoirService_Base(ADevoirs, AServices, APeriodesNotation) {}

void TXiRelationDevoirService::InitialiserArticle(TypeRelationDevoirService& AArticle) {
  TXiRelationDevoirService_Base::InitialiserArticle(AArticle);
  if (FPeriodesNotation != nullptr)
    AArticle.NumeroPeriodeNotationPrincipale = FPeriodesNotation->NumeroPeriodePredefinie(pnTrimestre1);
}

TypeListeCardinal TXiRelationDevoirService::NumerosRelationsDeDevoir(uint32_t ANumeroDevoir) {
  return ListeNumerosDeCle(FIndexDevoirService, {ANumeroDevoir});
}

TypeListeCardinal TXiRelationDevoirService::NumerosRelationsDePeriodePrincipale(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriodePrincipale, {ANumeroPeriode});
}

TypeListeCardinal TXiRelationDevoirService::NumerosRelationsDePeriodeSecondaire(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriodeSecondaire, {ANumeroPeriode});
}

TypeListeCardinal TXiRelationDevoirService::NumerosServicesDeDevoir(uint32_t ANumeroDevoir) {
  const TypeListeCardinal relations = NumerosRelationsDeDevoir(ANumeroDevoir);
  TypeListeCardinal services;
  for (int32_t i = 0; i < relations.Count(); ++i)
    services.Ajouter(static_cast<const TypeRelationDevoirService*>(RecordDeNumero(relations.Element(i)))->NumeroService);
  return services;
}

uint32_t TXiRelationDevoirService::NumeroServiceDeDevoir(uint32_t ANumeroDevoir) {
  const TypeListeCardinal services = NumerosServicesDeDevoir(ANumeroDevoir);
  return services.Count() > 0 ? services.Element(0) : 0;
}
