#include "tables/internships/TableTrv_RelationStageProfesseur.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/ChampsDeRelations.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CLASSE(TXiRelationStageProfesseur_Base, TXiClientServeur<TypeRelationStageProfesseur>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationStageProfesseur, TXiRelationStageProfesseur_Base, nullptr)

namespace {

using TRelationStageProfesseur = TypeRelationStageProfesseur;

}  // namespace

TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage* AStages)
    : FProfesseurs(AProfesseurs), FStages(AStages) {
  FIndexStageProfesseur = DeclarerIndex(true, {u"NumeroStage", u"NumeroProfesseur"});
  FIndexStageOrdre = DeclarerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
  FIndexProfesseurStage = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroStage"});
}

void TXiRelationStageProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationStageProfesseur>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroStage", FStages, false);
}

TXiRelationStageProfesseur::TXiRelationStageProfesseur(TXiProfesseur* AProfesseurs, TXiStage* AStages)
    : TXiRelationStageProfesseur_Base(AProfesseurs, AStages) {}

uint32_t TXiRelationStageProfesseur::NumeroRelation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur) {
  return NumeroDeCle(FIndexStageProfesseur, {ANumeroStage, ANumeroProfesseur});
}

TCardinalDynArray TXiRelationStageProfesseur::NumerosRelationsDeStage(uint32_t ANumeroStage) {
  return TableauNumerosDeCle(FIndexStageOrdre, {ANumeroStage});
}

TCardinalDynArray TXiRelationStageProfesseur::NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur) {
  return TableauNumerosDeCle(FIndexProfesseurStage, {ANumeroProfesseur});
}

TCardinalDynArray TXiRelationStageProfesseur::NumerosProfesseursDeStage(uint32_t ANumeroStage) {
  return ChampsDeRelations(*this, NumerosRelationsDeStage(ANumeroStage), &TRelationStageProfesseur::NumeroProfesseur);
}

TCardinalDynArray TXiRelationStageProfesseur::NumerosStagesDeProfesseur(uint32_t ANumeroProfesseur) {
  return ChampsDeRelations(*this, NumerosRelationsDeProfesseur(ANumeroProfesseur),
                           &TRelationStageProfesseur::NumeroStage);
}

Chaine TXiRelationStageProfesseur::GetAppreciation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur) {
  const TRelationStageProfesseur* relation = RecordSiExiste(*this, NumeroRelation(ANumeroStage, ANumeroProfesseur));
  return relation != nullptr ? relation->Appreciation : Chaine();
}
