#include "storage/school-life/NetTableTrv_ActeMedical.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetActeMedical, TypeActeMedical);
MK_COPIES_STOCKEES_LECTURE(TypeNetActeMedicalTrvAvant20_0_0, TypeActeMedical);
MK_COPIES_STOCKEES_LECTURE(TypeNetActeMedicalVLMAvant11_0_0, TypeActeMedical);

MK_DEFINIR_CLASSE(TNetActeMedical, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetActeMedicalTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetActeMedicalVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetActeMedicalTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetActeMedicalTrvAvant20_0_0& ANet,
                                                       TypeActeMedical& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte40>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetActeMedicalTrvAvant20_0_0, Libelle))
                         .EnChaine();
}

TNetXi* TInstanciateurActeMedical::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetActeMedicalTrvAvant20_0_0>() : ClasseNetXi<TNetActeMedical>();
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, courante, {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetActeMedicalVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiActeMedical::StaticClass(), u"ACTEMEDICAL", u".ACM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}
