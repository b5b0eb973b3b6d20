#include "storage/marks/NetTableTrv_RelationEvaluationEleve.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

MK_COPIES_STOCKEES(TypeNetRelationEvaluationEleve, TypeRelationEvaluationEleve);
MK_COPIES_STOCKEES(TypeNetRelationEvaluationEleveAvantTarvik, TypeRelationEvaluationEleve);

MK_DEFINIR_CLASSE(TNetRelationEvaluationEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEvaluationEleveAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The two required references, shared by both formats.
void NetTableTrv_RelationEvaluationEleveReferences(TNetXiTrv* ANetXi, uint32_t AIdentRelation, uint32_t AIdentEleve,
                                                   TypeRelationEvaluationEleve& AArticle, IPtr<IResultat>& AErreur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  AArticle.NumeroRelationEvaluationSousItem =
      IdentVersNumero(base != nullptr ? base->XiRelationEvaluationSousItem() : nullptr, AIdentRelation, true, 0, false,
                      AErreur, ANetXi->GetXi());
  AArticle.NumeroEleve =
      IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false, AErreur,
                      ANetXi->GetXi());
}

}  // namespace

void TNetRelationEvaluationEleve::ConvertirDepuisNet(const TypeNetRelationEvaluationEleve& ANet,
                                                     TypeRelationEvaluationEleve& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationEvaluationEleveReferences(this, ANet.IdentRelationEvaluationSousItem, ANet.IdentEleve, AArticle,
                                                AErreur);
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                      ANet.IdentNiveauDAcquisition, false, 0, false, AErreur, GetXi());
}

void TNetRelationEvaluationEleve::ConvertirVersNet(const TypeRelationEvaluationEleve& AArticle,
                                                   TypeNetRelationEvaluationEleve& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRelationEvaluationSousItem =
      NumeroVersIdent(base != nullptr ? base->XiRelationEvaluationSousItem() : nullptr,
                      AArticle.NumeroRelationEvaluationSousItem, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentNiveauDAcquisition = NumeroVersIdent(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                 AArticle.NumeroNiveauDAcquisition, false, 0, false, AErreur, GetXi());
}

void TNetRelationEvaluationEleveAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvType::AvantLecture(AErreur);
  if (GetBaseXi() != nullptr) GetBaseXi()->InitialiserArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(), false);
}

void TNetRelationEvaluationEleveAvantTarvik::ConvertirDepuisNet(const TypeNetRelationEvaluationEleveAvantTarvik& ANet,
                                                                TypeRelationEvaluationEleve& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationEvaluationEleveReferences(this, ANet.IdentRelationEvaluationSousItem, ANet.IdentEleve, AArticle,
                                                AErreur);
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(
          dynamic_cast<TBaseXiTrv*>(GetBaseXi()),
          static_cast<TypeEvaluationCompetenceAvantTarvik>(ANet.Evaluation & 0xFF));
}

void TNetRelationEvaluationEleveAvantTarvik::ConvertirVersNet(const TypeRelationEvaluationEleve&,
                                                              TypeNetRelationEvaluationEleveAvantTarvik&,
                                                              IPtr<IResultat>&, uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

TNetXi* TInstanciateurRelationEvaluationEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEvaluationEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationEvaluationEleveAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationEvaluationEleve::StaticClass(), u"RELATIONEVALUATIONELEVE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
