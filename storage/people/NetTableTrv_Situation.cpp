#include "storage/people/NetTableTrv_Situation.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetSituation, TypeSituation);
MK_COPIES_STOCKEES_LECTURE(TypeNetSituationVLMAvant12_0_0, TypeSituation);
MK_COPIES_STOCKEES_LECTURE(TypeNetSituationVLMAvant11_0_0, TypeSituation);
MK_COPIES_STOCKEES_LECTURE(TypeNetSituationQELAvant1600, TypeSituation);

MK_DEFINIR_CLASSE(TNetSituation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSituationVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSituationQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSituationVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSituationVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetSituationVLMAvant12_0_0& ANet,
                                                     TypeSituation& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte1 codeSconet = ANet.CodeSconet;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
}

void TNetSituationQELAvant1600::ConvertirDepuisNet(const TypeNetSituationQELAvant1600& ANet, TypeSituation& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 codeSconet = ANet.CodeSconet;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
}

TNetXi* TInstanciateurSituation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Unlike the other guardian tables, the integrated base below 20 already
  // had the current record.
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSituation>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetSituationQELAvant1600>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSituationVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetSituationVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiSituation::StaticClass(), u"SITUATION", u".SIT",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
