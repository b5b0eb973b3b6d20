#include "storage/structure/NetTableTrv_Pays.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetPays, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPaysTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPaysVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetPays::ConvertirDepuisNet(const TypeNetPays& ANet, TypePays& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code;
  AArticle.Nom = ANet.Nom;
  AArticle.Nationalite = ANet.Nationalite;
}

void TNetPays::ConvertirVersNet(const TypePays& AArticle, TypeNetPays& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Code = AArticle.Code;
  ANet.Nom = AArticle.Nom;
  ANet.Nationalite = AArticle.Nationalite;
}

void TNetPaysTrvAvant2000::ConvertirDepuisNet(const TypeNetPaysTrvAvant2000& ANet, TypePays& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code.EnChaine();
  AArticle.Nom = ANet.Nom.EnChaine();
  AArticle.Nationalite = ANet.Nationalite.EnChaine();
}

void TNetPaysVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetPaysVLMAvant11_0_0& ANet, TypePays& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code.EnChaine();
  AArticle.Nom = ANet.Nom.EnChaine();
  AArticle.Nationalite = ANet.Nationalite.EnChaine();
}

TNetXi* TInstanciateurPays::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetPays>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetPaysVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetPaysTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiPays::StaticClass(), u"PAYS", u".PAY",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
