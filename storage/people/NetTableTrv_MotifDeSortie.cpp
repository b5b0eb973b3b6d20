#include "storage/people/NetTableTrv_MotifDeSortie.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetMotifDeSortie, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifDeSortieTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifDeSortieVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetMotifDeSortie::ConvertirDepuisNet(const TypeNetMotifDeSortie& ANet, TypeMotifDeSortie& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.CodeSconet = ANet.CodeSconet;
}

void TNetMotifDeSortie::ConvertirVersNet(const TypeMotifDeSortie& AArticle, TypeNetMotifDeSortie& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.CodeSconet = AArticle.CodeSconet;
}

void TNetMotifDeSortieTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetMotifDeSortieTrvAvant20_0_0& ANet,
                                                         TypeMotifDeSortie& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 codeSconet = ANet.CodeSconet;
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
}

void TNetMotifDeSortieVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMotifDeSortieVLMAvant11_0_0& ANet,
                                                         TypeMotifDeSortie& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.CodeSconet = ANet.CodeSconet.EnChaine();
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
