#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

#include "tables/common/CleIndex.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiRelationPeriodeNotationService_Base, TXiClientServeur<TypeRelationPeriodeNotationService>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationPeriodeNotationService, TXiRelationPeriodeNotationService_Base, nullptr)

TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodesNotation,
                                                                               TXiService* AServices)
    : FPeriodesNotation(APeriodesNotation), FServices(AServices) {
  FIndexPeriodeService = DeclarerIndex(true, {u"NumeroPeriodeNotation", u"NumeroService"});
  FIndexServicePeriode = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationService_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPeriodeNotationService>::DeclarerReferences();
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, true);
  DeclarerReference(u"NumeroService", FServices, false);
}

uint32_t TXiRelationPeriodeNotationService_Base::NumeroRelation(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  return NumeroDeCle(FIndexPeriodeService, {ANumeroPeriode, ANumeroService});
}

TypeListeCardinal TXiRelationPeriodeNotationService_Base::NumerosRelationsDeService(uint32_t ANumeroService) {
  return ListeNumerosDeCle(FIndexServicePeriode, {ANumeroService});
}

TXiRelationPeriodeNotationService::TXiRelationPeriodeNotationService(TXiPeriodeNotation* APeriodesNotation,
                                                                     TXiService* AServices)
    : TXiRelationPeriodeNotationService_Base(APeriodesNotation, AServices) {}

void TXiRelationPeriodeNotationService::InitialiserArticle(TypeRelationPeriodeNotationService& AArticle) {
  TXiRelationPeriodeNotationService_Base::InitialiserArticle(AArticle);
  AArticle.PeriodeActive = true;
  AArticle.AvecBonus = false;
  AArticle.CoefficientService = cNoteCoefficientNeutre;
  AArticle.CoefficientNoteHaute = cNoteCoefficientNeutre;
  AArticle.CoefficientNoteBasse = cNoteCoefficientNeutre;
  AArticle.Arrondi = Type_Arrondi::TypeArrondi::PasDArrondi;
  AArticle.ArrondiMoyClasseGroupe = Type_Arrondi::TypeArrondi::PasDArrondi;
}

uint32_t TXiRelationPeriodeNotationService::NumeroRelationEffective(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  // A group taught inside a class is averaged with the whole group: the
  // options of the group-only service apply.
  if (FServices != nullptr && FServices->EstServiceDeGroupeDeClasse(ANumeroService))
    return NumeroRelation(ANumeroPeriode, FServices->NumeroServiceDeGroupeSeul(ANumeroService));
  return NumeroRelation(ANumeroPeriode, ANumeroService);
}

TypeListeCardinal TXiRelationPeriodeNotationService::NumerosRelationsDePeriode(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriodeService, {ANumeroPeriode});
}

TypeListeCardinal TXiRelationPeriodeNotationService::NumerosPeriodesDeService(uint32_t ANumeroService) {
  const TypeListeCardinal relations = NumerosRelationsDeService(ANumeroService);
  TypeListeCardinal periodes;
  for (int32_t i = 0; i < relations.Count(); ++i)
    periodes.Ajouter(
        static_cast<const TypeRelationPeriodeNotationService*>(RecordDeNumero(relations.Element(i)))->NumeroPeriodeNotation);
  return periodes;
}

int32_t TXiRelationPeriodeNotationService::NombreECTS(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  if (ANumeroPeriode == 0) return 0;
  const uint32_t relation = NumeroRelationEffective(ANumeroPeriode, ANumeroService);
  return relation != 0 ? static_cast<const TypeRelationPeriodeNotationService*>(RecordDeNumero(relation))->NombreECTS
                       : 0;
}

double TXiRelationPeriodeNotationService::NombreECTSEnReel(int32_t ANombreECTS) { return ANombreECTS / 1000.0; }
