#include "storage/forecast/NetTableTrv_Option.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetOption, TypeOption);
MK_COPIES_STOCKEES_LECTURE(TypeNetOptionTrvAvant2000, TypeOption);
MK_COPIES_STOCKEES_LECTURE(TypeNetOptionVLMAvant11_0_0, TypeOption);

MK_DEFINIR_CLASSE(TNetOption, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOptionTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOptionVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetOption::ConvertirDepuisNet(const TypeNetOption& ANet, TypeOption& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetOption::ConvertirVersNet(const TypeOption& AArticle, TypeNetOption& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
}

TNetXi* TInstanciateurOption::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Below 20 every product kept the same short-string record.
  const TNetXiClass courante =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetOptionTrvAvant2000>() : ClasseNetXi<TNetOption>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetOptionVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiOption::StaticClass(), u"OPTION", u".OPT",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
