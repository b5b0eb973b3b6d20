#include "storage/communication/NetTableTrv_InternetListeReponse.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/communication/TableTrv_InternetEnumere.h"

MK_COPIES_STOCKEES(TypeNetInternetListeReponse, TypeInternetListeReponse);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetListeReponseTrvAvant2000, TypeInternetListeReponse);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetListeReponseVLMAvant11_0_0, TypeInternetListeReponse);

namespace {

uint32_t NetTableTrvInternetListeReponseEnumere(TNetXiTrv* ANetXi, uint32_t AIdentEnumere, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiInternetEnumere(), AIdentEnumere,
                         true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

MK_DEFINIR_CLASSE(TNetInternetListeReponse, TNetXiTrv, nullptr)

void TNetInternetListeReponse::ConvertirDepuisNet(const TypeNetInternetListeReponse& ANet,
                                                  TypeInternetListeReponse& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEnumere = NetTableTrvInternetListeReponseEnumere(this, ANet.IdentEnumere, AErreur);
}

void TNetInternetListeReponse::ConvertirVersNet(const TypeInternetListeReponse& AArticle,
                                                TypeNetInternetListeReponse& ANet, IPtr<IResultat>& AErreur,
                                                uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEnumere = NumeroVersIdent(TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv())->XiInternetEnumere(),
                                      AArticle.NumeroEnumere, true, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetInternetListeReponseTrvAvant2000, TNetXiTrv, nullptr)

void TNetInternetListeReponseTrvAvant2000::ConvertirDepuisNet(const TypeNetInternetListeReponseTrvAvant2000& ANet,
                                                              TypeInternetListeReponse& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30 texte = ANet.Texte;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEnumere = NetTableTrvInternetListeReponseEnumere(this, ANet.IdentEnumere, AErreur);
  AArticle.Texte = texte.EnChaine();
}

MK_DEFINIR_CLASSE(TNetInternetListeReponseVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetListeReponseVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetListeReponseVLMAvant11_0_0& ANet,
                                                                TypeInternetListeReponse& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte31Ansi texte = ANet.Texte;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEnumere = NetTableTrvInternetListeReponseEnumere(this, ANet.IdentEnumere, AErreur);
  AArticle.Texte = texte.EnChaine();
}

TNetXi* TInstanciateurInternetListeReponse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetInternetListeReponse>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInternetListeReponseVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetInternetListeReponseTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiInternetListeReponse::StaticClass(), u"INTERNETLISTEREPONSE", u".ILR",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
