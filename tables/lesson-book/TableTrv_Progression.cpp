#include "tables/lesson-book/TableTrv_Progression.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiProgression_Base, TXiClientServeur<TypeProgression>, nullptr)
MK_DEFINIR_CLASSE(TXiProgression, TXiProgression_Base, nullptr)

TXiProgression_Base::TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux)
    : FMatieres(AMatieres), FNiveaux(ANiveaux) {
  FIndexTitre = DeclarerIndex(false, {u"Titre", u"NumeroNiveau", u"NumeroMatiere"});
  FIndexNiveauMatiere = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroMatiere"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiProgression_Base::DeclarerReferences() {
  TXiClientServeur<TypeProgression>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
}

void TXiProgression_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeProgression>::DeclarerValeursInterdites();
  // No empty subject yet (a base without its built-in rows): nothing to forbid.
  if (FMatieres != nullptr && FMatieres->GetNumeroMatiereVide() != 0)
    AjouterValeurInterdite(u"NumeroMatiere", FMatieres->GetNumeroMatiereVide());
}

TXiProgression::TXiProgression(TXiMatiere* AMatieres, TXiNiveau* ANiveaux) : TXiProgression_Base(AMatieres, ANiveaux) {}

TCardinalDynArray TXiProgression::NumerosProgressionsDeMatiere(uint32_t ANumeroMatiere) {
  return TableauNumerosDeCle(FIndexMatiere, {ANumeroMatiere});
}

TCardinalDynArray TXiProgression::NumerosProgressionsDeNiveau(uint32_t ANumeroNiveau) {
  return TableauNumerosDeCle(FIndexNiveauMatiere, {ANumeroNiveau});
}

TCardinalDynArray TXiProgression::NumerosProgressionsDeNiveauEtMatiere(uint32_t ANumeroNiveau,
                                                                       uint32_t ANumeroMatiere) {
  return TableauNumerosDeCle(FIndexNiveauMatiere, {ANumeroNiveau, ANumeroMatiere});
}

uint32_t TXiProgression::NumeroMatiereDeProgression(uint32_t ANumero) {
  const TypeProgression* progression = RecordSiExiste(*this, ANumero);
  return progression != nullptr ? progression->NumeroMatiere : 0;
}
