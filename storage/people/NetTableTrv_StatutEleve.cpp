#include "storage/people/NetTableTrv_StatutEleve.h"


#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetStatutEleve, TypeStatutEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetStatutEleveTrvAvant20_0_0, TypeStatutEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetStatutEleveVLMAvantTarvik, TypeStatutEleve);

MK_DEFINIR_CLASSE(TNetStatutEleve, TNetXiTrv, nullptr)

MK_DEFINIR_CLASSE(TNetStatutEleveTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetStatutEleveTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetStatutEleveTrvAvant20_0_0& ANet,
                                                       TypeStatutEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 code = ANet.CodeSconet;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = code.EnChaine();
}

MK_DEFINIR_CLASSE(TNetStatutEleveAvantTarvik, TNetXiTrv, nullptr)

TNetXi* TInstanciateurStatutEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetStatutEleve>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetStatutEleveAvantTarvik>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetStatutEleveTrvAvant20_0_0>();
  return Enregistrer(ANetBase, classe, TXiStatutEleve::StaticClass(), u"STATUTELEVE", u".STE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}
