#include "storage/forecast/NetTableTrv_Option.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetOption, TypeOption);
MK_COPIES_STOCKEES_LECTURE(TypeNetOptionTrvAvant2000, TypeOption);

MK_DEFINIR_CLASSE(TNetOption, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOptionTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOptionVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

Chaine NetTableTrv_OptionTexte(const TypeNetOptionTrvAvant2000& ANet, size_t AOffset) {
  return LireNonAligne<TypeChaineCourte12>(reinterpret_cast<const uint8_t*>(&ANet) + AOffset).EnChaine();
}

}  // namespace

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

void TNetOptionTrvAvant2000::ConvertirDepuisNet(const TypeNetOptionTrvAvant2000& ANet, TypeOption& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Option1 = NetTableTrv_OptionTexte(ANet, offsetof(TypeNetOptionTrvAvant2000, Option1));
  AArticle.Option2 = NetTableTrv_OptionTexte(ANet, offsetof(TypeNetOptionTrvAvant2000, Option2));
  AArticle.Option3 = NetTableTrv_OptionTexte(ANet, offsetof(TypeNetOptionTrvAvant2000, Option3));
}

void TNetOptionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetOptionVLMAvant11_0_0& ANet, TypeOption& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Option1 = ANet.Option1.EnChaine();
  AArticle.Option2 = ANet.Option2.EnChaine();
  AArticle.Option3 = ANet.Option3.EnChaine();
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
