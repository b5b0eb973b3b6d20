#include "storage/people/NetTableTrv_MotifDeSortie.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetMotifDeSortie, TypeMotifDeSortie);
MK_COPIES_STOCKEES_LECTURE(TypeNetMotifDeSortieTrvAvant20_0_0, TypeMotifDeSortie);
MK_COPIES_STOCKEES_LECTURE(TypeNetMotifDeSortieVLMAvant11_0_0, TypeMotifDeSortie);

MK_DEFINIR_CLASSE(TNetMotifDeSortie, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifDeSortieTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifDeSortieVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetMotifDeSortieTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetMotifDeSortieTrvAvant20_0_0& ANet,
                                                         TypeMotifDeSortie& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 codeSconet = ANet.CodeSconet;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
}

TNetXi* TInstanciateurMotifDeSortie::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetMotifDeSortie>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMotifDeSortieVLMAvant11_0_0>())});
  // Every product kind kept the short-string record below 20.
  if (classe == ClasseNetXi<TNetMotifDeSortie>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetMotifDeSortieTrvAvant20_0_0>();
  return Enregistrer(ANetBase, classe, TXiMotifDeSortie::StaticClass(), u"MOTIFDESORTIE", u".MSE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}
