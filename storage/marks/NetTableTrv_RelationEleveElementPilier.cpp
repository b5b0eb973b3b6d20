#include "storage/marks/NetTableTrv_RelationEleveElementPilier.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_COPIES_STOCKEES(TypeNetRelationEleveElementPilier, TypeRelationEleveElementPilier);

MK_DEFINIR_CLASSE(TNetRelationEleveElementPilier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveElementPilierAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The three required references, shared by both formats.
void NetTableTrv_RelationEleveElementPilierReferences(TNetXiTrv* ANetXi, uint32_t AIdentEleve, uint32_t AIdentElement,
                                                      uint32_t AIdentRelation,
                                                      TypeRelationEleveElementPilier& AArticle,
                                                      IPtr<IResultat>& AErreur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  AArticle.NumeroEleve =
      IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false, AErreur,
                      ANetXi->GetXi());
  AArticle.NumeroElementPilier = IdentVersNumero(base != nullptr ? base->XiElementPilierDeCompetence() : nullptr,
                                                 AIdentElement, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroRelationElevePilier = IdentVersNumero(
      base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr, AIdentRelation, true, 0, false, AErreur,
      ANetXi->GetXi());
}

}  // namespace

void TNetRelationEleveElementPilier::ConvertirDepuisNet(const TypeNetRelationEleveElementPilier& ANet,
                                                        TypeRelationEleveElementPilier& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationEleveElementPilierReferences(this, ANet.IdentEleve, ANet.IdentElementPilier,
                                                   ANet.IdentRelationElevePilier, AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                      ANet.IdentNiveauDAcquisition, false, 0, false, AErreur, GetXi());
}

void TNetRelationEleveElementPilier::ConvertirVersNet(const TypeRelationEleveElementPilier& AArticle,
                                                      TypeNetRelationEleveElementPilier& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentElementPilier = NumeroVersIdent(base != nullptr ? base->XiElementPilierDeCompetence() : nullptr,
                                            AArticle.NumeroElementPilier, true, 0, false, AErreur, GetXi());
  ANet.IdentRelationElevePilier = NumeroVersIdent(base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr,
                                                  AArticle.NumeroRelationElevePilier, true, 0, false, AErreur, GetXi());
  ANet.IdentNiveauDAcquisition = NumeroVersIdent(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                 AArticle.NumeroNiveauDAcquisition, false, 0, false, AErreur, GetXi());
}

void TNetRelationEleveElementPilierAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvType::AvantLecture(AErreur);
  if (GetBaseXi() != nullptr) GetBaseXi()->InitialiserArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(), false);
}

void TNetRelationEleveElementPilierAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationEleveElementPilierAvantTarvik& ANet, TypeRelationEleveElementPilier& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationEleveElementPilierReferences(this, ANet.IdentEleve, ANet.IdentElementPilier,
                                                   ANet.IdentRelationElevePilier, AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
          dynamic_cast<TBaseXiTrv*>(GetBaseXi()),
          static_cast<TypeEvaluationCompetenceAvantTarvik>(ANet.Evaluation & 0xFF));
  AArticle.Date = ANet.Date;
  AArticle.Observation = ANet.Observation;
}

void TNetRelationEleveElementPilierAvantTarvik::ConvertirVersNet(const TypeRelationEleveElementPilier&,
                                                                 TypeNetRelationEleveElementPilierAvantTarvik&,
                                                                 IPtr<IResultat>&, uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

TNetXi* TInstanciateurRelationEleveElementPilier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEleveElementPilier>(),
                    {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationEleveElementPilierAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationEleveElementPilier::StaticClass(), u"RELATIONELEVEELEMENTPILIER",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
