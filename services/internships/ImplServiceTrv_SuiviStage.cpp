#include "services/internships/ImplServiceTrv_SuiviStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SuiviStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSuiviStage, IServiceSuiviStage, DescriptionServiceSuiviStage, cMasqueClientsTrvEtVlm)

TXiSuiviStage& TServiceSuiviStage::Xi() const { return *BaseTrv().XiSuiviStage(); }

void TServiceSuiviStage::CreerSurModele(TypeSuiviStage& ASuiviStage, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASuiviStage);
}

void TServiceSuiviStage::Creer(uint32_t ANumeroStage, uint32_t ANumeroObjetDossier, TDateTime ADate,
                               uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiStage()->VerifierArticleExiste(ANumeroStage, false);
  base.XiObjetDossier()->VerifierArticleExiste(ANumeroObjetDossier, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSuiviStage& ASuivi) {
    ASuivi.NumeroStage = ANumeroStage;
    ASuivi.NumeroObjetDossier = ANumeroObjetDossier;
    ASuivi.Date = ADate;
  });
}

void TServiceSuiviStage::ModifierObjetDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroObjetDossier) {
  BaseTrv().XiObjetDossier()->VerifierArticleExiste(ANumeroObjetDossier, false);
  ModificationChampSansControle(Xi(), ANumeroSuiviStage, &TypeSuiviStage::NumeroObjetDossier, ANumeroObjetDossier);
}

void TServiceSuiviStage::ModifierLieuDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroLieuDossier) {
  BaseTrv().XiLieuDossier()->VerifierArticleExiste(ANumeroLieuDossier, true);
  ModificationChampSansControle(Xi(), ANumeroSuiviStage, &TypeSuiviStage::NumeroLieuDossier, ANumeroLieuDossier);
}

void TServiceSuiviStage::ModifierLettreType(uint32_t ANumeroSuiviStage, uint32_t ANumeroLettreType) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationChampSansControle(Xi(), ANumeroSuiviStage, &TypeSuiviStage::NumeroLettreType, ANumeroLettreType);
}

void TServiceSuiviStage::ModifierSMSType(uint32_t ANumeroSuiviStage, uint32_t ANumeroSMSType) {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
  ModificationChampSansControle(Xi(), ANumeroSuiviStage, &TypeSuiviStage::NumeroSMSType, ANumeroSMSType);
}

void TServiceSuiviStage::ModifierMaitreDeStage(uint32_t ANumeroSuiviStage, uint32_t ANumeroMaitreDeStage) {
  BaseTrv().XiMaitreDeStage()->VerifierArticleExiste(ANumeroMaitreDeStage, true);
  ModificationChampSansControle(Xi(), ANumeroSuiviStage, &TypeSuiviStage::NumeroMaitreDeStage, ANumeroMaitreDeStage);
}

void TServiceSuiviStage::Supprimer(uint32_t ANumeroSuiviStage) {
  Suppression(Xi(), ANumeroSuiviStage, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SuiviStage_Operations.inc"
