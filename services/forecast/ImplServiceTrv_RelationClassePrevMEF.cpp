#include "services/forecast/ImplServiceTrv_RelationClassePrevMEF.h"

#include "base/BaseXiTrv.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClassePrevMEF, IServiceRelationClassePrevMEF,
                         DescriptionServiceRelationClassePrevMEF, cMasqueClientsTrvEtVlm)

namespace {

// The headcount that asks the forecast service to recompute each service's
// own from the forecast data (-101 as the protocol's Cardinal).
constexpr uint32_t cEffectifARecalculer = static_cast<uint32_t>(-101);

}  // namespace

TXiRelationClassePrevMEF& TServiceRelationClassePrevMEF::Xi() const { return *BaseTrv().XiRelationClassePrevMEF(); }

TCardinalDynArray TServiceRelationClassePrevMEF::ServicesAvecCoursDeClassePrev(uint32_t ANumeroClassePrev) const {
  TBaseXiTrv& base = BaseTrv();
  const TypeListeCardinal services = base.XiServicePrevisionnel()->NumerosServicesDeClassePrev(ANumeroClassePrev);
  TypeEnsembleCardinal avecCours;
  for (int32_t i = 0; i < services.Count(); ++i)
    if (base.RequetesPrevisionnels()->CoursPrevisionnelDuService(services.Element(i)) != 0)
      avecCours.Ajouter(services.Element(i));
  return avecCours.VersTableau();
}

void TServiceRelationClassePrevMEF::CreerSurModele(TypeRelationClassePrevMEF& ARelationClassePrevMEF,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationClassePrevMEF);
}

void TServiceRelationClassePrevMEF::Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif,
                                          uint32_t& ANumeroCree) {
  DansTransaction([&] {
    ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationClassePrevMEF& ARelation) {
      ARelation.NumeroClassePrev = ANumeroClassePrev;
      ARelation.NumeroMEF = ANumeroMEF;
      ARelation.Effectif = AEffectif;
    });
    Service<IServiceServicePrevisionnel>()->CreerDeMEFPourClassePrev(ANumeroMEF, ANumeroClassePrev);
  });
}

void TServiceRelationClassePrevMEF::ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF, uint32_t AEffectif) {
  TBaseXiTrv& base = BaseTrv();
  TypeRelationClassePrevMEF record;
  Xi().LireArticle(ANumeroRelationClassePrevMEF, record);
  const uint32_t classe = record.NumeroClassePrev;
  record.Effectif = AEffectif;
  DansTransaction([&] {
    const TCardinalDynArray avecCours = ServicesAvecCoursDeClassePrev(classe);
    // The parent services that carried the class's whole headcount follow
    // it; those tied to courses recompute theirs instead.
    TypeEnsembleCardinal aTotal;
    base.RequetesPrevisionnels()->ServicesPeresAEffectifDeClassePrev(classe, aTotal);
    for (const uint32_t service : avecCours) aTotal.Enlever(service);
    Ecriture(Xi(), ANumeroRelationClassePrevMEF, record);
    const IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
    services->ModifierEffectifTableau(avecCours, cEffectifARecalculer, OOT_AnnulerSiErreur);
    services->ModifierEffectifTableau(aTotal.VersTableau(), Xi().EffectifDeClassePrev(classe), OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceRelationClassePrevMEF::ModifierEffectifTableau(
    TOpenArray<uint32_t> ATableauRelationsClassePrevMEF, uint32_t AEffectif, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelationsClassePrevMEF,
                          AOption, [&](uint32_t ANumero) { ModifierEffectif(ANumero, AEffectif); });
}

void TServiceRelationClassePrevMEF::Supprimer(uint32_t ANumeroRelationClassePrevMEF) {
  TBaseXiTrv& base = BaseTrv();
  TXiServicePrevisionnel& servicesPrev = *base.XiServicePrevisionnel();
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.XiRelationServicePrevisionnelMatiereMEF();
  TypeRelationClassePrevMEF record;
  Xi().LireArticle(ANumeroRelationClassePrevMEF, record);
  DansTransaction([&] {
    const TCardinalDynArray avecCours = ServicesAvecCoursDeClassePrev(record.NumeroClassePrev);
    const IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
    const TypeListeCardinal racines = servicesPrev.NumerosServicesDeClassePrevParMatiere(record.NumeroClassePrev, true);
    for (int32_t i = 0; i < racines.Count(); ++i) {
      const uint32_t service = racines.Element(i);
      // The service's links to the deleted module's subjects go; the
      // service itself goes unless another module's subject keeps it.
      TypeEnsembleCardinal liensDuModule;
      bool autreModule = false;
      const TypeListeCardinal relations = liens.NumerosRelationsMatiereMEFDeService(service);
      for (int32_t r = 0; r < relations.Count(); ++r) {
        TypeRelationMatiereMEF relation;
        base.XiRelationMatiereMEF()->LireArticle(relations.Element(r), relation);
        if (relation.NumeroMEF != record.NumeroMEF) {
          autreModule = true;
        } else if (const uint32_t lien = liens.NumeroRelation(service, relations.Element(r)); lien != 0) {
          liensDuModule.Ajouter(lien);
        }
      }
      Service<IServiceRelationServicePrevisionnelMatiereMEF>()->SupprimerTableau(liensDuModule.VersTableau(),
                                                                                 OOT_AnnulerSiErreur);
      if (!autreModule) services->Supprimer(service);
    }
    Suppression(Xi(), ANumeroRelationClassePrevMEF, Controle::Aucun);
    TypeEnsembleCardinal restants;
    for (const uint32_t service : avecCours)
      if (servicesPrev.ArticleExiste(service)) restants.Ajouter(service);
    services->ModifierEffectifTableau(restants.VersTableau(), cEffectifARecalculer, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF_Operations.inc"
