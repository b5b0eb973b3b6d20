#include "services/internships/ImplServiceTrv_SujetDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSujetDeStage, IServiceSujetDeStage, DescriptionServiceSujetDeStage,
                         cMasqueClientsTrvEtVlm)

TXiSujetDeStage& TServiceSujetDeStage::Xi() const { return *BaseTrv().XiSujetDeStage(); }

void TServiceSujetDeStage::CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASujetDeStage);
}

void TServiceSujetDeStage::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSujetDeStage& ASujet) { ASujet.Libelle = ALibelle; });
}

void TServiceSujetDeStage::Supprimer(uint32_t ANumeroSujetDeStage) {
  const uint32_t sujet = ANumeroSujetDeStage;
  SuppressionEnCascade(Xi(), sujet, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    SupprimerLignes<IServiceOffreDeStage>(base.XiOffreDeStage()->NumerosOffresDeSujet(sujet));
    // Listed after the offers went: their deletion detaches internships,
    // which stay about the subject.
    SupprimerLignes<IServiceStage>(base.XiStage()->NumerosStagesDeSujet(sujet));
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SujetDeStage_Operations.inc"
