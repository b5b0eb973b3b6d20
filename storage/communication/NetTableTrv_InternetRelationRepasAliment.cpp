#include "storage/communication/NetTableTrv_InternetRelationRepasAliment.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"

MK_COPIES_STOCKEES(TypeNetInternetRelationRepasAliment, TypeInternetRelationRepasAliment);

MK_DEFINIR_CLASSE(TNetInternetRelationRepasAliment, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationRepasAlimentVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_InternetRelationRepasAliment {

TXiClientServeur_* Repas(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInternetRepas()) : nullptr;
}

TXiClientServeur_* Aliments(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInternetAliment()) : nullptr;
}

// Both formats read the same way.
void Lire(TNetXiTrv* ANetXi, const TypeNetInternetRelationRepasAliment& ANet,
          TypeInternetRelationRepasAliment& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroInternetRepas =
      IdentVersNumero(Repas(ANetXi), ANet.IdentInternetRepas, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroInternetAliment =
      IdentVersNumero(Aliments(ANetXi), ANet.IdentInternetAliment, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_InternetRelationRepasAliment

void TNetInternetRelationRepasAliment::ConvertirDepuisNet(const TypeNetInternetRelationRepasAliment& ANet,
                                                          TypeInternetRelationRepasAliment& AArticle,
                                                          IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_InternetRelationRepasAliment::Lire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetInternetRelationRepasAliment::ConvertirVersNet(const TypeInternetRelationRepasAliment& AArticle,
                                                        TypeNetInternetRelationRepasAliment& ANet,
                                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  using namespace NetTableTrv_InternetRelationRepasAliment;
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentInternetRepas =
      NumeroVersIdent(Repas(this), AArticle.NumeroInternetRepas, true, 0, false, AErreur, GetXi());
  ANet.IdentInternetAliment =
      NumeroVersIdent(Aliments(this), AArticle.NumeroInternetAliment, true, 0, false, AErreur, GetXi());
}

void TNetInternetRelationRepasAlimentVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationRepasAlimentVLMAvant11_0_0& ANet, TypeInternetRelationRepasAliment& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_InternetRelationRepasAliment::Lire(this, ANet, AArticle, AErreur, AGenre);
}

TNetXi* TInstanciateurInternetRelationRepasAliment::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetInternetRelationRepasAliment>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInternetRelationRepasAlimentVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiInternetRelationRepasAliment::StaticClass(), u"INTERNETRELATIONREPASALIMENT",
                     u".IRA", VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
