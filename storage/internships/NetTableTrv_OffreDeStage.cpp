#include "storage/internships/NetTableTrv_OffreDeStage.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_COPIES_STOCKEES(TypeNetOffreDeStage, TypeOffreDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetOffreDeStageVLMAvant12_0_0, TypeOffreDeStage);

namespace {

// The three references every format holds, all required.
void NetTableTrvOffreDeStageReferences(TNetXiTrv* ANetXi, uint32_t AIdentEntreprise, uint32_t AIdentType,
                                       uint32_t AIdentSujet, TypeOffreDeStage& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* xi = ANetXi->GetXi();
  AArticle.NumeroEntreprise = IdentVersNumero(base->XiEntreprise(), AIdentEntreprise, true, 0, false, AErreur, xi);
  AArticle.NumeroTypeDeStage = IdentVersNumero(base->XiTypeDeStage(), AIdentType, true, 0, false, AErreur, xi);
  AArticle.NumeroSujetDeStage = IdentVersNumero(base->XiSujetDeStage(), AIdentSujet, true, 0, false, AErreur, xi);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetOffreDeStage, TNetXiTrv, nullptr)

void TNetOffreDeStage::ConvertirDepuisNet(const TypeNetOffreDeStage& ANet, TypeOffreDeStage& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvOffreDeStageReferences(this, ANet.IdentEntreprise, ANet.IdentTypeDeStage, ANet.IdentSujetDeStage, AArticle,
                                    AErreur);
}

void TNetOffreDeStage::ConvertirVersNet(const TypeOffreDeStage& AArticle, TypeNetOffreDeStage& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEntreprise = NumeroVersIdent(base->XiEntreprise(), AArticle.NumeroEntreprise, true, 0, false, AErreur,
                                         GetXi());
  ANet.IdentTypeDeStage = NumeroVersIdent(base->XiTypeDeStage(), AArticle.NumeroTypeDeStage, true, 0, false, AErreur,
                                          GetXi());
  ANet.IdentSujetDeStage =
      NumeroVersIdent(base->XiSujetDeStage(), AArticle.NumeroSujetDeStage, true, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetOffreDeStageVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetOffreDeStageVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetOffreDeStageVLMAvant12_0_0& ANet,
                                                        TypeOffreDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvOffreDeStageReferences(this, ANet.IdentEntreprise, ANet.IdentTypeDeStage, ANet.IdentSujetDeStage,
                                    AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(base, ANet.IdentSujetDetaille, AArticle.SujetDetaille, GetXi());
  TNetTexteVlmAvant1200::TexteDIdent(base, ANet.IdentCommentaire, AArticle.Commentaire, GetXi());
}

MK_DEFINIR_CLASSE(TNetOffreDeStageVLMAvant11_0_0, TNetOffreDeStageVLMAvant12_0_0, nullptr)

TNetXi* TInstanciateurOffreDeStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetOffreDeStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetOffreDeStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetOffreDeStageVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiOffreDeStage::StaticClass(), u"OFFREDESTAGE", u".ODS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
