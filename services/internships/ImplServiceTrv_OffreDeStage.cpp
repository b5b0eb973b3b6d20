#include "services/internships/ImplServiceTrv_OffreDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceOffreDeStage, IServiceOffreDeStage, DescriptionServiceOffreDeStage,
                         cMasqueClientsTrvEtVlm)

TXiOffreDeStage& TServiceOffreDeStage::Xi() const { return *BaseTrv().XiOffreDeStage(); }

void TServiceOffreDeStage::CreerSurModele(TypeOffreDeStage& AOffreDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AOffreDeStage);
}

void TServiceOffreDeStage::Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroTypeDeStage,
                                 uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEntreprise()->VerifierArticleExiste(ANumeroEntreprise, false);
  base.XiTypeDeStage()->VerifierArticleExiste(ANumeroTypeDeStage, false);
  base.XiSujetDeStage()->VerifierArticleExiste(ANumeroSujetDeStage, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeOffreDeStage& AOffre) {
    AOffre.NumeroEntreprise = ANumeroEntreprise;
    AOffre.NumeroTypeDeStage = ANumeroTypeDeStage;
    AOffre.NumeroSujetDeStage = ANumeroSujetDeStage;
    AOffre.Nombre = 1;
  });
}

void TServiceOffreDeStage::ModifierSujetDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroSujetDeStage) {
  BaseTrv().XiSujetDeStage()->VerifierArticleExiste(ANumeroSujetDeStage, false);
  DansTransaction([&] {
    ModificationChampSansControle(Xi(), ANumeroOffreDeStage, &TypeOffreDeStage::NumeroSujetDeStage,
                                  ANumeroSujetDeStage);
    const TCardinalDynArray stages = BaseTrv().XiStage()->NumerosStagesDOffre(ANumeroOffreDeStage);
    if (stages.Length() != 0)
      Service<IServiceStage>()->ModifierSujetDeStageTableau(stages, ANumeroSujetDeStage, OOT_AnnulerSiErreur);
  });
}

void TServiceOffreDeStage::ModifierTypeDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroTypeDeStage) {
  BaseTrv().XiTypeDeStage()->VerifierArticleExiste(ANumeroTypeDeStage, false);
  ModificationChampSansControle(Xi(), ANumeroOffreDeStage, &TypeOffreDeStage::NumeroTypeDeStage,
                                ANumeroTypeDeStage);
}

void TServiceOffreDeStage::Supprimer(uint32_t ANumeroOffreDeStage) {
  const uint32_t offre = ANumeroOffreDeStage;
  SuppressionEnCascade(Xi(), offre, Controle::Existence, [&] {
    const TCardinalDynArray stages = BaseTrv().XiStage()->NumerosStagesDOffre(offre);
    if (stages.Length() == 0) return;
    const IPtr<IServiceStage> service = Service<IServiceStage>();
    for (const uint32_t stage : stages) service->ModifierOffreDeStage(stage, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_OffreDeStage_Operations.inc"
