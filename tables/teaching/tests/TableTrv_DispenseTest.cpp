// Exemptions: the unique key on pupil, subject and both dates, the
// mandatory pupil and subject, and the finders by pupil, subject, period and
// the comment.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_DispenseTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_Dispense, CleUniqueEtReferences) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t eps = essai.CreerMatiere(u"EPS");
  EXPECT_NE(essai.CreerDispense(eleve, eps, 45000, 45010), 0u);
  EXPECT_THROW(essai.CreerDispense(eleve, eps, 45000, 45010, u"encore"), EExceptionCreationImpossible);
  // Another end date: accepted although the periods overlap.
  EXPECT_NE(essai.CreerDispense(eleve, eps, 45000, 45005), 0u);
  EXPECT_THROW(essai.CreerDispense(0, eps, 45100, 45110), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDispense(eleve, 0, 45100, 45110), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDispense(eleve, eps + 50, 45100, 45110), EExceptionReferencementInvalide);
  EXPECT_EQ(essai.Dispenses->NbArticles(), 2u);
  EXPECT_THROW(essai.Mat.Matieres->Supprimer(eps), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Dispense, ValeursParDefautEtAucunRefus) {
  TVieScolaireEssai essai;
  TypeDispense dispense;
  dispense.NumeroEleve = 3;
  dispense.DateFin = 12;
  dispense.Commentaire = u"x";
  essai.Dispenses->InitialiserArticle(dispense);
  EXPECT_EQ(dispense.NumeroEleve, 0u);
  EXPECT_EQ(dispense.DateFin, 0.0);
  EXPECT_TRUE(dispense.Commentaire.empty());
  const uint32_t numero = essai.CreerDispense(essai.CreerEleve(u"A"), essai.CreerMatiere(u"EPS"), 1, 2);
  EXPECT_TRUE(essai.Dispenses->EstModifiable(numero));
  EXPECT_TRUE(essai.Dispenses->EstSupprimable(numero));
}

TEST(TableTrv_Dispense, Finders) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  const uint32_t eps = essai.CreerMatiere(u"EPS");
  const uint32_t musique = essai.CreerMatiere(u"MUSIQUE");
  const uint32_t a = essai.CreerDispense(eleve, musique, 45000, 45030, u"Certificat");
  const uint32_t b = essai.CreerDispense(eleve, eps, 45020, 45025);
  const uint32_t c = essai.CreerDispense(autre, eps, 44900, 44950);
  const uint32_t d = essai.CreerDispense(eleve, eps, 45010, 45012);
  TXiDispense& dispenses = *essai.Dispenses;
  // By subject (eps before musique by number), then start, then end.
  EXPECT_EQ(VecteurVieScolaire(dispenses.NumerosDispensesDEleve(eleve)), (V{d, b, a}));
  EXPECT_EQ(VecteurVieScolaire(dispenses.NumerosDispensesDEleve(autre + 10)), V{});
  EXPECT_EQ(VecteurVieScolaire(dispenses.NumerosDispensesDeMatiere(eps)), (V{b, c, d}));
  // Rows that meet the period, in article order; the bounds count.
  EXPECT_EQ(VecteurVieScolaire(dispenses.NumerosDispensesEntreDates(45012, 45020)), (V{a, b, d}));
  EXPECT_EQ(VecteurVieScolaire(dispenses.NumerosDispensesEntreDates(44950, 44960)), (V{c}));
  EXPECT_EQ(VecteurVieScolaire(dispenses.NumerosDispensesEntreDates(46000, 46001)), V{});
  Chaine commentaire = u"ancien";
  dispenses.CommentaireDeDispense(a, commentaire);
  EXPECT_EQ(commentaire, u"Certificat");
  dispenses.CommentaireDeDispense(d + 100, commentaire);
  EXPECT_TRUE(commentaire.empty());
}

}  // namespace TableTrv_DispenseTest
