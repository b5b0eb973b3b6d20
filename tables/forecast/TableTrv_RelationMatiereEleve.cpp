#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TXiRelationMatiereEleve_Base, TXiClientServeur<TypeRelationMatiereEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base, nullptr)

TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
  FIndexAnneeEleveMatiere = DeclarerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"});
  FIndexAnneeEleveOrdre = DeclarerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"Ordre"});
  FIndexAnneeMatiereEleve = DeclarerIndex(false, {u"GenreAnnee", u"NumeroMatiere", u"NumeroEleve"});
  FIndexMatiereAnneeEleveOrdre = DeclarerIndex(false, {u"NumeroMatiere", u"GenreAnnee", u"NumeroEleve", u"Ordre"});
  FIndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
}

void TXiRelationMatiereEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMatiereEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiRelationMatiereEleve_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationMatiereEleve>::DeclarerValeursInterdites();
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  if (matiereVide != 0) AjouterValeurInterdite(u"NumeroMatiere", matiereVide);
}

TXiRelationMatiereEleve::TXiRelationMatiereEleve(TXiEleve* AEleves, TXiMatiere* AMatieres)
    : TXiRelationMatiereEleve_Base(AEleves, AMatieres) {}

uint32_t TXiRelationMatiereEleve::NumeroRelation(TypeGenreAnnee AGenreAnnee, uint32_t AEleve, uint32_t AMatiere) {
  return NumeroDeCle(FIndexAnneeEleveMatiere, {AGenreAnnee, AEleve, AMatiere});
}

uint32_t TXiRelationMatiereEleve::NumeroRelationDOrdre(TypeGenreAnnee AGenreAnnee, uint32_t AEleve, uint32_t AOrdre) {
  return NumeroDeCle(FIndexAnneeEleveOrdre, {AGenreAnnee, AEleve, AOrdre});
}

TypeListeCardinal TXiRelationMatiereEleve::NumerosRelationsDEleve(uint32_t AEleve) {
  return ListeNumerosDeCle(FIndexEleve, {AEleve});
}

TypeListeCardinal TXiRelationMatiereEleve::NumerosRelationsDeMatiere(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatiereAnneeEleveOrdre, {AMatiere});
}

TypeListeCardinal TXiRelationMatiereEleve::NumerosRelationsDEleveDepuisOrdre(uint32_t AEleve,
                                                                            TypeGenreAnnee AGenreAnnee,
                                                                            uint32_t AOrdre) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexAnneeEleveOrdre, {AGenreAnnee, AEleve, AOrdre});
  TypeRelationMatiereEleve relation;
  // The walk starts at the first link not below (year, pupil, rank) and ends
  // at the first one of another pupil or year, or below the rank.
  while (ParcoursSuivantEtLire(parcours, relation) && relation.NumeroEleve == AEleve &&
         relation.GenreAnnee == AGenreAnnee && relation.Ordre >= AOrdre)
    liste.Ajouter(parcours.NumeroCourant);
  return liste;
}
