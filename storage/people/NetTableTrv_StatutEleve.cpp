#include "storage/people/NetTableTrv_StatutEleve.h"


#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetStatutEleve, TNetXiTrv, nullptr)

void TNetStatutEleve::ConvertirDepuisNet(const TypeNetStatutEleve& ANet, TypeStatutEleve& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.CodeSconet = ANet.CodeSconet;
}

void TNetStatutEleve::ConvertirVersNet(const TypeStatutEleve& AArticle, TypeNetStatutEleve& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.CodeSconet = AArticle.CodeSconet;
}

MK_DEFINIR_CLASSE(TNetStatutEleveTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetStatutEleveTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetStatutEleveTrvAvant20_0_0& ANet,
                                                       TypeStatutEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 code = ANet.CodeSconet;
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = code.EnChaine();
}

MK_DEFINIR_CLASSE(TNetStatutEleveAvantTarvik, TNetXiTrv, nullptr)

void TNetStatutEleveAvantTarvik::ConvertirDepuisNet(const TypeNetStatutEleveVLMAvantTarvik& ANet,
                                                    TypeStatutEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.CodeSconet = ANet.CodeSconet.EnChaine();
}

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
