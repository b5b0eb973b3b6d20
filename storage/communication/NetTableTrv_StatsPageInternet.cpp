#include "storage/communication/NetTableTrv_StatsPageInternet.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetStatsPageInternet, TypeStatsPageInternet);

namespace {

// The fields both formats share, read by value from the packed record.
void NetTableTrvStatsPageInternetCopier(TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeStatsPageInternet& AArticle,
                                        uint32_t AIdent, uint8_t AOnglet, uint8_t AEspace, TDateTime ADate,
                                        uint32_t ANombreDAcces, uint32_t ANombreDeVisualisation,
                                        TDateTime ATempsSurPage) {
  AArticle.Ident = AIdent;
  AArticle.Onglet = static_cast<TypeGenreOngletInternet>(ValeurEnumerationStockee(
      ANetXi, AErreur, AOnglet, static_cast<uint8_t>(Onglet_Affectation_Progression + 1), u"Onglet"));
  AArticle.Espace = static_cast<TypeGenreEspace>(
      ValeurEnumerationStockee(ANetXi, AErreur, AEspace, static_cast<uint8_t>(kNombreGenresEspace), u"Espace"));
  AArticle.Date = ADate;
  AArticle.NombreDAcces = ANombreDAcces;
  AArticle.NombreDeVisualisation = ANombreDeVisualisation;
  AArticle.TempsSurPage = ATempsSurPage;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetStatsPageInternet, TNetXiTrv, nullptr)

void TNetStatsPageInternet::ConvertirDepuisNet(const TypeNetStatsPageInternet& ANet, TypeStatsPageInternet& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvStatsPageInternetCopier(this, AErreur, AArticle, ANet.Ident, ANet.Onglet, ANet.Espace, ANet.Date,
                                     ANet.NombreDAcces, ANet.NombreDeVisualisation, ANet.TempsSurPage);
}

void TNetStatsPageInternet::ConvertirVersNet(const TypeStatsPageInternet& AArticle, TypeNetStatsPageInternet& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.Onglet = static_cast<uint8_t>(AArticle.Onglet);
  ANet.Espace = static_cast<uint8_t>(AArticle.Espace);
}

MK_DEFINIR_CLASSE(TNetStatsPageInternetVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetStatsPageInternetVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetStatsPageInternetVLMAvant11_0_0& ANet,
                                                             TypeStatsPageInternet& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvStatsPageInternetCopier(this, AErreur, AArticle, ANet.Ident, ANet.Onglet, ANet.Espace, ANet.Date,
                                     ANet.NombreDAcces, ANet.NombreDeVisualisation, ANet.TempsSurPage);
}

TNetXi* TInstanciateurStatsPageInternet::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetStatsPageInternet>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetStatsPageInternetVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiStatsPageInternet::StaticClass(), u"STATSPAGEINTERNET", u".STP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
