// The accompanying teachers of an absence: unique pairs, finders both ways,
// and the teachers of a group, class or class part absence only.
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

namespace TableTrv_RelationAbsenceRessourceProfTest {

using G = TypeGenreRessource;

TEST(TableTrv_RelationAbsenceRessourceProf, PairesEtAccompagnateurs) {
  TAbsencesRessourcesEssai essai;
  const uint32_t motif = essai.CreerMotif(u"Sortie", TypeStatutMotif::Accompagnateur);
  const uint32_t classe = essai.GroupesEtParties.CreerClasse(u"6A");
  const uint32_t p1 = essai.CreerProfesseur(u"DUPONT");
  const uint32_t p2 = essai.CreerProfesseur(u"MARTIN");
  const uint32_t absenceClasse = essai.CreerAbsence(G::Classe, classe, motif, 1, 4);
  const uint32_t absenceProf = essai.CreerAbsence(G::Professeur, p1, motif, 1, 4);
  const uint32_t r2 = essai.CreerAccompagnateur(absenceClasse, p2);
  const uint32_t r1 = essai.CreerAccompagnateur(absenceClasse, p1);
  const uint32_t r3 = essai.CreerAccompagnateur(absenceProf, p2);
  EXPECT_THROW(essai.CreerAccompagnateur(absenceClasse, p1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerAccompagnateur(absenceClasse, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAccompagnateur(99, p1), EExceptionReferencementInvalide);
  TXiRelationAbsenceRessourceProf& relations = *essai.Accompagnateurs;
  EXPECT_EQ(relations.NumeroRelationAbsenceProf(absenceClasse, p1), r1);
  EXPECT_EQ(relations.NumeroRelationAbsenceProf(absenceProf, p1), 0u);
  EXPECT_EQ(TexteListeAbsences(relations.NumerosRelationsDAbsence(absenceClasse)),
            "[" + std::to_string(r1) + ", " + std::to_string(r2) + "]");
  EXPECT_EQ(TexteListeAbsences(relations.NumerosRelationsDeProfesseurAbsences(p2)),
            "[" + std::to_string(r2) + ", " + std::to_string(r3) + "]");
  TypeListeCardinal profs;
  profs.Ajouter(77);
  relations.NumerosProfesseursAccompagnateurs(absenceClasse, profs);
  EXPECT_EQ(TexteListeAbsences(profs), "[" + std::to_string(p1) + ", " + std::to_string(p2) + "]");
  // A teacher's own absence has no accompanying teachers, links or not.
  relations.NumerosProfesseursAccompagnateurs(absenceProf, profs);
  EXPECT_EQ(TexteListeAbsences(profs), "[]");
  EXPECT_THROW(relations.NumerosProfesseursAccompagnateurs(99, profs), EExceptionArticleInexistant);
}

}  // namespace TableTrv_RelationAbsenceRessourceProfTest
