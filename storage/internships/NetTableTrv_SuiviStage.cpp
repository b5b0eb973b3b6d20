#include "storage/internships/NetTableTrv_SuiviStage.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/internships/TableTrv_Stage.h"

MK_COPIES_STOCKEES(TypeNetSuiviStage, TypeSuiviStage);

namespace {

// What every format reads alike: ident, date and the references other than
// the letter template.
void NetTableTrvSuiviStageCommun(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentStage, uint32_t AIdentObjet,
                                 TDateTime ADate, uint32_t AIdentLieu, uint32_t AIdentSMSType, uint32_t AIdentMaitre,
                                 TypeSuiviStage& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* xi = ANetXi->GetXi();
  AArticle.Ident = AIdent;
  AArticle.Date = ADate;
  AArticle.NumeroStage = IdentVersNumero(base->XiStage(), AIdentStage, true, 0, false, AErreur, xi);
  AArticle.NumeroObjetDossier = IdentVersNumero(base->XiObjetDossier(), AIdentObjet, true, 0, false, AErreur, xi);
  AArticle.NumeroLieuDossier = IdentVersNumero(base->XiLieuDossier(), AIdentLieu, false, 0, false, AErreur, xi);
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AIdentSMSType, false, 0, false, AErreur, xi);
  AArticle.NumeroMaitreDeStage = IdentVersNumero(base->XiMaitreDeStage(), AIdentMaitre, false, 0, false, AErreur, xi);
}

uint32_t NetTableTrvSuiviStageLettre(TNetXiTrv* ANetXi, uint32_t AIdentLettreType, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiLettreType(), AIdentLettreType, false, 0,
                         false, AErreur, ANetXi->GetXi());
}

// The grades product's records below 12.
template <class TNet>
void NetTableTrvSuiviStageVLM(TNetXiTrv* ANetXi, const TNet& ANet, TypeSuiviStage& AArticle, IPtr<IResultat>& AErreur) {
  NetTableTrvSuiviStageCommun(ANetXi, ANet.Ident, ANet.IdentStage, ANet.IdentObjetDossier, ANet.Date,
                              ANet.IdentLieuDossier, ANet.IdentSMSType, ANet.IdentMaitreDeStage, AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi), ANet.IdentCommentaire,
                                     AArticle.Commentaire, ANetXi->GetXi());
  if (ANet.IdentLettreType == NetTableTrv_SuiviStage::cLettreLibre) {
    // The old free letter is no template: the entry says what was sent.
    AArticle.NumeroLettreType = 0;
    AArticle.Commentaire = LoadResString(rsStockageVlmSuiviStageCourrierLibreEnvoye);
  } else {
    AArticle.NumeroLettreType = NetTableTrvSuiviStageLettre(ANetXi, ANet.IdentLettreType, AErreur);
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TNetSuiviStage, TNetXiTrv, nullptr)

void TNetSuiviStage::ConvertirDepuisNet(const TypeNetSuiviStage& ANet, TypeSuiviStage& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvSuiviStageCommun(this, ANet.Ident, ANet.IdentStage, ANet.IdentObjetDossier, ANet.Date,
                              ANet.IdentLieuDossier, ANet.IdentSMSType, ANet.IdentMaitreDeStage, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroLettreType = ANet.IdentLettreType == NetTableTrv_SuiviStage::cLettreLibre
                                  ? NetTableTrv_SuiviStage::cLettreLibre
                                  : NetTableTrvSuiviStageLettre(this, ANet.IdentLettreType, AErreur);
}

void TNetSuiviStage::ConvertirVersNet(const TypeSuiviStage& AArticle, TypeNetSuiviStage& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* xi = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStage = NumeroVersIdent(base->XiStage(), AArticle.NumeroStage, true, 0, false, AErreur, xi);
  ANet.IdentObjetDossier =
      NumeroVersIdent(base->XiObjetDossier(), AArticle.NumeroObjetDossier, true, 0, false, AErreur, xi);
  ANet.IdentLieuDossier =
      NumeroVersIdent(base->XiLieuDossier(), AArticle.NumeroLieuDossier, false, 0, false, AErreur, xi);
  ANet.IdentLettreType =
      AArticle.NumeroLettreType == NetTableTrv_SuiviStage::cLettreLibre
          ? NetTableTrv_SuiviStage::cLettreLibre
          : NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, xi);
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, xi);
  ANet.IdentMaitreDeStage =
      NumeroVersIdent(base->XiMaitreDeStage(), AArticle.NumeroMaitreDeStage, false, 0, false, AErreur, xi);
}

MK_DEFINIR_CLASSE(TNetSuiviStageVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetSuiviStageVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetSuiviStageVLMAvant12_0_0& ANet,
                                                      TypeSuiviStage& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvSuiviStageVLM(this, ANet, AArticle, AErreur);
}

MK_DEFINIR_CLASSE(TNetSuiviStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSuiviStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSuiviStageVLMAvant11_0_0& ANet,
                                                      TypeSuiviStage& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvSuiviStageVLM(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurSuiviStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSuiviStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSuiviStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetSuiviStageVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiSuiviStage::StaticClass(), u"SUIVISTAGE", u".SVS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
