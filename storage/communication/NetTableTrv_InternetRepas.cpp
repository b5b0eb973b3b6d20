#include "storage/communication/NetTableTrv_InternetRepas.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetInternetRepas, TypeInternetRepas);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetRepasTrvAvant2000, TypeInternetRepas);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetRepasVLMAvant11_0_0, TypeInternetRepas);

MK_DEFINIR_CLASSE(TNetInternetRepas, TNetXiTrv, nullptr)

void TNetInternetRepas::ConvertirDepuisNet(const TypeNetInternetRepas& ANet, TypeInternetRepas& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetInternetRepas::ConvertirVersNet(const TypeInternetRepas& AArticle, TypeNetInternetRepas& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
}

MK_DEFINIR_CLASSE(TNetInternetRepasTrvAvant2000, TNetXiTrv, nullptr)

void TNetInternetRepasTrvAvant2000::ConvertirDepuisNet(const TypeNetInternetRepasTrvAvant2000& ANet,
                                                       TypeInternetRepas& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  const TypeChaineCourte150 nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
}

MK_DEFINIR_CLASSE(TNetInternetRepasVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetRepasVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetRepasVLMAvant11_0_0& ANet,
                                                         TypeInternetRepas& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Nom, 150);
}

TNetXi* TInstanciateurInternetRepas::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetInternetRepas>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInternetRepasVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetInternetRepasTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiInternetRepas::StaticClass(), u"INTERNETREPAS", u".IRE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
