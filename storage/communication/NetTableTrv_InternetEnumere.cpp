#include "storage/communication/NetTableTrv_InternetEnumere.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_DEFINIR_CLASSE(TNetInternetEnumere, TNetXiTrv, nullptr)

void TNetInternetEnumere::ConvertirDepuisNet(const TypeNetInternetEnumere& ANet, TypeInternetEnumere& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.ChoixMultiple = ANet.ChoixMultiple;
}

void TNetInternetEnumere::ConvertirVersNet(const TypeInternetEnumere& AArticle, TypeNetInternetEnumere& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  ANet.ChoixMultiple = AArticle.ChoixMultiple;
}

MK_DEFINIR_CLASSE(TNetInternetEnumereTrvAvant2000, TNetXiTrv, nullptr)

void TNetInternetEnumereTrvAvant2000::ConvertirDepuisNet(const TypeNetInternetEnumereTrvAvant2000& ANet,
                                                         TypeInternetEnumere& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20 nom = ANet.Nom;
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = nom.EnChaine();
  AArticle.ChoixMultiple = ANet.ChoixMultiple;
}

MK_DEFINIR_CLASSE(TNetInternetEnumereVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetEnumereVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetEnumereVLMAvant11_0_0& ANet,
                                                           TypeInternetEnumere& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20Ansi nom = ANet.Nom;
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = nom.EnChaine();
  AArticle.ChoixMultiple = ANet.ChoixMultiple;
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
