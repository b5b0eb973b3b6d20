#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"

MK_DEFINIR_CLASSE(TXiRelationAbsenceRessourceProf_Base, TXiClientServeur<TypeRelationAbsenceRessourceProf>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf_Base, nullptr)

TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences,
                                                                           TXiProfesseur* AProfesseurs)
    : FAbsences(AAbsences), FProfesseurs(AProfesseurs) {
  FIndexAbsenceProf = DeclarerIndex(true, {u"NumeroAbsenceRessource", u"NumeroProf"});
  FIndexProfAbsence = DeclarerIndex(true, {u"NumeroProf", u"NumeroAbsenceRessource"});
}

void TXiRelationAbsenceRessourceProf_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationAbsenceRessourceProf>::DeclarerReferences();
  DeclarerReference(u"NumeroAbsenceRessource", FAbsences, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

TXiRelationAbsenceRessourceProf::TXiRelationAbsenceRessourceProf(TXiAbsenceRessource* AAbsences,
                                                                 TXiProfesseur* AProfesseurs)
    : TXiRelationAbsenceRessourceProf_Base(AAbsences, AProfesseurs) {}

uint32_t TXiRelationAbsenceRessourceProf::NumeroRelationAbsenceProf(uint32_t AAbsence, uint32_t AProfesseur) {
  return NumeroDeCle(FIndexAbsenceProf, {AAbsence, AProfesseur});
}

TypeListeCardinal TXiRelationAbsenceRessourceProf::NumerosRelationsDAbsence(uint32_t AAbsence) {
  return ListeNumerosDeCle(FIndexAbsenceProf, {AAbsence});
}

TypeListeCardinal TXiRelationAbsenceRessourceProf::NumerosRelationsDeProfesseurAbsences(uint32_t AProfesseur) {
  return ListeNumerosDeCle(FIndexProfAbsence, {AProfesseur});
}

void TXiRelationAbsenceRessourceProf::NumerosProfesseursAccompagnateurs(uint32_t AAbsence, TypeListeCardinal& AListe) {
  AListe.Vider();
  TypeAbsenceRessource absence;
  FAbsences->LireArticle(AAbsence, absence);
  using G = TypeGenreRessource;
  if (absence.GenreRessource != G::Groupe && absence.GenreRessource != G::Classe &&
      absence.GenreRessource != G::PartieDivision)
    return;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexAbsenceProf, {AAbsence});
  TypeRelationAbsenceRessourceProf relation;
  while (ParcoursSuivantEtLire(parcours, relation) && relation.NumeroAbsenceRessource == AAbsence)
    AListe.Ajouter(relation.NumeroProf);
}
