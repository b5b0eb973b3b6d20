#include "storage/communication/NetTableTrv_InternetAliment.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetInternetAliment, TypeInternetAliment);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetAlimentTrvAvant2000, TypeInternetAliment);
MK_COPIES_STOCKEES_LECTURE(TypeNetInternetAlimentVLMAvant11_0_0, TypeInternetAliment);

namespace {

TypeGenrePlat NetTableTrvInternetAlimentPlat(TNetXi* ANetXi, uint8_t APlat, IPtr<IResultat>& AErreur) {
  return static_cast<TypeGenrePlat>(
      ValeurEnumerationStockee(ANetXi, AErreur, APlat, static_cast<uint8_t>(TypeGenrePlat::Fromage) + 1, u"Plat"));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetInternetAliment, TNetXiTrv, nullptr)

void TNetInternetAliment::ConvertirDepuisNet(const TypeNetInternetAliment& ANet, TypeInternetAliment& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Plat = NetTableTrvInternetAlimentPlat(this, ANet.Plat, AErreur);
}

void TNetInternetAliment::ConvertirVersNet(const TypeInternetAliment& AArticle, TypeNetInternetAliment& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.Plat = static_cast<uint8_t>(AArticle.Plat);
}

MK_DEFINIR_CLASSE(TNetInternetAlimentTrvAvant2000, TNetXiTrv, nullptr)

void TNetInternetAlimentTrvAvant2000::ConvertirDepuisNet(const TypeNetInternetAlimentTrvAvant2000& ANet,
                                                         TypeInternetAliment& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeChaineCourte100 nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
  AArticle.Plat = NetTableTrvInternetAlimentPlat(this, ANet.Plat, AErreur);
}

MK_DEFINIR_CLASSE(TNetInternetAlimentVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetAlimentVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetAlimentVLMAvant11_0_0& ANet,
                                                           TypeInternetAliment& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Nom, 100);
  AArticle.Plat = NetTableTrvInternetAlimentPlat(this, ANet.Plat, AErreur);
}

TNetXi* TInstanciateurInternetAliment::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetInternetAliment>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInternetAlimentVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetInternetAlimentTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiInternetAliment::StaticClass(), u"INTERNETALIMENT", u".IAL",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
