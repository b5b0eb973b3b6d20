#include "storage/people/NetTableTrv_LienParente.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetLienParente, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLienParenteTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLienParenteVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetLienParente::ConvertirDepuisNet(const TypeNetLienParente& ANet, TypeLienParente& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.CodeSconet = ANet.CodeSconet;
}

void TNetLienParente::ConvertirVersNet(const TypeLienParente& AArticle, TypeNetLienParente& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.CodeSconet = AArticle.CodeSconet;
}

void TNetLienParenteTrvAvant2000::ConvertirDepuisNet(const TypeNetLienParenteTrvAvant2000& ANet,
                                                     TypeLienParente& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte1 codeSconet = ANet.CodeSconet;
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
}

void TNetLienParenteVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetLienParenteVLMAvant11_0_0& ANet,
                                                       TypeLienParente& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.CodeSconet = ANet.CodeSconet.EnChaine();
}

TNetXi* TInstanciateurLienParente::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetLienParente>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetLienParenteVLMAvant11_0_0>())});
  // Every product kind kept the short-string record below 20.
  if (classe == ClasseNetXi<TNetLienParente>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetLienParenteTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiLienParente::StaticClass(), u"LIENPARENTE", u".LPA",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {14, 0, 0, 0}, {10, 0, 0, 0}));
}
