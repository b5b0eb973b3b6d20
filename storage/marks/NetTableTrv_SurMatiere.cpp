#include "storage/marks/NetTableTrv_SurMatiere.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetSurMatiere, TypeSurMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetSurMatiereTrvAvant20_0_0, TypeSurMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetSurMatiereVLMAvant11_0_0, TypeSurMatiere);

MK_DEFINIR_CLASSE(TNetSurMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSurMatiereTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSurMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSurMatiereTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetSurMatiereTrvAvant20_0_0& ANet,
                                                      TypeSurMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte12>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetSurMatiereTrvAvant20_0_0, Libelle))
                         .EnChaine();
}

TNetXi* TInstanciateurSurMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Below 20 every product kept the same short-string record.
  const TNetXiClass courante = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetSurMatiereTrvAvant20_0_0>()
                                                                  : ClasseNetXi<TNetSurMatiere>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSurMatiereVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiSurMatiere::StaticClass(), u"SURMATIERE", u".SRM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
