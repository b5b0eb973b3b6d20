#include "storage/forecast/NetTableTrv_LV1.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetLV1, TypeLV1);
MK_COPIES_STOCKEES_LECTURE(TypeNetLV1TrvAvant2000, TypeLV1);
MK_COPIES_STOCKEES_LECTURE(TypeNetLV1VLMAvant11_0_0, TypeLV1);

MK_DEFINIR_CLASSE(TNetLV1, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLV1TrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLV1VLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetLV1::ConvertirDepuisNet(const TypeNetLV1& ANet, TypeLV1& AArticle, IPtr<IResultat>& AErreur,
                                 uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetLV1::ConvertirVersNet(const TypeLV1& AArticle, TypeNetLV1& ANet, IPtr<IResultat>& AErreur, uint32_t,
                               uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
}

void TNetLV1TrvAvant2000::ConvertirDepuisNet(const TypeNetLV1TrvAvant2000& ANet, TypeLV1& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte12>(reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetLV1TrvAvant2000, Libelle))
          .EnChaine();
}

TNetXi* TInstanciateurLV1::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Below 20 every product kept the same short-string record.
  const TNetXiClass courante =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetLV1TrvAvant2000>() : ClasseNetXi<TNetLV1>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetLV1VLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiLV1::StaticClass(), u"LV1", u".LV1",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
