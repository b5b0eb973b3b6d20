#include "storage/people/NetTableTrv_LienParente.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetLienParente, TypeLienParente);
MK_COPIES_STOCKEES_LECTURE(TypeNetLienParenteTrvAvant2000, TypeLienParente);
MK_COPIES_STOCKEES_LECTURE(TypeNetLienParenteVLMAvant11_0_0, TypeLienParente);

MK_DEFINIR_CLASSE(TNetLienParente, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLienParenteTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLienParenteVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetLienParenteTrvAvant2000::ConvertirDepuisNet(const TypeNetLienParenteTrvAvant2000& ANet,
                                                     TypeLienParente& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte1 codeSconet = ANet.CodeSconet;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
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
