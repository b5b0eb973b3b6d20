#include "services/marks/ImplServiceTrv_RelationPalierPilierDeCompetence.h"

#include <limits>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "storage/marks/ImportateurCompetences.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationPalierPilierDeCompetence, IServiceRelationPalierPilierDeCompetence,
                         DescriptionServiceRelationPalierPilierDeCompetence, cMasqueClientsTrvEtVlm)

namespace {
// The importer's mode that reads a pillar down to its sub-items.
constexpr int32_t cProfondeurSousItems = 3;
}  // namespace

TXiRelationPalierPilierDeCompetence& TServiceRelationPalierPilierDeCompetence::Xi() const {
  return *BaseTrv().XiRelationPalierPilierDeCompetence();
}

void TServiceRelationPalierPilierDeCompetence::Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence,
                                                     bool ALectureSeule, bool AAvecSousItems,
                                                     bool AAvecValidationDomaine, const Chaine& AReferenceBO,
                                                     bool ADepuisXML, const Chaine& AIdLPC, const Chaine& ACodeNOTANET,
                                                     int32_t AOrdreDansPalier, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationPalierPilierDeCompetence& ARelation) {
    ARelation.NumeroPalier = ANumeroPalier;
    ARelation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    ARelation.LectureSeule = ALectureSeule;
    ARelation.AvecSousItems = AAvecSousItems;
    ARelation.ReferenceBO = AReferenceBO;
    ARelation.AvecValidationDomaine = AAvecValidationDomaine;
    ARelation.DepuisXML = ADepuisXML;
    ARelation.OrdreDansPalier = AOrdreDansPalier;
    ARelation.IdLPC = AIdLPC;
    ARelation.CodeNOTANET = ACodeNOTANET;
  });
}

void TServiceRelationPalierPilierDeCompetence::ModifierAvecSousItems(uint32_t ANumeroRelationPalierPilierDeCompetence,
                                                                     bool AAvecSousItems) {
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroRelationPalierPilierDeCompetence, Controle::Modifiable);
    TypeRelationPalierPilierDeCompetence relation;
    Xi().LireArticle(ANumeroRelationPalierPilierDeCompetence, relation);
    relation.AvecSousItems = AAvecSousItems;
    if (!AAvecSousItems) {
      const TCardinalDynArray sousItems =
          BaseTrv().XiSousItem()->NumerosSousItemsDePilier(relation.NumeroPilierDeCompetence, relation.NumeroPalier);
      IPtr<IServiceSousItem> service = Service<IServiceSousItem>();
      for (const uint32_t sousItem : sousItems) service->Supprimer(sousItem);
    }
    Ecriture(Xi(), ANumeroRelationPalierPilierDeCompetence, relation);
  });
}

void TServiceRelationPalierPilierDeCompetence::ModifierAvecValidationDomaine(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool AAvecValidationDomaine) {
  ModificationChamp(Xi(), ANumeroRelationPalierPilierDeCompetence,
                    &TypeRelationPalierPilierDeCompetence::AvecValidationDomaine, Boolean(AAvecValidationDomaine));
}

void TServiceRelationPalierPilierDeCompetence::EchangerOrdreDansPalier(uint32_t ANumeroRelationA,
                                                                       uint32_t ANumeroRelationB) {
  DansTransaction([&] {
    EchangeDOrdresChamp(Xi(), ANumeroRelationA, ANumeroRelationB,
                        &TypeRelationPalierPilierDeCompetence::OrdreDansPalier, std::numeric_limits<int32_t>::min());
  });
}

void TServiceRelationPalierPilierDeCompetence::RechargerSousItemsDepuisXML() {
  TBaseXiTrv& base = BaseTrv();
  TXiPilierDeCompetence& piliers = *base.XiPilierDeCompetence();
  TypePilierDeCompetence pilier;
  piliers.LireArticle(piliers.GetPilierINFCOM(), pilier);
  TImportateurCompetenceFactrory::GetImportateurCompetence(&base, false, true)
      ->ImporterPilier(pilier.Code, cProfondeurSousItems);
}

void TServiceRelationPalierPilierDeCompetence::Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) {
  SuppressionEnCascade(Xi(), ANumeroRelationPalierPilierDeCompetence, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    TypeRelationPalierPilierDeCompetence relation;
    Xi().LireArticle(ANumeroRelationPalierPilierDeCompetence, relation);
    const TDynArray<uint32_t> classes =
        base.XiRelationClassePilierDeCompetence()
            ->NumerosRelationsDePilierEtPalier(relation.NumeroPilierDeCompetence, relation.NumeroPalier)
            .VersTableau();
    // A class link that cannot go stays; its failure is not the link's.
    Service<IServiceRelationClassePilierDeCompetence>()->SupprimerTableau(classes, OOT_ContinuerSiErreur);
    const TCardinalDynArray elements =
        base.XiElementPilierDeCompetence()->NumerosElements(relation.NumeroPilierDeCompetence, relation.NumeroPalier);
    Service<IServiceElementPilierDeCompetence>()->SupprimerTableau(elements, OOT_AnnulerSiErreur);
  });
}

void TServiceRelationPalierPilierDeCompetence::Modifier(
    uint32_t ANumeroRelationPalierPilierDeCompetence,
    TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) {
  TypeRelationPalierPilierDeCompetence copie = ARelationPalierPilierDeCompetence;
  RemplacementSurModele(Xi(), ANumeroRelationPalierPilierDeCompetence, copie);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence_Operations.inc"
