#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"

#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CLASSE(TXiRelationServicePrevisionnelMatiereMEF_Base,
                  TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base, nullptr)

TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiServicePrevisionnel* AServices)
    : FRelationsMatiereMEF(ARelationsMatiereMEF), FServices(AServices) {
  FIndexServiceRelation = DeclarerIndex(true, {u"NumeroServicePrev", u"NumeroRelationMatiereMEF"});
  FIndexRelationService = DeclarerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroServicePrev"});
}

void TXiRelationServicePrevisionnelMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroRelationMatiereMEF", FRelationsMatiereMEF, false);
  DeclarerReference(u"NumeroServicePrev", FServices, false);
}

namespace {

// The service's whole-class, reduced and split durations equal the
// establishment's durations of the relation, within the duration tolerance.
bool DureesEgales(const TypeServicePrevisionnel& AService, const TypeRelationMatiereMEF& ARelation) {
  return TypeDuree::EstEgale(AService.DureeClasse, ARelation.DureeClasseEtablissement) &&
         TypeDuree::EstEgale(AService.DureeReduite, ARelation.DureeReduiteEtablissement) &&
         TypeDuree::EstEgale(AService.DureeDedoublee, ARelation.DureeDedoubleeEtablissement);
}

}  // namespace

TypeListeCardinal TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosRelationsDeService(
    uint32_t ANumeroServicePrev) {
  return ListeNumerosDeCle(FIndexServiceRelation, {ANumeroServicePrev});
}

TypeListeCardinal TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosRelationsMatiereMEFDeService(
    uint32_t ANumeroServicePrev) {
  const TypeListeCardinal liens = NumerosRelationsDeService(ANumeroServicePrev);
  TypeListeCardinal relations;
  for (int32_t i = 0; i < liens.Count(); ++i)
    relations.Ajouter(RecordDe(*this, liens.Element(i)).NumeroRelationMatiereMEF);
  return relations;
}

TypeListeCardinal TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosServicesDeRelationMatiereMEF(
    uint32_t ANumeroRelationMatiereMEF) {
  const TypeListeCardinal liens = ListeNumerosDeCle(FIndexRelationService, {ANumeroRelationMatiereMEF});
  TypeListeCardinal services;
  for (int32_t i = 0; i < liens.Count(); ++i) services.Ajouter(RecordDe(*this, liens.Element(i)).NumeroServicePrev);
  return services;
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF_Base::NumeroRelation(uint32_t ANumeroServicePrev,
                                                                       uint32_t ANumeroRelationMatiereMEF) {
  return NumeroDeCle(FIndexServiceRelation, {ANumeroServicePrev, ANumeroRelationMatiereMEF});
}

TypeEnsembleCardinal TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosMEFDeService(uint32_t ANumeroServicePrev) {
  const TypeListeCardinal relations = NumerosRelationsMatiereMEFDeService(ANumeroServicePrev);
  TypeEnsembleCardinal mefs;
  for (int32_t i = 0; i < relations.Count(); ++i) {
    TypeRelationMatiereMEF relation;
    FRelationsMatiereMEF->LireArticle(relations.Element(i), relation);
    mefs.Ajouter(relation.NumeroMEF);
  }
  return mefs;
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::EstServiceRacine(uint32_t ANumeroServicePrev) {
  return FServices->EstServiceRacine(ANumeroServicePrev);
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::EstDureesConformes(uint32_t ANumeroRelationMatiereMEF,
                                                                       uint32_t ANumeroServicePrev) {
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelationMatiereMEF);
  const TypeServicePrevisionnel* service = RecordSiExiste(*FServices, ANumeroServicePrev);
  return relation != nullptr && service != nullptr && DureesEgales(*service, *relation);
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::EstServiceConformeARelation(uint32_t ANumeroServicePrev,
                                                                                uint32_t ANumeroRelationMatiereMEF) {
  const TypeServicePrevisionnel* service = RecordSiExiste(*FServices, ANumeroServicePrev);
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelationMatiereMEF);
  if (service == nullptr || relation == nullptr) return false;
  if (!service->EstPere || service->EstRegroupement) return false;
  return service->NumeroMatiere == relation->NumeroMatiere && service->NumeroDiscipline == relation->NumeroDiscipline &&
         service->NumeroPonderation == relation->NumeroPonderation && DureesEgales(*service, *relation);
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::EstServiceCorrespondantARelation(
    uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF) {
  const TypeServicePrevisionnel* service = RecordSiExiste(*FServices, ANumeroServicePrev);
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelationMatiereMEF);
  if (service == nullptr || relation == nullptr) return false;
  if (!FServices->EstServiceRacine(ANumeroServicePrev)) return false;
  return service->NumeroMatiere == relation->NumeroMatiere &&
         service->ModaliteDElection == relation->ModaliteDElection &&
         service->NumeroPonderation == relation->NumeroPonderation &&
         service->NumeroDiscipline == relation->NumeroDiscipline && DureesEgales(*service, *relation);
}

TypeListeCardinal TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosServicesConformesDeRelation(
    uint32_t ANumeroRelationMatiereMEF) {
  const TypeListeCardinal services = NumerosServicesDeRelationMatiereMEF(ANumeroRelationMatiereMEF);
  TypeListeCardinal conformes;
  for (int32_t i = 0; i < services.Count(); ++i)
    if (EstServiceConformeARelation(services.Element(i), ANumeroRelationMatiereMEF))
      conformes.Ajouter(services.Element(i));
  return conformes;
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF_Base::NumeroServiceCorrespondant(
    uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF) {
  const TypeListeCardinal services = FServices->NumerosServicesDeClassePrev(ANumeroClassePrev);
  TypeEnsembleCardinal candidats;
  for (int32_t i = 0; i < services.Count(); ++i)
    if (EstServiceCorrespondantARelation(services.Element(i), ANumeroRelationMatiereMEF))
      candidats.Ajouter(services.Element(i));
  if (candidats.Count() == 0) return 0;
  // A service already linked to the relation keeps it.
  for (int32_t i = 0; i < candidats.Count(); ++i)
    if (NumeroRelation(candidats.Element(i), ANumeroRelationMatiereMEF) != 0) return candidats.Element(i);
  // Otherwise the first service that does not yet implement the relation's
  // MEF through another relation.
  const uint32_t mef = static_cast<const TypeRelationMatiereMEF*>(
                           FRelationsMatiereMEF->RecordDeNumero(ANumeroRelationMatiereMEF))->NumeroMEF;
  for (int32_t i = 0; i < candidats.Count(); ++i)
    if (!NumerosMEFDeService(candidats.Element(i)).Contient(mef)) return candidats.Element(i);
  return 0;
}

TXiRelationServicePrevisionnelMatiereMEF::TXiRelationServicePrevisionnelMatiereMEF(
    TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiServicePrevisionnel* AServices)
    : TXiRelationServicePrevisionnelMatiereMEF_Base(ARelationsMatiereMEF, AServices) {}
