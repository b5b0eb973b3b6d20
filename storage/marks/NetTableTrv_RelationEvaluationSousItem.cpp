#include "storage/marks/NetTableTrv_RelationEvaluationSousItem.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_COPIES_STOCKEES(TypeNetRelationEvaluationSousItem, TypeRelationEvaluationSousItem);

MK_DEFINIR_CLASSE(TNetRelationEvaluationSousItem, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEvaluationSousItemAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The assessments of a kind; nil for a kind of no table (or without base).
TXiClientServeur_* NetTableTrv_RelationEvaluationSousItemEvaluations(TNetXiTrv* ANetXi, TypeGenreEvaluation AGenre) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  if (base == nullptr) return nullptr;
  switch (AGenre) {
    case tGE_Evaluation:
      return base->XiEvaluation();
    case tGE_EvaluationHistorique:
      return base->XiEvaluationHistorique();
    default:
      return nullptr;
  }
}

// Sub-item and competence, optional, shared by both formats.
void NetTableTrv_RelationEvaluationSousItemLire(TNetXiTrv* ANetXi, uint32_t AIdentSousItem, uint32_t AIdentCompetence,
                                                TypeRelationEvaluationSousItem& AArticle, IPtr<IResultat>& AErreur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  AArticle.NumeroSousItem = IdentVersNumero(base != nullptr ? base->XiSousItem() : nullptr, AIdentSousItem, false, 0,
                                            false, AErreur, ANetXi->GetXi());
  AArticle.NumeroCompetence = IdentVersNumero(base != nullptr ? base->XiCompetence() : nullptr, AIdentCompetence, false,
                                              0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationEvaluationSousItem::ConvertirDepuisNet(const TypeNetRelationEvaluationSousItem& ANet,
                                                        TypeRelationEvaluationSousItem& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  if (static_cast<uint8_t>(ANet.GenreEvaluation) <= tGE_EvaluationHistorique) {
    AArticle.NumeroEvaluation =
        IdentVersNumero(NetTableTrv_RelationEvaluationSousItemEvaluations(this, ANet.GenreEvaluation),
                        ANet.IdentEvaluation, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroEvaluation = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageEvaluationInexistante));
  }
  NetTableTrv_RelationEvaluationSousItemLire(this, ANet.IdentSousItem, ANet.IdentCompetence, AArticle, AErreur);
}

void TNetRelationEvaluationSousItem::ConvertirVersNet(const TypeRelationEvaluationSousItem& AArticle,
                                                      TypeNetRelationEvaluationSousItem& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  if (static_cast<uint8_t>(AArticle.GenreEvaluation) <= tGE_EvaluationHistorique) {
    ANet.IdentEvaluation =
        NumeroVersIdent(NetTableTrv_RelationEvaluationSousItemEvaluations(this, AArticle.GenreEvaluation),
                        AArticle.NumeroEvaluation, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentEvaluation = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageEvaluationInexistante));
  }
  ANet.IdentSousItem = NumeroVersIdent(base != nullptr ? base->XiSousItem() : nullptr, AArticle.NumeroSousItem, false,
                                       0, false, AErreur, GetXi());
  ANet.IdentCompetence = NumeroVersIdent(base != nullptr ? base->XiCompetence() : nullptr, AArticle.NumeroCompetence,
                                         false, 0, false, AErreur, GetXi());
}

void TNetRelationEvaluationSousItemAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationEvaluationSousItemAvantTarvik& ANet, TypeRelationEvaluationSousItem& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.GenreEvaluation = tGE_Evaluation;
  AArticle.NumeroEvaluation = IdentVersNumero(NetTableTrv_RelationEvaluationSousItemEvaluations(this, tGE_Evaluation),
                                              ANet.IdentEvaluation, true, 0, false, AErreur, GetXi());
  NetTableTrv_RelationEvaluationSousItemLire(this, ANet.IdentSousItem, ANet.IdentCompetence, AArticle, AErreur);
}

void TNetRelationEvaluationSousItemAvantTarvik::ConvertirVersNet(const TypeRelationEvaluationSousItem&,
                                                                 TypeNetRelationEvaluationSousItemAvantTarvik&,
                                                                 IPtr<IResultat>&, uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

TNetXi* TInstanciateurRelationEvaluationSousItem::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEvaluationSousItem>(),
                    {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationEvaluationSousItemAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationEvaluationSousItem::StaticClass(), u"RELATIONEVALUATIONSOUSITEM",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
