#include "storage/internships/NetTableTrv_SujetDeStage.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetSujetDeStage, TNetXiTrv, nullptr)

void TNetSujetDeStage::ConvertirDepuisNet(const TypeNetSujetDeStage& ANet, TypeSujetDeStage& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
}

void TNetSujetDeStage::ConvertirVersNet(const TypeSujetDeStage& AArticle, TypeNetSujetDeStage& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
}

MK_DEFINIR_CLASSE(TNetSujetDeStageVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetSujetDeStageVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSujetDeStageVLMAvantTarvik& ANet,
                                                        TypeSujetDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255 libelle = ANet.Libelle;
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = libelle.EnChaine();
}

MK_DEFINIR_CLASSE(TNetSujetDeStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSujetDeStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSujetDeStageVLMAvant11_0_0& ANet,
                                                        TypeSujetDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255Ansi libelle = ANet.Libelle;
  AArticle.Ident = ANet.Ident;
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
