#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

MK_DEFINIR_CLASSE(TXiRelationProfesseurPrevisionnel_Base, TXiClientServeur<TypeRelationProfesseurPrevisionnel>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base, nullptr)

TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(
    TXiProfesseurPrevisionnel* AProfesseursPrevisionnels)
    : FProfesseursPrevisionnels(AProfesseursPrevisionnels) {
  FIndexPereFils = DeclarerIndex(true, {u"NumeroPere", u"NumeroFils"});
  FIndexFils = DeclarerIndex(true, {u"NumeroFils"});
}

void TXiRelationProfesseurPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfesseurPrevisionnel>::DeclarerReferences();
  DeclarerReference(u"NumeroFils", FProfesseursPrevisionnels, false);
  DeclarerReference(u"NumeroPere", FProfesseursPrevisionnels, false);
}

uint32_t TXiRelationProfesseurPrevisionnel_Base::NumeroRelationDeFils(uint32_t ANumeroFils) {
  return NumeroDeCle(FIndexFils, {ANumeroFils});
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel_Base::NumerosDescendants(uint32_t ANumeroPere) {
  TypeEnsembleCardinal descendants;
  TypeEnsembleCardinal vus;
  vus.Ajouter(ANumeroPere);
  AjouterDescendants(ANumeroPere, descendants, vus);
  return descendants.VersTableau();
}

void TXiRelationProfesseurPrevisionnel_Base::NumerosRelationsDescendantes(uint32_t ANumeroPere,
                                                                          TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  TypeEnsembleCardinal vus;
  vus.Ajouter(ANumeroPere);
  AjouterRelationsDescendantes(ANumeroPere, AEnsemble, vus);
}

// The links form trees; a cycle that came from outside would walk for ever,
// so an entry already walked (AVus) is not walked again.
void TXiRelationProfesseurPrevisionnel_Base::AjouterDescendants(uint32_t ANumeroPere,
                                                                TypeEnsembleCardinal& ADescendants,
                                                                TypeEnsembleCardinal& AVus) {
  const TCardinalDynArray liens = TableauNumerosDeCle(FIndexPereFils, {ANumeroPere});
  for (const uint32_t lien : liens) {
    const uint32_t fils = static_cast<const TypeRelationProfesseurPrevisionnel*>(RecordDeNumero(lien))->NumeroFils;
    if (!FProfesseursPrevisionnels->ArticleExiste(fils)) continue;
    ADescendants.Ajouter(fils);
    if (AVus.Contient(fils)) continue;
    AVus.Ajouter(fils);
    AjouterDescendants(fils, ADescendants, AVus);
  }
}

void TXiRelationProfesseurPrevisionnel_Base::AjouterRelationsDescendantes(uint32_t ANumeroPere,
                                                                          TypeEnsembleCardinal& ARelations,
                                                                          TypeEnsembleCardinal& AVus) {
  const TCardinalDynArray liens = TableauNumerosDeCle(FIndexPereFils, {ANumeroPere});
  for (const uint32_t lien : liens) {
    ARelations.Ajouter(lien);
    const uint32_t fils = static_cast<const TypeRelationProfesseurPrevisionnel*>(RecordDeNumero(lien))->NumeroFils;
    if (AVus.Contient(fils)) continue;
    AVus.Ajouter(fils);
    AjouterRelationsDescendantes(fils, ARelations, AVus);
  }
}

TXiRelationProfesseurPrevisionnel::TXiRelationProfesseurPrevisionnel(
    TXiProfesseurPrevisionnel* AProfesseursPrevisionnels)
    : TXiRelationProfesseurPrevisionnel_Base(AProfesseursPrevisionnels) {}

bool TXiRelationProfesseurPrevisionnel::EstFils(uint32_t ANumero) { return NumeroRelationDeFils(ANumero) != 0; }

uint32_t TXiRelationProfesseurPrevisionnel::NumeroPereDe(uint32_t ANumero) {
  const uint32_t lien = NumeroRelationDeFils(ANumero);
  if (lien == 0) return ANumero;
  return static_cast<const TypeRelationProfesseurPrevisionnel*>(RecordDeNumero(lien))->NumeroPere;
}

TypeListeCardinal TXiRelationProfesseurPrevisionnel::NumerosPrevisionnelsDeProfesseurSouhaite(
    uint32_t ANumeroProfesseur, bool AAvecFils) {
  return NumerosPrevisionnelsDeProfesseur(FProfesseursPrevisionnels->FIndexSouhaiteProposeAlignement,
                                          ANumeroProfesseur, AAvecFils, false);
}

TypeListeCardinal TXiRelationProfesseurPrevisionnel::NumerosPrevisionnelsDeProfesseurPropose(
    uint32_t ANumeroProfesseur, bool AAvecFils) {
  return NumerosPrevisionnelsDeProfesseur(FProfesseursPrevisionnels->FIndexProposeSouhaiteAlignement,
                                          ANumeroProfesseur, AAvecFils, false);
}

TypeListeCardinal TXiRelationProfesseurPrevisionnel::NumerosPrevisionnelsDeProfesseurProposeDeLaDiscipline(
    uint32_t ANumeroProfesseur, bool AAvecFils) {
  return NumerosPrevisionnelsDeProfesseur(FProfesseursPrevisionnels->FIndexProposeSouhaiteAlignement,
                                          ANumeroProfesseur, AAvecFils, true);
}

TypeListeCardinal TXiRelationProfesseurPrevisionnel::NumerosPrevisionnelsDeProfesseur(TIndexComparaison_* AIndex,
                                                                                     uint32_t ANumeroProfesseur,
                                                                                     bool AAvecFils,
                                                                                     bool ADeLaDiscipline) {
  TypeListeCardinal resultat;
  const TCardinalDynArray entrees = TableauNumerosDeCle(AIndex, {ANumeroProfesseur});
  for (const uint32_t entree : entrees) {
    if (!AAvecFils && EstFils(entree)) continue;
    if (ADeLaDiscipline && !static_cast<const TypeProfesseurPrevisionnel*>(
                                 FProfesseursPrevisionnels->RecordDeNumero(entree))->ProfDeLaDiscipline)
      continue;
    resultat.Ajouter(entree);
  }
  return resultat;
}
