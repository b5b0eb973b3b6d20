#include "storage/internships/NetTableTrv_RelationStageMaitreDeStage.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

MK_COPIES_STOCKEES(TypeNetRelationStageMaitreDeStage, TypeRelationStageMaitreDeStage);

MK_DEFINIR_CLASSE(TNetRelationStageMaitreDeStage, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationStageMaitreDeStageVLMAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationStageMaitreDeStageVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationStageMaitreDeStageVLMAvant12_0_0, TNetRelationStageMaitreDeStageVLMAvant11_0_0, nullptr)

namespace NetTableTrv_RelationStageMaitreDeStage {

// The references every stored format holds.
void RelationStageMaitreDeStageLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentStage,
                                    uint32_t AIdentMaitreDeStage, TypeRelationStageMaitreDeStage& AArticle,
                                    IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroStage = IdentVersNumero(base->XiStage(), AIdentStage, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMaitreDeStage =
      IdentVersNumero(base->XiMaitreDeStage(), AIdentMaitreDeStage, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationStageMaitreDeStage

void TNetRelationStageMaitreDeStage::ConvertirDepuisNet(const TypeNetRelationStageMaitreDeStage& ANet,
                                                        TypeRelationStageMaitreDeStage& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationStageMaitreDeStage::RelationStageMaitreDeStageLire(this, ANet.Ident, ANet.IdentStage,
                                                                         ANet.IdentMaitreDeStage, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationStageMaitreDeStage::ConvertirVersNet(const TypeRelationStageMaitreDeStage& AArticle,
                                                      TypeNetRelationStageMaitreDeStage& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStage = NumeroVersIdent(base->XiStage(), AArticle.NumeroStage, true, 0, false, AErreur, GetXi());
  ANet.IdentMaitreDeStage =
      NumeroVersIdent(base->XiMaitreDeStage(), AArticle.NumeroMaitreDeStage, true, 0, false, AErreur, GetXi());
}

void TNetRelationStageMaitreDeStageVLMAvant21_0_0::ConvertirDepuisNet(
    const TypeNetRelationStageMaitreDeStageVLMAvant21_0_0& ANet, TypeRelationStageMaitreDeStage& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationStageMaitreDeStage::RelationStageMaitreDeStageLire(this, ANet.Ident, ANet.IdentStage,
                                                                         ANet.IdentMaitreDeStage, AArticle, AErreur);
  AArticle.Appreciation = ANet.Appreciation;
  AArticle.OrdreHierarchique = 0;
}

void TNetRelationStageMaitreDeStageVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationStageMaitreDeStageVLMAvant11_0_0& ANet, TypeRelationStageMaitreDeStage& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationStageMaitreDeStage::RelationStageMaitreDeStageLire(this, ANet.Ident, ANet.IdentStage,
                                                                         ANet.IdentMaitreDeStage, AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv()), ANet.IdentAppreciation,
                                     AArticle.Appreciation, GetXi());
}

TNetXi* TInstanciateurRelationStageMaitreDeStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass avant21 = ClasseNetXi<TNetRelationStageMaitreDeStageVLMAvant21_0_0>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationStageMaitreDeStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationStageMaitreDeStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationStageMaitreDeStageVLMAvant12_0_0>()),
                     FormatAncien(PMK_TARVIK, {21}, avant21), FormatAncien(PMK_QEL, {21}, avant21),
                     FormatAncien(PMK_VIRAMEL, {21}, avant21)});
  return Enregistrer(ANetBase, classe, TXiRelationStageMaitreDeStage::StaticClass(), u"RELATIONSTAGEMAITREDESTAGE",
                     u".RSM", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
