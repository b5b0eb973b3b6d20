#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiRelationElevePilierDeCompetence_Base, TXiClientServeur<TypeRelationElevePilierDeCompetence>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence_Base, nullptr)

TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base(
    TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers,
    TXiPilierDeCompetence* APiliers, TXiService* AServices)
    : FEleves(AEleves),
      FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPaliers(APaliers),
      FPiliers(APiliers),
      FServices(AServices) {
  FIndexElevePilierPalierService =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroService"});
  FIndexPilierPalierEleve = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroEleve"});
  FIndexService = DeclarerIndex(false, {u"NumeroService"});
  FIndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
  FIndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiRelationElevePilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationElevePilierDeCompetence>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveauxDAcquisition, true);
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
  DeclarerReference(u"NumeroService", FServices, true);
}

uint32_t TXiRelationElevePilierDeCompetence_Base::NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroPilier,
                                                                 uint32_t ANumeroPalier, uint32_t ANumeroService) {
  return NumeroDeCle(FIndexElevePilierPalierService, {ANumeroEleve, ANumeroPilier, ANumeroPalier, ANumeroService});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence_Base::NumerosRelationsDElevePilierPalier(uint32_t ANumeroEleve,
                                                                                              uint32_t ANumeroPilier,
                                                                                              uint32_t ANumeroPalier) {
  return ListeNumerosDeCle(FIndexElevePilierPalierService, {ANumeroEleve, ANumeroPilier, ANumeroPalier});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence_Base::NumerosRelationsDePilier(uint32_t ANumeroPilier) {
  return ListeNumerosDeCle(FIndexPilierPalierEleve, {ANumeroPilier});
}

TypeEnsembleCardinal TXiRelationElevePilierDeCompetence_Base::NumerosElevesDePilier(uint32_t ANumeroPilier) {
  TypeEnsembleCardinal eleves;
  const TypeListeCardinal relations = NumerosRelationsDePilier(ANumeroPilier);
  for (int32_t i = 0; i < relations.Count(); ++i) eleves.Ajouter(RecordDe(*this, relations.Element(i)).NumeroEleve);
  return eleves;
}

TypeListeCardinal TXiRelationElevePilierDeCompetence_Base::NumerosRelationsLVEDElevePalier(uint32_t ANumeroEleve,
                                                                                           uint32_t ANumeroPalier) {
  return NumerosRelationsDElevePilierPalier(ANumeroEleve, FPiliers->GetPilierLVE(), ANumeroPalier);
}

TypeListeCardinal TXiRelationElevePilierDeCompetence_Base::NumerosServicesLVEDElevePalier(uint32_t ANumeroEleve,
                                                                                          uint32_t ANumeroPalier) {
  if (ANumeroEleve == 0) return TypeListeCardinal();
  return ServicesDeClasseDe(NumerosRelationsLVEDElevePalier(ANumeroEleve, ANumeroPalier));
}

TypeListeCardinal TXiRelationElevePilierDeCompetence_Base::ServicesDeClasseDe(const TypeListeCardinal& ARelations) {
  TypeListeCardinal services;
  for (int32_t i = 0; i < ARelations.Count(); ++i) {
    const uint32_t service = RecordDe(*this, ARelations.Element(i)).NumeroService;
    if (service == 0 || services.Contient(service)) continue;
    if (FServices->NumeroClasseDeService(service) != 0) services.Ajouter(service);
  }
  return services;
}

TXiRelationElevePilierDeCompetence::TXiRelationElevePilierDeCompetence(TXiEleve* AEleves,
                                                                       TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                                                       TXiPalier* APaliers,
                                                                       TXiPilierDeCompetence* APiliers,
                                                                       TXiService* AServices)
    : TXiRelationElevePilierDeCompetence_Base(AEleves, ANiveauxDAcquisition, APaliers, APiliers, AServices) {}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsDElevePilier(uint32_t ANumeroEleve,
                                                                                   uint32_t ANumeroPilier) {
  return ListeNumerosDeCle(FIndexElevePilierPalierService, {ANumeroEleve, ANumeroPilier});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexElevePilierPalierService, {ANumeroEleve});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsDePalier(uint32_t ANumeroPalier) {
  return ListeNumerosDeCle(FIndexPalier, {ANumeroPalier});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsDeService(uint32_t ANumeroService) {
  return ListeNumerosDeCle(FIndexService, {ANumeroService});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveauDAcquisition, {ANumeroNiveau});
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosPiliersDEleve(uint32_t ANumeroEleve) {
  TypeListeCardinal piliers;
  const TypeListeCardinal relations = NumerosRelationsDEleve(ANumeroEleve);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t pilier = RecordDe(*this, relations.Element(i)).NumeroPilierDeCompetence;
    if (!piliers.Contient(pilier)) piliers.Ajouter(pilier);
  }
  return piliers;
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsDElevePalier(uint32_t ANumeroEleve,
                                                                                   uint32_t ANumeroPalier) {
  TypeListeCardinal relations;
  if (ANumeroEleve == 0 || ANumeroPalier == 0) return relations;
  const TypeListeCardinal piliers = NumerosPiliersDEleve(ANumeroEleve);
  for (int32_t i = 0; i < piliers.Count(); ++i)
    AjouterNumerosDeCle(FIndexPilierPalierEleve, {piliers.Element(i), ANumeroPalier, ANumeroEleve}, relations);
  return relations;
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosRelationsLVEDEleve(uint32_t ANumeroEleve) {
  return NumerosRelationsDElevePilier(ANumeroEleve, FPiliers->GetPilierLVE());
}

TypeListeCardinal TXiRelationElevePilierDeCompetence::NumerosServicesLVEDEleve(uint32_t ANumeroEleve) {
  if (ANumeroEleve == 0) return TypeListeCardinal();
  return ServicesDeClasseDe(NumerosRelationsLVEDEleve(ANumeroEleve));
}

bool TXiRelationElevePilierDeCompetence::EstRenseignee(uint32_t ANumero) {
  const TypeRelationElevePilierDeCompetence* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr && (relation->NumeroNiveauDAcquisition != 0 || !relation->Observation.empty());
}

uint32_t TXiRelationElevePilierDeCompetence::NumeroNiveauDAcquisitionDeRelation(uint32_t ANumero) {
  const TypeRelationElevePilierDeCompetence* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroNiveauDAcquisition : 0;
}
