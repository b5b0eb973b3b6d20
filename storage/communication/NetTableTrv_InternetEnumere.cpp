#include "storage/communication/NetTableTrv_InternetEnumere.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetInternetEnumere, TypeInternetEnumere);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetEnumereTrvAvant2000, TypeInternetEnumere);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetEnumereVLMAvant11_0_0, TypeInternetEnumere);

MK_DEFINIR_CLASSE(TNetInternetEnumere, TNetXiTrv, nullptr)

void TNetInternetEnumere::ConvertirDepuisNet(const TypeNetInternetEnumere& ANet, TypeInternetEnumere& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetInternetEnumere::ConvertirVersNet(const TypeInternetEnumere& AArticle, TypeNetInternetEnumere& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
}

MK_DEFINIR_CLASSE(TNetInternetEnumereTrvAvant2000, TNetXiTrv, nullptr)

void TNetInternetEnumereTrvAvant2000::ConvertirDepuisNet(const TypeNetInternetEnumereTrvAvant2000& ANet,
                                                         TypeInternetEnumere& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20 nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
}

MK_DEFINIR_CLASSE(TNetInternetEnumereVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetEnumereVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetEnumereVLMAvant11_0_0& ANet,
                                                           TypeInternetEnumere& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20Ansi nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
}

TNetXi* TInstanciateurInternetEnumere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetInternetEnumere>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInternetEnumereVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetInternetEnumereTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiInternetEnumere::StaticClass(), u"INTERNETENUMERE", u".IEN",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
