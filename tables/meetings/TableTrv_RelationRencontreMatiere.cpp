#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/meetings/TableTrv_Rencontre.h"

MK_DEFINIR_CLASSE(TXiRelationRencontreMatiere_Base, TXiClientServeur<TypeRelationRencontreMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationRencontreMatiere, TXiRelationRencontreMatiere_Base, nullptr)

TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres, TXiRencontre* ARencontres)
    : FMatieres(AMatieres), FRencontres(ARencontres) {
  FIndexRencontreMatiere = DeclarerIndexConditionnel<&TXiRelationRencontreMatiere_Base::FiltreIndexConditionnel>(
      {u"NumeroRencontre", u"NumeroMatiere"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  FIndexMatiereUtilisateur = DeclarerIndex(false, {u"NumeroMatiereUtilisateur"});
}

void TXiRelationRencontreMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationRencontreMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroMatiereUtilisateur", FMatieres, true);
  DeclarerReference(u"NumeroRencontre", FRencontres, false);
}

void TXiRelationRencontreMatiere_Base::NumerosRelationsDeRencontre(uint32_t ANumeroRencontre,
                                                                   TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexRencontreMatiere, {ANumeroRencontre}, ANumeros);
}

void TXiRelationRencontreMatiere_Base::NumerosRelationsDeRencontreEtMatiere(uint32_t ANumeroRencontre,
                                                                            uint32_t ANumeroMatiere,
                                                                            TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexRencontreMatiere, {ANumeroRencontre, ANumeroMatiere}, ANumeros);
}

void TXiRelationRencontreMatiere_Base::NumerosRelationsSansMatiereDeRencontre(uint32_t ANumeroRencontre,
                                                                              TCardinalDynArray& ANumeros) {
  const uint32_t matiereVide = FMatieres != nullptr ? FMatieres->GetNumeroMatiereVide() : 0;
  TCardinalDynArray relations;
  // Rows without subject share their key: they follow in article-number order.
  NumerosRelationsDeRencontreEtMatiere(ANumeroRencontre, 0, relations);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < relations.Length(); ++i) {
    const uint32_t utilisateur = RecordDe(*this, relations[i]).NumeroMatiereUtilisateur;
    if (utilisateur == 0 || utilisateur == matiereVide) liste.Ajouter(relations[i]);
  }
  ANumeros = liste.VersTableau();
}

void TXiRelationRencontreMatiere_Base::NumerosMatieresDeRencontre(uint32_t ANumeroRencontre,
                                                                  TCardinalDynArray& ANumeros) {
  TCardinalDynArray relations;
  NumerosRelationsDeRencontre(ANumeroRencontre, relations);
  TypeEnsembleCardinal matieres;
  for (int32_t i = 0; i < relations.Length(); ++i) {
    const uint32_t matiere = RecordDe(*this, relations[i]).NumeroMatiere;
    if (matiere != 0) matieres.Ajouter(matiere);
  }
  ANumeros = matieres.VersTableau();
}

void TXiRelationRencontreMatiere_Base::NumerosMatieresEffectivesDeRencontre(uint32_t ANumeroRencontre, bool ATrier,
                                                                            TCardinalDynArray& ANumeros) {
  // 0 while the subjects table has no empty subject: every relation without
  // a user subject is then skipped.
  const uint32_t matiereVide = FMatieres != nullptr ? FMatieres->GetNumeroMatiereVide() : 0;
  TCardinalDynArray relations;
  NumerosRelationsDeRencontre(ANumeroRencontre, relations);
  TypeEnsembleCardinal matieres;
  for (int32_t i = 0; i < relations.Length(); ++i) {
    const TypeRelationRencontreMatiere& relation = RecordDe(*this, relations[i]);
    if (relation.NumeroMatiereUtilisateur == matiereVide) continue;
    if (relation.NumeroMatiereUtilisateur != 0)
      matieres.Ajouter(relation.NumeroMatiereUtilisateur);
    else if (relation.NumeroMatiere != 0)
      matieres.Ajouter(relation.NumeroMatiere);
  }
  if (!ATrier || FMatieres == nullptr) {
    ANumeros = matieres.VersTableau();
    return;
  }
  TCardinalDynArray parLibelle;
  FMatieres->FIndexLibelleCode->GetNumeros(parLibelle);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < parLibelle.Length(); ++i)
    if (matieres.Contient(parLibelle[i])) liste.Ajouter(parLibelle[i]);
  ANumeros = liste.VersTableau();
}

void TXiRelationRencontreMatiere_Base::NumerosRelationsDeMatiere(uint32_t ANumeroMatiere,
                                                                 TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMatiere, {ANumeroMatiere}, ANumeros);
}

void TXiRelationRencontreMatiere_Base::NumerosRelationsDeMatiereUtilisateur(uint32_t ANumeroMatiere,
                                                                            TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMatiereUtilisateur, {ANumeroMatiere}, ANumeros);
}

TXiRelationRencontreMatiere::TXiRelationRencontreMatiere(TXiMatiere* AMatieres, TXiRencontre* ARencontres)
    : TXiRelationRencontreMatiere_Base(AMatieres, ARencontres) {}

TypeModeIndexation TXiRelationRencontreMatiere::FiltreIndexConditionnel(const TypeRelationRencontreMatiere& AArticle) {
  return AArticle.NumeroMatiere != 0 ? modeUnique : modeNonUnique;
}
