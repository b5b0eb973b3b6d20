#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/ChampsDeRelations.h"
#include "tables/lesson-book/TableTrv_Progression.h"

MK_DEFINIR_CLASSE(TXiRelationProgressionProfesseur_Base, TXiClientServeur<TypeRelationProgressionProfesseur>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProgressionProfesseur, TXiRelationProgressionProfesseur_Base, nullptr)

namespace {

using TRelationProgressionProfesseur = TypeRelationProgressionProfesseur;

}  // namespace

TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs,
                                                                             TXiProgression* AProgressions)
    : FProfesseurs(AProfesseurs), FProgressions(AProgressions) {
  FIndexProgressionProfesseur = DeclarerIndex(true, {u"NumeroProgression", u"NumeroProfesseur"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiRelationProgressionProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProgressionProfesseur>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroProgression", FProgressions, false);
}

void TXiRelationProgressionProfesseur_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationProgressionProfesseur>::DeclarerValeursInterdites();
  // No empty teacher yet (a base without its built-in rows): nothing to forbid.
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->GetNumeroProfesseurVide());
}

TXiRelationProgressionProfesseur::TXiRelationProgressionProfesseur(TXiProfesseur* AProfesseurs,
                                                                   TXiProgression* AProgressions)
    : TXiRelationProgressionProfesseur_Base(AProfesseurs, AProgressions) {}

TCardinalDynArray TXiRelationProgressionProfesseur::NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur) {
  return TableauNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur});
}

TCardinalDynArray TXiRelationProgressionProfesseur::NumerosRelationsDeProgression(uint32_t ANumeroProgression) {
  return TableauNumerosDeCle(FIndexProgressionProfesseur, {ANumeroProgression});
}

TCardinalDynArray TXiRelationProgressionProfesseur::NumerosProfesseursDeProgression(uint32_t ANumeroProgression) {
  return ChampsDeRelations(*this, NumerosRelationsDeProgression(ANumeroProgression),
                           &TRelationProgressionProfesseur::NumeroProfesseur);
}

TCardinalDynArray TXiRelationProgressionProfesseur::NumerosProgressionsDeProfesseur(uint32_t ANumeroProfesseur) {
  return ChampsDeRelations(*this, NumerosRelationsDeProfesseur(ANumeroProfesseur),
                           &TRelationProgressionProfesseur::NumeroProgression);
}

uint32_t TXiRelationProgressionProfesseur::NumeroProgressionDeRelation(uint32_t ANumero) {
  const TRelationProgressionProfesseur* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroProgression : 0;
}

bool TXiRelationProgressionProfesseur::EstProgressionDeProfesseur(uint32_t ANumeroProgression,
                                                                  uint32_t ANumeroProfesseur) {
  if (ANumeroProgression == 0 || ANumeroProfesseur == 0) return false;
  return ExisteCle(FIndexProgressionProfesseur, {ANumeroProgression, ANumeroProfesseur});
}

TCardinalDynArray TXiRelationProgressionProfesseur::NumerosProgressionsDeProfesseurParTitre(
    uint32_t ANumeroProfesseur) {
  TCardinalDynArray progressions;
  FProgressions->FIndexTitre->FiltrerEtTrierNumeros(NumerosProgressionsDeProfesseur(ANumeroProfesseur), progressions,
                                                    true);
  return progressions;
}

TCardinalDynArray TXiRelationProgressionProfesseur::NumerosProgressionsDeProfesseurNiveauMatiere(
    uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere) {
  TypeListeCardinal progressions;
  for (uint32_t numero : NumerosProgressionsDeProfesseurParTitre(ANumeroProfesseur)) {
    const auto* progression = static_cast<const TypeProgression*>(FProgressions->RecordDeNumero(numero));
    if (progression->NumeroNiveau == ANumeroNiveau && progression->NumeroMatiere == ANumeroMatiere)
      progressions.Ajouter(numero);
  }
  return progressions.VersTableau();
}
