#include "services/internships/ImplServiceTrv_SujetDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/teaching/TableTrv_OffreDeStage.h"
#include "tables/teaching/TableTrv_Stage.h"
#include "tables/teaching/TableTrv_SujetDeStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSujetDeStage, IServiceSujetDeStage, DescriptionServiceSujetDeStage,
                         cMasqueClientsTrvEtVlm)

TXiSujetDeStage& TServiceSujetDeStage::Xi() const { return *BaseTrv().XiSujetDeStage(); }

void TServiceSujetDeStage::CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASujetDeStage);
}

void TServiceSujetDeStage::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSujetDeStage& ASujet) { ASujet.Libelle = ALibelle; });
}

void TServiceSujetDeStage::ModifierLibelle(uint32_t ANumeroSujetDeStage, const Chaine& ALibelle) {
  ModificationChampSansControle(Xi(), ANumeroSujetDeStage, &TypeSujetDeStage::Libelle, ALibelle);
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

IPtr<IResultat> TServiceSujetDeStage::SupprimerTableau(TOpenArray<uint32_t> ATableauSujetsDeStage,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauSujetsDeStage, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
