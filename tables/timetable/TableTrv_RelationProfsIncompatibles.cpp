#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiRelationProfsIncompatibles_Base, TXiClientServeur<TypeRelationProfsIncompatibles>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base, nullptr)

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs)
    : FProfesseurs(AProfesseurs) {
  FIndexProf1Prof2 = DeclarerIndex(true, {u"NumeroProf1", u"NumeroProf2"});
  FIndexProf2Prof1 = DeclarerIndex(false, {u"NumeroProf2", u"NumeroProf1"});
}

void TXiRelationProfsIncompatibles_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfsIncompatibles>::DeclarerReferences();
  DeclarerReference(u"NumeroProf1", FProfesseurs, false);
  DeclarerReference(u"NumeroProf2", FProfesseurs, false);
}

void TXiRelationProfsIncompatibles_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationProfsIncompatibles>::DeclarerValeursInterdites();
  // The placeholder teacher exists once the base is read; 0 is refused anyway.
  const uint32_t vide = FProfesseurs != nullptr ? FProfesseurs->GetNumeroProfesseurVide() : 0;
  if (vide == 0) return;
  AjouterValeurInterdite(u"NumeroProf1", vide);
  AjouterValeurInterdite(u"NumeroProf2", vide);
}

void TXiRelationProfsIncompatibles_Base::NumerosRelationsDeProf1(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProf1Prof2, {ANumeroProf}, ANumeros);
}

void TXiRelationProfsIncompatibles_Base::NumerosRelationsDeProf2(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProf2Prof1, {ANumeroProf}, ANumeros);
}

void TXiRelationProfsIncompatibles_Base::NumerosRelationsDeProfesseur(uint32_t ANumeroProf,
                                                                      TCardinalDynArray& ANumeros) {
  TypeListeCardinal relations = ListeNumerosDeCle(FIndexProf1Prof2, {ANumeroProf});
  AjouterNumerosDeCle(FIndexProf2Prof1, {ANumeroProf}, relations);
  ANumeros = relations.VersTableau();
}

TXiRelationProfsIncompatibles::TXiRelationProfsIncompatibles(TXiProfesseur* AProfesseurs)
    : TXiRelationProfsIncompatibles_Base(AProfesseurs) {}
