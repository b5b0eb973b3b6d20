#include "storage/internships/NetTableTrv_SujetDeStage.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetSujetDeStage, TypeSujetDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetSujetDeStageVLMAvantTarvik, TypeSujetDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetSujetDeStageVLMAvant11_0_0, TypeSujetDeStage);

MK_DEFINIR_CLASSE(TNetSujetDeStage, TNetXiTrv, nullptr)

MK_DEFINIR_CLASSE(TNetSujetDeStageVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetSujetDeStageVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSujetDeStageVLMAvantTarvik& ANet,
                                                        TypeSujetDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
}

MK_DEFINIR_CLASSE(TNetSujetDeStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSujetDeStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSujetDeStageVLMAvant11_0_0& ANet,
                                                        TypeSujetDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255Ansi libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
}

TNetXi* TInstanciateurSujetDeStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSujetDeStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSujetDeStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSujetDeStageVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSujetDeStage::StaticClass(), u"SUJETDESTAGE", u".SJS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}
