#include "storage/marks/TraitementRelationElevePilierDeCompetence.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "shell/OptionsProduits.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraitementsExternesBase.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

namespace {

TBaseXiTrv* TraitementRelationElevePilierBase(TNetBase* ANetBase) {
  return ANetBase != nullptr ? dynamic_cast<TBaseXiTrv*>(ANetBase->GetBaseXi()) : nullptr;
}

// The pupils' pillar service, nil when the base offers none.
IPtr<IServiceRelationElevePilierDeCompetence> TraitementRelationElevePilierService(TBaseXiTrv* ABase) {
  IPtr<IServiceRelationElevePilierDeCompetence> service;
  try {
    ServiceTrv_RelationElevePilierDeCompetence::ServiceRelationElevePilierDeCompetence(ABase->Services(), service);
  } catch (const Exception&) {
    service.reset();
  }
  return service;
}

}  // namespace

void TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(const TypeVersion& AVersionLue,
                                                                             TNetBase* ANetBase) {
  if (ANetBase == nullptr) return;
  const bool conversion = ANetBase->EstOperationEnCours(onb_ConversionDonnees);
  if (conversion ||
      Type_ProduitMorvaneKelsa::VersionInferieure(AVersionLue, Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 6})))
    VerifierExistenceDesRelationsDesElevesDesClasses(ANetBase);
  // Only once the relations with their services exist may those without go.
  if (conversion ||
      Type_ProduitMorvaneKelsa::VersionInferieure(AVersionLue, Type_ProduitMorvaneKelsa::CreerVersion({12})))
    VerifierExistenceDuServicePourLePilierLVE(ANetBase);
}

void TTraitementRelationElevePilierDeCompetence::VerifierExistenceDesRelationsDesElevesDesClasses(TNetBase* ANetBase) {
  TBaseXiTrv* base = TraitementRelationElevePilierBase(ANetBase);
  if (base == nullptr || base->XiClasse() == nullptr || base->XiPilierDeCompetence() == nullptr ||
      base->XiRelationClassePilierDeCompetence() == nullptr ||
      base->XiRelationElevePilierDeCompetence() == nullptr || base->RequetesEleve() == nullptr ||
      base->RequetesServiceNotation() == nullptr)
    return;
  const IPtr<IServiceRelationElevePilierDeCompetence> service = TraitementRelationElevePilierService(base);
  if (!service) return;
  TXiClasse* classes = base->XiClasse();
  TXiRelationClassePilierDeCompetence* classesPiliers = base->XiRelationClassePilierDeCompetence();
  TXiRelationElevePilierDeCompetence* elevesPiliers = base->XiRelationElevePilierDeCompetence();
  const uint32_t pilierLVE = base->XiPilierDeCompetence()->GetPilierLVE();
  for (uint32_t classe = 1; classe <= classes->PlusGrandNumero(); ++classe) {
    if (!classes->ArticleExiste(classe)) continue;
    TypeEnsembleCardinal eleves;
    base->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(classe, eleves);
    if (eleves.Count() == 0) continue;
    const TypeListeCardinal relations = classesPiliers->NumerosRelationsDeClasse(classe);
    for (int32_t i = 0; i < relations.Count(); ++i) {
      TypeRelationClassePilierDeCompetence relation{};
      if (!classesPiliers->TryLireArticle(relations.Element(i), relation)) continue;
      const uint32_t pilier = relation.NumeroPilierDeCompetence;
      for (int32_t j = 0; j < eleves.Count(); ++j) {
        const uint32_t eleve = eleves.Element(j);
        // The modern languages are assessed per marking service.
        TypeListeCardinal services;
        if (pilier != 0 && pilier == pilierLVE)
          base->RequetesServiceNotation()->ServicesMatiereDEleve(eleve, services);
        else
          services.Ajouter(0);
        for (int32_t k = 0; k < services.Count(); ++k) {
          const uint32_t numeroService = services.Element(k);
          if (elevesPiliers->NumeroRelation(eleve, pilier, relation.NumeroPalier, numeroService) != 0) continue;
          try {
            uint32_t cree = 0;
            service->Creer(eleve, pilier, relation.NumeroPalier, numeroService, cree);
          } catch (const Exception&) {
            // This relation stays missing; the others are still created.
          }
        }
      }
    }
  }
}

uint32_t TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(TNetBase* ANetBase) {
  TBaseXiTrv* base = TraitementRelationElevePilierBase(ANetBase);
  if (base == nullptr || base->XiPilierDeCompetence() == nullptr ||
      base->XiRelationElevePilierDeCompetence() == nullptr)
    return 0;
  TXiRelationElevePilierDeCompetence* elevesPiliers = base->XiRelationElevePilierDeCompetence();
  std::vector<uint32_t> sansService;
  const uint32_t pilierLVE = base->XiPilierDeCompetence()->GetPilierLVE();
  if (pilierLVE != 0) {
    const TypeListeCardinal relations = elevesPiliers->NumerosRelationsDePilier(pilierLVE);
    for (int32_t i = 0; i < relations.Count(); ++i) {
      TypeRelationElevePilierDeCompetence relation{};
      if (elevesPiliers->TryLireArticle(relations.Element(i), relation) && relation.NumeroService == 0)
        sansService.push_back(relations.Element(i));
    }
  }
  if (!sansService.empty()) {
    try {
      const IPtr<IServiceRelationElevePilierDeCompetence> service = TraitementRelationElevePilierService(base);
      if (service) service->SupprimerTableau(sansService, OOT_ContinuerSiErreur);
    } catch (const Exception&) {
      // The relations stay; the load goes on.
    }
  }
  const uint32_t nombre = static_cast<uint32_t>(sansService.size());
  if (GOptionsApplication.debug)
    TraitementsExternesBase::AfficherMessage(
        Chaine(), Format(LoadResString(rsStockageRelationsPilierLVESansServiceSupprimees), {nombre}));
  return nombre;
}
